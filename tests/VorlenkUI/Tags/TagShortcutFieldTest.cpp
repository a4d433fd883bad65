#include "VorlenkUI/Tags/TagShortcutField.h"

#include "VorlenkCore/API/Profile/UnavailableProfileAPI.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "support/Eventually.h"
#include "support/RunTask.h"
#include "support/StoreCaughtUp.h"

namespace vorlenk::test {
namespace {

// The shortcut field of the colour popover over the fixture workspace: Errands keyed "x", Home without a
// key, and the built-in keys "j" and "gg".
class TagShortcutFieldTest : public ShellFixture {
public:
    static inline const ID<Tag> errands{"7c000000-0000-4000-8000-000000000001"};
    static inline const ID<Tag> home{"7c000000-0000-4000-8000-000000000002"};

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            for (Tag t : {Tag{.id = errands, .name = "Errands", .shortcutKey = QStringLiteral("x")},
                          Tag{.id = home, .name = "Home"}}) {
                t.createdAt = t.updatedAt = at(2024, 1, 1);
                put(t);
            }
        });
        ASSERT_TRUE(waitUntil([&] { return store.tags().size() == 2; }));
        shortcuts = std::make_unique<TagShortcutStore>(
            store, std::make_shared<UnavailableProfileAPI>(), defaults, APIEnvironment::prod,
            [] { return false; }, std::vector<BuiltInKey>{{"j", "Next Row"}, {"gg", "First Row"}});
        field = std::make_unique<TagShortcutField>(stores->actions(), stores->actions().tags(), *shortcuts,
                                                   stores->tags());
    }
    std::optional<QString> keyOf(const ID<Tag>& id) { return store.tag(id)->shortcutKey; }

    std::unique_ptr<TagShortcutStore> shortcuts;
    std::unique_ptr<TagShortcutField> field;
};

TEST_F(TagShortcutFieldTest, CommitsSaveRemoveOrRefuseTheKey) {
    const struct {
        const char* name;
        ID<Tag> tag;
        const char* typed;
        std::optional<QString> stored;
        std::optional<QString> refusal;
    } cases[] = {
        {"upper case is lowered and saved", home, "AB", "ab", std::nullopt},
        {"surrounding spaces go", home, " \tq ", "q", std::nullopt},
        {"three letters are refused and kept", home, "abc", "q",
         "Use one or two letters (a\u2013z) or digits (0\u20139)."},
        {"another tag's key", home, "x", "q", "Clashes with \u201Cx\u201D (tag Errands)."},
        {"a built-in", home, "j", "q",
         "\u201Cj\u201D is taken: Next Row. Set a tag shortcut leader in Settings \u25B8 General to use it."},
        {"empty removes the key", errands, "", std::nullopt, std::nullopt},
        {"empty removes Home's key", home, "", std::nullopt, std::nullopt},
        {"empty on a tag without a key changes nothing", home, "", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->tags().setColourPickerTagId(c.tag);
        const std::optional<QString> before = keyOf(c.tag);
        EXPECT_EQ(field->draft(), before.value_or(QString()));
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(field->edit(typed), typed.toLower());
        field->commit();
        // The snapshot that carries this commit, not any other one published meanwhile.
        if (c.stored != before) {
            ASSERT_TRUE(waitUntil([&] { return keyOf(c.tag) == c.stored; }));
        }
        EXPECT_EQ(keyOf(c.tag), c.stored);
        EXPECT_EQ(field->refusal(), c.refusal);
        EXPECT_EQ(field->messageIsRefusal(), c.refusal.has_value());
        if (c.refusal) {
            EXPECT_EQ(field->draft(), typed.toLower());
            field->edit(field->draft() + u'z');
            EXPECT_EQ(field->refusal(), std::nullopt);
        }
        stores->tags().setColourPickerTagId(std::nullopt);
    }
}

TEST_F(TagShortcutFieldTest, TheSameKeyWritesNothingAndClosingCommitsAValidEdit) {
    stores->tags().setColourPickerTagId(errands);
    const QString undoBefore = stores->undoManager().undoActionName();
    field->edit(QStringLiteral("x"));
    field->commit();
    ASSERT_TRUE(postedEventsRun());
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(stores->undoManager().undoActionName(), undoBefore);

    field->edit(QStringLiteral("e"));
    const qint64 version = store.snapshotVersion();
    stores->tags().setColourPickerTagId(std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > version; }));
    EXPECT_EQ(keyOf(errands), QStringLiteral("e"));
    EXPECT_EQ(stores->undoManager().undoActionName(), QStringLiteral("Set Tag Shortcut"));
    EXPECT_EQ(field->draft(), QString());
}

TEST_F(TagShortcutFieldTest, AnInactiveKeySaysWhyAndTheLeaderIsShown) {
    published([&] { stores->actions().tags().setTagShortcut(home, QStringLiteral("x")); });
    ASSERT_TRUE(waitUntil([&] { return keyOf(home) == QStringLiteral("x"); }));
    stores->tags().setColourPickerTagId(errands);
    EXPECT_FALSE(field->messageIsRefusal());
    EXPECT_EQ(field->message(), QStringLiteral("Inactive. Clashes with \u201Cx\u201D (tag Home)."));
    EXPECT_EQ(field->leader(), QString());
    runTask(shortcuts->setLeader(QStringLiteral(";")));
    EXPECT_EQ(field->leader(), QStringLiteral(";"));
}

} // namespace
} // namespace vorlenk::test
