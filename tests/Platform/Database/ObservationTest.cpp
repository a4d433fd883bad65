/*
 * Checks how commits become notices and values. Observers added to the pool are told the changed
 * tables, or the changed rowids too, before write() returns, so those tests read the result at
 * once. A ValueObservation fetches again after a commit that concerns it and delivers through the
 * event loop, so those tests have to wait for values. Work that is rolled back tells nothing.
 * Where rows cannot be known the table is still named, and a reader must then treat all of it as
 * changed.
 */
#include "Platform/Database/DatabasePool.h"
#include "Platform/Database/ValueObservation.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QThread>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace vorlenk {
namespace {

class ObservationTest : public ::testing::Test {
protected:
    // Runs before any observer is added, so making the tables does not show up in what the tests
    // record.
    void SetUp() override {
        pool = DatabasePool::open(dir.file("o.sqlite"));
        pool->write([](Connection& db) {
            db.executeScript("CREATE TABLE task (id TEXT PRIMARY KEY, title TEXT);"
                             "CREATE TABLE tag (id TEXT PRIMARY KEY);"
                             "CREATE TABLE unrelated (id INTEGER PRIMARY KEY);");
        });
    }
    // Declared before the pool, so the fixture lets go of the pool first and of its folder
    // afterwards.
    test::TempDir dir;
    std::shared_ptr<DatabasePool> pool;
};

TEST_F(ObservationTest, TransactionObserverNamesExactlyTheChangedTables) {
    std::vector<TableSet> seen;
    const int token = pool->addTransactionObserver([&](const TableSet& tables) { seen.push_back(tables); });

    // Two tables changed in one commit give one notice that names both.
    pool->write([](Connection& db) {
        db.execute("INSERT INTO task VALUES ('1', 'a')");
        db.execute("INSERT INTO tag VALUES ('t')");
    });
    pool->write([](Connection& db) { db.execute("UPDATE task SET title = 'b' WHERE id = '1'"); });
    // No row has this id, so the commit changes nothing and is not told.
    pool->write([](Connection& db) { db.execute("UPDATE task SET title = 'c' WHERE id = 'none'"); });
    pool->write([](Connection& db) {
        db.execute("INSERT INTO unrelated VALUES (1)");
        try {
            // The delete is undone with the savepoint, and the exception is caught inside the
            // write. The commit goes through and names only unrelated.
            db.inSavepoint([&] {
                db.execute("DELETE FROM tag");
                throw std::runtime_error("undo the savepoint");
            });
        } catch (const std::runtime_error&) {
        }
    });
    // Here the exception leaves the write, so the whole of it is rolled back and no notice
    // follows.
    EXPECT_THROW(pool->write([](Connection& db) {
        db.execute("DELETE FROM task");
        throw std::runtime_error("rolled back");
    }),
                 std::runtime_error);
    pool->read([](Connection& db) { db.fetchValue("SELECT count(*) FROM task"); });

    pool->removeTransactionObserver(token);
    pool->write([](Connection& db) { db.execute("DELETE FROM tag"); });

    // Five writes were made while the observer was there, and three of them changed something that
    // stayed.
    const std::vector<TableSet> expected = {{"tag", "task"}, {"task"}, {"unrelated"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ObservationTest, ValueIsFetchedAgainOncePerRelevantCommitOnTheMainThread) {
    QObject context;
    std::vector<std::pair<qint64, bool>> values; // count, delivered on the main thread
    ValueObservation<qint64> observation(
        [](Connection& db) { return *db.fetchValue("SELECT count(*) FROM task").integer(); });
    // The first value, a count of 0, comes from starting and needs no commit.
    auto handle = observation.start(pool, &context, [&](qint64 count) {
        values.emplace_back(count, QThread::currentThread() == context.thread());
    });
    // Waited for before the first write. Otherwise the insert could already be in the first value,
    // and 0 would not be seen.
    ASSERT_TRUE(test::waitUntil([&] { return values.size() == 1; }));

    pool->write([](Connection& db) { db.execute("INSERT INTO task VALUES ('1', 'a')"); });
    ASSERT_TRUE(test::waitUntil([&] { return values.size() == 2; }));
    pool->write([](Connection& db) { db.execute("INSERT INTO unrelated VALUES (1)"); });
    pool->write([](Connection& db) { db.execute("INSERT INTO tag VALUES ('x')"); });
    // Those two brought no value: the next one, of a later commit, is the third.
    pool->write([](Connection& db) { db.execute("INSERT INTO task VALUES ('2', 'b')"); });
    ASSERT_TRUE(test::waitUntil([&] { return values.size() == 3; }));

    const std::vector<std::pair<qint64, bool>> expected = {{0, true}, {1, true}, {2, true}};
    EXPECT_EQ(values, expected);

    // After this a relevant commit must bring nothing; settle() gives a wrong value the time to
    // show up.
    handle.cancel();
    pool->write([](Connection& db) { db.execute("INSERT INTO task VALUES ('3', 'c')"); });
    test::settle();
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(ObservationTest, NewestValueWinsWhenCommitsComeQuickly) {
    QObject context;
    std::vector<qint64> values;
    ValueObservation<qint64> observation(
        [](Connection& db) { return *db.fetchValue("SELECT count(*) FROM task").integer(); });
    auto handle = observation.start(pool, &context, [&](qint64 count) { values.push_back(count); });
    // The commits may be gathered into fewer fetches, so the test waits for the value 50 and not
    // for a number of values.
    for (int i = 0; i < 50; ++i)
        pool->write(
            [&](Connection& db) { db.execute("INSERT INTO task (id) VALUES (?)", {QString::number(i)}); });
    ASSERT_TRUE(test::waitUntil([&] { return !values.empty() && values.back() == 50; }));
    // A later commit's value comes after any the burst still had on its way: none of those is older.
    pool->write([&](Connection& db) { db.execute("INSERT INTO task (id) VALUES ('last')"); });
    ASSERT_TRUE(test::waitUntil([&] { return values.back() == 51; }));
    // Values may be skipped but must not go back, as would happen if a slow older fetch were
    // delivered after a newer one.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST_F(ObservationTest, FetchErrorsReachTheErrorHandler) {
    QObject context;
    QString message;
    // The query fails in the first fetch, so no commit is needed to bring the error.
    ValueObservation<qint64> observation(
        [](Connection& db) { return *db.fetchValue("SELECT count(*) FROM no_such_table").integer(); });
    auto handle = observation.start(
        pool, &context, [](qint64) { ADD_FAILURE() << "no value expected"; },
        [&](std::exception_ptr error) {
            // The error arrives as an exception_ptr and is thrown again here to get at its type
            // and message.
            try {
                std::rethrow_exception(error);
            } catch (const DatabaseError& e) {
                message = e.message();
            }
        });
    ASSERT_TRUE(test::waitUntil([&] { return !message.isEmpty(); }));
    EXPECT_TRUE(message.contains("no_such_table"));
}

TEST_F(ObservationTest, ChangeObserverIsToldTheRowsEachCommitChanged) {
    std::vector<DatabaseChanges> seen;
    // The token goes back through removeTransactionObserver, the same call that removes the other
    // kind of observer.
    const int token =
        pool->addChangeObserver([&](const DatabaseChanges& changes) { seen.push_back(changes); });

    pool->write([](Connection& db) {
        // The ids are text, so SQLite numbers the rows itself: '1' gets rowid 1 and '2' gets rowid
        // 2 in task, and the first row of tag gets 1.
        db.execute("INSERT INTO task VALUES ('1', 'a')");
        db.execute("INSERT INTO task VALUES ('2', 'b')");
        db.execute("INSERT INTO tag VALUES ('t')");
    });
    pool->write([](Connection& db) {
        db.execute("UPDATE task SET title = 'c' WHERE id = '2'");
        try {
            // Row 1 of task and the table unrelated are touched only in here, so after the undo
            // the notice holds row 2 alone.
            db.inSavepoint([&] {
                db.execute("DELETE FROM task WHERE id = '1'");
                db.execute("INSERT INTO unrelated VALUES (7)");
                throw std::runtime_error("undo the savepoint");
            });
        } catch (const std::runtime_error&) {
        }
    });
    pool->write([](Connection& db) { db.execute("DELETE FROM task WHERE id = '1'"); });
    // Such work is told as well, but by table only.
    pool->writeWithoutTransaction([](Connection& db) { db.execute("INSERT INTO unrelated VALUES (8)"); });
    pool->removeTransactionObserver(token);

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].tables, (TableSet{"tag", "task"}));
    EXPECT_EQ(seen[0].rowsOf("task"), (std::set<qint64>{1, 2}));
    EXPECT_EQ(seen[0].rowsOf("tag"), (std::set<qint64>{1}));
    EXPECT_EQ(seen[1].tables, (TableSet{"task"})) << "the rolled-back savepoint's rows are dropped";
    EXPECT_EQ(seen[1].rowsOf("task"), (std::set<qint64>{2}));
    EXPECT_EQ(seen[2].rowsOf("task"), (std::set<qint64>{1}));
    EXPECT_EQ(seen[3].tables, (TableSet{"unrelated"}));
    EXPECT_FALSE(seen[3].knowsRowsOf("unrelated")) << "work outside a tracked transaction";
}

// SQLite empties a table at once for a DELETE without WHERE and tells the row hook nothing: the table is
// still told, with its rows unknown, so a reader reads it whole. A statement that changes no row tells
// nothing, and a table emptied beside rows that are known keeps only the table.
TEST_F(ObservationTest, ATableEmptiedWholeIsToldWithItsRowsUnknown) {
    // Written before the observer is added, so these rows are there to be deleted without being
    // told themselves.
    pool->write([](Connection& db) {
        db.execute("INSERT INTO task VALUES ('1', 'a')");
        db.execute("INSERT INTO task VALUES ('2', 'b')");
        db.execute("INSERT INTO tag VALUES ('t')");
    });
    std::vector<DatabaseChanges> seen;
    const int token =
        pool->addChangeObserver([&](const DatabaseChanges& changes) { seen.push_back(changes); });

    pool->write([](Connection& db) { db.execute("DELETE FROM task"); });
    // The table is already empty, so this one brings no notice.
    pool->write([](Connection& db) { db.execute("DELETE FROM task"); });
    pool->write([](Connection& db) {
        db.execute("INSERT INTO unrelated VALUES (3)");
        // The table's name is quoted here, and must still be told as tag.
        db.execute(R"(DELETE FROM "tag")");
    });
    // The inserted row's id is known for a moment, but emptying the table in the same commit makes
    // its rows unknown.
    pool->write([](Connection& db) { db.executeScript("INSERT INTO tag VALUES ('u'); DELETE FROM tag;"); });
    pool->removeTransactionObserver(token);

    ASSERT_EQ(seen.size(), 3u) << "emptying an empty table is no change";
    EXPECT_EQ(seen[0].tables, (TableSet{"task"}));
    EXPECT_FALSE(seen[0].knowsRowsOf("task"));
    EXPECT_EQ(seen[1].tables, (TableSet{"tag", "unrelated"}));
    EXPECT_FALSE(seen[1].knowsRowsOf("tag"));
    // One table's unknown rows do not spoil those of another in the same commit.
    EXPECT_EQ(seen[1].rowsOf("unrelated"), (std::set<qint64>{3}));
    EXPECT_EQ(seen[2].tables, (TableSet{"tag"}));
    EXPECT_FALSE(seen[2].knowsRowsOf("tag")) << "a script's statements are told as well";
}

// The row hook never sees a table without rowids, here written by a trigger as a row of another table
// changes (as the row last seen on the server is kept). That table is told with its rows unknown; the rows
// of the table the statement changed stay known, so a reader of that one follows them alone. A table
// emptied at once beside a table without rowids is still told with its rows unknown.
TEST_F(ObservationTest, ATableWithoutRowidsWrittenBesideARowLeavesThatRowKnown) {
    pool->write([](Connection& db) {
        // The triggers are what write to kept in the first two commits below: one on a new title
        // in task, one on a new row in unrelated. The inserts into task at the end fire neither.
        db.executeScript(R"(
CREATE TABLE kept (id TEXT PRIMARY KEY, title TEXT) WITHOUT ROWID;
CREATE TRIGGER task_kept AFTER UPDATE OF title ON task FOR EACH ROW BEGIN
    INSERT OR REPLACE INTO kept VALUES (OLD.id, OLD.title);
END;
CREATE TRIGGER unrelated_kept AFTER INSERT ON unrelated FOR EACH ROW BEGIN
    INSERT OR REPLACE INTO kept VALUES ('u', 'x');
END;
INSERT INTO task VALUES ('1', 'a');
INSERT INTO task VALUES ('2', 'b');
INSERT INTO tag VALUES ('t');)");
    });
    std::vector<DatabaseChanges> seen;
    const int token =
        pool->addChangeObserver([&](const DatabaseChanges& changes) { seen.push_back(changes); });

    pool->write([](Connection& db) { db.execute("UPDATE task SET title = 'c' WHERE id = '2'"); });
    pool->write([](Connection& db) {
        // Both statements fire a trigger, so kept is written twice and named once. The id of
        // unrelated is its rowid, hence the 5 expected below.
        db.executeScript("UPDATE task SET title = 'd' WHERE id = '1'; INSERT INTO unrelated VALUES (5);");
    });
    pool->write([](Connection& db) {
        // Written directly this time, beside a table emptied at once. Neither gives the row hook
        // anything, and both must still be told.
        db.execute("INSERT INTO kept VALUES ('k', 'y')");
        db.execute("DELETE FROM tag");
    });
    pool->removeTransactionObserver(token);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].tables, (TableSet{"kept", "task"}));
    EXPECT_EQ(seen[0].rowsOf("task"), (std::set<qint64>{2})) << "the changed row, not the table";
    EXPECT_FALSE(seen[0].knowsRowsOf("kept"));
    EXPECT_EQ(seen[1].tables, (TableSet{"kept", "task", "unrelated"}));
    EXPECT_EQ(seen[1].rowsOf("task"), (std::set<qint64>{1})) << "a script's statements alike";
    EXPECT_EQ(seen[1].rowsOf("unrelated"), (std::set<qint64>{5}));
    EXPECT_FALSE(seen[1].knowsRowsOf("kept"));
    EXPECT_EQ(seen[2].tables, (TableSet{"kept", "tag"}));
    EXPECT_FALSE(seen[2].knowsRowsOf("kept"));
    EXPECT_FALSE(seen[2].knowsRowsOf("tag"));
}

