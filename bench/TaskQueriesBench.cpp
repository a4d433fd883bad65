// Writing 50,000 tasks with tags through the task writer in one write, then reading every active task
// through the task queries, beside the same read done with raw sqlite3 calls into the same task
// structs, so the overhead of the row coding shows as a ratio within one run.
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace {

using namespace vorlenk;

// 50,000 unless VORLENK_BENCH_TASKS names another count (smaller ones for profiling runs).
const int taskCount = [] {
    // Stays false when the variable is unset or not a whole number. Zero and negative counts fall
    // back to 50,000 as well.
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("VORLENK_BENCH_TASKS", &ok);
    return ok && count > 0 ? count : 50000;
}();

const QDateTime created(QDate(2026, 11, 1), QTime(10, 0), QTimeZone::utc());

// Builds the sample from the index alone. The remainders spread the optional fields over the rows,
// so both reads meet filled and NULL columns in the same mix.
std::vector<Synced<TaskItem>> makeTasks() {
    std::vector<Synced<TaskItem>> rows;
    rows.reserve(taskCount);
    for (int i = 0; i < taskCount; ++i) {
        TaskItem task;
        task.id =
            ID<TaskItem>(QStringLiteral("task-%1-5f0c2a8e-1d9b-4c53-9a0e").arg(i, 6, 10, QLatin1Char('0')));
        task.title = QStringLiteral("Call the supplier about order %1").arg(i);
        if (i % 3 == 0)
            task.notes = QStringLiteral("Ask for the invoice.");
        // Only even indexes get here, so i % 40 names twenty projects: project-0, project-2 and on
        // to project-38.
        if (i % 2 == 0)
            task.projectId = ID<Project>(QStringLiteral("project-%1").arg(i % 40));
        if (i % 5 == 0)
            task.dueDate = DayDate{2026, 12, 1 + i % 28};
        if (i % 11 == 0)
            task.startDate = DayDate{2026, 11, 1 + i % 28};
        task.isInToday = i % 7 == 0;
        // The complement of the project rule: a task has either a project or a place in the Inbox.
        task.isInInbox = i % 2 == 1;
        task.isLogged = i % 10 == 0;
        task.isCompleted = task.isLogged;
        if (task.isCompleted)
            task.completedAt = created.addDays(1);
        // Never falls on a logged task: logged indexes end in 0, these in 1. The two groups can
        // therefore be subtracted separately from the total.
        task.isTrashed = i % 50 == 1;
        // Gives zero to three tags, distinct within a task because their numbers are consecutive
        // modulo 30: i = 59 gets tag-29, tag-0 and tag-1.
        for (int t = 0; t < i % 4; ++t)
            task.tagIds.push_back(ID<Tag>(QStringLiteral("tag-%1").arg((i + t) % 30)));
        // Zero padding keeps the text order equal to the index order; i = 0 gives 0|0000rs, which
        // is 1000 in base 36.
        task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(i + 1000, 6, 36, QLatin1Char('0')));
        task.createdAt = created.addSecs(i);
        task.updatedAt = task.createdAt;
        rows.push_back({task, SyncMeta::fresh(task.createdAt)});
    }
    return rows;
}

// Built on the first call and shared from then on, so the writes and the expected count rest on
// the same rows.
const std::vector<Synced<TaskItem>>& sampleTasks() {
    static const std::vector<Synced<TaskItem>> rows = makeTasks();
    return rows;
}

// The file lies in the caller's directory, so the caller has to keep dir alive longer than the
// returned database. Both callers do so by declaring dir first.
std::shared_ptr<AppDatabase> filledDatabase(const QTemporaryDir& dir) {
    auto database = AppDatabase::atPath(dir.filePath(QStringLiteral("bench.sqlite")), APIEnvironment::dev);
    database->writer().write([](Connection& db) {
        for (const auto& row : sampleTasks())
            TaskWriter::save(db, row);
    });
    return database;
}

// Works out the answer from the sample instead of the database, as an independent check on both
// reads. With 50,000 tasks, 5,000 are logged and 1,000 trashed, which leaves 44,000.
size_t expectedActive() {
    size_t count = 0;
    for (const auto& row : sampleTasks())
        count += !row.model.isLogged && !row.model.isTrashed;
    return count;
}

