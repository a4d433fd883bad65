/*
 * Checks the confirmation dialogs of the workspace window, from the wording of the question to
 * what the chosen answer does to the store. The static calls title, message, buttons and
 * stacksButtons are tested as plain functions of a PendingDialog or of widths. The live tests
 * build a WorkspaceDialogs on the fixture's actions, set a pending dialog or run a command that
 * raises one, then answer with choose or dismiss. The presented state follows at once, while rows
 * reach the store later, so results are polled with waitUntil. Where nothing should change there
 * is no result to poll for, so those tests let pending work run out before they look.
 */
#include "VorlenkUI/Shell/Dialogs/WorkspaceDialogs.h"

#include "ShellFixture.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "support/Eventually.h"
#include "support/StoreCaughtUp.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <tuple>

namespace vorlenk::test {
namespace {

// Adds one open and one completed subtask to the fixture's workspace, so that the completion
// question has a task that should raise it and one that should not.
class WorkspaceDialogsTest : public ShellFixture {
public:
    static inline const ID<TaskItem> parent{"6b0f4c1e-0000-4000-8000-000000000010"};
    static inline const ID<TaskItem> done{"6b0f4c1e-0000-4000-8000-000000000011"};

    void SetUp() override {
        ShellFixture::SetUp();
        // "Dig the beds" gets an open subtask; "Water plants"'s only subtask is completed.
        published([&] {
            // This subtask carries the project of its parent, so it enters Garden's tally of open
            // tasks but not the dialog's count of top-level tasks. That difference is why the
            // Garden case below still reads "1 task".
            TaskItem open = task("6b0f4c1e-0000-4000-8000-000000000012");
            open.title = QStringLiteral("Buy seeds");
            open.parentId = dig;
            open.projectId = garden;
            put(open);
            // The only subtask of its parent, and completed: a CompleteTasks question about that
            // parent alone must therefore count 0 tasks.
            TaskItem closed = task("6b0f4c1e-0000-4000-8000-000000000013");
            closed.title = QStringLiteral("Find the can");
            closed.parentId = ID<TaskItem>("6b0f4c1e-0000-4000-8000-000000000007");
            closed.isCompleted = true;
            closed.completedAt = at(2024, 5, 1);
            put(closed);
        });
    }
};

// Runs each kind of question through the static title and message, without a WorkspaceDialogs
// object. Ids that are not in the store give an empty name and a count of 0, which takes the
// plural: "Relocate its 0 tasks". Of dig, plants and rent only dig has an open subtask, so three
// tasks passed in still give the singular title.
TEST_F(WorkspaceDialogsTest, TitlesAndMessagesNameWhatIsAtStake) {
    const ID<TaskItem> plants("6b0f4c1e-0000-4000-8000-000000000007");
    const struct {
        const char* name;
        PendingDialog dialog;
        QString title;
        // A case that leaves this as {} holds a null QString and is checked for its title only. An
        // empty but non-null string would be compared.
        QString message;
    } cases[] = {
        {"project",
         {PendingDialog::DeleteProject{garden}},
         "Move “Garden” to Trash?",
         "Relocate its 1 task to the Inbox first, or move everything to Trash."},
        {"removed project",
         {PendingDialog::DeleteProject{ID<Project>("gone")}},
         "Move “” to Trash?",
         "Relocate its 0 tasks to the Inbox first, or move everything to Trash."},
        {"area",
         {PendingDialog::DeleteArea{home}},
         "Delete “Home”?",
         "Keep its projects and tasks, or delete everything inside it."},
        {"one repeating task", {PendingDialog::TrashRecurring{{dig}}}, "Move Repeating Task to Trash?", {}},
        {"repeating tasks",
         {PendingDialog::TrashRecurring{{dig, rent}}},
         "Move Repeating Tasks to Trash?",
         {}},
        {"one permanent deletion",
         {PendingDialog::DeletePermanently{1}},
         "Delete 1 item permanently?",
         "This cannot be undone."},
        {"permanent deletions",
         {PendingDialog::DeletePermanently{3}},
         "Delete 3 items permanently?",
         "This cannot be undone."},
        {"trash of one",
         {PendingDialog::EmptyTrash{1}},
         "Empty the Trash?",
         "1 item will be deleted permanently. This cannot be undone."},
        {"trash of two",
         {PendingDialog::EmptyTrash{2}},
         "Empty the Trash?",
         "2 items will be deleted permanently. This cannot be undone."},
        {"project with open tasks",
         {PendingDialog::CompleteProject{garden}},
         "Complete “Garden”?",
         "1 task is still open."},
        {"one task with open subtasks",
         {PendingDialog::CompleteTasks{{dig, plants, rent}}},
         "Complete Task with Subtasks",
         "This task still has open subtasks. What should happen to them?"},
        {"completed subtasks do not count",
         {PendingDialog::CompleteTasks{{plants}}},
         "Complete 0 Tasks with Subtasks",
         "These 0 tasks still have open subtasks. What should happen to them?"},
        {"collection",
         {PendingDialog::DeleteCollection{ID<TaskCollection>("gone")}},
         "Delete “”?",
         "Its tasks stay where they are; only the collection is deleted."},
        {"repeat move",
         {PendingDialog::MoveRepeat{{dig, {}, {}, DayDate{2024, 6, 4}}}},
         "Move this repeat?",
         "Shifting the schedule moves every future occurrence to follow Tue 4 Jun."},
    };
    // SCOPED_TRACE adds the case's name to a failure, since each case runs through the same two
    // expectations.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WorkspaceDialogs::title(c.dialog, store), c.title);
        if (!c.message.isNull()) {
            EXPECT_EQ(WorkspaceDialogs::message(c.dialog, store, calendar), c.message);
        }
    }
}

// The Move to Trash dialog counts the project's top-level tasks, completed ones and headers among them:
// what Relocate Tasks First takes out of the project. The sidebar counts the open tasks, subtasks among
// them. Garden holds "Dig the beds" with its open subtask, "Rake leaves", the completed "Order compost"
// and the header "Autumn": the sidebar says 3, the dialog 4.
TEST_F(WorkspaceDialogsTest, TheTrashDialogCountsWhatRelocatingTakesOutOfTheProject) {
    const ID<TaskItem> rake("6b0f4c1e-0000-4000-8000-000000000020");
    const ID<TaskItem> compost("6b0f4c1e-0000-4000-8000-000000000021");
    const ID<TaskItem> autumn("6b0f4c1e-0000-4000-8000-000000000022");
    published([&] {
        // The pairs must share one type to form an initializer list; the string literals decay to
        // const char* inside std::pair.
        for (const auto& [id, title] : {std::pair{rake, "Rake leaves"}, std::pair{compost, "Order compost"},
                                        std::pair{autumn, "Autumn"}}) {
            // The QByteArray from toUtf8 is a temporary that lives until this full statement ends,
            // so the pointer is valid during the call to task but must not be kept.
            TaskItem added = task(id.rawValue.toUtf8().constData());
            added.title = QString::fromUtf8(title);
            added.isAnytime = true;
            added.projectId = garden;
            // A completed task and a header are the two kinds of row the counts disagree on: the
            // open tally leaves both out, the dialog includes both.
            if (id == compost) {
                added.isCompleted = true;
                added.completion = 1;
                added.completedAt = at(2024, 5, 31);
            }
            if (id == autumn) {
                added.type = TaskType::header;
            }
            put(added);
        }
    });
    // The tally's three open tasks are "Dig the beds", its subtask "Buy seeds" and "Rake leaves".
    // The dialog drops the subtask and adds "Order compost" and "Autumn", which gives 4.
    const ProjectTaskTally tally = store.projectTally(garden);
    EXPECT_EQ(tally.total - tally.completed, qint64(3)) << "the sidebar's count";
    EXPECT_EQ(WorkspaceDialogs::message(PendingDialog{PendingDialog::DeleteProject{garden}}, store, calendar),
              QStringLiteral("Relocate its 4 tasks to the Inbox first, or move everything to Trash."));

    // Relocating takes those four out of the project, the subtask with its parent.
    published([&] { stores->actions().trashing().trashProject(garden, TrashContents::keep); });
    for (const ID<TaskItem>& id : {dig, rake, compost, autumn}) {
        const std::optional<TaskItem> relocated = store.task(id);
        // Stops the test on a missing row, because the next line dereferences the optional. The
        // row must still be found with its project cleared; a task that had vanished would not
        // count as relocated.
        ASSERT_TRUE(relocated) << id.rawValue.toStdString();
        EXPECT_FALSE(relocated->projectId) << id.rawValue.toStdString();
    }
}

TEST_F(WorkspaceDialogsTest, DeletingATagTellsWhatItIsOnAndWhatHangsBelowIt) {
    const ID<Tag> chores("6b0f4c1e-0000-4000-8000-000000000040");
    const ID<Tag> shop("6b0f4c1e-0000-4000-8000-000000000041");
    published([&] {
        // The first entry spells out an empty std::optional<ID<Tag>> rather than std::nullopt, so
        // that both tuples have the same type. Chores comes first, so the parent is put before its
        // child Shop.
        for (const auto& [id, name, parentId] : {std::tuple{chores, "Chores", std::optional<ID<Tag>>()},
                                                 std::tuple{shop, "Shop", std::optional(chores)}}) {
            Tag tag;
            tag.id = id;
            tag.name = QString::fromUtf8(name);
            tag.parentId = parentId;
            tag.createdAt = tag.updatedAt = at(2024, 1, 1);
            put(tag);
        }
        for (const ID<TaskItem>& id : {dig, rent}) {
            // Edits a copy of the current row and puts the whole row back, so the other fields
            // keep their values.
            TaskItem tagged = *store.task(id);
            tagged.tagIds = {chores};
            put(tagged);
        }
    });
    // Each row is its own commit: wait until the last one shows.
    ASSERT_TRUE(waitUntil([&] { return store.tag(shop) && !store.task(rent)->tagIds.empty(); }));
    const PendingDialog asking{PendingDialog::DeleteTag{chores}};
    EXPECT_EQ(WorkspaceDialogs::message(asking, store, calendar),
              QStringLiteral("2 tasks lose the tag and 1 child tag moves to the top level."));
    // The dialog's counts are the command layer's own.
    EXPECT_EQ(stores->actions().tags().tagUsage(chores), (TagCommands::TagUsage{2, 1}));
    // Shop is on no task and has no child, so both counts are 0 and both take the plural form.
    EXPECT_EQ(WorkspaceDialogs::message(PendingDialog{PendingDialog::DeleteTag{shop}}, store, calendar),
              QStringLiteral("0 tasks lose the tag and 0 child tags move to the top level."));
}

TEST_F(WorkspaceDialogsTest, EveryDialogButARepeatMoveCanBeCancelled) {
    using Role = WorkspaceDialogs::Role;
    // Button order matters beyond looks: choose takes an index into this list, and the tests below
    // pass such indexes as plain numbers.
    const std::vector<WorkspaceDialogs::Button> complete =
        WorkspaceDialogs::buttons({PendingDialog::CompleteTasks{{dig}}});
    // Must be an ASSERT, as the lines after it index the vector without a bounds check.
    ASSERT_EQ(complete.size(), 4u);
    EXPECT_EQ(complete[0].title, QStringLiteral("Complete Subtasks Too"));
    EXPECT_EQ(complete[1].title, QStringLiteral("Move Open Subtasks to List"));
    EXPECT_EQ(complete[2].title, QStringLiteral("Move Open Subtasks to Trash"));
    EXPECT_EQ(complete[3],
              (WorkspaceDialogs::Button{"Cancel", Role::cancel, WorkspaceDialogs::Choice::cancel}));
    const std::vector<WorkspaceDialogs::Button> repeat =
        WorkspaceDialogs::buttons({PendingDialog::MoveRepeat{{dig, {}, {}, DayDate{2024, 6, 4}}}});
    ASSERT_EQ(repeat.size(), 2u);
    // The last button has the cancel role but is a real answer, "Just this one". Closing the
    // dialog without a button therefore moves the single occurrence instead of dropping the move.
    EXPECT_EQ(repeat[1].role, Role::cancel);
    EXPECT_EQ(repeat[1].title, QStringLiteral("Just this one"));
    const std::vector<WorkspaceDialogs::Button> trash =
        WorkspaceDialogs::buttons({PendingDialog::EmptyTrash{2}});
    EXPECT_EQ(trash.front().role, Role::destructive);
    EXPECT_EQ(trash.back().role, Role::cancel);
}

TEST_F(WorkspaceDialogsTest, CompletingATaskWithOpenSubtasksAsksAndTheAnswerCompletesBoth) {
    WorkspaceDialogs dialogs(stores->actions());
    EXPECT_FALSE(dialogs.presented());
    EXPECT_TRUE(dialogs.title().isEmpty());
    // Dig has an open subtask, so the command asks instead of completing. The question is pending
    // as soon as the call returns, which is why it can be asserted without waiting.
    stores->actions().completion().setCompleted({dig}, true);
    ASSERT_TRUE(dialogs.presented());
    EXPECT_EQ(dialogs.title(), QStringLiteral("Complete Task with Subtasks"));
    EXPECT_EQ(dialogs.buttonEntries().size(), 4);
    // Index 0 is "Complete Subtasks Too". The dialog closes at once, but the completed row has to
    // be waited for.
    published([&] { dialogs.choose(0); });
    EXPECT_FALSE(dialogs.presented());
    ASSERT_TRUE(waitUntil([&] { return store.task(dig) && store.task(dig)->isCompleted; }));
}

// Sets up a weekly template and one occurrence tied to it by templateId, then answers the same
// question twice. Cancel comes first, because the other answer trashes the occurrence and would
// leave nothing to ask about.
TEST_F(WorkspaceDialogsTest, TheRepeatingTaskTrashQuestionsAnswersReachTheTrash) {
    const ID<TaskItem> series("6b0f4c1e-0000-4000-8000-000000000020");
    const ID<TaskItem> occurrence("6b0f4c1e-0000-4000-8000-000000000021");
    published([&] {
        RecurrenceRule weekly;
        weekly.rruleString = QStringLiteral("FREQ=WEEKLY");
        weekly.dtstart = DayDate{2024, 5, 6};
        TaskItem templ = task(series.rawValue.toUtf8().constData());
        templ.title = QStringLiteral("Mow the lawn");
        templ.isTemplate = true;
        templ.rare.set(&TaskRareFields::recurrence, weekly);
        put(templ);
        TaskItem instance = task(occurrence.rawValue.toUtf8().constData());
        instance.title = QStringLiteral("Mow the lawn");
        instance.isInToday = true;
        instance.rare.set(&TaskRareFields::templateId, series);
        put(instance);
    });
    const struct {
        const char* name;
        // Index into the dialog's buttons, where 1 trashes this occurrence and 2 cancels.
        int button;
        bool trashed;
    } cases[] = {
        {"cancel", 2, false},
        {"this occurrence", 1, true},
    };
    // One object serves both cases, so the second round also shows that a dialog can be presented
    // again after it was answered.
    WorkspaceDialogs dialogs(stores->actions());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The question Move to Trash asks about a repeating task.
        stores->navigation().presentation().setPendingDialog(
            PendingDialog{PendingDialog::TrashRecurring{{occurrence}}});
        ASSERT_TRUE(dialogs.presented());
        EXPECT_EQ(dialogs.title(), QStringLiteral("Move Repeating Task to Trash?"));
        dialogs.choose(c.button);
        EXPECT_FALSE(dialogs.presented());
        // Takes a new snapshot on each call, so that waitUntil sees rows that arrive while it
        // polls.
        const auto trashed = [&] {
            const TaskRows& rows = store.snapshot().trashedTasks;
            return std::ranges::any_of(rows, [&](const TaskItem& t) { return t.id == occurrence; });
        };
        if (c.trashed) {
            EXPECT_TRUE(waitUntil(trashed));
        } else {
            // With Cancel there is no change to wait for, so a fixed pause gives an unwanted move
            // to the Trash time to show before the check.
            settle(100);
            EXPECT_FALSE(trashed());
        }
    }
}

