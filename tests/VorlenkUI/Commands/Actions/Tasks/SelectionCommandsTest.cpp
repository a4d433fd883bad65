/*
 * Checks the commands that act on the selected tasks: completing, flagging, moving to the Trash
 * and marking a project as reviewed. Targets come from the navigation state or from a target
 * override, which the tests set for one call and then clear. Each command either records one undo
 * step, raises a pending dialog and changes nothing, or does nothing at all. Most cases end by
 * undoing their change, so that the next case finds the same tasks and rows.
 */
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"

#include "VorlenkCore/ReadModel/Trash/TrashRow.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Adds done, a completed Inbox task, and flagged bf; a repeating series (template tpl in Anytime with
// its occurrence o1 in the Inbox); the trashed task x1; project e ("Empty") without tasks.
class Selection : public CommandsFixture {
public:
    void seed() override {
        // The base data supplies the tasks and project p that the cases combine with those added
        // here.
        CommandsFixture::seed();
        putProject("e", "Empty");
        for (const TaskItem& t : {
                 with("done",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.isCompleted = true, t.completion = 1,
                          t.completedAt = at(2024, 5, 31);
                      }),
                 with("bf", [](TaskItem& t) { t.isInInbox = true, t.isFlagged = true; }),
                 with("tpl", [](TaskItem& t) { t.isTemplate = true, t.isAnytime = true; }),
                 with("o1",
                      [](TaskItem& t) {
                          // The template id ties o1 to tpl, which makes it one occurrence of a
                          // series; deleting it therefore raises a question about scope.
                          t.isInInbox = true, t.rare.edit().templateId = ID<TaskItem>("tpl"),
                          t.rare.set(&TaskRareFields::occurrenceDate, DayDate{2024, 6, 1});
                      }),
                 with("x1",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.isTrashed = true, t.rare.edit().trashedAt = at(2024, 5, 30);
                      }),
             })
            put(t);
    }

    // A trashed task counts as gone, because looking it up by id finds nothing.
    bool gone(const char* id) { return !store.task(ID<TaskItem>(id)); }

    // Undo, redo and undo again each reach the right state.
    void roundTrip(const std::function<bool()>& applied, const std::function<bool()>& before) {
        // The command must already have run. The helper ends in the undone state, which lets the
        // cases of a loop share the same data. Each wait is needed because the store may follow an
        // undo or redo with a delay.
        ASSERT_TRUE(waitUntil(applied));
        undo.undo();
        ASSERT_TRUE(waitUntil(before));
        undo.redo();
        ASSERT_TRUE(waitUntil(applied));
        undo.undo();
        ASSERT_TRUE(waitUntil(before));
    }
};

// The targets are passed as an override, and the value is the completed or flagged state expected
// of each of them.
struct ToggleCase {
    const char* name;
    std::vector<ID<TaskItem>> targets;
    // What every target carries afterwards.
    bool value;
};

TEST_F(Selection, CompleteAndFlagSetAllTargetsAlikeUnlessAllAlreadyAre) {
    // One target that is still open is enough to complete them all: a, c and done end up
    // completed. Only when all are completed already, as with done alone, are they reopened.
    const std::vector<ToggleCase> completing{
        {"two open, one done: all done", taskIdList({"a", "c", "done"}), true},
        {"all done: all reopened", taskIdList({"done"}), false},
    };
    for (const ToggleCase& c : completing) {
        SCOPED_TRACE(c.name);
        actions.setTargetOverride(c.targets);
        const quint64 step = undo.undoStepSerial();
        actions.selection().completeSelection();
        // The override is cleared straight after the call, so it cannot supply targets to later
        // calls, above all to the check without targets at the end.
        actions.setTargetOverride(std::nullopt);
        EXPECT_NE(undo.undoStepSerial(), step);
        // The step has the same name when the tasks are reopened.
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Complete"));
        // A missing task counts as a mismatch, so the wait goes on until the task is there with
        // the right state.
        const auto all = [&](bool completed) {
            return std::ranges::all_of(c.targets, [&](const ID<TaskItem>& id) {
                const std::optional<TaskItem> t = store.task(id);
                return t && t->isCompleted == completed;
            });
        };
        // Undo has to restore each task's own earlier state: in the mixed case a is open again
        // while done stays completed. Setting all targets to the opposite value would fail here.
        roundTrip(
            [&] { return all(c.value); },
            [&] { return c.value ? !stored("a").isCompleted && stored("done").isCompleted : all(true); });
    }

    const std::vector<ToggleCase> flagging{
        {"one flagged, one not: both flagged", taskIdList({"a", "b"}), true},
        {"both flagged: both unflagged", taskIdList({"b", "bf"}), false},
    };
    for (const ToggleCase& c : flagging) {
        SCOPED_TRACE(c.name);
        actions.setTargetOverride(c.targets);
        actions.flags().flagSelection();
        actions.setTargetOverride(std::nullopt);
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Flag"));
        const auto all = [&](bool flagged) {
            return std::ranges::all_of(
                c.targets, [&](const ID<TaskItem>& id) { return store.task(id)->isFlagged == flagged; });
        };
        // Task b is flagged before both cases. Undo must leave it so, while a loses its flag again
        // in the first case and bf regains its flag in the second.
        roundTrip([&] { return all(c.value); },
                  [&] {
                      return stored("b").isFlagged &&
                             (c.value ? !stored("a").isFlagged : stored("bf").isFlagged);
                  });
    }

    // No targets, nothing done.
    const quint64 step = undo.undoStepSerial();
    // With the override cleared as well, neither command finds a target.
    navigation.selected.clear();
    actions.selection().completeSelection();
    actions.flags().flagSelection();
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(Selection, CompletingATaskWithOpenSubtasksAsksFirst) {
    // The task par has open subtasks and p1 is completed along with it. The question holds back
    // both: no step is recorded, and the dialog carries the ids of both in the order given.
    actions.setTargetOverride(taskIdList({"p1", "par"}));
    const quint64 step = undo.undoStepSerial();
    actions.selection().completeSelection();
    EXPECT_EQ(undo.undoStepSerial(), step);
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional(PendingDialog{PendingDialog::CompleteTasks{taskIdList({"p1", "par"})}}));
}