// Commits made while a gathering lasts are told once, together, as its last hold goes; a commit made on
// another thread meanwhile waits in the same notice. Afterwards each commit is told on its own again.
TEST_F(ObservationTest, GatheredCommitsAreToldOnceAsTheLastHoldGoes) {
    std::vector<DatabaseChanges> seen;
    const int token =
        pool->addChangeObserver([&](const DatabaseChanges& changes) { seen.push_back(changes); });

    // The hold lasts as long as the pointer or a copy of it. The inner one below ends first, which
    // must not tell anything yet.
    std::shared_ptr<void> outer = pool->gatherCommits();
    pool->write([](Connection& db) { db.execute("INSERT INTO task VALUES ('1', 'a')"); });
    {
        const std::shared_ptr<void> inner = pool->gatherCommits();
        pool->write([](Connection& db) { db.execute("INSERT INTO tag VALUES ('t')"); });
    }
    // Joined at once, so this commit is surely made before the outer hold goes.
    std::thread([&] {
        pool->write([](Connection& db) { db.execute("INSERT INTO task VALUES ('2', 'b')"); });
    }).join();
    pool->write([](Connection& db) { db.execute("DELETE FROM task WHERE id = '1'"); });
    EXPECT_TRUE(seen.empty()) << "nothing told while a hold lives";
    // The notice is given during this call, as the next line already reads it.
    outer.reset();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].tables, (TableSet{"tag", "task"}));
    // Row 1 was inserted and deleted again within the gathering and is still listed: merging adds
    // rows and takes none out.
    EXPECT_EQ(seen[0].rowsOf("task"), (std::set<qint64>{1, 2}));
    EXPECT_EQ(seen[0].rowsOf("tag"), (std::set<qint64>{1}));

    pool->write([](Connection& db) { db.execute("UPDATE task SET title = 'c' WHERE id = '2'"); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].rowsOf("task"), (std::set<qint64>{2}));
    // A gathering in which nothing was committed tells nothing.
    pool->gatherCommits().reset();
    EXPECT_EQ(seen.size(), 2u);
    pool->removeTransactionObserver(token);
}

