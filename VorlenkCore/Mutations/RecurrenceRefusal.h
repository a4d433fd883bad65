#pragma once

#include <QString>

namespace vorlenk {

// Why a repeat request breaks a series rule.
enum class RecurrenceRefusal {
    isSubtask,
    hasSubtasks,
    isHeader,
    isCompleted,
    isTrashed,
    slotHasRow,
    notAFixedSeries,
    notASlot,
    seriesPending,
    noAnchorDate,
};

// The case name as declared, e.g. "notASlot".
QString caseName(RecurrenceRefusal refusal);

} // namespace vorlenk
