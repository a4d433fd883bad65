/*
 * Checks the pool against real SQLite files and in-memory databases: values come back as written,
 * a write lands whole or not at all, writes run one after another, and reads on other connections
 * see committed data only. Tests that hold a read or a write open use a pair of promises, one to
 * tell that the body has got so far and one to let it go on, so the order between threads does not
 * rest on timing. Tests that provoke a failure check the error's details, and several then use the
 * pool again to show that the writer was given back. Others look at the opening of bad files and
 * at the memory the connections keep.
 */
#include "Platform/Database/DatabasePool.h"

#include "Platform/Database/UnwritableDatabaseError.h"
#include "support/TempDir.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <thread>

namespace vorlenk {
namespace {

class DatabasePoolTest : public ::testing::Test {
protected:
    // IF NOT EXISTS makes the set-up harmless on a file that already has the tables.
    std::shared_ptr<DatabasePool> openPool() {
        auto pool = DatabasePool::open(dir.file("test.sqlite"));
        pool->write([](Connection& db) {
            db.execute("CREATE TABLE IF NOT EXISTS item (id TEXT PRIMARY KEY, title TEXT, n INTEGER, r REAL, "
                       "b BLOB)");
            db.execute("CREATE TABLE IF NOT EXISTS other (id INTEGER PRIMARY KEY, value TEXT)");
        });
        return pool;
    }
    // A count gives exactly one integer row, so the value can be dereferenced unchecked. As a read
    // of its own it sees only what was committed.
    qint64 countItems(DatabasePool& pool) {
        return pool.read(
            [](Connection& db) { return *db.fetchValue("SELECT count(*) FROM item").integer(); });
    }

    test::TempDir dir;
};

TEST_F(DatabasePoolTest, ValuesRoundTripExactly) {
    auto pool = openPool();
    struct Case {
        QString title;
        qint64 n;
        double r;
        QByteArray b;
    };
    // Picked for what might get lost on the way: quotes and SQL inside text, characters outside
    // ASCII, outer spaces, both ends of the 64-bit range and bytes that are no text. The byte
    // arrays state their length because a zero byte would otherwise end the literal.
    const std::vector<Case> cases = {
        {"it's \"quoted\"; DROP TABLE item; --", 0, 0.1, QByteArray("\x01\x02\xff\x7f", 4)},
        {QString::fromUtf8("Ünïcødé ✓ 日本 🙂"), std::numeric_limits<qint64>::max(), -1e300,
         QByteArray()},
        {"", std::numeric_limits<qint64>::min(), 1.0 / 3.0, QByteArray(1000, '\xee')},
        {"  leading and trailing  ", -1, 0.0, QByteArray("\x00\x00", 2)},
    };
    pool->write([&](Connection& db) {
        for (std::size_t i = 0; i < cases.size(); ++i)
            db.execute("INSERT INTO item (id, title, n, r, b) VALUES (?, ?, ?, ?, ?)",
                       {QString::number(i), cases[i].title, cases[i].n, cases[i].r, cases[i].b});
    });
    pool->read([&](Connection& db) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // A failure then names the index of the case, which is also the id of its row.
            SCOPED_TRACE(i);
            auto row = db.fetchOne<Case>("SELECT title, n, r, b FROM item WHERE id = ?", {QString::number(i)},
                                         [](const Row& row) {
                                             // TITLE and R are asked for in capitals on purpose: a
                                             // column is found whatever the case of its name.
                                             return Case{row.get<QString>("TITLE"), row.get<qint64>("n"),
                                                         row.get<double>("R"), row.get<QByteArray>("b")};
                                         });
            // Stops before the row is dereferenced. The return it makes leaves the lambda, not the
            // whole test.
            ASSERT_TRUE(row);
            EXPECT_EQ(row->title, cases[i].title);
            EXPECT_EQ(row->n, cases[i].n);
            // Compared without a tolerance, since SQLite stores a REAL as the same 8-byte double.
            EXPECT_EQ(row->r, cases[i].r);
            EXPECT_EQ(row->b, cases[i].b);
        }
    });
}

