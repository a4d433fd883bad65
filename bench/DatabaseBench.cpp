// Inserting and reading 50,000 task-like rows through the database layer, beside the same work done with
// raw sqlite3 calls, so the layer's overhead shows as a ratio within one run.
#include "Platform/Database/DatabasePool.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace {

using namespace vorlenk;

// The inserts, the row-count checks and the items-processed figures share this count, so the rates
// of the benchmarks can be set side by side.
constexpr int rowCount = 50000;

// The NOT NULL columns pair with the plain fields of TaskRow and the nullable ones with its
// optional fields. The name "order" is quoted because ORDER is an SQL keyword.
const char* const schema =
    "CREATE TABLE task (id TEXT PRIMARY KEY NOT NULL, title TEXT NOT NULL, notes TEXT, "
    "projectId TEXT, dueDate TEXT, isInToday INTEGER NOT NULL, \"order\" TEXT, "
    "createdAt TEXT NOT NULL, failureCount INTEGER NOT NULL)";
// The nine placeholders are filled by position, so this column order must agree with arguments()
// and with the bind numbers 1 to 9 in RawInsert.
const char* const insertSql = "INSERT INTO task (id, title, notes, projectId, dueDate, isInToday, \"order\", "
                              "createdAt, failureCount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
// This column order fixes the indexes 0 to 8 that decode() and RawRead use. Moving a column here
// means changing both.
const char* const selectSql =
    "SELECT id, title, notes, projectId, dueDate, isInToday, \"order\", createdAt, failureCount FROM task";

// Rows are built by position in makeRows, decode and the read benchmarks, so reordering the fields
// would put values in the wrong place, silently where the types agree.
struct TaskRow {
    QString id;
    QString title;
    std::optional<QString> notes;
    std::optional<QString> projectId;
    std::optional<QString> dueDate;
    bool isInToday = false;
    std::optional<QString> order;
    QString createdAt;
    qint64 failureCount = 0;
};

// Each value follows from the row number alone, so every run works on the same data. Row 42 has
// notes (42 % 3 is 0), "project-2" (42 % 40), no due date (42 % 5 is 2), is in Today (42 % 7 is 0)
// and has order "0|000016", which is 42 in base 36. Due days stay within 01 to 28.
std::vector<TaskRow> makeRows() {
    std::vector<TaskRow> rows;
    rows.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i)
        rows.push_back(
            {QStringLiteral("task-%1-5f0c2a8e-1d9b-4c53-9a0e").arg(i, 6, 10, QLatin1Char('0')),
             QStringLiteral("Call the supplier about order %1").arg(i),
             i % 3 == 0 ? std::optional<QString>(QStringLiteral("Ask for the invoice.")) : std::nullopt,
             i % 2 == 0 ? std::optional<QString>(QStringLiteral("project-%1").arg(i % 40)) : std::nullopt,
             i % 5 == 0 ? std::optional<QString>(
                              QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')))
                        : std::nullopt,
             i % 7 == 0, QStringLiteral("0|%1").arg(i, 6, 36, QLatin1Char('0')),
             QStringLiteral("2026-11-01 10:00:00.000"), 0});
    return rows;
}

// Built on the first call and kept until the process ends, so the benchmarks share one set of rows
// by reference.
const std::vector<TaskRow>& sampleRows() {
    static const std::vector<TaskRow> rows = makeRows();
    return rows;
}

// Keeps NULL apart from empty text: NULL gives nullopt, while a zero-length text gives an optional
// holding an empty string.
std::optional<QString> optionalText(sqlite3_stmt* stmt, int i) {
    if (sqlite3_column_type(stmt, i) == SQLITE_NULL)
        return std::nullopt;
    // SQLite owns this buffer and may reuse it at the next step or reset, so the text is converted
    // into a QString at once. Passing the byte count spares a search for the terminator.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                             sqlite3_column_bytes(stmt, i));
}

// For the NOT NULL columns, which need no type check first.
QString text(sqlite3_stmt* stmt, int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                             sqlite3_column_bytes(stmt, i));
}