void TaskWriterSave(benchmark::State& state) {
    for (auto _ : state) {
        // A new file for each pass, so that every save meets an empty task table and not the rows
        // of the pass before.
        state.PauseTiming();
        QTemporaryDir dir;
        auto database =
            AppDatabase::atPath(dir.filePath(QStringLiteral("bench.sqlite")), APIEnvironment::dev);
        state.ResumeTiming();
        database->writer().write([](Connection& db) {
            for (const auto& row : sampleTasks())
                TaskWriter::save(db, row);
        });
    }
    // Lets the library report tasks per second next to the time per pass.
    state.SetItemsProcessed(state.iterations() * taskCount);
}
// Fixes the number of passes at three, where the library would otherwise choose it by running
// time.
BENCHMARK(TaskWriterSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void TaskQueriesFetchActive(benchmark::State& state) {
    QTemporaryDir dir;
    auto database = filledDatabase(dir);
    const size_t expected = expectedActive();
    for (auto _ : state) {
        auto tasks = database->reader().read([](Connection& db) { return TaskQueries::fetchActive(db); });
        // A read that drops or adds rows fails the run, so its time can't pass for a valid figure.
        if (tasks.size() != expected)
            state.SkipWithError("wrong task count");
        benchmark::DoNotOptimize(tasks);
    }
    state.SetItemsProcessed(state.iterations() * expected);
}
BENCHMARK(TaskQueriesFetchActive)->Unit(benchmark::kMillisecond);

// The raw read: the same statement, columns looked up once by name, values converted by the same
// domain parsers the row coding uses.
class RawTaskReader {
public:
    // The statement must be prepared already, as its column names are read here. They are matched
    // in lower case on both sides. Each field needs a column in the result: a name that isn't
    // found gives 0, the index of the first column.
    explicit RawTaskReader(sqlite3_stmt* stmt) : stmt_(stmt) {
        QHash<QString, int> byName;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            byName.insert(QString::fromUtf8(sqlite3_column_name(stmt, i)).toLower(), i);
        for (const QLatin1String field : TaskItem::fields)
            columns_.insert(field.data(), byName.value(QString(field).toLower()));
    }

    // Reads the row the statement stands on, so it may be called only after a step that returned
    // SQLITE_ROW. The text is copied into the task, which stays valid after the next step.
    TaskItem read() const {
        using F = TaskItem::Field;
        TaskItem task;
        task.id = ID<TaskItem>(text(F::id));
        task.title = text(F::title);
        task.notes = optionalText(F::notes);
        task.isCompleted = boolean(F::isCompleted);
        task.completion = sqlite3_column_double(stmt_, at(F::completion));
        task.completedAt = instant(F::completedAt);
        task.startDate = day(F::startDate);
        task.dueDate = day(F::dueDate);
        task.isFlagged = boolean(F::isFlagged);
        task.isInInbox = boolean(F::isInInbox);
        task.isInToday = boolean(F::isInToday);
        task.isAnytime = boolean(F::isAnytime);
        task.isInSomedayMaybe = boolean(F::isInSomedayMaybe);
        task.isWaitingFor = boolean(F::isWaitingFor);
        task.isDelegated = boolean(F::isDelegated);
        task.isLogged = boolean(F::isLogged);
        task.isTrashed = boolean(F::isTrashed);
        task.rare.set(&TaskRareFields::trashedAt, instant(F::trashedAt));
        task.rare.set(&TaskRareFields::trashedBatchId, optionalText(F::trashedBatchId));
        task.isTemplate = boolean(F::isTemplate);
        if (auto value = optionalText(F::templateId))
            task.rare.set(&TaskRareFields::templateId, ID<TaskItem>(*value));
        // SQLite returns 0 for a NULL integer, so the type is checked first to keep an absent
        // number apart from a stored 0.
        if (sqlite3_column_type(stmt_, at(F::instanceNumber)) != SQLITE_NULL)
            task.rare.set(&TaskRareFields::instanceNumber,
                          sqlite3_column_int64(stmt_, at(F::instanceNumber)));
        // The rule is stored as JSON text and is parsed only when the column isn't NULL.
        if (auto json = optionalText(F::recurrence))
            task.rare.set(&TaskRareFields::recurrence,
                          JsonCodec<RecurrenceRule>::decode(CanonicalJson::parse(*json), QString()));
        task.rare.set(&TaskRareFields::occurrenceDate, day(F::occurrenceDate));
        if (auto value = optionalText(F::areaId))
            task.areaId = ID<Area>(*value);
        if (auto value = optionalText(F::projectId))
            task.projectId = ID<Project>(*value);
        if (auto value = optionalText(F::parentId))
            task.parentId = ID<TaskItem>(*value);
        task.tagIds =
            JsonCodec<std::vector<ID<Tag>>>::decode(CanonicalJson::parse(text(F::tagIds)), QString());
        task.order = LexoRank::fromRaw(optionalText(F::order));
        // A type text the parser doesn't know reads as a plain task and doesn't stop the read.
        task.type = taskTypeFromRaw(text(F::type)).value_or(TaskType::task);
        task.rare.set(&TaskRareFields::loggedAreaName, optionalText(F::loggedAreaName));
        task.rare.set(&TaskRareFields::loggedProjectName, optionalText(F::loggedProjectName));
        task.rare.set(&TaskRareFields::loggedParentTitle, optionalText(F::loggedParentTitle));
        if (auto value = optionalText(F::copyAttachmentsFrom))
            task.rare.set(&TaskRareFields::copyAttachmentsFrom, AttachmentCopySource::fromRaw(*value));
        task.rare.set(&TaskRareFields::optionsJSON, optionalText(F::optionsJSON));
        // Read without a NULL check, unlike instanceNumber: here NULL and 0 both come out as 0.
        task.rare.set(&TaskRareFields::ruleRev, sqlite3_column_int64(stmt_, at(F::ruleRev)));
        task.rare.set(&TaskRareFields::ruleAckedRev, sqlite3_column_int64(stmt_, at(F::ruleAckedRev)));
        task.ruleCreatePending = boolean(F::ruleCreatePending);
        // Both columns have to hold a readable instant, as the optional is dereferenced directly.
        // makeTasks sets the two for each row.
        task.createdAt = *instant(F::createdAt);
        task.updatedAt = *instant(F::updatedAt);
        return task;
    }

private:
    // Field names are unique constants, so their text pointers key the index table.
    int at(QLatin1String name) const { return columns_.value(name.data()); }
    // The length comes from SQLite, not from a terminator. For NULL the pointer is null and the
    // length 0, which gives an empty string; callers that must tell the two apart use
    // optionalText.
    QString text(QLatin1String name) const {
        const int i = at(name);
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                 sqlite3_column_bytes(stmt_, i));
    }
    std::optional<QString> optionalText(QLatin1String name) const {
        if (sqlite3_column_type(stmt_, at(name)) == SQLITE_NULL)
            return std::nullopt;
        return text(name);
    }
    // Only a stored 1 is true; 0, NULL and other numbers read as false.
    bool boolean(QLatin1String name) const { return sqlite3_column_int64(stmt_, at(name)) == 1; }
    std::optional<QDateTime> instant(QLatin1String name) const {
        const auto value = optionalText(name);
        return value ? InstantText::fromRowText(*value) : std::nullopt;
    }
    std::optional<DayDate> day(QLatin1String name) const {
        const auto value = optionalText(name);
        return value ? DayDate::fromText(*value) : std::nullopt;
    }

    // Borrowed: RawFetchActive prepares and finalizes it, and the reader must not be used after
    // that.
    sqlite3_stmt* stmt_;
    // Keys compare by address, not by text. An equal name stored elsewhere would miss and give
    // column 0, so lookups have to use the TaskItem::Field constants.
    QHash<const char*, int> columns_;
};