TEST_F(DatabasePoolTest, TypedReadsRefuseWhatDoesNotFit) {
    auto pool = openPool();
    // One row with a NULL title and an integer 7, so each read below asks for a type the stored
    // value does not have.
    pool->write([](Connection& db) { db.execute("INSERT INTO item (id, title, n) VALUES ('a', NULL, 7)"); });
    pool->read([](Connection& db) {
        db.forEach("SELECT id, title, n FROM item", {}, [](const Row& row) {
            EXPECT_THROW(row.get<QString>("title"), RowDecodingError);
            // NULL is an answer only for a reader that asks for an optional value.
            EXPECT_FALSE(row.getOptional<QString>("title").has_value());
            EXPECT_THROW(row.get<QString>("n"), RowDecodingError);
            // 7 is neither text nor a bool. SQLite's own column functions would convert it
            // silently, so the refusal is the row's.
            EXPECT_THROW(row.get<bool>("n"), RowDecodingError);
            EXPECT_THROW(row.get<qint64>("id"), RowDecodingError);
            try {
                row.get<QString>("missing");
                ADD_FAILURE() << "a missing column must not read";
            } catch (const RowDecodingError& error) {
                EXPECT_EQ(error.column(), QStringLiteral("missing"));
            }
        });
    });
}

TEST_F(DatabasePoolTest, AWriterThatComesUpReadOnlyIsRefusedAtTheOpen) {
    // Makes the file and drops the pool at once. Opened with mode=ro SQLite creates nothing, so
    // the file must be there first.
    openPool();
    const QString path = dir.file("test.sqlite");
    try {
        // The URI asks for a read-only connection, which a writer cannot use. The open itself has
        // to notice, not the first write.
        DatabasePool::open(QStringLiteral("file:%1?mode=ro").arg(path));
        FAIL() << "a pool whose writer cannot write must not open";
    } catch (const UnwritableDatabaseError& error) {
        EXPECT_EQ(error.cause(), UnwritableDatabaseError::Cause::readOnlyFile);
        EXPECT_EQ(error.resultCode(), 8); // SQLITE_READONLY
    }
}

TEST_F(DatabasePoolTest, FailedStatementReportsCodeAndRollsTheWriteBack) {
    auto pool = openPool();
    try {
        // The second INSERT repeats the key. The first one succeeded but belongs to the same
        // write, so the count below is 0 and not 1.
        pool->write([](Connection& db) {
            db.execute("INSERT INTO item (id) VALUES ('x')");
            db.execute("INSERT INTO item (id) VALUES ('x')");
        });
        FAIL() << "a duplicate key must fail";
    } catch (const DatabaseError& error) {
        // The plain code: SQLite's extended code for a primary key would be 1555, which is 19 + 6
        // * 256.
        EXPECT_EQ(error.resultCode(), 19); // SQLITE_CONSTRAINT
        EXPECT_TRUE(error.message().contains("UNIQUE"));
        EXPECT_TRUE(error.sql().contains("INSERT INTO item"));
    }
    EXPECT_EQ(countItems(*pool), 0);
    // One placeholder and no argument. SQLite alone would take the gap as NULL and accept NULL in
    // a TEXT primary key, so the mismatch has to be caught before the statement runs.
    EXPECT_THROW(pool->write([](Connection& db) { db.execute("INSERT INTO item (id) VALUES (?)", {}); }),
                 DatabaseError);
    EXPECT_THROW(pool->write([](Connection& db) { db.execute("SELEKT 1"); }), DatabaseError);
    // The writer is usable again after each failure.
    pool->write([](Connection& db) { db.execute("INSERT INTO item (id) VALUES ('y')"); });
    EXPECT_EQ(countItems(*pool), 1);
}

TEST_F(DatabasePoolTest, WriterKeepsAWriteAheadLogWithoutASyncPerCommit) {
    auto pool = openPool();
    // Asked on the writer, because synchronous belongs to a connection, while the journal mode is
    // kept in the file.
    pool->write([](Connection& db) {
        const DatabaseValue mode = db.fetchValue("PRAGMA journal_mode");
        ASSERT_TRUE(mode.text());
        EXPECT_EQ(*mode.text(), QStringLiteral("wal"));
        // 1 is NORMAL: commits survive a crash of the application; the log is synced at checkpoints.
        EXPECT_EQ(db.fetchValue("PRAGMA synchronous"), DatabaseValue(qint64(1)));
    });
}