// Parameter numbers start at 1, unlike the column indexes of the read helpers, which start at 0. A
// plain QString converts to a filled optional, so it is bound as text.
void bindOptional(sqlite3_stmt* stmt, int i, const std::optional<QString>& value) {
    if (!value) {
        // Bindings survive sqlite3_reset, so without this an absent value would be written as the
        // previous row's value.
        sqlite3_bind_null(stmt, i);
        return;
    }
    const QByteArray utf8 = value->toUtf8();
    // The byte array dies when this function returns, so SQLITE_TRANSIENT has SQLite take its own
    // copy.
    sqlite3_bind_text(stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Lists the values in the column order of insertSql.
StatementArguments arguments(const TaskRow& row) {
    return {row.id,        row.title, row.notes,     row.projectId,   row.dueDate,
            row.isInToday, row.order, row.createdAt, row.failureCount};
}

// The layer, reading columns by index as record decoders do once they have looked the names up.
TaskRow decode(const Row& row) {
    return {row.get<QString>(0),         row.get<QString>(1),         row.getOptional<QString>(2),
            row.getOptional<QString>(3), row.getOptional<QString>(4), row.get<bool>(5),
            row.getOptional<QString>(6), row.get<QString>(7),         row.get<qint64>(8)};
}

// The database file lies inside the caller's directory, so that directory has to outlive the
// returned pool. Callers declare it first, which destroys it last.
std::shared_ptr<DatabasePool> filledPool(const QTemporaryDir& dir) {
    auto pool = DatabasePool::open(dir.filePath("bench.sqlite"));
    pool->write([](Connection& db) {
        db.execute(schema);
        for (const auto& row : sampleRows())
            db.execute(insertSql, arguments(row));
    });
    return pool;
}

// Each iteration needs a new database, because the ids are primary keys and a second insert of the
// same rows into one table would fail. Creating the file and its table is left out of the time.
void LayerInsert(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto pool = DatabasePool::open(dir.filePath("bench.sqlite"));
        pool->write([](Connection& db) { db.execute(schema); });
        state.ResumeTiming();
        pool->write([](Connection& db) {
            for (const auto& row : sampleRows())
                db.execute(insertSql, arguments(row));
        });
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(LayerInsert)->Unit(benchmark::kMillisecond);

void RawInsert(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        sqlite3* db = nullptr;
        sqlite3_open(dir.filePath("bench.sqlite").toUtf8().constData(), &db);
        // Set before BEGIN, since SQLite cannot switch into WAL mode inside a transaction.
        sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
        state.ResumeTiming();
        // One transaction spans all the rows; without it SQLite would commit after each insert.
        // IMMEDIATE takes the write lock here rather than at the first insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, insertSql, -1, &stmt, nullptr);
        for (const auto& row : sampleRows()) {
            bindOptional(stmt, 1, row.id);
            bindOptional(stmt, 2, row.title);
            bindOptional(stmt, 3, row.notes);
            bindOptional(stmt, 4, row.projectId);
            bindOptional(stmt, 5, row.dueDate);
            sqlite3_bind_int64(stmt, 6, row.isInToday);
            bindOptional(stmt, 7, row.order);
            bindOptional(stmt, 8, row.createdAt);
            sqlite3_bind_int64(stmt, 9, row.failureCount);
            if (sqlite3_step(stmt) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            // A stepped statement must be reset before new values can be bound, so this has to
            // come before the next row.
            sqlite3_reset(stmt);
        }
        // sqlite3_close refuses to close a connection that still has unfinalized statements.
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(RawInsert)->Unit(benchmark::kMillisecond);

// Reading leaves the table unchanged, so it is filled once, before the timed loop.
void LayerRead(benchmark::State& state) {
    QTemporaryDir dir;
    auto pool = filledPool(dir);
    for (auto _ : state) {
        auto rows = pool->read([](Connection& db) { return db.fetchAll<TaskRow>(selectSql, {}, decode); });
        // A read that returned too few rows would otherwise pass for a fast one.
        if (rows.size() != rowCount)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(LayerRead)->Unit(benchmark::kMillisecond);

// Runs the same query as LayerRead but asks for columns by name on every row, so the gap between
// the two shows what the name lookups cost.
void LayerReadByName(benchmark::State& state) {
    QTemporaryDir dir;
    auto pool = filledPool(dir);
    for (auto _ : state) {
        auto rows = pool->read([](Connection& db) {
            return db.fetchAll<TaskRow>(selectSql, {}, [](const Row& row) {
                return TaskRow{row.get<QString>("id"),
                               row.get<QString>("title"),
                               row.getOptional<QString>("notes"),
                               row.getOptional<QString>("projectID"),
                               row.getOptional<QString>("dueDate"),
                               row.get<bool>("isInToday"),
                               row.getOptional<QString>("order"),
                               row.get<QString>("createdAt"),
                               row.get<qint64>("failureCount")};
            });
        });
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(LayerReadByName)->Unit(benchmark::kMillisecond);

// The file is filled through the layer and then read over a separate read-only connection, with
// the statement prepared once for all iterations.
void RawRead(benchmark::State& state) {
    QTemporaryDir dir;
    auto pool = filledPool(dir);
    sqlite3* db = nullptr;
    sqlite3_open_v2(dir.filePath("bench.sqlite").toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, selectSql, -1, &stmt, nullptr);
    for (auto _ : state) {
        std::vector<TaskRow> rows;
        // Gives each pass its own read transaction; DEFERRED takes no lock until the first step
        // reads.
        sqlite3_exec(db, "BEGIN DEFERRED", nullptr, nullptr, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows.push_back({text(stmt, 0), text(stmt, 1), optionalText(stmt, 2), optionalText(stmt, 3),
                            optionalText(stmt, 4), sqlite3_column_int64(stmt, 5) == 1, optionalText(stmt, 6),
                            text(stmt, 7), sqlite3_column_int64(stmt, 8)});
        // Rewinds the statement, so the next iteration starts again at the first row.
        sqlite3_reset(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rows.size() != rowCount)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
