#pragma once

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QDateTime>
#include <optional>

// The pass over every schedule-mode series as its own database write: at the store's start, on each
// day change and once per sync cycle.
namespace vorlenk::SeriesMaterialisation {

// Runs the pass in one write; returns the rows inserted (occurrences and subtask copies). Throws what
// the write throws.
qint64 materialiseSeries(AppDatabase& database, const DayDate& today, const QDateTime& now);
// The same for today in the calendar; a failure is logged ("Materialising failed: …") and gives 0.
qint64 materialiseSeries(AppDatabase& database, const QDateTime& now, const Calendar& calendar);

// The latest slot among the template's occurrence rows in any sync state; none when the template is
// missing, has no rule, or no occurrence has a slot. Throws database errors.
std::optional<DayDate> latestRealSlot(AppDatabase& database, const ID<TaskItem>& templateId);

// The rows a change set inserted: its before snapshots without a row.
qint64 insertedRows(const ChangeSet& changes);

} // namespace vorlenk::SeriesMaterialisation