TEST(DatabaseChangesTest, MergesRowsAndForgetsThemPastTheLimit) {
    DatabaseChanges first;
    first.addRow("task", 1);
    first.addRow("tag", 4);
    DatabaseChanges later;
    later.addRow("task", 2);
    // Names the table without a row, which means that its rows are unknown. Merged in, that
    // outweighs the row 4 known before.
    later.addTable("tag");
    first.merge(later);
    EXPECT_EQ(first.rowsOf("task"), (std::set<qint64>{1, 2}));
    EXPECT_FALSE(first.knowsRowsOf("tag"));
    // Nothing changed there, so its rows count as known, and there are none.
    EXPECT_TRUE(first.knowsRowsOf("area")) << "an unchanged table";

    DatabaseChanges bulk;
    // The <= adds one row more than the limit, the smallest number that makes the set be dropped.
    // The table itself stays named.
    for (qint64 rowid = 0; rowid <= qint64(DatabaseChanges::rowLimit); ++rowid)
        bulk.addRow("task", rowid);
    EXPECT_EQ(bulk.tables, (TableSet{"task"}));
    EXPECT_FALSE(bulk.knowsRowsOf("task"));
}

// A following fetch is given what changed since the previous one began; one that is slow makes the
// commits arriving meanwhile wait for the next fetch, never a second one at the same time.
TEST_F(ObservationTest, FollowingFetchesRunOneAtATimeAndGatherCommitsMadeMeanwhile) {
    QObject context;
    // The fetches run on another thread than the test, so the list they share is guarded.
    std::mutex mutex;
    // No value stands for a fetch that was given no changes, as the first one is. An empty set
    // would mean that it was told of none in task.
    std::vector<std::optional<std::set<qint64>>> given;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> firstFollowing{true};
    std::vector<qint64> values;
    auto observation =
        ValueObservation<qint64>::followingChanges([&](Connection& db, const DatabaseChanges* changes) {
            // Each fetch counts itself in here and out before it returns, so a count above zero on
            // entry means two at once.
            if (running++ > 0)
                overlapped = true;
            {
                std::lock_guard lock(mutex);
                given.push_back(changes ? std::optional(changes->rowsOf("task")) : std::nullopt);
            }
            // Only the first fetch that is given changes stops here: exchange hands out true once.
            // The entry was recorded before, so the test can see that this fetch has begun while
            // it is held.
            if (changes && firstFollowing.exchange(false))
                released.wait();
            const qint64 count = *db.fetchValue("SELECT count(*) FROM task").integer();
            --running;
            return count;
        });
    auto handle = observation.start(pool, &context, [&](qint64 count) { values.push_back(count); });
    ASSERT_TRUE(test::waitUntil([&] { return values.size() == 1; }));

    pool->write([](Connection& db) { db.execute("INSERT INTO task VALUES ('1', 'a')"); });
    ASSERT_TRUE(test::waitUntil([&] {
        std::lock_guard lock(mutex);
        return given.size() == 2;
    }));
    // The second fetch is still running: these two wait for a third.
    pool->write([](Connection& db) { db.execute("INSERT INTO task VALUES ('2', 'b')"); });
    // Both commits fall into the time of the held fetch, so the next one must be given rows 2 and
    // 3 together.
    pool->write([](Connection& db) { db.execute("INSERT INTO task VALUES ('3', 'c')"); });
    release.set_value();
    ASSERT_TRUE(test::waitUntil([&] { return !values.empty() && values.back() == 3; }));
    // Leaves time for a fetch too many, which would show as a further entry in the list.
    test::settle();

    EXPECT_FALSE(overlapped);
    std::lock_guard lock(mutex);
    const std::vector<std::optional<std::set<qint64>>> expected = {std::nullopt, std::set<qint64>{1},
                                                                   std::set<qint64>{2, 3}};
    EXPECT_EQ(given, expected);
}

