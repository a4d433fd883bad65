#include "Platform/Database/DatabasePool.h"
#include "Platform/Database/ValueObservation.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QThread>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

class ObservationTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = DatabasePool::open(dir.file("o.sqlite"));
        pool->write([](Connection& db) {
            db.executeScript("CREATE TABLE task (id TEXT PRIMARY KEY, title TEXT);"
                             "CREATE TABLE tag (id TEXT PRIMARY KEY);"
                             "CREATE TABLE unrelated (id INTEGER PRIMARY KEY);");
        });
    }
    test::TempDir dir;
    std::shared_ptr<DatabasePool> pool;
};

TEST_F(ObservationTest, TransactionObserverNamesExactlyTheChangedTables) {
    std::vector<TableSet> seen;
    const int token = pool->addTransactionObserver([&](const TableSet& tables) { seen.push_back(tables); });

    pool->write([](Connection& db) {
        db.execute("INSERT INTO task VALUES ('1', 'a')");
        db.execute("INSERT INTO tag VALUES ('t')");
    });
    pool->write([](Connection& db) { db.execute("UPDATE task SET title = 'b' WHERE id = '1'"); });
    pool->write([](Connection& db) { db.execute("UPDATE task SET title = 'c' WHERE id = 'none'"); });
    pool->write([](Connection& db) {
        db.execute("INSERT INTO unrelated VALUES (1)");
        try {
            db.inSavepoint([&] {
                db.execute("DELETE FROM tag");
                throw std::runtime_error("undo the savepoint");
            });
        } catch (const std::runtime_error&) {
        }
    });
    EXPECT_THROW(pool->write([](Connection& db) {
        db.execute("DELETE FROM task");
        throw std::runtime_error("rolled back");
    }),
                 std::runtime_error);
    pool->read([](Connection& db) { db.fetchValue("SELECT count(*) FROM task"); });

    pool->removeTransactionObserver(token);
    pool->write([](Connection& db) { db.execute("DELETE FROM tag"); });

    const std::vector<TableSet> expected = {{"tag", "task"}, {"task"}, {"unrelated"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(ObservationTest, ValueIsFetchedAgainOncePerRelevantCommitOnTheMainThread) {
    QObject context;
    std::vector<std::pair<qint64, bool>> values; // count, delivered on the main thread
    ValueObservation<qint64> observation(
        [](Connection& db) { return *db.fetchValue("SELECT count(*) FROM task").integer(); });
    auto handle = observation.start(pool, &context, [&](qint64 count) {
        values.emplace_back(count, QThread::currentThread() == context.thread());
    });
    ASSERT_TRUE(test::waitUntil([&] { return values.size() == 1; }));

    pool->write([](Connection& db) { db.execute("INSERT INTO task VALUES ('1', 'a')"); });
    ASSERT_TRUE(test::waitUntil([&] { return values.size() == 2; }));
    pool->write([](Connection& db) { db.execute("INSERT INTO unrelated VALUES (1)"); });
    pool->write([](Connection& db) { db.execute("INSERT INTO tag VALUES ('x')"); });
    test::settle();
    EXPECT_EQ(values.size(), 2u);
    pool->write([](Connection& db) { db.execute("INSERT INTO task VALUES ('2', 'b')"); });
    ASSERT_TRUE(test::waitUntil([&] { return values.size() == 3; }));

    const std::vector<std::pair<qint64, bool>> expected = {{0, true}, {1, true}, {2, true}};
    EXPECT_EQ(values, expected);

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
    for (int i = 0; i < 50; ++i)
        pool->write(
            [&](Connection& db) { db.execute("INSERT INTO task (id) VALUES (?)", {QString::number(i)}); });
    ASSERT_TRUE(test::waitUntil([&] { return !values.empty() && values.back() == 50; }));
    test::settle();
    EXPECT_EQ(values.back(), 50);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST_F(ObservationTest, FetchErrorsReachTheErrorHandler) {
    QObject context;
    QString message;
    ValueObservation<qint64> observation(
        [](Connection& db) { return *db.fetchValue("SELECT count(*) FROM no_such_table").integer(); });
    auto handle = observation.start(
        pool, &context, [](qint64) { ADD_FAILURE() << "no value expected"; },
        [&](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const DatabaseError& e) {
                message = e.message();
            }
        });
    ASSERT_TRUE(test::waitUntil([&] { return !message.isEmpty(); }));
    EXPECT_TRUE(message.contains("no_such_table"));
}

} // namespace
} // namespace vorlenk
