#include "MutationFixture.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "support/EventLoop.h"

#include <QThread>
#include <atomic>
#include <vector>

namespace vorlenk::test {
namespace {

// A workspace of more tasks than a change is written on the main thread for, and the commits its file
// sees with the thread each was made on.
class ManyRowsWriteTest : public MutationFixture {
protected:
    static constexpr int taskCount = int(MutationHandler::backgroundRows) + 100;

    ManyRowsWriteTest() {
        database->writer().write([&](Connection& db) {
            for (int n = 0; n < taskCount; ++n) {
                TaskItem item = task(qPrintable(QStringLiteral("t%1").arg(n)));
                seed(db, item);
                ids.push_back(item.id);
            }
        });
        observer = database->pool()->addTransactionObserver([this](const TableSet&) {
            ++commits;
            if (QThread::currentThread() != mainThread)
                ++offMainCommits;
        });
    }
    ~ManyRowsWriteTest() override { database->pool()->removeTransactionObserver(observer); }

    int trashedCount() {
        return database->writer().write([](Connection& db) {
            return int(*db.fetchValue(QStringLiteral(R"(SELECT COUNT(*) FROM "task" WHERE "isTrashed" = 1)"))
                            .integer());
        });
    }

    Ids ids;
    QThread* const mainThread = QThread::currentThread();
    std::atomic<int> commits = 0;
    std::atomic<int> offMainCommits = 0;
    int observer = 0;
};

// Trashing every task is one transaction written off the main thread, which the call leaves at once;
// a flag asked for meanwhile is written after it, over the trashed rows, and undo takes back the flag,
// then the whole trashing as one step, itself written off the main thread.
TEST_F(ManyRowsWriteTest, IsOneTransactionAndOneStepAndAnEditAskedMeanwhileLandsAfterIt) {
    ASSERT_TRUE(MutationHandler::writesInBackground(Mutation::TrashTasks{ids}));
    ASSERT_FALSE(MutationHandler::writesInBackground(Mutation::TrashTasks{{ids.front()}}));
    const DatabaseDump original = dumpWithoutSync();
    std::vector<QString> order;
    std::optional<AppliedMutation> trashed;
    handler.applyThen(Mutation::TrashTasks{ids}, QStringLiteral("Trash"), [&](AppliedMutation applied) {
        EXPECT_EQ(QThread::currentThread(), mainThread);
        order.push_back(QStringLiteral("trash"));
        trashed = std::move(applied);
    });
    // Nothing of it is told before the main thread hears back from the writer.
    EXPECT_FALSE(trashed);
    EXPECT_TRUE(handler.isWritingInBackground());
    // Offered to undo already, under its name: undo waits for it.
    EXPECT_TRUE(undo.canUndo());
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Trash"));

    const ChangeSet flagged =
        handler.apply(Mutation::SetFlagged{{ids.front()}, true}, QStringLiteral("Flag"));
    order.push_back(QStringLiteral("flag"));
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("trash"), QStringLiteral("flag")}));
    ASSERT_TRUE(trashed && trashed->changes);
    EXPECT_FALSE(trashed->error);
    EXPECT_EQ(trashed->changes->after.size(), ids.size());
    // The flag was written over the row as the trashing left it.
    ASSERT_EQ(flagged.before.size(), 1u);
    EXPECT_TRUE(flagged.before.front().row->model.isTrashed);
    EXPECT_TRUE(stored(ids.front())->model.isFlagged);
    EXPECT_TRUE(stored(ids.front())->model.isTrashed);
    EXPECT_EQ(trashedCount(), taskCount);
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(offMainCommits, 1);
    EXPECT_EQ(sync->changes, 2);

    undo.undo();
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Flag"));
    EXPECT_FALSE(stored(ids.front())->model.isFlagged);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Trash"));

    undo.undo();
    // Held open while it writes: offered to redo, recorded once the main thread hears back.
    EXPECT_TRUE(handler.isWritingInBackground());
    EXPECT_FALSE(undo.canUndo());
    EXPECT_TRUE(undo.canRedo());
    ASSERT_TRUE(waitUntil([&] { return !handler.isWritingInBackground(); }));
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Trash"));
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(trashedCount(), 0);
    EXPECT_EQ(dumpWithoutSync(), original);
    EXPECT_EQ(commits, 4);
    EXPECT_EQ(offMainCommits, 2);

    // Redo while it is still being written waits for it, then goes on in order.
    undo.redo();
    undo.redo();
    ASSERT_TRUE(waitUntil([&] { return !handler.isWritingInBackground(); }));
    EXPECT_EQ(trashedCount(), taskCount);
    EXPECT_TRUE(stored(ids.front())->model.isFlagged);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Flag"));
    EXPECT_FALSE(undo.canRedo());
}