// The view decides which selection counts: trashSelected in the Trash, selected on the lists.
struct DeleteCase {
    const char* name;
    AppView view;
    std::optional<SidebarItem> item;
    QSet<ID<TaskItem>> selected;
    QSet<QString> trashSelected;
    // None: nothing asked.
    std::optional<PendingDialog> asks;
};

TEST_F(Selection, DeleteAsksWhereItMust) {
    // The Trash selection holds row ids and not task ids, so the row id is derived from a task
    // with just its id filled in.
    TaskItem x1;
    x1.id = ID<TaskItem>("x1");
    const QString x1Row = TrashRow::task(x1).id();
    // The question covers all targets even if just one repeats: a is asked about together with o1.
    // Without selected tasks the command turns to the page itself, so a project with tasks is
    // asked about, whereas a list is left alone.
    const std::vector<DeleteCase> cases{
        {"trash rows are deleted for good, after asking",
         AppView::trash,
         std::nullopt,
         {},
         {x1Row},
         PendingDialog{PendingDialog::DeletePermanently{1}}},
        {"an empty trash selection asks nothing", AppView::trash, std::nullopt, {}, {}, std::nullopt},
        {"a repeating occurrence among the targets asks for all of them",
         AppView::lists,
         SidebarItem::list(GtdList::inbox),
         taskIdSet({"a", "o1"}),
         {},
         PendingDialog{PendingDialog::TrashRecurring{taskIdList({"a", "o1"})}}},
        {"no targets: the project with tasks is asked about",
         AppView::lists,
         SidebarItem::project(ID<Project>("p")),
         {},
         {},
         PendingDialog{PendingDialog::DeleteProject{ID<Project>("p")}}},
        {"no targets on a list: nothing",
         AppView::lists,
         SidebarItem::list(GtdList::inbox),
         {},
         {},
         std::nullopt},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, a case that expects no dialog would see the one left by the case
        // before.
        navigation.presentationStore.setPendingDialog(std::nullopt);
        navigation.view = c.view;
        navigation.selections.clear();
        if (c.item)
            navigation.select(*c.item);
        navigation.selected = c.selected;
        navigation.trashSelected = c.trashSelected;
        const quint64 step = undo.undoStepSerial();
        actions.trashing().deleteSelection();
        EXPECT_EQ(navigation.presentationStore.pendingDialog(), c.asks);
        // Deleting must not touch the data while the question is open.
        EXPECT_EQ(undo.undoStepSerial(), step);
    }

    // The answer for every occurrence takes the series along.
    published([&] { actions.trashing().trashTasks(taskIdList({"a", "o1"}), TrashScope::all); });
    // A call that already carries the answer must not ask again.
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));
    // The ids passed were just a and o1; tpl goes because of the scope.
    EXPECT_TRUE(gone("a") && gone("o1") && gone("tpl"));

    // A project without tasks goes at once.
    navigation.selections.clear();
    // Project e has no tasks, so there is nothing to ask about.
    navigation.select(SidebarItem::project(ID<Project>("e")));
    navigation.selected.clear();
    actions.trashing().deleteSelection();
    EXPECT_TRUE(waitUntil([&] {
        const std::optional<Project> e = store.project(ID<Project>("e"));
        // The project may be absent from the store or still be there marked as trashed; both
        // count.
        return !e || e->isTrashed;
    }));
}

