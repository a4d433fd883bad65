/*
 * Covers completing, reopening and stepping the progress of tasks, together with the subtasks and
 * follow-up tasks these actions touch. Completing a parent that has open subtasks first raises a
 * dialog; the answer goes to resolveOpenSubtasks, which deals with the subtasks and completes the
 * parents as one undo step. Follow-ups are described in each task's options JSON, created on
 * completion and taken back or kept on reopening, with a status toast saying which. Tests that
 * loop over cases mostly share one fixture, so they undo each case or use fresh ids before the
 * next one starts.
 */
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"

#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// The title placeholder is filled with the completed task's title, so completing f creates "Next:
// f", and gtd picks the list the new task goes to.
const char* followUpToday = R"({"onComplete":[{"gtd":"today","title":"Next: {title}","type":"createTask"}]})";
const char* followUpInbox = R"({"onComplete":[{"gtd":"inbox","title":"Then: {title}","type":"createTask"}]})";

// Adds, on top of the common workspace: g with one open subtask g1 and one done g2 (grandchild-free), h
// whose only subtask h1 is done, followers f (one follow-up to Today) and f2 (two follow-ups), plain
// progress tasks.
class Completion : public CommandsFixture {
protected:
    void seed() override {
        CommandsFixture::seed();
        for (
            const TaskItem& t : {
                with("g", [](TaskItem& t) { t.isInInbox = true; }),
                with("g1", [](TaskItem& t) { t.parentId = ID<TaskItem>("g"); }),
                with("g2",
                     [](TaskItem& t) {
                         t.parentId = ID<TaskItem>("g"), t.isCompleted = true, t.completion = 1;
                     }),
                with("h", [](TaskItem& t) { t.isInInbox = true; }),
                with("h1",
                     [](TaskItem& t) {
                         t.parentId = ID<TaskItem>("h"), t.isCompleted = true, t.completion = 1;
                     }),
                with("f",
                     [](TaskItem& t) {
                         t.isInInbox = true, t.rare.edit().optionsJSON = QString::fromUtf8(followUpToday);
                     }),
                with(
                    "f2",
                    [](TaskItem& t) {
                        t.isInInbox = true;
                        t.rare.edit().optionsJSON = QStringLiteral(
                            R"({"onComplete":[{"gtd":"today","title":"One","type":"createTask"},{"gtd":"inbox","title":"Two","type":"createTask"}]})");
                    }),
                with("f3",
                     [](TaskItem& t) {
                         t.isInInbox = true, t.rare.edit().optionsJSON = QString::fromUtf8(followUpInbox);
                     }),
                with("hd", [](TaskItem& t) { t.type = TaskType::header, t.projectId = ID<Project>("p"); }),
                with("gc",
                     [](TaskItem& t) {
                         t.isInInbox = true, t.isCompleted = true, t.completion = 1;
                         t.completedAt = at(2024, 5, 31);
                     }),
                with("gc1", [](TaskItem& t) { t.parentId = ID<TaskItem>("gc"); }),
                with("k",
                     [](TaskItem& t) {
                         // The independent option keeps k open when its only subtask k1 is
                         // completed. The test that completes k1 first depends on this, since k
                         // must still be open afterwards.
                         t.isInInbox = true;
                         t.rare.set(&TaskRareFields::optionsJSON,
                                    QStringLiteral(R"({"subtaskCompletion":"independent"})"));
                     }),
                with("k1", [](TaskItem& t) { t.parentId = ID<TaskItem>("k"); }),
                with("done",
                     [](TaskItem& t) {
                         t.isInInbox = true, t.isCompleted = true, t.completion = 1,
                         t.completedAt = at(2024, 5, 30);
                     }),
            })
            put(t);
    }

    // Returns the titles of the untrashed tasks whose options name the source task as their
    // origin. Tasks without an origin are passed over.
    QStringList openTaskIdsWithOrigin(const char* source) {
        QStringList ids;
        for (const TaskItem& t : store.snapshot().tasks) {
            const auto origin = TaskOptions::of(t).origin();
            if (origin && origin->taskId == ID<TaskItem>(source) && !t.isTrashed)
                ids << t.title;
        }
        return ids;
    }
};

