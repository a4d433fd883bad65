/*
 * Runs the pass over the scheduled series as one database write and reports how many rows it
 * added. The calendar overload works out today and delegates to the throwing one, turning a
 * failure into a log entry. Looking up the latest slot is separate and goes through the reader.
 */
#include "VorlenkCore/Mutations/Series/SeriesMaterialisation.h"

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialiser.h"
#include "VorlenkCore/Mutations/Series/SeriesRows.h"
#include "VorlenkCore/Recurrence/Projection/OccurrenceSlot.h"

#include <algorithm>

namespace vorlenk::SeriesMaterialisation {

qint64 materialiseSeries(AppDatabase& database, const DayDate& today, const QDateTime& now) {
    return database.writer().write(
        [&](Connection& db) { return insertedRows(MutationWriter::materialiseAllSeries(today, now, db)); });
}

// Database errors end here too, so a result of 0 can mean either nothing to insert or a failed
// pass.
qint64 materialiseSeries(AppDatabase& database, const QDateTime& now, const Calendar& calendar) {
    try {
        return materialiseSeries(database, DayDate::fromInstant(now, calendar), now);
    } catch (const std::exception& error) {
        qCCritical(lcSeries).noquote() << "Materialising failed:" << error.what();
        return 0;
    }
}

std::optional<DayDate> latestRealSlot(AppDatabase& database, const ID<TaskItem>& templateId) {
    return database.reader().read([&](Connection& db) -> std::optional<DayDate> {
        const std::optional<TaskItem> templateTask = TaskQueries::fetchOne(db, templateId);
        if (!templateTask || !templateTask->rare->recurrence)
            return std::nullopt;
        // Deleted occurrences are included, so a slot whose row is now a tombstone can still be
        // the latest.
        const std::vector<TaskItem> occurrences =
            SyncedTable::models(MutationWriter::occurrenceRows(templateId, db));
        return dayDate(MutationWriter::latestSlot(occurrences, *templateTask->rare->recurrence));
    });
}

// Updated rows have a before row and are not counted: one new occurrence with two subtasks plus
// the updated template makes four entries and a result of 3.
qint64 insertedRows(const ChangeSet& changes) {
    return std::count_if(changes.before.begin(), changes.before.end(),
                         [](const TaskSnapshot& snapshot) { return !snapshot.row; });
}

} // namespace vorlenk::SeriesMaterialisation
