// Writing pulled server data into a workspace file: one delta page of 1,000 tasks (as the workspace has
// them, and changed since the last pull), and a full snapshot of
// 50,000 tasks beside a raw sqlite3 insert of the same rows into the same schema, so the snapshot's cost
// shows as a ratio within one run. Then the account's state as the window reads it again after every
// commit, on a workspace of 50,000 tasks made here and never synced, a few of whose pushes failed.
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Sync/Account/AccountState.h"
#include "VorlenkCore/Sync/Tables/EntityTable.h"
#include "VorlenkCore/Wire/WireMapping.h"

#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using namespace vorlenk;

// Rows and pages take their times from this fixed instant, not the wall clock, so their content is
// equal in each run.
const QDateTime now(QDate(2026, 11, 2), QTime(9, 0), QTimeZone::utc());

// Each value follows from the index alone, so two calls with the same count give equal pages, and
// the snapshot and the raw insert start from the same tasks.
SyncPageWire taskPage(int count) {
    SyncPageWire page;
    page.serverTime = now;
    page.tasks.reserve(count);
    for (int i = 0; i < count; ++i) {
        // A new wire for each task: notes or a due date set for one index must not carry over to
        // the next.
        TaskWire wire;
        wire.id = QStringLiteral("task-%1-5f0c2a8e-1d9b-4c53-9a0e").arg(i, 6, 10, QLatin1Char('0'));
        wire.title = QStringLiteral("Call the supplier about order %1").arg(i);
        if (i % 3 == 0)
            wire.notes = QStringLiteral("Ask for the invoice.");
        // The remainder keeps the day within 1 to 28, which is valid in December: i = 30 gives 1 +
        // 2, so 2026-12-03.
        if (i % 5 == 0)
            wire.dueDate = QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        wire.isInToday = i % 7 == 0;
        // Six base 36 digits, padded with zeros, so that text order follows the index: 49999
        // becomes 0|0012kv.
        wire.order = QStringLiteral("0|%1").arg(i, 6, 36, QLatin1Char('0'));
        wire.createdAt = now.addDays(-30);
        wire.updatedAt = now.addDays(-1);
        wire.reminders = std::vector<ReminderWire>{};
        page.tasks.push_back(std::move(wire));
    }
    return page;
}

// Runs every entity table's step inside one write call, even for tables the page has no rows for,
// so their cost is part of the figure. False for full applies the page as a delta, true as a
// snapshot.
void applyAll(AppDatabase& database, const SyncPageWire& page, bool full) {
    database.writer().write([&](Connection& db) {
        for (const EntityTable& table : EntityTable::all())
            table.applyPage(db, page, full, now);
    });
}

void PulledPageOf1000Tasks(benchmark::State& state) {
    // Declared before the database so that it is destroyed after it: the directory has to outlive
    // the open file.
    QTemporaryDir dir;
    auto database = AppDatabase::atPath(dir.filePath(QStringLiteral("workspace.sqlite")), APIEnvironment::qa);
    const SyncPageWire page = taskPage(1000);
    // This untimed pass puts the rows in place. Without it the first timed pass would insert them,
    // while the later ones meet rows that are already there.
    applyAll(*database, page, false);
    for (auto _ : state)
        applyAll(*database, page, false);
}
BENCHMARK(PulledPageOf1000Tasks)->Unit(benchmark::kMillisecond);

// The same page where every task changed on the server since the last pull: each pull flips every title.
void PulledPageOf1000ChangedTasks(benchmark::State& state) {
    QTemporaryDir dir;
    auto database = AppDatabase::atPath(dir.filePath(QStringLiteral("workspace.sqlite")), APIEnvironment::qa);
    const SyncPageWire page = taskPage(1000);
    // The copy differs in its titles only. Ids stay equal, so both pages address the same rows.
    SyncPageWire changed = page;
    for (TaskWire& wire : changed.tasks)
        wire.title = wire.title.value_or(QString()) + QStringLiteral(" (moved)");
    applyAll(*database, page, false);
    bool flip = false;
    for (auto _ : state) {
        // Flipped before use: the file holds the plain page, so the first pass applies the changed
        // one, the second the plain one, and so on. No pass meets the titles it is about to write.
        flip = !flip;
        applyAll(*database, flip ? changed : page, false);
    }
}
BENCHMARK(PulledPageOf1000ChangedTasks)->Unit(benchmark::kMillisecond);