TEST_F(DatabasePoolTest, ReadersSeeOnlyCommittedDataWhileAWriteIsOpen) {
    auto pool = openPool();
    pool->write([](Connection& db) { db.execute("INSERT INTO item (id) VALUES ('before')"); });

    // Both promises are declared before the future, so they outlive the thread that uses them: the
    // future's destructor waits for it.
    std::promise<void> inserted;
    std::promise<void> release;
    auto writer = std::async(std::launch::async, [&] {
        pool->write([&](Connection& db) {
            db.execute("INSERT INTO item (id) VALUES ('during')");
            inserted.set_value();
            // Waiting in here keeps the transaction open with its row inserted but not committed.
            release.get_future().wait();
        });
    });
    // Without this the readers might run before the insert, and a count of 1 would prove nothing.
    inserted.get_future().wait();

    // Several readers at once, none blocked by the open write, none seeing its row.
    std::vector<std::future<qint64>> reads;
    for (int i = 0; i < 3; ++i)
        reads.push_back(std::async(std::launch::async, [&] { return countItems(*pool); }));
    // The reads are collected before the write is released, so they finish while it is still open.
    for (auto& read : reads)
        EXPECT_EQ(read.get(), 1);

    // Must come before writer.get(), which would otherwise wait for a write that waits for this.
    release.set_value();
    writer.get();
    EXPECT_EQ(countItems(*pool), 2);
}

TEST_F(DatabasePoolTest, WritesFromManyThreadsAreSerialised) {
    auto pool = openPool();
    std::vector<std::thread> threads;
    // Four threads of 25 writes make 100 rows. The thread number is copied, as the loop variable
    // moves on while the thread runs.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i)
                pool->write([&](Connection& db) {
                    // Counting and inserting in one write is the test: two writes that overlapped
                    // would read the same count and store the same n.
                    const auto n = *db.fetchValue("SELECT count(*) FROM item").integer();
                    db.execute("INSERT INTO item (id, n) VALUES (?, ?)", {QString("%1-%2").arg(t).arg(i), n});
                });
        });
    for (auto& thread : threads)
        thread.join();
    // Each write saw every earlier one: the counts it stored are 0..99 without a repeat.
    const auto distinct = pool->read(
        [](Connection& db) { return *db.fetchValue("SELECT count(DISTINCT n) FROM item").integer(); });
    EXPECT_EQ(distinct, 100);
}

// A read split across connections sees one commit on all of them, however fast a writer commits beside
// it, and each part may run on a thread of its own; an open write holds the split read back, never apart.
TEST_F(DatabasePoolTest, ConnectionsReadTogetherSeeOneCommit) {
    auto pool = openPool();
    // Declared before the future, so the flag is still there while the writer's thread reads it.
    std::atomic<bool> stop = false;
    auto writer = std::async(std::launch::async, [&] {
        for (int i = 0; !stop; ++i)
            pool->write([&](Connection& db) {
                db.execute("INSERT INTO item (id) VALUES (?)", {QString::number(i)});
            });
    });
    for (int round = 0; round < 20; ++round) {
        const std::vector<qint64> counts =
            pool->readTogether(4, [](std::span<Connection* const> connections) {
                std::vector<std::future<qint64>> parts;
                // Each part gets a connection to itself, and all are collected before the lambda
                // returns, so none is used after the call.
                for (Connection* db : connections)
                    parts.push_back(std::async(std::launch::async, [db] {
                        // Gives the writer time to commit between the parts' start and their
                        // counts. Connections that did not share one view would then count
                        // differently.
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                        return *db->fetchValue("SELECT count(*) FROM item").integer();
                    }));
                std::vector<qint64> result;
                for (auto& part : parts)
                    result.push_back(part.get());
                return result;
            });
        ASSERT_EQ(counts.size(), 4U);
        // The number itself changes from round to round; what matters is that the four agree.
        EXPECT_EQ(std::count(counts.begin(), counts.end(), counts.front()), 4) << "round " << round;
    }
    // The writer loops until it sees this, so it has to be set before get().
    stop = true;
    writer.get();

    EXPECT_THROW(pool->write([&](Connection&) { pool->readTogether(2, [](auto) { return 0; }); }),
                 DatabaseError)
        << "a split read inside a write on the same thread would wait for itself";
    // An in-memory pool has one connection to lend: asked for four, it hands over a span of one,
    // and callers must split their work by the span's size.
    auto memory = DatabasePool::inMemory();
    EXPECT_EQ(
        memory->readTogether(4, [](std::span<Connection* const> connections) { return connections.size(); }),
        1U);
}

// Connections reading at once share no lock of the library's: it keeps no count of the memory it holds,
// which it would bring up to date under one lock of the whole process for every block.
TEST_F(DatabasePoolTest, TheLibraryKeepsNoCountOfItsMemory) {
    auto pool = openPool();
    // Real work comes first, so the zero below cannot mean that nothing was allocated yet.
    pool->write([](Connection& db) { db.execute("INSERT INTO item (id, title) VALUES ('a', 'b')"); });
    EXPECT_EQ(countItems(*pool), 1);
    // SQLite reports zero here when its memory statistics are switched off, a setting of the whole
    // process.
    EXPECT_EQ(sqlite3_memory_used(), 0);
}