struct AskCase {
    const char* name;
    std::vector<ID<TaskItem>> ids;
    bool asks;
};

TEST_F(Completion, CompletingAsksOnlyForOpenDirectSubtasks) {
    // What counts is an open direct subtask that is not itself in the list. Completing a and g
    // asks because of g1, while g together with g1 does not, in either order.
    const std::vector<AskCase> cases{
        {"all subtasks done", {"h"}, false},
        {"open subtask", {"g"}, true},
        {"only the second has one", {"a", "g"}, true},
        {"subtask itself", {"s1"}, false},
        // Its open subtask is completed with it: nothing is left open to ask about.
        {"with its open subtask", {"g", "g1"}, false},
        {"subtask first", {"g1", "g"}, false},
    };
    for (const AskCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left its dialog open, which would make a case that should not
        // ask look as if it did.
        navigation.presentationStore.setPendingDialog(std::nullopt);
        const qint64 version = store.snapshotVersion();
        const QString topBefore = undo.undoActionName();
        const auto stepsBefore = undo.undoStepSerial();
        actions.completion().setCompleted(c.ids, true);
        if (c.asks) {
            ASSERT_TRUE(navigation.presentationStore.pendingDialog());
            // The dialog holds the whole list, including tasks with no open subtasks, because the
            // answer has to complete all of them.
            EXPECT_EQ(*navigation.presentationStore.pendingDialog(),
                      PendingDialog{PendingDialog::CompleteTasks{c.ids}});
            // Asking must change nothing yet: no undo step is added, and after the queued work has
            // run the snapshot version is still the same.
            EXPECT_EQ(undo.undoStepSerial(), stepsBefore);
            pump();
            EXPECT_EQ(store.snapshotVersion(), version);
        } else {
            EXPECT_FALSE(navigation.presentationStore.pendingDialog());
            EXPECT_EQ(undo.undoActionName(), QStringLiteral("Complete"));
            ASSERT_TRUE(
                waitUntil([&] { return stored(c.ids.front().rawValue.toUtf8().constData()).isCompleted; }));
            // Takes the completion back so that the next case again finds its tasks open.
            published([&] { undo.undo(); });
        }
    }
}

TEST_F(Completion, ReopeningNeverAsks) {
    published([&] { actions.completion().setCompleted({"gc"}, false); });
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    EXPECT_FALSE(stored("gc").isCompleted);
}

// One answer to the dialog and the state it should leave g1 in. The page matters just for moving,
// where the selected list is the target.
struct ChoiceCase {
    OpenSubtasksChoice choice;
    std::optional<GtdList> page;
    // g1 afterwards: parent, status flags, trashed
    bool g1Nested;
    bool g1Trashed;
    bool g1InToday;
};