// Each confirmation's buttons reach the command that asked, which carries out the answer; Cancel
// changes nothing. Every case starts from the fixture's workspace.
struct Answer {
    // Also becomes part of the test's name once everything but letters is stripped, so two entries
    // must differ in their letters.
    const char* name;
    // May prepare the workspace before it returns the question. Anything it adds must have reached
    // the store by then, or done could be true too early.
    std::function<PendingDialog(ShellFixture&)> ask;
    int button;
    // Must be false after ask and become true only through the answer, since the Cancel test
    // expects it to stay false. It is polled repeatedly, so it should only read.
    std::function<bool(ShellFixture&)> done;
};

bool trashedTask(ShellFixture& f, const ID<TaskItem>& id) {
    const TaskRows& rows = f.store.snapshot().trashedTasks;
    return std::ranges::any_of(rows, [&](const TaskItem& t) { return t.id == id; });
}

// A project that is no longer in the store counts as trashed as well, so a mistyped id would also
// yield true.
bool trashedProject(ShellFixture& f, const ID<Project>& id) {
    const std::optional<Project> project = f.store.project(id);
    return !project || project->isTrashed;
}

// Both ids stand at namespace scope because the lambdas below capture nothing, yet ask and done
// must name the same row.
const ID<Tag> errands{"6b0f4c1e-0000-4000-8000-000000000030"};
const ID<TaskCollection> weekend{"6b0f4c1e-0000-4000-8000-000000000031"};

