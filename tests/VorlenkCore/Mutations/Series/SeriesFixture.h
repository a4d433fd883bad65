/*
 * Gives each series test its own database file in a temporary directory and a clock that moves
 * only when a test moves it. The static builders make models in memory; nothing is stored until
 * seed saves one together with its sync metadata. The reading helpers then fetch rows back through
 * the same writer connection, so tests compare what was really stored.
 */
#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Mutations/Series/SeriesRows.h"
#include "support/TempDir.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <memory>

namespace vorlenk::test {

// A workspace database file with series rows, a stopped clock at 10:00 in Berlin on Wednesday
// 2025-06-18, and reads of what the series writers left behind.
class SeriesFixture : public ::testing::Test {
protected:
    // A real UUID, because occurrence identifiers are derived from it; an id such as "plants"
    // cannot name occurrences.
    static constexpr const char* templateId = "6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b";
    // Has to stay the same day as the clock's start in the constructor below.
    static constexpr DayDate today{2025, 6, 18};

    // 08:00 UTC is 10:00 in Berlin, which is two hours ahead in June.
    SeriesFixture()
        : database(AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::dev)),
          clock(std::make_shared<ManualClock>(QDateTime(QDate(2025, 6, 18), QTime(8, 0), QTimeZone::utc()))) {
    }

    QDateTime now() const { return clock->now(); }
    Calendar calendar() const { return Calendar::gregorian(clock->timeZone()); }

    // Long before the clock's time, so a timestamp that a write moved to now() can be told from
    // one it left alone.
    static QDateTime earlier() { return QDateTime(QDate(2024, 1, 1), QTime(9, 0), QTimeZone::utc()); }

    // Leaves the date anchor at its default and the written-through day, end, count and stop
    // unset; tests set those on the result.
    static RecurrenceRule rule(const char* rrule, DayDate dtstart,
                               RecurrenceRule::RepeatMode mode = RecurrenceRule::RepeatMode::schedule) {
        RecurrenceRule result;
        result.repeatMode = mode;
        result.rruleString = QString::fromUtf8(rrule);
        result.dtstart = dtstart;
        return result;
    }

    // Without a rank the task has no order at all, which is different from being first or last.
    static TaskItem task(const char* id, const char* rank = nullptr) {
        TaskItem item;
        item.id = ID<TaskItem>(id);
        item.title = QStringLiteral("Task %1").arg(QString::fromUtf8(id));
        item.order = rank ? LexoRank::fromRaw(QString::fromUtf8(rank)) : std::nullopt;
        item.createdAt = earlier();
        item.updatedAt = earlier();
        return item;
    }

    // Ranks the template at "0|i"; tests choose the ranks of neighbours around that value.
    static TaskItem seriesTemplate(const RecurrenceRule& recurrence, const char* id = templateId) {
        TaskItem item = task(id, "0|i");
        item.title = QStringLiteral("Water the plants");
        item.isTemplate = true;
        item.rare.set(&TaskRareFields::recurrence, recurrence);
        return item;
    }

    // Runs the body on the writer connection and passes its result through unchanged, so reads use
    // it as well.
    template <class F> decltype(auto) write(F&& body) {
        return database->writer().write(std::forward<F>(body));
    }

    void seed(const TaskItem& model, SyncState state = SyncState::synced) {
        SyncMeta meta = SyncMeta::fresh(earlier());
        meta.syncState = state;
        // A row in the created state has never reached the server and so has no last sync time.
        // Tombstones do get one.
        if (state != SyncState::created)
            meta.lastSyncedAt = earlier();
        write([&](Connection& db) { TaskWriter::save(db, Synced<TaskItem>{model, meta}); });
    }

    // Also returns trashed rows and tombstones, and is empty only when no row has the id.
    std::optional<Synced<TaskItem>> stored(const ID<TaskItem>& id) {
        return write([&](Connection& db) { return TaskQueries::fetchSynced(db, id); });
    }

    // The template's occurrence rows by slot.
    std::vector<Synced<TaskItem>> occurrences(const ID<TaskItem>& id = templateId) {
        auto rows = write([&](Connection& db) { return MutationWriter::occurrenceRows(id, db); });
        // The days are optionals, so a row without a slot day sorts before the dated ones.
        std::ranges::sort(rows, [](const auto& a, const auto& b) {
            return a.model.rare->occurrenceDate < b.model.rare->occurrenceDate;
        });
        return rows;
    }

    // Adds no ordering, so callers sort by rank before they compare positions.
    std::vector<TaskItem> children(const ID<TaskItem>& parentId) {
        return write([&](Connection& db) {
            return TaskQueries::fetchModels(
                db, TaskQueries::visibleRequest().filter(QStringLiteral(R"("parentId" = ?)"),
                                                         {parentId.rawValue}));
        });
    }

    // Declared before the database because members are built in this order and the database path
    // comes from the directory. On the way out the database handle is released first.
    test::TempDir dir;
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<ManualClock> clock;
};

} // namespace vorlenk::test