TEST_F(Completion, EachAnswerIsOneUndoStep) {
    // Completing leaves g1 under g; moving to Today detaches it from g and sets its Today flag;
    // trashing leaves it out of the live tasks. In all three cases both g and a end up completed.
    const std::vector<ChoiceCase> cases{
        {OpenSubtasksChoice::complete, std::nullopt, true, false, false},
        {OpenSubtasksChoice::moveToList, GtdList::today, false, false, true},
        {OpenSubtasksChoice::trashOpen, std::nullopt, true, true, false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(int(c.choice));
        navigation.selections.clear();
        if (c.page)
            navigation.select(SidebarItem::list(*c.page));
        // The dialog is put up by hand, so the check below shows that answering it also closes it.
        navigation.presentationStore.setPendingDialog(
            PendingDialog{PendingDialog::CompleteTasks{{"g", "a"}}});
        published([&] { actions.completion().resolveOpenSubtasks({"g", "a"}, c.choice); });
        EXPECT_FALSE(navigation.presentationStore.pendingDialog());
        ASSERT_TRUE(waitUntil([&] { return stored("g").isCompleted && stored("a").isCompleted; }));
        const std::optional<TaskItem> g1 = store.task(ID<TaskItem>("g1"));
        if (c.g1Trashed) {
            // A trashed subtask may be missing from the lookup or come back marked as trashed;
            // either will do.
            EXPECT_TRUE(!g1.has_value() || g1->isTrashed) << "still live";
        } else {
            ASSERT_TRUE(g1.has_value());
            EXPECT_EQ(g1->parentId.has_value(), c.g1Nested);
            EXPECT_EQ(g1->isInToday, c.g1InToday);
        }
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Complete"));
        // A single undo must reopen both parents and put g1 back under g, live and open. This also
        // restores the workspace for the next answer.
        published([&] { undo.undo(); });
        // The undone group commits once per mutation; wait for the last.
        EXPECT_TRUE(waitUntil([&] {
            const std::optional<TaskItem> g1 = store.task(ID<TaskItem>("g1"));
            return !stored("g").isCompleted && !stored("a").isCompleted && g1 && !g1->isTrashed &&
                   g1->parentId == std::optional<ID<TaskItem>>(ID<TaskItem>("g"));
        }));
        EXPECT_FALSE(stored("g1").isCompleted);
        EXPECT_FALSE(stored("a").isCompleted);
        // Were the answer split into several steps, another Complete would still be on top here.
        EXPECT_NE(undo.undoActionName(), QStringLiteral("Complete"));
    }
}

TEST_F(Completion, AFailedMoveStopsBeforeCompleting) {
    // While ranks are being refreshed the detach is refused, so the parents stay open.
    ASSERT_TRUE(database->rankFreeze().freezeIfClear());
    const quint64 step = undo.undoStepSerial();
    actions.completion().resolveOpenSubtasks({"a", "g"}, OpenSubtasksChoice::moveToList);
    database->rankFreeze().clear();
    EXPECT_FALSE(actions.lastError().isEmpty());
    // The refused move leaves an error message but no undo step, so there is nothing half done to
    // take back.
    EXPECT_EQ(undo.undoStepSerial(), step);
    pump();
    EXPECT_FALSE(stored("a").isCompleted);
    EXPECT_FALSE(stored("g").isCompleted);
    // The undo group must be closed on the failing path too, or later changes would be gathered
    // into it.
    EXPECT_EQ(undo.groupingLevel(), 0);
}

TEST_F(Completion, TrashingSubtasksCompletedMeanwhileOnlyCompletesTheParent) {
    // Stands for a subtask that was completed while the dialog was still open.
    published([&] { handler.apply(Mutation::SetCompleted{{"k1"}, true}); });
    ASSERT_FALSE(stored("k").isCompleted);
    published([&] { actions.completion().resolveOpenSubtasks({"k"}, OpenSubtasksChoice::trashOpen); });
    ASSERT_TRUE(waitUntil([&] { return stored("k").isCompleted; }));
    // The trash answer applies to subtasks that are open when it is carried out. k1 is already
    // done, so it stays and k alone is completed.
    EXPECT_FALSE(stored("k1").isTrashed);
}

struct StepCase {
    const char* name;
    std::function<void(TaskItem&)> task;
    bool down;
    std::optional<double> completion; // none: unchanged
    bool completed;
};

TEST_F(Completion, SteppingByTenths) {
    // A step is 0.1 and the result stays within 0 and 1: down from 0.04 stops at 0.0, and up from
    // 0.95 would pass 1, so the task is completed. Stepping down from a completed task reopens it
    // at 0.9. A header has no progress to step.
    const std::vector<StepCase> cases{
        {"up from zero", [](TaskItem&) {}, false, 0.1, false},
        {"down from 0.04", [](TaskItem& t) { t.completion = 0.04; }, true, 0.0, false},
        {"up from 0.95 completes", [](TaskItem& t) { t.completion = 0.95; }, false, std::nullopt, true},
        {"down from completed", [](TaskItem& t) { t.isCompleted = true, t.completion = 1; }, true, 0.9,
         false},
        {"up on completed changes nothing", [](TaskItem& t) { t.isCompleted = true, t.completion = 1; },
         false, std::nullopt, true},
        {"header", [](TaskItem& t) { t.type = TaskType::header; }, false, std::nullopt, false},
    };
    int n = 0;
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Tasks from earlier cases stay in the store, so each case needs an id of its own: step0,
        // step1 and so on. The named byte array also keeps the characters alive for the lookups
        // further down.
        const QByteArray id = QByteArray("step") + QByteArray::number(n++);
        TaskItem t = task(id.constData());
        t.isInInbox = true;
        c.task(t);
        const double before = t.completion;
        published([&] { handler.apply(Mutation::CreateTask{t, std::nullopt}); });
        navigation.selected = {t.id};
        const quint64 stepBefore = undo.undoStepSerial();
        actions.completion().stepCompletion(c.down);
        // The undo serial tells whether the step did anything. Cases that add no step have no
        // change to wait for and must not expect a new value.
        const bool changed = undo.undoStepSerial() != stepBefore;
        if (!changed) {
            EXPECT_FALSE(c.completion.has_value());
            continue;
        }
        ASSERT_TRUE(waitUntil([&] {
            // Progress is compared with a small tolerance because tenths are not exact in binary
            // floating point. A case without an expected value is judged by its completed state
            // alone.
            const TaskItem now = stored(id.constData());
            return now.isCompleted == c.completed &&
                   (!c.completion || qAbs(now.completion - *c.completion) < 1e-9);
        })) << stored(id.constData()).completion
            << " from " << before;
        EXPECT_EQ(undo.undoActionName(),
                  c.completed ? QStringLiteral("Complete") : QStringLiteral("Change Progress"));
    }
}