// The lambdas are created before any fixture exists, so they reach the workspace through their
// parameter and the fixture's static ids.
const Answer answers[] = {
    {"relocate the project's tasks first",
     [](ShellFixture&) { return PendingDialog{PendingDialog::DeleteProject{ShellFixture::garden}}; }, 0,
     [](ShellFixture& f) {
         // Tests that dig is present before reading its project, so a task lost along with the
         // project does not pass as relocated.
         return trashedProject(f, ShellFixture::garden) && f.store.task(ShellFixture::dig) &&
                !f.store.task(ShellFixture::dig)->projectId;
     }},
    {"move the project and its tasks to the Trash",
     [](ShellFixture&) { return PendingDialog{PendingDialog::DeleteProject{ShellFixture::garden}}; }, 1,
     [](ShellFixture& f) {
         return trashedProject(f, ShellFixture::garden) && trashedTask(f, ShellFixture::dig);
     }},
    {"keep the area's contents",
     [](ShellFixture&) { return PendingDialog{PendingDialog::DeleteArea{ShellFixture::home}}; }, 0,
     [](ShellFixture& f) {
         const std::optional<Project> kitchen = f.store.project(ShellFixture::kitchen);
         // Keeping the contents means more than the project surviving: it must be out of the Trash
         // and no longer point to the deleted area.
         return !f.store.area(ShellFixture::home) && kitchen && !kitchen->isTrashed && !kitchen->areaId;
     }},
    {"delete the area's contents",
     [](ShellFixture&) { return PendingDialog{PendingDialog::DeleteArea{ShellFixture::home}}; }, 1,
     [](ShellFixture& f) {
         return !f.store.area(ShellFixture::home) && trashedProject(f, ShellFixture::kitchen);
     }},
    {"complete the project's remaining tasks",
     [](ShellFixture&) { return PendingDialog{PendingDialog::CompleteProject{ShellFixture::garden}}; }, 0,
     [](ShellFixture& f) {
         const std::optional<Project> garden = f.store.project(ShellFixture::garden);
         const std::optional<TaskItem> dig = f.store.task(ShellFixture::dig);
         return garden && garden->isCompleted && dig && dig->isCompleted;
     }},
    {"delete the project's remaining tasks",
     [](ShellFixture&) { return PendingDialog{PendingDialog::CompleteProject{ShellFixture::garden}}; }, 1,
     [](ShellFixture& f) {
         const std::optional<Project> garden = f.store.project(ShellFixture::garden);
         return garden && garden->isCompleted && !f.store.task(ShellFixture::dig);
     }},
    {"empty the trash",
     [](ShellFixture& f) {
         f.stores->actions().trashing().trashTasks({ShellFixture::rent}, TrashScope::thisTask);
         // Waits for the row to be in the Trash, otherwise done would find the Trash empty before
         // the question was answered. EXPECT is needed here because ASSERT returns without a
         // value, which a lambda returning a PendingDialog cannot do.
         EXPECT_TRUE(waitUntil([&] { return trashedTask(f, ShellFixture::rent); }));
         return PendingDialog{PendingDialog::EmptyTrash{1}};
     },
     0, [](ShellFixture& f) { return f.store.snapshot().trashedTasks.empty(); }},
    {"delete the tag",
     [](ShellFixture& f) {
         Tag tag;
         tag.id = errands;
         tag.name = QStringLiteral("Errands");
         tag.createdAt = tag.updatedAt = f.at(2024, 1, 1);
         // The tag must be in the store before the question is asked, as its absence is what done
         // takes for success.
         f.published([&] { f.put(tag); });
         return PendingDialog{PendingDialog::DeleteTag{errands}};
     },
     0, [](ShellFixture& f) { return !f.store.tag(errands); }},
    {"delete the collection",
     [](ShellFixture& f) {
         TaskCollection collection;
         collection.id = weekend;
         collection.name = QStringLiteral("Weekend");
         collection.createdAt = collection.updatedAt = f.at(2024, 1, 1);
         f.published([&] { f.put(collection); });
         return PendingDialog{PendingDialog::DeleteCollection{weekend}};
     },
     0, [](ShellFixture& f) { return !f.store.collection(weekend); }},
    {"move only this occurrence",
     [](ShellFixture&) {
         // The edit leaves one date unchanged and sets the other to 5 June, the value done then
         // finds as dig's due date.
         return PendingDialog{PendingDialog::MoveRepeat{
             DateScopeEdit{ShellFixture::dig, FieldChange<DayDate>::unchanged(),
                           FieldChange<DayDate>::set(DayDate{2024, 6, 5}), DayDate{2024, 6, 5}}}};
     },
     1,
     [](ShellFixture& f) {
         // The undo name is checked along with the date, so the move must also have been
         // registered as an undoable step.
         return f.store.task(ShellFixture::dig)->dueDate == DayDate{2024, 6, 5} &&
                f.stores->undoManager().undoActionName() == QStringLiteral("Set Dates");
     }},
};

