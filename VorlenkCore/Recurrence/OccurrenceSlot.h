#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/PlainDate.h"
#include "VorlenkCore/Recurrence/RecurrenceRule.h"

#include <optional>

namespace vorlenk::MutationWriter {

// The slot an occurrence fills: its occurrenceDate, else the date the rule anchors to. None when that
// day is absent or not a real calendar day.
std::optional<PlainDate> occurrenceSlot(const TaskItem& occurrence, const RecurrenceRule& rule);

} // namespace vorlenk::MutationWriter
