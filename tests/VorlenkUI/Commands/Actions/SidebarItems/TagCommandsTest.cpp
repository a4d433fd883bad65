/*
 * Tags tasks and creates, edits and deletes tags, checking the stored result, the undo step and
 * what navigation selects, expands or renames. Names are trimmed and matched without regard to
 * case, so asking for an existing name leads to that tag instead of a second one. The tables of
 * tagging and editing commands undo each change before the next row. The keyboard toggle's table
 * does not: its rows build on one another and must keep their order.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"

#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Adds tags work (shortcut "w", with child deep), home, and nt taking the name "New Tag"; ta carries
// work, tb work and home; header hd.
class Tags : public CommandsFixture {
public:
    // Only builds the value. Nothing is stored until put, which lets seed add the shortcut to work
    // first.
    static Tag makeTag(const char* id, const char* name, std::optional<ID<Tag>> parent = std::nullopt) {
        Tag tag;
        tag.id = ID<Tag>(id);
        tag.name = QString::fromUtf8(name);
        tag.parentId = std::move(parent);
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        return tag;
    }

    // Work goes in before its child deep, and the tags before the tasks that carry them.
    void seed() override {
        Tag work = makeTag("work", "Work");
        work.shortcutKey = QStringLiteral("w");
        put(work);
        put(makeTag("deep", "Deep", ID<Tag>("work")));
        put(makeTag("home", "Home"));
        // The lower-case spelling is deliberate test data: it has to block the default name New
        // Tag despite the different case.
        put(makeTag("nt", "new tag"));
        CommandsFixture::seed();
        put(with("ta", [](TaskItem& t) { t.isInInbox = true, t.tagIds = {ID<Tag>("work")}; }));
        put(with("tb", [](TaskItem& t) {
            t.isInInbox = true, t.tagIds = {ID<Tag>("work"), ID<Tag>("home")};
        }));
        // A header takes no tags, so it serves as the target for which the toggle and the picker
        // must do nothing.
        put(with("hd", [](TaskItem& t) { t.type = TaskType::header, t.projectId = ID<Project>("p"); }));
    }

    // Keeps the stored order, and the comparisons with expected lists depend on it: an added tag
    // comes last.
    std::vector<ID<Tag>> tagsOf(const char* id) { return stored(id).tagIds; }
    std::optional<Tag> tagNamed(const char* name) { return store.tagNamed(QString::fromUtf8(name)); }
};

TEST_F(Tags, AddingAndRemovingTouchOnlyTasksThatChangeInOneStep) {
    struct Case {
        const char* name;
        std::function<void(TagCommands&)> command;
        std::optional<const char*> undoName;
        // The expected tags after the command. Rows without an undo name never reach the
        // comparison, so there these lists only document the seeded state.
        std::vector<ID<Tag>> ta;
        std::vector<ID<Tag>> tb;
    };
    const ID<Tag> work("work"), home("home");
    const std::vector<Case> cases{
        {"add to both, one already has it",
         [&](TagCommands& a) {
             // Only ta changes, from work to work and home. tb already carries home and must not
             // get it twice, and the id with no task behind it is passed over without failing the
             // command.
             a.addTag(home, taskIdList({"ta", "tb", "gone"}));
         },
         "Add Tag",
         {work, home},
         {work, home}},
        {"all carry it",
         [&](TagCommands& a) {
             // Both tasks carry work already, so there is nothing to write and no step.
             a.addTag(work, taskIdList({"ta", "tb"}));
         },
         std::nullopt,
         {work},
         {work, home}},
        {"remove keeps the others' order",
         [&](TagCommands& a) {
             // ta ends with no tags, and tb goes from work and home to just home.
             a.removeTag(work, taskIdList({"ta", "tb"}));
         },
         "Remove Tag",
         {},
         {home}},
        {"picker create of an existing name adds it",
         [&](TagCommands& a) { EXPECT_EQ(a.createTag(QStringLiteral("  hOME "), taskIdList({"ta"})), home); },
         "Add Tag",
         {work, home},
         {work, home}},
        {"picker create of blanks does nothing",
         [&](TagCommands& a) { EXPECT_FALSE(a.createTag(QStringLiteral(" \n"), taskIdList({"ta"}))); },
         std::nullopt,
         {work},
         {work, home}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const quint64 step = undo.undoStepSerial();
        c.command(actions.tags());
        EXPECT_EQ(undo.undoStepSerial() != step, c.undoName.has_value());
        if (!c.undoName)
            continue;
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(*c.undoName));
        // Both tasks are checked in one condition, so the wait ends only when the whole step has
        // arrived.
        ASSERT_TRUE(waitUntil([&] { return tagsOf("ta") == c.ta && tagsOf("tb") == c.tb; }));
        undo.undo();
        // A single undo has to restore both tasks, which is what shows that the edit was one step.
        ASSERT_TRUE(waitUntil([&] {
            return tagsOf("ta") == std::vector<ID<Tag>>{work} &&
                   tagsOf("tb") == std::vector<ID<Tag>>{work, home};
        }));
    }
}

TEST_F(Tags, ThePickerCreatesANewTagAndTagsTheTasksInOneStep) {
    std::optional<ID<Tag>> id;
    published([&] { id = actions.tags().createTag(QStringLiteral(" Errands "), taskIdList({"ta", "a"})); });
    ASSERT_TRUE(id);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Create Tag"));
    // Task a had no tags, so the new one stands alone there, while for ta it follows work.
    ASSERT_TRUE(waitUntil([&] { return stored("a").tagIds == std::vector<ID<Tag>>{*id}; }));
    EXPECT_EQ(store.tag(*id)->name, QStringLiteral("Errands"));
    EXPECT_FALSE(store.tag(*id)->parentId);
    EXPECT_EQ(tagsOf("ta"), (std::vector<ID<Tag>>{ID<Tag>("work"), *id}));
    undo.undo();
    // The tag and its use share the step. If they were separate, one undo would leave either an
    // unused tag or tasks pointing to a tag that is gone.
    ASSERT_TRUE(waitUntil([&] { return !store.tag(*id) && stored("a").tagIds.empty(); }));
}

TEST_F(Tags, NewTagsAreNumberedSelectedAndRenamedInPlace) {
    // The seeded "new tag" takes the plain name, so numbering begins at 2. After that one is
    // created below, the next free name is New Tag 3.
    EXPECT_EQ(actions.tags().untitledTagName(), QStringLiteral("New Tag 2"));
    navigation.view = AppView::tags;
    // The selection decides the parent: deep sits under work, so the new tag goes there too.
    navigation.select(SidebarItem::tag(ID<Tag>("deep")));
    published([&] { actions.tags().newTag(); });
    const std::optional<Tag> first = tagNamed("New Tag 2");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parentId, ID<Tag>("work")); // a sibling of the selected tag
    EXPECT_EQ(navigation.renaming, SidebarItem::tag(first->id));
    EXPECT_EQ(navigation.selectedTagId(), first->id);
    // Under a folded parent the new tag could not be seen while it is being renamed.
    EXPECT_TRUE(navigation.expandedTags.contains(ID<Tag>("work")));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Tag"));
    EXPECT_EQ(actions.tags().untitledTagName(), QStringLiteral("New Tag 3"));

    // Here the parent is the one given. The selected tag sits under work, and that must not
    // matter.
    published([&] { actions.tags().newChildTag(ID<Tag>("home")); });
    const std::optional<Tag> child = tagNamed("New Tag 3");
    ASSERT_TRUE(child);
    EXPECT_EQ(child->parentId, ID<Tag>("home"));
    EXPECT_TRUE(navigation.expandedTags.contains(ID<Tag>("home")));

    // A name that exists selects that tag and makes nothing.
    const quint64 step = undo.undoStepSerial();
    EXPECT_EQ(actions.tags().newTag(QStringLiteral("WORK"), std::nullopt), ID<Tag>("work"));
    EXPECT_EQ(undo.undoStepSerial(), step);
    EXPECT_EQ(navigation.selectedTagId(), ID<Tag>("work"));
}

TEST_F(Tags, RenameColourParentAndShortcut) {
    struct Case {
        const char* name;
        std::function<void(TagCommands&)> command;
        std::optional<const char*> undoName;
        std::function<bool(Tags&)> applied;
    };
    // Rows without an undo name are requests that must write nothing: a blank or unchanged value,
    // or a parent that would form a loop. As deep is a child of work, putting work under deep
    // would make work its own ancestor.
    const std::vector<Case> cases{
        {"rename to blanks", [](TagCommands& a) { a.renameTag(ID<Tag>("work"), QStringLiteral("  ")); },
         std::nullopt, nullptr},
        {"rename to its name", [](TagCommands& a) { a.renameTag(ID<Tag>("work"), QStringLiteral("Work")); },
         std::nullopt, nullptr},
        {"rename trims", [](TagCommands& a) { a.renameTag(ID<Tag>("work"), QStringLiteral(" Job ")); },
         "Rename", [](Tags& t) { return t.store.tag(ID<Tag>("work"))->name == QStringLiteral("Job"); }},
        {"colour",
         [](TagCommands& a) {
             a.setTagColor(ID<Tag>("home"), TagColorChoice::customColor(QStringLiteral("#ff0000")));
         },
         "Set Colour",
         [](Tags& t) { return t.store.tag(ID<Tag>("home"))->customColor == QStringLiteral("#ff0000"); }},
        {"under its own child", [](TagCommands& a) { a.setTagParent(ID<Tag>("work"), ID<Tag>("deep")); },
         std::nullopt, nullptr},
        {"under itself", [](TagCommands& a) { a.setTagParent(ID<Tag>("work"), ID<Tag>("work")); },
         std::nullopt, nullptr},
        {"to the parent it has", [](TagCommands& a) { a.setTagParent(ID<Tag>("deep"), ID<Tag>("work")); },
         std::nullopt, nullptr},
        {"top level to top level", [](TagCommands& a) { a.setTagParent(ID<Tag>("home"), std::nullopt); },
         std::nullopt, nullptr},
        {"under another", [](TagCommands& a) { a.setTagParent(ID<Tag>("home"), ID<Tag>("work")); },
         "Move to Parent",
         [](Tags& t) {
             // The parent must also be expanded. After the undo this turns false through parentId
             // alone, whatever happens to the expanded set.
             return t.store.tag(ID<Tag>("home"))->parentId == ID<Tag>("work") &&
                    t.navigation.expandedTags.contains(ID<Tag>("work"));
         }},
        {"the same shortcut", [](TagCommands& a) { a.setTagShortcut(ID<Tag>("work"), QStringLiteral("w")); },
         std::nullopt, nullptr},
        {"clearing a shortcut it lacks",
         [](TagCommands& a) { a.setTagShortcut(ID<Tag>("home"), std::nullopt); }, std::nullopt, nullptr},
        {"a new shortcut", [](TagCommands& a) { a.setTagShortcut(ID<Tag>("home"), QStringLiteral("h")); },
         "Set Tag Shortcut",
         [](Tags& t) { return t.store.tag(ID<Tag>("home"))->shortcutKey == QStringLiteral("h"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.renaming = SidebarItem::tag(ID<Tag>("work"));
        const quint64 step = undo.undoStepSerial();
        c.command(actions.tags());
        EXPECT_EQ(undo.undoStepSerial() != step, c.undoName.has_value());
        // These rows have nothing to undo, and going on would revert an older step or call a null
        // predicate.
        if (!c.undoName)
            continue;
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(*c.undoName));
        ASSERT_TRUE(waitUntil([&] { return c.applied(*this); }));
        undo.undo();
        ASSERT_TRUE(waitUntil([&] { return !c.applied(*this); }));
        undo.redo();
        ASSERT_TRUE(waitUntil([&] { return c.applied(*this); }));
        // The redo left the edit in place. Later rows use the same tags, so it is undone before
        // they start.
        published([&] { undo.undo(); });
    }
    // Renaming ends the inline rename whatever happens.
    actions.tags().renameTag(ID<Tag>("gone"), QStringLiteral("X"));
    EXPECT_FALSE(navigation.renaming);
}

TEST_F(Tags, DeletingAsksCountsAndForgets) {
    // Two tasks, ta and tb, carry work, and it has one child tag, deep.
    EXPECT_EQ(actions.tags().tagUsage(ID<Tag>("work")), (TagCommands::TagUsage{2, 1}));
    // This only asks; the tag is still there until deleteTag runs, which also clears the dialog.
    actions.tags().confirmDeleteTag(ID<Tag>("home"));
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional<PendingDialog>(PendingDialog{PendingDialog::DeleteTag{ID<Tag>("home")}}));
    // Selecting and expanding home gives the deletion something to forget, as otherwise the two
    // checks on it would hold from the start.
    navigation.selectTag(ID<Tag>("home"));
    navigation.expandedTags = {ID<Tag>("home")};
    const qint64 warnings = actions.warningFeedback();
    published([&] { actions.tags().deleteTag(ID<Tag>("home")); });
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    EXPECT_EQ(actions.warningFeedback(), warnings + 1);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Delete Tag"));
    EXPECT_FALSE(store.tag(ID<Tag>("home")));
    EXPECT_FALSE(navigation.selectedTagId());
    EXPECT_TRUE(navigation.expandedTags.isEmpty());
    published([&] { undo.undo(); });
    EXPECT_TRUE(store.tag(ID<Tag>("home")));

    // A failed delete still warns, and forgets nothing.
    navigation.selectTag(ID<Tag>("work"));
    actions.tags().deleteTag(ID<Tag>("gone"));
    // Counted from the value read before the first deletion, so each of the two attempts adds one.
    EXPECT_EQ(actions.warningFeedback(), warnings + 2);
    EXPECT_EQ(navigation.selectedTagId(), ID<Tag>("work"));
}

TEST_F(Tags, TheKeyboardToggleReportsWhatItWrote) {
    struct Case {
        const char* name;
        QStringList selected;
        const char* tag;
        std::optional<QString> toast;
    };
    // The order matters because nothing is undone. The first row gives home to a and the second
    // takes it away. Then work is missing only from a, so it is added, yet the toast counts all 3
    // targets. After that all of them carry it, so the next toggle removes it from 3.
    const std::vector<Case> cases{
        {"adds to one", {"a"}, "home", QStringLiteral("Added Home to 1 task")},
        {"then removes from it", {"a"}, "home", QStringLiteral("Removed Home from 1 task")},
        {"adds counting every target", {"a", "ta", "tb"}, "work", QStringLiteral("Added Work to 3 tasks")},
        {"removes from all", {"a", "ta", "tb"}, "work", QStringLiteral("Removed Work from 3 tasks")},
        {"headers only", {}, "work", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.selected = taskIdSet(c.selected);
        // With nothing selected, the expanded task becomes the target, and here that is the
        // header.
        if (c.selected.isEmpty())
            navigation.expanded = ID<TaskItem>("hd");
        // Without this the header row would still see the toast of the row before.
        actions.setStatusToast(std::nullopt);
        // The row without a toast is expected to write nothing, so it is called without published.
        if (c.toast)
            published([&] { actions.tags().toggleTag(ID<Tag>(c.tag)); });
        else
            actions.tags().toggleTag(ID<Tag>(c.tag));
        EXPECT_EQ(actions.statusToast() ? std::optional<QString>(actions.statusToast()->text) : std::nullopt,
                  c.toast);
    }
    // A tag name can look like a format placeholder. It has to appear in the text unchanged
    // instead of being filled in.
    EXPECT_EQ(TagCommands::tagToggleToastText(false, 2, QStringLiteral("%2$lld")),
              QStringLiteral("Added %2$lld to 2 tasks"));

    // The picker opens for the editor's targets unless they are all headers.
    navigation.expanded = ID<TaskItem>("hd");
    actions.tags().showTagPicker();
    EXPECT_FALSE(navigation.presentationStore.activePopover());
    navigation.expanded = ID<TaskItem>("a");
    actions.tags().showTagPicker();
    ASSERT_TRUE(navigation.presentationStore.activePopover());
    EXPECT_EQ(navigation.presentationStore.activePopover()->kind, EditorPopover::Kind::tags);
}

} // namespace
} // namespace vorlenk::test