// Derives from ShellFixture directly, so the subtasks added by WorkspaceDialogsTest are not
// present in these cases. Each Answer yields two tests: one presses its button, the other cancels.
class WorkspaceDialogAnswerTest : public ShellFixture, public ::testing::WithParamInterface<Answer> {};

TEST_P(WorkspaceDialogAnswerTest, TheChosenButtonIsCarriedOut) {
    WorkspaceDialogs dialogs(stores->actions());
    // The dialogs object exists before the question is set, so this also covers that it picks up a
    // question raised later.
    stores->navigation().presentation().setPendingDialog(GetParam().ask(*this));
    ASSERT_TRUE(dialogs.presented());
    dialogs.choose(GetParam().button);
    EXPECT_FALSE(dialogs.presented());
    EXPECT_TRUE(waitUntil([&] { return GetParam().done(*this); }));
}

TEST_P(WorkspaceDialogAnswerTest, CancelChangesNothing) {
    WorkspaceDialogs dialogs(stores->actions());
    stores->navigation().presentation().setPendingDialog(GetParam().ask(*this));
    const std::vector<WorkspaceDialogs::Button> offered =
        WorkspaceDialogs::buttons(*stores->navigation().presentation().pendingDialog());
    // Looks at the button's choice and not its role: the last button of a repeat move has the
    // cancel role but still moves the occurrence.
    if (offered.back().choice != WorkspaceDialogs::Choice::cancel)
        GTEST_SKIP() << "a repeat move has no Cancel";
    // Read after ask has run, because preparing a case may itself be undoable, such as trashing
    // rent for the "empty the trash" case. Read earlier, that step would look like a change made
    // by Cancel.
    const quint64 step = stores->undoManager().undoStepSerial();
    dialogs.choose(int(offered.size()) - 1);
    EXPECT_FALSE(dialogs.presented());
    // First runs the events that choose may have posted, then lets the store catch up with the
    // database. Without both, a late write could slip past the two checks below.
    ASSERT_TRUE(postedEventsRun());
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(stores->undoManager().undoStepSerial(), step);
    EXPECT_FALSE(GetParam().done(*this));
}