TEST_F(Completion, StepsThatCompleteAreTheirOwnUndoStep) {
    // One step up takes a from 0.95 past the end, so it completes, while c merely goes from 0.5 to
    // 0.6.
    published([&] { handler.apply(Mutation::SetCompletion{{"a"}, 0.95}); });
    published([&] { handler.apply(Mutation::SetCompletion{{"c"}, 0.5}); });
    navigation.selected = taskIdSet({"a", "c"});
    published([&] { actions.completion().stepCompletion(false); });
    ASSERT_TRUE(
        waitUntil([&] { return stored("a").isCompleted && qAbs(stored("c").completion - 0.6) < 1e-9; }));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Complete"));
    published([&] { undo.undo(); });
    // Undoing removes the Complete step and uncovers a Change Progress step, so the completion was
    // recorded on top of it.
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Change Progress"));
}

TEST_F(Completion, CompletionFeedbackOncePerPerform) {
    published([&] { actions.completion().setCompleted({"a", "c"}, true); });
    // The count goes up once for the call, not once for each of the two tasks, and reopening them
    // leaves it at 1.
    EXPECT_EQ(actions.completionFeedback(), 1);
    published([&] { actions.completion().setCompleted({"a", "c"}, false); });
    EXPECT_EQ(actions.completionFeedback(), 1);
}

struct FollowUpCase {
    const char* name;
    std::vector<ID<TaskItem>> complete;
    const char* toast; // empty: none
};

TEST_F(Completion, CreatedFollowUpsAreAnnounced) {
    // A single new task is named together with its list; more than one are just counted.
    // Completing f and f2 creates one and two follow-ups, hence 3, and a has none, so no toast
    // appears.
    const std::vector<FollowUpCase> cases{
        {"one into Today", {"f"}, "Created \u201cNext: f\u201d in Today"},
        {"one into the Inbox", {"f3"}, "Created \u201cThen: f3\u201d in Inbox"},
        {"three from two tasks", {"f", "f2"}, "Created 3 follow-up tasks"},
        {"none", {"a"}, ""},
    };
    for (const FollowUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the toast of the case before, which would otherwise pass for this one's.
        actions.setStatusToast(std::nullopt);
        published([&] { actions.completion().setCompleted(c.complete, true); });
        if (*c.toast) {
            ASSERT_TRUE(actions.statusToast());
            EXPECT_EQ(actions.statusToast()->text, QString::fromUtf8(c.toast));
        } else {
            EXPECT_FALSE(actions.statusToast());
        }
        published([&] { undo.undo(); });
    }
}