// A sweep to the Logbook, a restore from the Trash, a tag change (one setTags for each list of tags the
// tasks end with, written as one change) and a new tag put on the tasks as the tag picker makes it, of
// many rows, are each one transaction written off the main thread and one undo step under their name; a
// flag asked meanwhile lands after the change, and undoing both, then what made the rows ready for the
// change, gives back the workspace as it was, the new tag gone with it.
TEST_F(ManyRowsWriteTest, ASweepARestoreAndATagChangeAreEachOneStepWrittenOffTheMainThread) {
    const Tag errands = tag("errands", "Errands");
    const Tag home = tag("home", "Home");
    seed(errands);
    seed(home);
    const Tag groceries = tag("groceries", "Groceries");
    const Ids firstHalf(ids.begin(), ids.begin() + taskCount / 2);
    const Ids secondHalf(ids.begin() + taskCount / 2, ids.end());
    const DatabaseDump original = dumpWithoutSync();
    struct Case {
        const char* name;
        std::optional<Mutation> ready;
        std::vector<Mutation> change;
        std::function<bool(const TaskItem&)> changed;
    };
    const std::vector<Case> cases{
        {"sweep to the Logbook",
         Mutation::SetCompleted{ids, true},
         {Mutation::SweepToLogbook{EntitySelection{ids, {}}}},
         [](const TaskItem& t) { return t.isLogged; }},
        {"restore from the Trash",
         Mutation::TrashTasks{ids},
         {Mutation::RestoreFromTrash{EntitySelection{ids, {}}}},
         [](const TaskItem& t) { return !t.isTrashed; }},
        {"tag change",
         Mutation::SetTags{firstHalf, {errands.id}},
         {Mutation::SetTags{firstHalf, {errands.id, home.id}}, Mutation::SetTags{secondHalf, {home.id}}},
         [&](const TaskItem& t) { return std::ranges::find(t.tagIds, home.id) != t.tagIds.end(); }},
        {"new tag on the tasks",
         Mutation::SetTags{firstHalf, {errands.id}},
         {Mutation::CreateTag{groceries}, Mutation::SetTags{firstHalf, {errands.id, groceries.id}},
          Mutation::SetTags{secondHalf, {groceries.id}}},
         [&](const TaskItem& t) { return std::ranges::find(t.tagIds, groceries.id) != t.tagIds.end(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        ASSERT_TRUE(MutationHandler::writesInBackground(c.change));
        if (c.ready)
            handler.apply(*c.ready, QStringLiteral("Ready"));
        commits = 0;
        offMainCommits = 0;
        const int told = sync->changes;
        std::optional<AppliedMutation> outcome;
        const auto done = [&](AppliedMutation applied) {
            EXPECT_EQ(QThread::currentThread(), mainThread);
            outcome = std::move(applied);
        };
        if (c.change.size() == 1)
            handler.applyThen(c.change.front(), name, done);
        else
            handler.applyAllThen(c.change, name, done);
        EXPECT_FALSE(outcome);
        EXPECT_TRUE(handler.isWritingInBackground());
        EXPECT_EQ(undo.undoActionName(), name);

        const ChangeSet flagged =
            handler.apply(Mutation::SetFlagged{{ids.back()}, true}, QStringLiteral("Flag"));
        ASSERT_TRUE(outcome && outcome->changes);
        EXPECT_FALSE(outcome->error);
        EXPECT_EQ(outcome->changes->before.size(), ids.size());
        ASSERT_EQ(flagged.before.size(), 1u);
        EXPECT_TRUE(c.changed(flagged.before.front().row->model));
        for (const ID<TaskItem>& id : {ids.front(), ids.back()})
            EXPECT_TRUE(c.changed(stored(id)->model));
        EXPECT_TRUE(stored(ids.back())->model.isFlagged);
        for (const Mutation& written : c.change)
            if (const auto* created = written.as<Mutation::CreateTag>()) {
                const std::optional<Synced<Tag>> tag = stored(created->tag.id);
                ASSERT_TRUE(tag);
                EXPECT_EQ(tag->model.name, created->tag.name);
            }
        EXPECT_EQ(commits, 2);
        EXPECT_EQ(offMainCommits, 1);
        EXPECT_EQ(sync->changes, told + 2);

        undo.undo();
        EXPECT_EQ(undo.undoActionName(), name);
        undo.undo();
        ASSERT_TRUE(waitUntil([&] { return !handler.isWritingInBackground(); }));
        EXPECT_FALSE(c.changed(stored(ids.front())->model));
        EXPECT_FALSE(c.changed(stored(ids.back())->model));
        EXPECT_EQ(undo.redoActionName(), name);
        if (c.ready) {
            undo.undo();
            ASSERT_TRUE(waitUntil([&] { return !handler.isWritingInBackground(); }));
        }
        EXPECT_FALSE(undo.canUndo());
        EXPECT_EQ(dumpWithoutSync(), original);
        undo.removeAllActions();
    }
}

// Inside a step of several changes (each under the step's name, as commands make them) a change of many
// rows is written at once, so the step is one step;
// undone, its restore of many rows is written off the main thread while the step's other action is
// undone at once, and the step is redoable once both are done.
TEST_F(ManyRowsWriteTest, InsideAGroupItIsWrittenAtOnceAndTheGroupIsUndoneAsOneStep) {
    undo.beginUndoGrouping();
    bool written = false;
    handler.applyThen(Mutation::TrashTasks{ids}, QStringLiteral("Both"),
                      [&](AppliedMutation applied) { written = applied.changes.has_value(); });
    EXPECT_TRUE(written);
    EXPECT_FALSE(handler.isWritingInBackground());
    handler.apply(Mutation::SetFlagged{{ids.back()}, true}, QStringLiteral("Both"));
    undo.setActionName(QStringLiteral("Both"));
    undo.endUndoGrouping();
    EXPECT_EQ(trashedCount(), taskCount);
    EXPECT_EQ(offMainCommits, 0);

    undo.undo();
    EXPECT_FALSE(stored(ids.back())->model.isFlagged);
    ASSERT_TRUE(waitUntil([&] { return !handler.isWritingInBackground(); }));
    EXPECT_EQ(offMainCommits, 1);
    EXPECT_EQ(trashedCount(), 0);
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Both"));
    undo.redo();
    ASSERT_TRUE(waitUntil([&] { return !handler.isWritingInBackground(); }));
    EXPECT_EQ(trashedCount(), taskCount);
    EXPECT_TRUE(stored(ids.back())->model.isFlagged);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Both"));
}

// A write that fails off the main thread (here on a workspace that can only be read) leaves every row as
// it was, registers and signals nothing, and its error reaches the caller; a failing undo of many rows
// keeps its step and tells the failure.
TEST_F(ManyRowsWriteTest, AFailureRollsBackWholeAndReachesTheCaller) {
    const auto readOnly = [&](bool only) {
        database->writer().writeWithoutTransaction([only](Connection& db) {
            db.execute(only ? QStringLiteral("PRAGMA query_only = ON")
                            : QStringLiteral("PRAGMA query_only = OFF"));
        });
    };
    const DatabaseDump original = dump();
    readOnly(true);
    std::optional<AppliedMutation> outcome;
    handler.applyThen(Mutation::SetFlagged{ids, true}, QStringLiteral("Flag"),
                      [&](AppliedMutation applied) { outcome = std::move(applied); });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    readOnly(false);
    EXPECT_FALSE(outcome->changes);
    ASSERT_TRUE(outcome->error);
    try {
        std::rethrow_exception(outcome->error);
    } catch (const MutationError& error) {
        EXPECT_TRUE(error.is<MutationError::ReadOnly>()) << error.what();
    }
    EXPECT_EQ(dump(), original);
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(sync->changes, 0);

    handler.applyThen(Mutation::TrashTasks{ids}, QStringLiteral("Trash"), [](AppliedMutation) {});
    handler.settle();
    ASSERT_TRUE(undo.canUndo());
    std::vector<std::exception_ptr> told;
    QObject::connect(&undo, &UndoManager::stepFailed,
                     [&](const std::exception_ptr& error) { told.push_back(error); });
    readOnly(true);
    undo.undo();
    ASSERT_TRUE(waitUntil([&] { return !handler.isWritingInBackground(); }));
    readOnly(false);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(told.front()), MutationError);
    EXPECT_EQ(trashedCount(), taskCount);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Trash"));
    EXPECT_FALSE(undo.canRedo());
}

// A handler that goes while it writes many rows, as at quit, waits for the write: it commits whole, and
// nothing of it is told to a window that is going too.
TEST_F(ManyRowsWriteTest, AHandlerThatGoesWhileItWritesLetsTheWriteFinishWhole) {
    bool told = false;
    {
        UndoManager going;
        MutationHandler leaving(database, sync, clock, &going);
        leaving.applyThen(Mutation::TrashTasks{ids}, QStringLiteral("Trash"),
                          [&](AppliedMutation) { told = true; });
    }
    EXPECT_EQ(trashedCount(), taskCount);
    settle(100);
    EXPECT_FALSE(told);
    EXPECT_EQ(sync->changes, 0);
}

} // namespace
} // namespace vorlenk::test