// Work that must land before the first value holds the first fetch back; its commits are in that value,
// and the fetch after it is told nothing it has not seen. Cancelled while held, nothing is delivered.
TEST_F(ObservationTest, TheFirstFetchWaitsForTheWorkItIsGivenAndShowsItsCommits) {
    QObject context;
    std::mutex mutex;
    std::vector<std::optional<std::set<qint64>>> given;
    std::vector<qint64> values;
    auto observation =
        ValueObservation<qint64>::followingChanges([&](Connection& db, const DatabaseChanges* changes) {
            {
                std::lock_guard lock(mutex);
                given.push_back(changes ? std::optional(changes->rowsOf("task")) : std::nullopt);
            }
            return *db.fetchValue("SELECT count(*) FROM task").integer();
        });
    std::promise<void> work;
    // The empty braces leave out the error handler. The future after them is the work the first
    // fetch has to wait for.
    auto handle = observation.start(
        pool, &context, [&](qint64 count) { values.push_back(count); }, {}, work.get_future().share());
    test::settle(50);
    {
        std::lock_guard lock(mutex);
        EXPECT_TRUE(given.empty());
    }
    // Made while the fetch is held back and before the work is declared done.
    pool->write([](Connection& db) { db.execute("INSERT INTO task VALUES ('1', 'a')"); });
    work.set_value();
    ASSERT_TRUE(test::waitUntil([&] { return !values.empty(); }));
    test::settle();
    // A fetch that had not waited would have delivered 0 first.
    EXPECT_EQ(values.front(), 1) << "the commit made while held back is in the first value";
    {
        std::lock_guard lock(mutex);
        // The first fetch reads everything and is given no changes. The second is told of no row,
        // because the insert was already in the first value.
        const std::vector<std::optional<std::set<qint64>>> expected = {std::nullopt, std::set<qint64>{}};
        EXPECT_EQ(given, expected);
    }

    std::promise<void> never;
    std::vector<qint64> cancelled;
    {
        // The handle lives only inside these braces; its end cancels the observation while the
        // first fetch is still held.
        auto held = observation.start(
            pool, &context, [&](qint64 count) { cancelled.push_back(count); }, {},
            never.get_future().share());
        test::settle(20);
    }
    // The work ends only now, after the cancelling, and must not set the fetch off for a receiver
    // that has gone.
    never.set_value();
    test::settle(50);
    EXPECT_TRUE(cancelled.empty());
}

} // namespace
} // namespace vorlenk
