/*
 * Drives the subtask commands through the selection and page held in navigation, then checks the
 * parent links in the store and the steps on the undo stack. Indent, outdent, rename and delete
 * change the workspace and must be undoable, while folding changes only the view and must leave
 * the stack alone. Much of the code checks when a command is not offered, and an unchanged undo
 * serial is the proof that it did nothing. Stored changes are waited for before the next call,
 * because later checks build on them.
 */
#include "VorlenkUI/Commands/Actions/Tasks/SubtaskCommands.h"

#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Adds Inbox d after c, Inbox i with subtask i1, p3 at the end of project p, a header hd in p, and area
// home whose project ph holds h1.
class Subtasks : public CommandsFixture {
protected:
    // Extends the common seed, whose rows a, b, c, par, s1, s2 and p1 the tests use as well. The
    // new rows supply the edge cases: a task right below a block of subtasks, a header, and a
    // project that belongs to an area.
    void seed() override {
        CommandsFixture::seed();
        putArea("home", "Home");
        putProject("ph", "House", ID<Area>("home"));
        const ID<Project> p("p");
        for (const TaskItem& t : {
                 with("d", [](TaskItem& t) { t.isInInbox = true; }),
                 with("i", [](TaskItem& t) { t.isInInbox = true; }),
                 with("i1", [](TaskItem& t) { t.parentId = ID<TaskItem>("i"); }),
                 with("p3", [&](TaskItem& t) { t.isAnytime = true, t.projectId = p; }),
                 with("hd", [&](TaskItem& t) { t.type = TaskType::header, t.projectId = p; }),
                 with("h1", [](TaskItem& t) { t.isAnytime = true, t.projectId = ID<Project>("ph"); }),
             })
            put(t);
    }

    // Empty means that the task is at the top level, which is how the tests recognise a detached
    // row.
    std::optional<ID<TaskItem>> parentOf(const char* id) { return stored(id).parentId; }
};

struct IndentCase {
    const char* name;
    SidebarItem page;
    // Written in the order of choosing, which can differ from the order on the page.
    QStringList selected;
    // Each target's parent afterwards; none: the command changed nothing.
    std::optional<const char*> parent;
    // The parent's complete list of subtasks in order, so both a wrong position and a lost sibling
    // would show.
    QStringList subtasksAfter;
};

TEST_F(Subtasks, IndentNestsUnderTheRowAbove) {
    const SidebarItem inbox = SidebarItem::list(GtdList::inbox);
    const SidebarItem project = SidebarItem::project(ID<Project>("p"));
    // The parent is found from the first selected row on the page. With b and d selected that row
    // is b, so both go under a, and c between them stays where it is. Above p3 stands s2, itself a
    // subtask, so p3 joins s2's parent par after s1 and s2.
    const std::vector<IndentCase> cases{
        {"the first row has nothing above", inbox, {"a"}, std::nullopt, {}},
        {"several, not adjacent, in page order", inbox, {"d", "b"}, "a", {"b", "d"}},
        {"above is a subtask: its parent, at the end", project, {"p3"}, "par", {"s1", "s2", "p3"}},
    };
    for (const IndentCase& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.select(c.page);
        // The selection is a set and keeps no order, so the command has to take the order from the
        // page.
        navigation.selected = taskIdSet(c.selected);
        const quint64 step = undo.undoStepSerial();
        actions.subtasks().indent();
        if (!c.parent) {
            // The same serial means that no step was recorded: indenting the first row does
            // nothing.
            EXPECT_EQ(undo.undoStepSerial(), step);
            continue;
        }
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Indent"));
        const ID<TaskItem> parent(*c.parent);
        ASSERT_TRUE(waitUntil([&] { return idsOf(store.subtasks(parent)) == c.subtasksAfter; }));
        undo.undo();
        // Looks at the first selected task to see that the undo has arrived. It relies on the task
        // having been at the top level before and on the selection not being empty, which holds
        // for each row that gets here.
        ASSERT_TRUE(waitUntil([&] { return !parentOf(c.selected.first().toUtf8().constData()); }));
        undo.redo();
        ASSERT_TRUE(waitUntil([&] { return idsOf(store.subtasks(parent)) == c.subtasksAfter; }));
        // Leaves the rows at the top level again, so the next case meets the seeded page.
        undo.undo();
        ASSERT_TRUE(waitUntil([&] { return !parentOf(c.selected.first().toUtf8().constData()); }));
    }
}