// Here swiped is the target override, which takes precedence over selected, and trashed lists the
// tasks that must go. The fields ending in After describe the navigation state once the command
// has returned.
struct TrashCase {
    const char* name;
    SidebarItem page;
    QSet<ID<TaskItem>> selected;
    std::optional<std::vector<ID<TaskItem>>> swiped;
    bool selecting;
    std::optional<ID<TaskItem>> focusedSubtask;
    bool touch;
    std::vector<ID<TaskItem>> trashed;
    // None: not looked at.
    std::optional<QSet<ID<TaskItem>>> selectedAfter;
    bool selectingAfter;
    std::optional<QString> toast;
};

// Every move to the Trash offers its Undo, on the desktop as on touch surfaces.
TEST_F(Selection, TrashingChoosesTheRowSelectedNext) {
    const SidebarItem inbox = SidebarItem::list(GtdList::inbox);
    // After a and b go, c is selected, being the row below the last of them. A swiped c leaves a
    // selected. In selection mode no neighbour is chosen: the trashed row simply drops out, so {a,
    // b} becomes {b}, and the mode ends when the selection runs empty.
    const std::vector<TrashCase> cases{
        {"the row below the last one goes next", inbox, taskIdSet({"a", "b"}), std::nullopt, false,
         std::nullopt, false, taskIdList({"a", "b"}), taskIdSet({"c"}), false,
         QStringLiteral("Moved 2 tasks to Trash")},
        {"a swiped row leaves the selection alone", inbox, taskIdSet({"a"}), taskIdList({"c"}), false,
         std::nullopt, false, taskIdList({"c"}), taskIdSet({"a"}), false,
         QStringLiteral("Moved task to Trash")},
        {"in selection mode the row leaves the selection", inbox, taskIdSet({"a", "b"}), taskIdList({"a"}),
         true, std::nullopt, false, taskIdList({"a"}), taskIdSet({"b"}), true,
         QStringLiteral("Moved task to Trash")},
        {"selection mode ends with the last selected row", inbox, taskIdSet({"a"}), std::nullopt, true,
         std::nullopt, false, taskIdList({"a"}), QSet<ID<TaskItem>>{}, false,
         QStringLiteral("Moved task to Trash")},
        {"the focused subtask is let go",
         SidebarItem::project(ID<Project>("p")),
         {},
         std::nullopt,
         false,
         ID<TaskItem>("s1"),
         false,
         taskIdList({"s1"}),
         std::nullopt,
         false,
         QStringLiteral("Moved task to Trash")},
        {"touch surfaces offer undo for one", inbox, taskIdSet({"c"}), std::nullopt, false, std::nullopt,
         true, taskIdList({"c"}), std::nullopt, false, QStringLiteral("Moved task to Trash")},
        {"touch surfaces offer undo for several", inbox, taskIdSet({"a", "c"}), std::nullopt, false,
         std::nullopt, true, taskIdList({"a", "c"}), std::nullopt, false,
         QStringLiteral("Moved 2 tasks to Trash")},
    };
    for (const TrashCase& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.view = AppView::lists;
        navigation.selections.clear();
        navigation.select(c.page);
        navigation.selected = c.selected;
        navigation.selecting = c.selecting;
        navigation.focusedSubtask = c.focusedSubtask;
        actions.setUsesTouchSurfaces(c.touch);
        // The toast is cleared so that the text compared below must come from this case's command.
        actions.setUndoToast(std::nullopt);
        // Without a swiped row this sets no override, and the targets come from the selection or,
        // failing that, from the focused subtask.
        actions.setTargetOverride(c.swiped);
        const quint64 step = undo.undoStepSerial();
        actions.trashing().deleteSelection();
        actions.setTargetOverride(std::nullopt);
        EXPECT_NE(undo.undoStepSerial(), step);
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));
        // Read without waiting, so the command itself must have moved the selection by the time it
        // returns.
        if (c.selectedAfter) {
            EXPECT_EQ(navigation.selected, *c.selectedAfter);
        }
        EXPECT_EQ(navigation.selecting, c.selectingAfter);
        // No case may leave a focused subtask behind, since it could point to a task that is now
        // in the Trash.
        EXPECT_FALSE(navigation.focusedSubtask);
        // The whole toast text is held in its action name, including the count when there are
        // several tasks.
        EXPECT_EQ(actions.undoToast() ? std::optional(actions.undoToast()->actionName) : std::nullopt,
                  c.toast);
        const auto allGone = [&] {
            return std::ranges::all_of(c.trashed, [&](const ID<TaskItem>& id) { return !store.task(id); });
        };
        const auto allBack = [&] {
            return std::ranges::all_of(c.trashed,
                                       [&](const ID<TaskItem>& id) { return store.task(id).has_value(); });
        };
        roundTrip(allGone, allBack);
    }
    actions.setUsesTouchSurfaces(false);

    // The last two rows of the page give way to the row above them (a repeating one among them, so
    // through the answer for this occurrence).
    navigation.selections.clear();
    navigation.select(inbox);
    const QStringList rows = idsOf(actions.pages().listModel().tasks());
    // Needed for the index size - 3 used below.
    ASSERT_GE(rows.size(), 3);
    navigation.selected = taskIdSet({rows[rows.size() - 1], rows[rows.size() - 2]});
    // The scope is passed with the ids, so the repeating task raises no question and the command
    // runs at once.
    actions.trashing().trashTasks({ID<TaskItem>(rows[rows.size() - 2]), ID<TaskItem>(rows[rows.size() - 1])},
                                  TrashScope::thisTask);
    // Nothing follows the last two rows, so the choice falls back to the row just above them, at
    // size - 3.
    EXPECT_EQ(navigation.selected, taskIdSet({rows[rows.size() - 3]}));
    undo.undo();
    // Waits for the page and not just the store, because the cases below rely on the rows being
    // back in this exact order.
    ASSERT_TRUE(waitUntil([&] { return idsOf(actions.pages().listModel().tasks()) == rows; }));

    // Deleting the selected rows selects the row after the last of them, else the one before the first,
    // wherever they stand on the page: read as the selected rows are read.
    QStringList plain = rows;
    // The occurrence is never chosen for deletion, as it would raise a dialog instead of going. It
    // stays in rows, where it can still be the row selected next.
    plain.removeAll(QStringLiteral("o1"));
    // Four rows keep plain.back() distinct from plain[0] to plain[2].
    ASSERT_GE(plain.size(), 4);
    // Works out the expected selection from the row order alone. With rows w, x, y, z, choosing w
    // and y gives z, and choosing y and z gives x. Choosing w and z gives nothing, even though x
    // and y remain between them.
    const auto following = [&](const QStringList& chosen) -> QSet<ID<TaskItem>> {
        // The search runs from the end, and base() of a reverse iterator points one row past the
        // one found. That is the row after the last chosen one, or the end of the list.
        const auto last = std::ranges::find_if(rows.rbegin(), rows.rend(), [&](const QString& id) {
                              return chosen.contains(id);
                          }).base();
        if (last != rows.end())
            return taskIdSet({*last});
        const auto first = std::ranges::find_if(rows, [&](const QString& id) { return chosen.contains(id); });
        // The check for the first row comes before stepping back, which would otherwise leave the
        // list.
        return first == rows.begin() ? QSet<ID<TaskItem>>{} : taskIdSet({*(first - 1)});
    };
    // These cover a single row, rows with a gap between them, neighbouring rows, the end of the
    // page and both ends at once.
    const std::vector<QStringList> selections{
        {plain[0]}, {plain[0], plain[2]}, {plain[1], plain[2]}, {plain.back()}, {plain[0], plain.back()}};
    for (const QStringList& chosen : selections) {
        SCOPED_TRACE(chosen.join(u',').toStdString());
        navigation.selected = taskIdSet(chosen);
        const QSet<ID<TaskItem>> expected = following(chosen);
        actions.trashing().deleteSelection();
        // The tasks must have left the store before the selection is compared and the deletion
        // undone.
        ASSERT_TRUE(waitUntil([&] {
            return std::ranges::all_of(chosen,
                                       [&](const QString& id) { return !store.task(ID<TaskItem>(id)); });
        }));
        EXPECT_EQ(navigation.selected, expected);
        undo.undo();
        ASSERT_TRUE(waitUntil([&] { return idsOf(actions.pages().listModel().tasks()) == rows; }));
    }
}

TEST_F(Selection, MarkAsReviewedChangesOnlyTheReviewDate) {
    // A copy taken before the command, used as the yardstick for every other field.
    const Project before = *store.project(ID<Project>("p"));
    actions.selection().markReviewed(ID<Project>("p"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Mark as Reviewed"));
    // The review date must equal the clock's current time, so the clock must not move on during
    // the test. The copy then gets its old review and update dates back and has to equal the
    // earlier project, which exposes a change to any other compared field. The update date is
    // allowed to differ.
    const auto reviewed = [&] {
        const std::optional<Project> now = store.project(ID<Project>("p"));
        if (!now || now->lastReviewedAt != clock->now())
            return false;
        Project same = *now;
        same.lastReviewedAt = before.lastReviewedAt;
        same.updatedAt = before.updatedAt;
        return same == before;
    };
    // For the undone state just the review date is compared.
    roundTrip(reviewed,
              [&] { return store.project(ID<Project>("p"))->lastReviewedAt == before.lastReviewedAt; });
}

} // namespace
} // namespace vorlenk::test
