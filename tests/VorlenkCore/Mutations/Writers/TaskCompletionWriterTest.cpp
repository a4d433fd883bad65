/*
 * Checks what completing, reopening and partly completing tasks writes to the database. Each test
 * puts its starting rows in with seed, sends mutations through handler.apply, then reads rows back
 * with storedTask or inspects the returned ChangeSet. Completion runs down to open subtasks and up
 * to a parent that mirrors them, and it can create follow-up tasks from the options JSON kept on a
 * task. Steps within a test can't be reordered freely, because an apply starts from the rows the
 * earlier ones left.
 */
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "WriterFixture.h"

#include <cmath>

namespace vorlenk::test {
namespace {

class TaskCompletionWriterTest : public WriterFixture {
protected:
    // Gives the options JSON of a task that makes an anytime follow-up with this title when it is
    // completed. The true passed to saving also turns mirroring on.
    static QString followUpOptions(const char* title) {
        CreateTaskAction action;
        action.title = QString::fromUtf8(title);
        action.gtd = FollowUpGtd::anytime;
        return *TaskOptions{}.saving(true, action).normalisedJSON();
    }

    std::vector<TaskItem> liveTasks() {
        return database->writer().write([](Connection& db) { return TaskQueries::fetchVisible(db); });
    }

    // Matches the title exactly and skips trashed tasks, so a renamed or taken-back follow-up no
    // longer counts. Items can be moved out because liveTasks returns its own vector, which lives
    // until the loop ends.
    std::vector<TaskItem> followUpsNamed(const QString& title) {
        std::vector<TaskItem> found;
        for (TaskItem& t : liveTasks()) {
            if (t.title == title && !t.isTrashed)
                found.push_back(std::move(t));
        }
        return found;
    }
};

TEST_F(TaskCompletionWriterTest, CompletingCascadesToOpenSubtasksAndStamps) {
    seed(task("p"));
    seed(subtask("c1", "p"));
    // c2 is already completed at its own time, which shows that the cascade writes only subtasks
    // that are still open.
    TaskItem done = subtask("c2", "p");
    done.isCompleted = true;
    done.completion = 1;
    done.completedAt = at(2);
    seed(done);
    seed(subtask("c3", "p"));
    const ChangeSet changes = handler.apply(Mutation::SetCompleted{{"p"}, true});
    for (const char* id : {"p", "c1", "c3"}) {
        const TaskItem t = storedTask(id);
        EXPECT_TRUE(t.isCompleted) << id;
        EXPECT_EQ(t.completion, 1.0);
        EXPECT_EQ(t.completedAt, at(10));
    }
    EXPECT_EQ(storedTask("c2").completedAt, at(2));
    // The parent comes first, then the subtasks it took along. c2 is absent because it was not
    // written.
    EXPECT_EQ(changes.affectedIds(), (std::vector<ID<TaskItem>>{"p", "c1", "c3"}));
    expectStamped(changes, at(10));

    // Reopening leaves the subtasks completed.
    handler.apply(Mutation::SetCompleted{{"p"}, false});
    EXPECT_FALSE(storedTask("p").isCompleted);
    EXPECT_EQ(storedTask("p").completedAt, std::nullopt);
    EXPECT_TRUE(storedTask("c1").isCompleted);
}

TEST_F(TaskCompletionWriterTest, HeadersRefuseTheWholeList) {
    seed(task("a"));
    TaskItem header = task("h");
    header.type = TaskType::header;
    seed(header);
    // One header is enough to refuse the list, even though a stands beside it as an ordinary task.
    expectRefused<MutationError::HeaderNotAllowed>(Mutation::SetCompleted{{"a", "h"}, true});
    expectRefused<MutationError::HeaderNotAllowed>(Mutation::SetCompletion{{"h"}, 0.5});
}

TEST_F(TaskCompletionWriterTest, MirroringParentFollowsItsLastSubtaskOnly) {
    seed(task("p"));
    seed(subtask("c1", "p"));
    seed(subtask("c2", "p"));
    // q opts out of mirroring through its options, while p has none set and mirrors by default.
    TaskItem independent = task("q");
    independent.rare.set(&TaskRareFields::optionsJSON,
                         QStringLiteral(R"({"subtaskCompletion":"independent"})"));
    seed(independent);
    seed(subtask("d1", "q"));

    // With c1 done and c2 open, p stays open; completing c2 completes p, and reopening c2 reopens
    // it. Finishing d1, the only subtask of q, leaves q open.
    handler.apply(Mutation::SetCompleted{{"c1"}, true});
    EXPECT_FALSE(storedTask("p").isCompleted);
    handler.apply(Mutation::SetCompleted{{"c2"}, true});
    EXPECT_TRUE(storedTask("p").isCompleted);
    handler.apply(Mutation::SetCompleted{{"c2"}, false});
    EXPECT_FALSE(storedTask("p").isCompleted);
    handler.apply(Mutation::SetCompleted{{"d1"}, true});
    EXPECT_FALSE(storedTask("q").isCompleted);

    // A parent listed with its subtask keeps what the caller asked for.
    handler.apply(Mutation::SetCompleted{{"c1", "p"}, false});
    EXPECT_FALSE(storedTask("p").isCompleted);
}

// Turning mirroring on brings the task in line with its subtasks in the same change: an open task whose
// subtasks are all done is completed and makes its follow-up; a task without subtasks only keeps the new
// options; an identifier of no task changes nothing.
TEST_F(TaskCompletionWriterTest, MirroringTurnedOnFollowsTheSubtasksAtOnce) {
    const QString independent = QStringLiteral(R"({"subtaskCompletion":"independent"})");
    // Starts open above a completed subtask, a state it can hold because it is independent.
    // Switching the options is then the only thing that can complete it.
    TaskItem done = task("done-below");
    done.title = QStringLiteral("Pack");
    done.rare.set(&TaskRareFields::optionsJSON, independent);
    seed(done);
    TaskItem child = subtask("packed", "done-below");
    child.isCompleted = true;
    child.completedAt = at(2);
    seed(child);
    TaskItem alone = task("alone");
    alone.rare.set(&TaskRareFields::optionsJSON, independent);
    seed(alone);

    CreateTaskAction followUp;
    followUp.title = QStringLiteral("Unpack");
    followUp.gtd = FollowUpGtd::anytime;
    const TaskOptions mirroring = TaskOptions{}.saving(true, followUp);
    handler.apply(Mutation::SetOptions{"done-below", mirroring});
    EXPECT_TRUE(storedTask("done-below").isCompleted);
    EXPECT_TRUE(TaskOptions::of(storedTask("done-below")).isMirrorEnabled());
    EXPECT_EQ(followUpsNamed(QStringLiteral("Unpack")).size(), 1u);

    handler.apply(Mutation::SetOptions{"alone", mirroring});
    EXPECT_FALSE(storedTask("alone").isCompleted);
    EXPECT_TRUE(TaskOptions::of(storedTask("alone")).isMirrorEnabled());
    // Still the single follow-up made by done-below, so changing the options of alone created
    // none.
    EXPECT_EQ(followUpsNamed(QStringLiteral("Unpack")).size(), 1u);

    const DatabaseDump before = dump();
    EXPECT_TRUE(handler.apply(Mutation::SetOptions{"none", mirroring}).isEmpty());
    EXPECT_EQ(dump(), before);
}

TEST_F(TaskCompletionWriterTest, CompletionFractionClampsAndOneCompletes) {
    seed(task("a"));
    seed(subtask("s", "a"));
    struct Case {
        double fraction;
        double stored;
        bool completed;
    };
    // The cases run in turn on one task, so NaN has to replace the 0.4 stored just before it with
    // 0.0. Comparisons with NaN are false, so a clamp built on them alone would let it through.
    // 3.0 comes last because it clamps to 1.0 and completes the task, which also completes s, as
    // checked after the loop.
    for (const Case& c : std::vector<Case>{
             {-0.5, 0.0, false}, {0.4, 0.4, false}, {std::nan(""), 0.0, false}, {3.0, 1.0, true}}) {
        handler.apply(Mutation::SetCompletion{{"a"}, c.fraction});
        EXPECT_EQ(storedTask("a").completion, c.stored) << c.fraction;
        EXPECT_EQ(storedTask("a").isCompleted, c.completed) << c.fraction;
    }
    EXPECT_TRUE(storedTask("s").isCompleted);
}

TEST_F(TaskCompletionWriterTest, FollowUpsAreCreatedAndTakenBack) {
    TaskItem source = task("src", "Write report");
    source.rare.set(&TaskRareFields::optionsJSON, followUpOptions("Send {title}"));
    seed(source);
    const ChangeSet completed = handler.apply(Mutation::SetCompleted{{"src"}, true});
    // The placeholder takes the source's title: "Send {title}" on "Write report" becomes "Send
    // Write report".
    std::vector<TaskItem> made = followUpsNamed(QStringLiteral("Send Write report"));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made.front().isAnytime);
    EXPECT_EQ(TaskOptions::of(made.front()).origin()->taskId, ID<TaskItem>("src"));
    expectStamped(completed, at(10));