// Indent is enabled exactly when it would nest: a selection holding a subtask, or one the workspace would
// refuse, disables it, and the command then leaves the workspace and the error as they were.
TEST_F(Subtasks, IndentIsOfferedOnlyWhereItNests) {
    const SidebarItem inbox = SidebarItem::list(GtdList::inbox);
    const SidebarItem project = SidebarItem::project(ID<Project>("p"));
    struct Case {
        const char* name;
        SidebarItem page;
        QStringList selected;
        // None means that the command is disabled.
        std::optional<SubtaskCommands::IndentPlan> plan;
    };
    const auto plan = [](QStringList ids, const char* parent) {
        SubtaskCommands::IndentPlan result{{}, ID<TaskItem>(parent)};
        for (const QString& id : ids)
            result.ids.push_back(ID<TaskItem>(id));
        return std::optional(result);
    };
    // One unsuitable task is enough to refuse the whole selection: p3 alone can be indented, but
    // not together with the subtask s1. par is refused because its own subtasks would end up a
    // level deeper.
    const std::vector<Case> cases{
        {"a task below another", inbox, {"b"}, plan({"b"}, "a")},
        {"several, in page order", inbox, {"d", "b"}, plan({"b", "d"}, "a")},
        {"below a subtask: under its parent", project, {"p3"}, plan({"p3"}, "par")},
        {"nothing selected", inbox, {}, std::nullopt},
        {"the first row", inbox, {"a"}, std::nullopt},
        {"a subtask", project, {"s1"}, std::nullopt},
        {"a subtask among top-level tasks", project, {"s1", "p3"}, std::nullopt},
        {"a task with subtasks", project, {"par"}, std::nullopt},
        {"a header", project, {"hd"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.select(c.page);
        navigation.selected = taskIdSet(c.selected);
        EXPECT_EQ(actions.subtasks().indentPlan(), c.plan);
        // A plan that exists is only compared and not carried out, so the page stays as seeded for
        // the rows that follow.
        if (c.plan)
            continue;
        const quint64 step = undo.undoStepSerial();
        actions.subtasks().indent();
        EXPECT_EQ(actions.lastError(), QString());
        EXPECT_EQ(undo.undoStepSerial(), step);
    }
    // Gives a late write the chance to arrive before the store is read. p3 and par are tasks from
    // refused selections and must still have no parent.
    pump();
    EXPECT_FALSE(parentOf("p3"));
    EXPECT_FALSE(parentOf("par"));
}

// Each selection mixes a subtask with a top-level task. The subtask alone is detached, and the
// other task does not stop the command.
TEST_F(Subtasks, OutdentDetachesOnlySubtasksWithThePagesStatus) {
    struct Case {
        const char* name;
        SidebarItem page;
        QStringList selected;
        const char* detached;
        // A subtask has no status of its own, so it must get one when it leaves its parent, or no
        // status list would claim it. The page decides which: Inbox on the inbox page, Anytime on
        // the project page.
        GtdStatus status;
    };
    const std::vector<Case> cases{
        {"inbox", SidebarItem::list(GtdList::inbox), {"i1", "a"}, "i1", GtdStatus::inbox},
        {"project", SidebarItem::project(ID<Project>("p")), {"s1", "p1"}, "s1", GtdStatus::anytime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.select(c.page);
        navigation.selected = taskIdSet(c.selected);
        const quint64 step = undo.undoStepSerial();
        actions.subtasks().outdent();
        EXPECT_NE(undo.undoStepSerial(), step);
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Outdent"));
        ASSERT_TRUE(waitUntil([&] {
            const TaskItem t = stored(c.detached);
            // Compares the full set of flags, so a second status beside the expected one would
            // fail as well.
            return !t.parentId && t.statusFlags() == GtdStatusFlags::only(c.status);
        }));
        undo.undo();
        ASSERT_TRUE(waitUntil([&] { return parentOf(c.detached).has_value(); }));
        undo.redo();
        ASSERT_TRUE(waitUntil([&] { return !parentOf(c.detached); }));
    }
    // Nothing to outdent: no step.
    navigation.selected = taskIdSet({"p1"});
    // p1 is at the top level already, so a selection without any subtask must record no step.
    const quint64 step = undo.undoStepSerial();
    actions.subtasks().outdent();
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(Subtasks, AddSubtaskIsOfferedForOneTopLevelTask) {
    struct Case {
        const char* name;
        AppView view;
        QStringList selected;
        std::optional<const char*> target;
    };
    // Task a is a valid target in the lists, but the same selection gives none in the logbook or
    // the trash, so the view counts as much as the task.
    const std::vector<Case> cases{
        {"one task", AppView::lists, {"a"}, "a"},
        {"several", AppView::lists, {"a", "b"}, std::nullopt},
        {"none", AppView::lists, {}, std::nullopt},
        {"a subtask", AppView::lists, {"s1"}, std::nullopt},
        {"a header", AppView::lists, {"hd"}, std::nullopt},
        {"logbook", AppView::logbook, {"a"}, std::nullopt},
        {"trash", AppView::trash, {"a"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.view = c.view;
        navigation.selected = taskIdSet(c.selected);
        const std::optional<ID<TaskItem>> expected =
            c.target ? std::optional<ID<TaskItem>>(ID<TaskItem>(*c.target)) : std::nullopt;
        EXPECT_EQ(actions.creation().addSubtaskTarget(), expected);
    }
}

TEST_F(Subtasks, AddSubtaskShowsHiddenSubtasksAndAnUnnamedOneGoesAgain) {
    // With motion reduced there is no animation to wait for, and the navigation state can be read
    // right after the command.
    navigation.motionStore.setReducesMotion([] { return true; });
    navigation.select(SidebarItem::project(ID<Project>("p")));
    // Starts with par folded and s1 focused, two states that would hide the new row or keep the
    // focus elsewhere. The command has to clear both.
    navigation.foldedTasks = {ID<TaskItem>("par")};
    navigation.focusedSubtask = ID<TaskItem>("s1");
    navigation.selected = taskIdSet({"par"});
    actions.creation().addSubtaskToSelection();
    ASSERT_TRUE(navigation.expanded);
    // The command opens the new subtask for editing, so its id is taken from the expanded row.
    const ID<TaskItem> id = *navigation.expanded;
    EXPECT_FALSE(navigation.foldedTasks.contains(ID<TaskItem>("par")));
    EXPECT_FALSE(navigation.focusedSubtask);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Add Subtask"));
    // Two subtasks are seeded, so the third is the new one, and it has to come last.
    ASSERT_TRUE(waitUntil([&] { return idsOf(store.subtasks(ID<TaskItem>("par"))).size() == 3; }));
    EXPECT_EQ(idsOf(store.subtasks(ID<TaskItem>("par"))).last(), id.rawValue);
    const TaskItem subtask = stored(id.rawValue.toUtf8().constData());
    // The subtask takes over the project of its parent but no status flag.
    EXPECT_EQ(subtask.projectId, std::optional<ID<Project>>(ID<Project>("p")));
    EXPECT_EQ(subtask.statusFlags(), GtdStatusFlags{});

    // The title was never typed, so closing the editor removes the row and leaves no blank subtask
    // behind.
    actions.editing().closeEditorDiscardingEmpty(id);
    EXPECT_TRUE(waitUntil([&] { return !store.task(id); }));
}

TEST_F(Subtasks, ChecklistRenameAndDelete) {
    struct Case {
        const char* name;
        const char* subtask;
        const char* typed;
        // none: the subtask is gone.
        std::optional<QString> title;
        // None means that the edit records no undo step.
        std::optional<const char*> undoName;
    };
    // The order of the rows matters. The first turns "  Buy  " into the stored title "Buy", and
    // the next two depend on it: the same title changes nothing, and a blank one is ignored
    // because s1 has a name. A blank title for the unnamed s2 moves it to the trash instead.
    const std::vector<Case> cases{
        {"trimmed rename", "s1", "  Buy  ", QStringLiteral("Buy"), "Rename"},
        {"same title", "s1", "Buy", QStringLiteral("Buy"), std::nullopt},
        {"blank keeps a title", "s1", " ", QStringLiteral("Buy"), std::nullopt},
        {"blank removes an unnamed one at once", "s2", "", std::nullopt, "Move to Trash"},
    };
    // s2 was never named.
    published([&] { handler.apply(Mutation{Mutation::RenameTask{ID<TaskItem>("s2"), QString()}}); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const quint64 step = undo.undoStepSerial();
        actions.subtasks().renameSubtask(ID<TaskItem>(c.subtask), QString::fromUtf8(c.typed));
        EXPECT_EQ(undo.undoStepSerial() != step, c.undoName.has_value());
        if (c.undoName) {
            EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(*c.undoName));
        }
        const ID<TaskItem> id(c.subtask);
        ASSERT_TRUE(waitUntil([&] {
            const std::optional<TaskItem> t = store.task(id);
            // A subtask in the trash is no longer found through the store, so a missing task is
            // the expected end of the last row.
            return c.title ? t && t->title == *c.title : !t;
        }));
    }
    // The last step on the stack is the removal of s2, so one undo has to bring it back.
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return store.task(ID<TaskItem>("s2")).has_value(); }));

    // An explicit delete works on a subtask that has a title, unlike the blank rename above, and
    // uses the same undo name.
    actions.subtasks().deleteSubtask(ID<TaskItem>("s1"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));
    ASSERT_TRUE(waitUntil([&] { return !store.task(ID<TaskItem>("s1")); }));
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return store.task(ID<TaskItem>("s1")).has_value(); }));
}