TEST_F(Completion, ReopeningReportsFollowUpsTakenBackOrKept) {
    published([&] { actions.completion().setCompleted({"f2"}, true); });
    // Both follow-ups of f2 must exist before it is reopened, since the toast below counts the
    // ones taken back.
    ASSERT_EQ(openTaskIdsWithOrigin("f2").size(), 2);
    actions.setStatusToast(std::nullopt);
    published([&] { actions.completion().setCompleted({"f2"}, false); });
    ASSERT_TRUE(actions.statusToast());
    EXPECT_EQ(actions.statusToast()->text, QStringLiteral("2 follow-up tasks moved to Trash"));

    // An edited follow-up is kept, and said so.
    published([&] { actions.completion().setCompleted({"f"}, true); });
    ID<TaskItem> followUp;
    // The follow-up's id is made when it is created, so it is found by its filled-in title. This
    // has to come before the rename.
    for (const TaskItem& t : store.snapshot().tasks)
        if (t.title == QStringLiteral("Next: f"))
            followUp = t.id;
    // The rename is what marks the follow-up as edited, so reopening f keeps it instead of moving
    // it to the Trash.
    published([&] { handler.apply(Mutation::RenameTask{followUp, QStringLiteral("Edited")}); });
    actions.setStatusToast(std::nullopt);
    published([&] { actions.completion().setCompleted({"f"}, false); });
    ASSERT_TRUE(actions.statusToast());
    EXPECT_EQ(actions.statusToast()->text, QStringLiteral("Edited follow-up task kept"));

    // Stepping the reopened task's progress says it again.
    actions.setStatusToast(std::nullopt);
    navigation.selected = {ID<TaskItem>("f")};
    published([&] { actions.completion().stepCompletion(false); });
    ASSERT_TRUE(actions.statusToast());
    EXPECT_EQ(actions.statusToast()->text, QStringLiteral("Edited follow-up task kept"));
}

TEST_F(Completion, SavingEmptyOptionsStoresNormalForm) {
    published([&] { actions.completion().setTaskOptions("f", TaskOptions{}); });
    // Empty options are stored as an empty JSON object and not as a missing value.
    EXPECT_EQ(stored("f").rare->optionsJSON.value_or(QString()), QStringLiteral("{}"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Options"));
    published([&] { undo.undo(); });
    // Undo brings back the exact text from before, not a rewritten form of it.
    EXPECT_EQ(stored("f").rare->optionsJSON, std::optional<QString>(QString::fromUtf8(followUpToday)));
    const quint64 step = undo.undoStepSerial();
    // An id that matches no task adds no undo step.
    actions.completion().setTaskOptions("gone", TaskOptions{});
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST(FollowUpText, OneTaskNamesItsList) {
    struct Case {
        std::function<void(TaskItem&)> flags;
        const char* list;
    };
    // Several flags can be set at once, and the earlier list wins: Waiting For over Delegated,
    // Delegated and Someday over Today, Today over Inbox. A task with no list flag, here one with
    // just a start day, is said to be in Anytime.
    const std::vector<Case> cases{
        {[](TaskItem& t) { t.isWaitingFor = true, t.isDelegated = true; }, "Waiting For"},
        {[](TaskItem& t) { t.isDelegated = true, t.isInToday = true; }, "Delegated"},
        {[](TaskItem& t) { t.isInSomedayMaybe = true, t.isInToday = true; }, "Someday"},
        {[](TaskItem& t) { t.isInToday = true, t.isInInbox = true; }, "Today"},
        {[](TaskItem& t) { t.isInInbox = true; }, "Inbox"},
        {[](TaskItem& t) {
             t.startDate = DayDate{2024, 7, 1};
         },
         "Anytime"},
    };
    for (const Case& c : cases) {
        TaskItem t;
        // The percent sign checks that the title goes into the message unchanged and is not read
        // as a format placeholder.
        t.title = QStringLiteral("50%@ done");
        c.flags(t);
        EXPECT_EQ(WorkspaceActions::createdFollowUpsText({t}),
                  QStringLiteral("Created \u201c50%@ done\u201d in ") + QString::fromUtf8(c.list));
    }
    // Without any created task there is no text, and so nothing to show.
    EXPECT_FALSE(WorkspaceActions::createdFollowUpsText({}));
}

} // namespace
} // namespace vorlenk::test
