/*
 * Runs the materialising of repeating tasks inside a database write and reports how many rows it
 * added; a separate read finds the latest slot a series has reached. The counting relies on the
 * change set returned by MutationWriter.
 */
#include "VorlenkCore/Recurrence/SeriesMaterialisation.h"

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Database/TaskQueries.h"
#include "VorlenkCore/Recurrence/SeriesMaterialiser.h"
#include "VorlenkCore/Recurrence/SeriesRows.h"

#include <algorithm>

namespace vorlenk::SeriesMaterialisation {

qint64 materialiseSeries(AppDatabase& database, const DayDate& today, const QDateTime& now) {
    return database.writer().write(
        [&](Connection& db) { return insertedRows(MutationWriter::materialiseAllSeries(today, now, db)); });
}

// Derives today from the instant and the calendar, then calls the overload above. Failures are
// logged instead of passed on, so 0 can mean either nothing inserted or an error; callers needing
// the difference use the other overload, which lets exceptions through.
qint64 materialiseSeries(AppDatabase& database, const QDateTime& now, const Calendar& calendar) {
    try {
        return materialiseSeries(database, DayDate::fromInstant(now, calendar), now);
    } catch (const std::exception& error) {
        qCCritical(lcSeries).noquote() << "Materialising failed:" << error.what();
        return 0;
    }
}

// Gives no value when the template is gone, no longer repeats, or has no row with a slot. Rows
// without a slot are skipped.
std::optional<DayDate> latestRealSlot(AppDatabase& database, const ID<TaskItem>& templateId) {
    return database.reader().read([&](Connection& db) -> std::optional<DayDate> {
        const std::optional<TaskItem> templateTask = TaskQueries::fetchOne(db, templateId);
        if (!templateTask || !templateTask->recurrence)
            return std::nullopt;
        std::optional<PlainDate> latest;
        for (const Synced<TaskItem>& row : MutationWriter::occurrenceRows(templateId, db)) {
            const std::optional<PlainDate> slot =
                MutationWriter::occurrenceSlot(row.model, *templateTask->recurrence);
            if (slot && (!latest || *slot > *latest))
                latest = slot;
        }
        return latest ? std::optional(latest->dayDate()) : std::nullopt;
    });
}

// A snapshot without a row in the before list stands for a task that did not exist until the
// change, hence an insertion.
qint64 insertedRows(const ChangeSet& changes) {
    return std::ranges::count_if(changes.before, [](const TaskSnapshot& snapshot) { return !snapshot.row; });
}

} // namespace vorlenk::SeriesMaterialisation