INSTANTIATE_TEST_SUITE_P(Answers, WorkspaceDialogAnswerTest, ::testing::ValuesIn(answers),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and requires them to be unique. "keep the area's contents"
                             // becomes "keeptheareascontents".
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString());
                             return name.toStdString();
                         });

TEST_F(WorkspaceDialogsTest, ClosingARepeatMoveWithoutAButtonMovesOnlyThisOccurrence) {
    WorkspaceDialogs dialogs(stores->actions());
    stores->navigation().presentation().setPendingDialog(PendingDialog{PendingDialog::MoveRepeat{
        DateScopeEdit{dig, FieldChange<DayDate>::unchanged(), FieldChange<DayDate>::set(DayDate{2024, 6, 5}),
                      DayDate{2024, 6, 5}}}});
    // Stands for closing the dialog by other means than a button. It takes the cancel-role answer,
    // here "Just this one", so dig ends up due on 5 June.
    dialogs.dismiss();
    EXPECT_FALSE(dialogs.presented());
    EXPECT_TRUE(waitUntil([&] { return store.task(dig)->dueDate == DayDate{2024, 6, 5}; }));
}

// The counterpart to the repeat move: here the cancel-role button is a true Cancel, so dismissing
// leaves dig open.
TEST_F(WorkspaceDialogsTest, ClosingWithoutAButtonCancels) {
    WorkspaceDialogs dialogs(stores->actions());
    stores->actions().completion().setCompleted({dig}, true);
    ASSERT_TRUE(dialogs.presented());
    dialogs.dismiss();
    EXPECT_FALSE(dialogs.presented());
    ASSERT_TRUE(postedEventsRun());
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_FALSE(store.task(dig)->isCompleted);
    // Holds only while the setup leaves the undo stack empty. Preparing this test through an
    // undoable command would make the check fail.
    EXPECT_FALSE(stores->undoManager().canUndo());
}