void SnapshotOf50000Tasks(benchmark::State& state) {
    const SyncPageWire page = taskPage(50000);
    for (auto _ : state) {
        // Each pass needs an empty workspace, as a second snapshot into the same file would find
        // its rows already there. Making the file is kept off the clock.
        state.PauseTiming();
        QTemporaryDir dir;
        auto database =
            AppDatabase::atPath(dir.filePath(QStringLiteral("workspace.sqlite")), APIEnvironment::qa);
        state.ResumeTiming();
        applyAll(*database, page, true);
        state.PauseTiming();
        // Released by hand while the clock is stopped. Left to the end of the scope, it would go
        // after ResumeTiming and count as snapshot time.
        database.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(SnapshotOf50000Tasks)->Unit(benchmark::kMillisecond);

// The same rows as the snapshot writes them, inserted with one prepared statement in one transaction.
void RawInsertOf50000Tasks(benchmark::State& state) {
    const SyncPageWire page = taskPage(50000);
    std::vector<RowValues> rows;
    rows.reserve(page.tasks.size());
    // Rows are encoded once, ahead of the loop, so the timed part holds no wire mapping or row
    // coding, just binding and SQLite's own work.
    for (const TaskWire& wire : page.tasks)
        rows.push_back(TableRows::encode(
            Synced<TaskItem>{WireMapping::task(wire, std::nullopt, now), SyncWriter::fromServer(now)}));
    QStringList names;
    QStringList marks;
    // Names and marks come from the first row, and values are later bound by position, so every
    // row has to give the same columns in the same order.
    for (const auto& [name, value] : rows.front().columns()) {
        // Quoted because a column name can be an SQL keyword, as order is.
        names.append(QLatin1Char('"') + name + QLatin1Char('"'));
        marks.append(QStringLiteral("?"));
    }
    const QByteArray insert = QStringLiteral("INSERT INTO \"task\" (%1) VALUES (%2)")
                                  .arg(names.join(u','), marks.join(u','))
                                  .toUtf8();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("workspace.sqlite"));
        // Opened and released at once: this leaves a file with the app's schema, which the insert
        // needs, before the raw connection opens it.
        AppDatabase::atPath(path, APIEnvironment::qa).reset();
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        // Has to come before BEGIN, as SQLite can't switch to WAL inside a transaction.
        sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        // Without an explicit transaction each step would commit by itself, 50,000 times over.
        // IMMEDIATE takes the write lock here instead of at the first insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, insert.constData(), -1, &stmt, nullptr);
        for (const RowValues& row : rows) {
            // SQLite numbers its parameters from 1.
            int index = 1;
            for (const auto& [name, value] : row.columns()) {
                if (const QString* text = value.text()) {
                    const QByteArray utf8 = text->toUtf8();
                    // SQLITE_TRANSIENT makes SQLite copy the bytes, which it needs to do because
                    // utf8 is gone before the statement is stepped.
                    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                } else if (const qint64* integer = value.integer()) {
                    sqlite3_bind_int64(stmt, index, *integer);
                } else if (const double* real = value.real()) {
                    sqlite3_bind_double(stmt, index, *real);
                } else {
                    // Needed because sqlite3_reset keeps the old bindings: task 1 has no notes and
                    // would otherwise be stored with those of task 0.
                    sqlite3_bind_null(stmt, index);
                }
                ++index;
            }
            sqlite3_step(stmt);
            // A stepped statement takes new bindings only after a reset.
            sqlite3_reset(stmt);
        }
        // Comes before the close, as sqlite3_close refuses a connection that still has open
        // statements.
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}
BENCHMARK(RawInsertOf50000Tasks)->Unit(benchmark::kMillisecond);

void AccountStateOf50000LocalTasks(benchmark::State& state) {
    QTemporaryDir dir;
    auto database = AppDatabase::atPath(dir.filePath(QStringLiteral("workspace.sqlite")), APIEnvironment::qa);
    // One policy both sets the failure count below and judges it in the fetch, so the two agree on
    // the limit.
    const SyncPolicy policy;
    database->writer().write([&](Connection& db) {
        for (int i = 0; i < 50000; ++i) {
            TaskItem task;
            task.id = ID<TaskItem>(QStringLiteral("task-%1").arg(i, 6, 10, QLatin1Char('0')));
            task.title = QStringLiteral("Call the supplier about order %1").arg(i);
            task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(i, 6, 36, QLatin1Char('0')));
            task.createdAt = task.updatedAt = now;
            SyncMeta sync = SyncMeta::fresh(now);
            // Hits the indexes 0, 10000, 20000, 30000 and 40000, the five rows the check after the
            // loop expects as flagged. All 50,000 rows keep their fresh sync state and are
            // expected as dirty.
            if (i % 10000 == 0)
                sync.failureCount = policy.maxFailures;
            TableRows::insert(db, Synced<TaskItem>{task, sync});
        }
    });
    // Kept outside the loop so that the last pass's counts can be checked and reported.
    size_t flagged = 0;
    qint64 dirty = 0;
    for (auto _ : state) {
        const AccountState account = AccountState::fetch(*database, policy);
        flagged = account.flagged.size();
        dirty = account.dirtyRowCount;
    }
    // A miscount fails the run: the figure is of a read that finds what is there.
    if (flagged != 5 || dirty != 50000)
        state.SkipWithError("the account state miscounted the workspace's rows");
    state.counters["flagged"] = double(flagged);
    state.counters["dirty"] = double(dirty);
}
BENCHMARK(AccountStateOf50000LocalTasks)->Unit(benchmark::kMillisecond);

} // namespace

// Stands outside the unnamed namespace because it defines the program's main.
BENCHMARK_MAIN();
