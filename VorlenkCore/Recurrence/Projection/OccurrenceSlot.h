#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

#include <optional>
#include <ranges>

namespace vorlenk::MutationWriter {

// The slot an occurrence fills: its occurrenceDate, else the date the rule anchors to. None when that
// day is absent or not a real calendar day.
std::optional<PlainDate> occurrenceSlot(const TaskItem& occurrence, const RecurrenceRule& rule);

// The latest slot the occurrences fill; none when none fills one.
template <std::ranges::input_range Tasks>
std::optional<PlainDate> latestSlot(const Tasks& tasks, const RecurrenceRule& rule) {
    std::optional<PlainDate> latest;
    for (const TaskItem& task : tasks) {
        const std::optional<PlainDate> slot = occurrenceSlot(task, rule);
        if (slot && (!latest || *slot > *latest))
            latest = slot;
    }
    return latest;
}

} // namespace vorlenk::MutationWriter