// The bytes of pages the connection's cache holds.
int cachedBytes(Connection& db) {
    int used = 0;
    int highest = 0;
    // Runs no SQL, so measuring reads no pages into the cache it measures. The last argument asks
    // for no reset.
    sqlite3_db_status(db.handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}

// A rest closes every idle reader but one and lets go of the pages the writer and the kept reader hold
// from the reads before (each looked at before its next statement reads any page); a write under way on
// another thread is not waited for and keeps its own.
TEST_F(DatabasePoolTest, HandedBackPoolKeepsOneReaderAndNoPagesOfTheReadsBefore) {
    auto pool = openPool();
    pool->write([](Connection& db) {
        // 2000 titles of 200 characters are about 400,000 bytes, well over the 102,400 the test
        // takes as many.
        for (int i = 0; i < 2000; ++i)
            db.execute("INSERT INTO item (id, title) VALUES (?, ?)", {QString::number(i), QString(200, 'x')});
    });
    // The condition on title forces a scan of the rows; a bare count could be answered from the
    // smaller index on id. It goes through write() so that the writer's cache is the one filled.
    const auto fillWriter = [&] {
        pool->write([](Connection& db) { db.fetchValue("SELECT count(*) FROM item WHERE title <> ''"); });
    };
    const auto readerBytes = [&] { return pool->read([](Connection& db) { return cachedBytes(db); }); };
    const auto writerBytes = [&] { return pool->write([](Connection& db) { return cachedBytes(db); }); };
    constexpr int manyPages = 100 * 1024;

    // Two reads at once open a reader each; the one that read the table is handed back last.
    std::promise<void> reading;
    std::promise<void> finishReading;
    std::future<qint64> scanned = std::async(std::launch::async, [&] {
        return pool->read([&](Connection& db) {
            const qint64 rows = *db.fetchValue("SELECT count(*) FROM item WHERE title <> ''").integer();
            reading.set_value();
            finishReading.get_future().wait();
            return rows;
        });
    });
    // From here the first reader is busy inside its read, so the count on this thread needs a
    // second one.
    reading.get_future().wait();
    EXPECT_EQ(countItems(*pool), 2000);
    finishReading.set_value();
    ASSERT_EQ(scanned.get(), 2000);
    ASSERT_EQ(pool->openReaders(), 2u);
    fillWriter();
    // Also shows that the reader handed back last is the next one used; otherwise the measurement
    // would hit the other reader.
    ASSERT_GT(readerBytes(), manyPages) << "an unchanged file keeps the reader's pages between reads";
    ASSERT_GT(writerBytes(), manyPages);

    pool->handBack();
    EXPECT_EQ(pool->openReaders(), 1u);
    // The bound is 10,240 bytes rather than zero, which leaves room for the few pages a connection
    // may hold anyway.
    EXPECT_LT(readerBytes(), manyPages / 10);
    EXPECT_LT(writerBytes(), manyPages / 10);

    // The writer gave its pages up just now, so they are read again before the second half.
    fillWriter();
    std::promise<void> writing;
    std::promise<void> finish;
    std::future<int> held = std::async(std::launch::async, [&] {
        return pool->write([&](Connection& db) {
            writing.set_value();
            finish.get_future().wait();
            return cachedBytes(db);
        });
    });
    writing.get_future().wait();
    // Returns although the writer is taken. If it waited, finish would not be set and the test
    // would hang.
    pool->handBack();
    finish.set_value();
    // Measured inside the held write after the rest, so it shows that this write kept its pages.
    EXPECT_GT(held.get(), manyPages);
}

TEST_F(DatabasePoolTest, WriteInsideWriteOnOneThreadIsRefused) {
    auto pool = openPool();
    // The inner write would wait for the writer its own thread holds, so it gets an error instead.
    // The error passes through the outer write, which must still give the writer back.
    EXPECT_THROW(pool->write([&](Connection&) { pool->write([](Connection&) {}); }), DatabaseError);
    pool->write([](Connection& db) { db.execute("INSERT INTO item (id) VALUES ('ok')"); });
    EXPECT_EQ(countItems(*pool), 1);
}

TEST_F(DatabasePoolTest, RolledBackSavepointKeepsTheRestOfTheWrite) {
    auto pool = openPool();
    pool->write([](Connection& db) {
        db.execute("INSERT INTO item (id) VALUES ('kept-before')");
        // The second insert breaks the key, and the savepoint takes the first 'dropped' row with
        // it. The exception is caught inside the write, so the write itself goes on and commits.
        EXPECT_THROW(db.inSavepoint([&] {
            db.execute("INSERT INTO item (id) VALUES ('dropped')");
            db.execute("INSERT INTO item (id) VALUES ('dropped')");
        }),
                     DatabaseError);
        // A savepoint that succeeds hands back what its body returned.
        const int inner = db.inSavepoint([&] {
            db.execute("INSERT INTO item (id) VALUES ('kept-inner')");
            return 42;
        });
        EXPECT_EQ(inner, 42);
        db.execute("INSERT INTO item (id) VALUES ('kept-after')");
    });
    const auto ids = pool->read([](Connection& db) {
        return db.fetchAll<QString>("SELECT id FROM item ORDER BY id", {},
                                    [](const Row& row) { return row.get<QString>(0); });
    });
    EXPECT_EQ(ids, (std::vector<QString>{"kept-after", "kept-before", "kept-inner"}));
}

TEST_F(DatabasePoolTest, ColumnsOfATable) {
    auto pool = DatabasePool::inMemory();
    const auto columns = pool->write([](Connection& db) {
        // The table is described inside the write that makes it, before the commit.
        db.execute("CREATE TABLE t (id TEXT NOT NULL PRIMARY KEY, count INTEGER NOT NULL DEFAULT 0, "
                   "label TEXT DEFAULT 'none', note TEXT)");
        return db.columns("t");
    });
    // The last number is the column's place in the primary key, 0 for none. A text default comes
    // without its SQL quotes, none and not 'none', and a number as text. A column without a
    // default has no value there.
    const std::vector<ColumnInfo> expected = {
        {"id", "TEXT", true, std::nullopt, 1},
        {"count", "INTEGER", true, "0", 0},
        {"label", "TEXT", false, "none", 0},
        {"note", "TEXT", false, std::nullopt, 0},
    };
    EXPECT_EQ(columns, expected);
    // SQLite's own table listing gives no rows for an unknown table rather than an error, so the
    // pool's side has to raise this one.
    EXPECT_THROW(pool->read([](Connection& db) { return db.columns("absent"); }), DatabaseError);
}

TEST_F(DatabasePoolTest, InMemoryDatabasesArePrivate) {
    auto first = DatabasePool::inMemory();
    auto second = DatabasePool::inMemory();
    first->write([](Connection& db) { db.execute("CREATE TABLE t (x)"); });
    EXPECT_TRUE(first->read([](Connection& db) { return db.tableExists("t"); }));
    EXPECT_FALSE(second->read([](Connection& db) { return db.tableExists("t"); }));
    // A read inside a write on the same thread joins it and sees its rows.
    first->write([&](Connection& db) {
        // Not committed yet, so a read on any other connection could not count this row.
        db.execute("INSERT INTO t VALUES (1)");
        EXPECT_EQ(
            first->read([](Connection& r) { return *r.fetchValue("SELECT count(*) FROM t").integer(); }), 1);
    });
}

TEST_F(DatabasePoolTest, FileThatIsNotADatabaseIsRefusedAndLeftUntouched) {
    struct Case {
        const char* name;
        QByteArray content;
    };
    // The text is 7200 bytes without SQLite's opening marker. The second case has the 16-byte
    // marker and then 4080 wrong bytes, 4096 in total. The third ends after 18 bytes, inside the
    // 100-byte header. The lengths are given because the marker contains a zero byte.
    const std::vector<Case> cases = {
        {"text", QByteArray("These are my notes, not a database.\n").repeated(200)},
        {"garbage-header", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5a')},
        {"truncated-header", QByteArray("SQLite format 3\0\x10\x00", 18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.file(QString::fromLatin1(c.name) + ".sqlite");
        {
            // The braces around this close the file, and so flush it, before the pool opens it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        try {
            DatabasePool::open(path);
            ADD_FAILURE() << "opening must fail";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path));
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The refused open may not have changed a byte, nor begun a write-ahead log beside the
        // file.
        EXPECT_EQ(file.readAll(), c.content);
        EXPECT_FALSE(QFile::exists(path + "-wal"));
    }
}

TEST_F(DatabasePoolTest, MissingFolderFailsWithTheFileNamed) {
    // SQLite would create a missing file but not the folders above it.
    const QString path = dir.file("absent/folder/db.sqlite");
    try {
        DatabasePool::open(path);
        FAIL() << "opening must fail";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.path(), path);
    }
}

} // namespace
} // namespace vorlenk