void RawFetchActive(benchmark::State& state) {
    QTemporaryDir dir;
    auto database = filledDatabase(dir);
    const size_t expected = expectedActive();
    sqlite3* db = nullptr;
    // A second, read-only connection to the file that the app's database wrote and still holds
    // open.
    sqlite3_open_v2(dir.filePath(QStringLiteral("bench.sqlite")).toUtf8().constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    // Taking the condition from the app's own request keeps both reads on the same rows, so their
    // times can be compared.
    const TaskRequest request = TaskQueries::activeRequest(false);
    const QByteArray sql =
        (QStringLiteral(R"(SELECT * FROM "task" WHERE )") + request.sqlCondition()).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    for (auto _ : state) {
        std::vector<TaskItem> tasks;
        sqlite3_exec(db, "BEGIN DEFERRED", nullptr, nullptr, nullptr);
        // The four values follow the order of the placeholders in sqlCondition(). If that
        // condition changes, these binds have to change with it. SQLITE_STATIC fits here because a
        // string literal outlives the statement.
        sqlite3_bind_text(stmt, 1, "deleted", -1, SQLITE_STATIC);
        sqlite3_bind_int64(stmt, 2, 0);
        sqlite3_bind_int64(stmt, 3, 0);
        sqlite3_bind_int64(stmt, 4, 0);
        // Made once per pass, so the name lookup is timed but its cost is spread over all rows.
        const RawTaskReader reader(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            tasks.push_back(reader.read());
        // Ends the read before the COMMIT and makes the statement ready for the next pass's binds.
        sqlite3_reset(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (tasks.size() != expected)
            state.SkipWithError("wrong task count");
        benchmark::DoNotOptimize(tasks);
    }
    // The statement goes first, since sqlite3_close fails while one is still open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * expected);
}
BENCHMARK(RawFetchActive)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, so it has to stay at global scope.
BENCHMARK_MAIN();
