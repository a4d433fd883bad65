#include "VorlenkUI/Tags/TagShortcutLeaderSection.h"

#include "VorlenkCore/API/Profile/UnavailableProfileAPI.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "support/RunTask.h"

namespace vorlenk::test {
namespace {

// The leader field of the settings over a local workspace whose tag Jobs is keyed "jo", with the
// built-in keys "j" and "gg".
class TagShortcutLeaderSectionTest : public ShellFixture {
public:
    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            Tag t{.id = ID<Tag>("7c000000-0000-4000-8000-000000000001"),
                  .name = "Jobs",
                  .shortcutKey = QStringLiteral("jo")};
            t.createdAt = t.updatedAt = at(2024, 1, 1);
            put(t);
        });
        ASSERT_TRUE(waitUntil([&] { return store.tags().size() == 1; }));
        shortcuts = make([this] { return signedIn; });
        section = std::make_unique<TagShortcutLeaderSection>(*shortcuts);
    }
    std::unique_ptr<TagShortcutStore> make(std::function<bool()> isSignedIn) {
        return std::make_unique<TagShortcutStore>(
            store, std::make_shared<UnavailableProfileAPI>(), defaults, APIEnvironment::prod,
            std::move(isSignedIn), std::vector<BuiltInKey>{{"j", "Next Row"}, {"gg", "First Row"}});
    }

    bool signedIn = false;
    std::unique_ptr<TagShortcutStore> shortcuts;
    std::unique_ptr<TagShortcutLeaderSection> section;
};

TEST_F(TagShortcutLeaderSectionTest, CommitsSaveRefuseOrLeaveTheLeader) {
    const struct {
        const char* name;
        const char* typed;
        std::optional<QString> leader;
        std::optional<QString> message;
    } cases[] = {
        {"a leader is saved", ";", ";", std::nullopt},
        {"the same leader changes nothing", " ; ", ";", std::nullopt},
        {"two characters", "ab", ";", "Use one letter, digit, or ; ' ."},
        {"a built-in", "J", ";",
         "\u201Cj\u201D is taken: Next Row. Free: \u201Cq\u201D, \u201Cp\u201D, or \u201Cb\u201D."},
        {"clearing while a bare key meets a built-in", "", ";",
         "These tags' keys would clash with built-in keys: Jobs."},
        {"another free leader", "Q", "q", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(section->edit(QString::fromUtf8(c.typed)), QString::fromUtf8(c.typed).toLower());
        runTask(section->commit());
        EXPECT_EQ(shortcuts->leader(), c.leader);
        EXPECT_EQ(section->messageText(), c.message);
        if (c.message) {
            // The refused text stays in the field; the next edit clears the message.
            EXPECT_EQ(section->draft(), QString::fromUtf8(c.typed).toLower());
            section->edit(section->draft());
            EXPECT_EQ(section->messageText(), std::nullopt);
        }
    }
    EXPECT_EQ(defaults->stringValue(QStringLiteral("tagShortcuts.leader.prod")), QStringLiteral("q"));
}

TEST_F(TagShortcutLeaderSectionTest, AFailedSaveRestoresTheFieldAndSaysWhy) {
    section->edit(QStringLiteral(";"));
    runTask(section->commit());
    signedIn = true;
    section->edit(QStringLiteral("q"));
    runTask(section->commit());
    EXPECT_EQ(shortcuts->leader(), QStringLiteral(";"));
    EXPECT_EQ(section->draft(), QStringLiteral(";"));
    ASSERT_TRUE(section->messageText());
    EXPECT_TRUE(section->messageText()->startsWith(QStringLiteral("The leader could not be saved. ")));
}

TEST_F(TagShortcutLeaderSectionTest, AStoreChangeShowsOnlyWhileTheFieldIsNotBeingTyped) {
    section->setFocused(true);
    section->edit(QStringLiteral("b"));
    runTask(shortcuts->setLeader(QStringLiteral(";")));
    EXPECT_EQ(section->draft(), QStringLiteral("b"));
    section->setFocused(false);
    runTask(shortcuts->setLeader(QStringLiteral("'")));
    EXPECT_EQ(section->draft(), QStringLiteral("'"));
}

} // namespace
} // namespace vorlenk::test