// The toggle needs exactly one selected task that has subtasks: p1 has none, and par together with
// p1 is one task too many.
TEST_F(Subtasks, ShowSubtasksTogglesOneTask) {
    navigation.select(SidebarItem::project(ID<Project>("p")));
    navigation.selected = taskIdSet({"p1"});
    EXPECT_FALSE(actions.subtasks().subtaskToggleTarget());
    navigation.selected = taskIdSet({"par", "p1"});
    EXPECT_FALSE(actions.subtasks().subtaskToggleTarget());
    navigation.selected = taskIdSet({"par"});
    ASSERT_EQ(actions.subtasks().subtaskToggleTarget(), std::optional<ID<TaskItem>>(ID<TaskItem>("par")));
    // The animated and the plain call change the same set of folded tasks, so the second one
    // reverses the first.
    actions.subtasks().toggleSubtasksAnimated(ID<TaskItem>("par"));
    EXPECT_TRUE(navigation.foldedTasks.contains(ID<TaskItem>("par")));
    actions.subtasks().toggleSubtasks(ID<TaskItem>("par"));
    EXPECT_FALSE(navigation.foldedTasks.contains(ID<TaskItem>("par")));
}

// On an area page the project groups are folded, on a project or list page the tasks that have
// subtasks. Today has neither here, so there is no scope.
TEST_F(Subtasks, FoldAllActsOnProjectGroupsOrOnTasksWithSubtasks) {
    struct Case {
        const char* name;
        SidebarItem page;
        std::optional<SubtaskCommands::FoldAllScope> scope;
    };
    using Scope = SubtaskCommands::FoldAllScope;
    const std::vector<Case> cases{
        {"project page", SidebarItem::project(ID<Project>("p")), Scope{Scope::Subtasks{taskIdList({"par"})}}},
        {"area page", SidebarItem::area(ID<Area>("home")), Scope{Scope::Projects{{ID<Project>("ph")}}}},
        {"inbox", SidebarItem::list(GtdList::inbox), Scope{Scope::Subtasks{taskIdList({"i"})}}},
        {"nothing to fold", SidebarItem::list(GtdList::today), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.select(c.page);
        EXPECT_EQ(actions.subtasks().foldAllScope(), c.scope);
        const quint64 step = undo.undoStepSerial();
        // Also called when there is no scope, where it must do no harm: the sets checked after
        // unfolding are empty in that row too.
        actions.subtasks().foldAll(true);
        if (c.scope) {
            if (const auto* projects = std::get_if<Scope::Projects>(&c.scope->value)) {
                for (const ID<Project>& id : projects->ids) {
                    EXPECT_TRUE(navigation.foldedProjects.contains(id));
                }
            }
            if (const auto* tasks = std::get_if<Scope::Subtasks>(&c.scope->value)) {
                for (const ID<TaskItem>& id : tasks->ids) {
                    EXPECT_TRUE(navigation.foldedTasks.contains(id));
                }
            }
        }
        navigation.select(c.page);
        actions.subtasks().foldAll(false);
        EXPECT_TRUE(navigation.foldedProjects.isEmpty());
        EXPECT_TRUE(navigation.foldedTasks.isEmpty());
        // Folding belongs to the view and not to the workspace, so neither direction may add an
        // undo step.
        EXPECT_EQ(undo.undoStepSerial(), step);
    }
}

} // namespace
} // namespace vorlenk::test