// A dialog's buttons stand in a row while the row fits the dialog, and one under another once it runs
// past it; a lone button never stacks.
TEST(WorkspaceDialogButtons, ButtonsStackOnlyWhereTheirRowRunsPastTheDialog) {
    // The row's length is the sum of the widths plus 24 between neighbours. For 100 and 80 that is
    // 204, so they fit in exactly 204 and stack at 203. Three buttons of 90 need 270 + 48 = 318
    // and fit in 400; the four need 670 + 72 = 742 and stack in 424.
    struct Case {
        QVariantList widths;
        double available;
        bool stacks;
    };
    // A single button of 600 in 100 and an empty list in 0 are the edge cases: with nothing to put
    // under one another, the answer is false whatever the space.
    for (const Case& c : {Case{{100.0, 80.0}, 204, false}, Case{{100.0, 80.0}, 203, true},
                          Case{{160.0, 220.0, 210.0, 80.0}, 424, true}, Case{{600.0}, 100, false},
                          Case{{}, 0, false}, Case{{90.0, 90.0, 90.0}, 400, false}}) {
        EXPECT_EQ(WorkspaceDialogs::stacksButtons(c.widths, 24, c.available), c.stacks)
            << c.widths.size() << " buttons in " << c.available;
    }
}

} // namespace
} // namespace vorlenk::test
