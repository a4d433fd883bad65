#include "VorlenkUI/Tags/TagsContentView.h"

#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Shell/ShellFixture.h"

namespace vorlenk::test {
namespace {

// The Tags view's content over the fixture workspace: Errands carried by "Pay rent", Someday by nothing.
class TagsContentViewTest : public ShellFixture {
public:
    static inline const ID<Tag> errands{"7c000000-0000-4000-8000-000000000001"};
    static inline const ID<Tag> someday{"7c000000-0000-4000-8000-000000000002"};

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            for (Tag t : {Tag{.id = errands, .name = "Errands"}, Tag{.id = someday, .name = "Someday"}}) {
                t.createdAt = t.updatedAt = at(2024, 1, 1);
                put(t);
            }
        });
        ASSERT_TRUE(waitUntil([&] { return store.tags().size() == 2; }));
        published([&] { stores->actions().tags().addTag(errands, {rent}); });
        ASSERT_TRUE(waitUntil([&] { return store.task(rent)->tagIds.size() == 1; }));
        content = std::make_unique<TagsContentView>(stores->actions(), stores->tags());
    }

    std::unique_ptr<TagsContentView> content;
};

TEST_F(TagsContentViewTest, TheEmptyStatesFollowTheSelectedTag) {
    const struct {
        const char* name;
        std::optional<ID<Tag>> selected;
        const char* state;
        const char* title;
        const char* hint;
        const char* identifier;
        bool hasList;
    } cases[] = {
        {"nothing selected", std::nullopt, "noSelection", "No Tag Selected", "Choose a tag to see its tasks.",
         "tag-content-empty", false},
        {"a tag that no task carries", someday, "noTasks", "Someday", "Nothing carries this tag yet.",
         "tag-content-no-tasks", true},
        {"a tag with a task", errands, "", "", "", "", true},
        {"a tag that is gone", ID<Tag>("7c000000-0000-4000-8000-0000000000ff"), "noSelection",
         "No Tag Selected", "Choose a tag to see its tasks.", "tag-content-empty", false},
    };
    stores->navigation().show(AppView::tags);
    EXPECT_TRUE(content->shown());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->navigation().selectTag(c.selected);
        EXPECT_EQ(content->emptyState(), QString::fromUtf8(c.state));
        EXPECT_EQ(content->emptyTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(content->emptyHint(), QString::fromUtf8(c.hint));
        EXPECT_EQ(content->emptyIdentifier(), QString::fromUtf8(c.identifier));
        EXPECT_EQ(content->hasList(), c.hasList);
    }
    stores->navigation().show(AppView::forecast);
    EXPECT_FALSE(content->shown());
}

} // namespace
} // namespace vorlenk::test