    // Completing again creates nothing new for a task already completed.
    handler.apply(Mutation::SetCompleted{{"src"}, true});
    EXPECT_EQ(followUpsNamed(QStringLiteral("Send Write report")).size(), 1u);

    handler.apply(Mutation::SetCompleted{{"src"}, false});
    // Reopening the source moves the follow-up to the trash with a batch id; its row stays and can
    // still be read.
    const TaskItem takenBack = storedTask(made.front().id.rawValue.toUtf8().constData());
    EXPECT_TRUE(takenBack.isTrashed);
    EXPECT_TRUE(takenBack.rare->trashedBatchId);

    // An edited follow-up stays where it is.
    handler.apply(Mutation::SetCompleted{{"src"}, true});
    // The first follow-up is in the trash and is filtered out, so one match means the second
    // completion made a new task.
    made = followUpsNamed(QStringLiteral("Send Write report"));
    ASSERT_EQ(made.size(), 1u);
    handler.apply(Mutation::RenameTask{made.front().id, QStringLiteral("Sent it myself")});
    // Leaves completion through a fraction below one instead of SetCompleted. The renamed
    // follow-up must survive that as well.
    handler.apply(Mutation::SetCompletion{{"src"}, 0.5});
    EXPECT_FALSE(storedTask(made.front().id.rawValue.toUtf8().constData()).isTrashed);
}

TEST_F(TaskCompletionWriterTest, SubtaskFollowUpsComeBeforeTheParents) {
    TaskItem parent = task("p", "Parent");
    parent.rare.set(&TaskRareFields::optionsJSON, followUpOptions("after parent"));
    seed(parent);
    TaskItem child = subtask("c", "p");
    child.rare.set(&TaskRareFields::optionsJSON, followUpOptions("after child"));
    seed(child);
    const ChangeSet changes = handler.apply(Mutation::SetCompleted{{"p"}, true});
    QStringList created;
    // A snapshot without a row in before stands for a task that did not exist until this change,
    // which picks the two follow-ups out from p and c. Their order in the list is the order being
    // tested.
    for (const TaskSnapshot& snapshot : changes.before) {
        if (!snapshot.row)
            created.append(storedTask(snapshot.id.rawValue.toUtf8().constData()).title);
    }
    EXPECT_EQ(created, (QStringList{QStringLiteral("after child"), QStringLiteral("after parent")}));
}

} // namespace
} // namespace vorlenk::test
