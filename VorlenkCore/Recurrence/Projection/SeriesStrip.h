#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Projection/ProjectableSeries.h"
#include "VorlenkCore/Recurrence/Projection/SeriesStripEntry.h"
#include "VorlenkCore/Recurrence/Projection/SeriesStripKind.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

#include <optional>
#include <vector>

namespace vorlenk {

// The neighbours of the occurrence on display in its series, left to right: the last few completed
// occurrences, the occurrence itself, then the open ones after it topped up with projected
// occurrences and interleaved with the exception days the series skips. Computed on demand from
// values, never stored; nothing here throws.
struct SeriesStrip {
    using Kind = SeriesStripKind;
    using Entry = SeriesStripEntry;

    // The most done entries.
    static constexpr qint64 doneCount = 3;
    // The number of open plus projected entries the strip aims for.
    static constexpr qint64 upcomingCount = 5;

    ID<TaskItem> templateId{};
    std::vector<Entry> entries{};

    // None unless the series is a live, running schedule-mode series and `current` is one of its
    // live occurrences.
    static std::optional<SeriesStrip> make(const ProjectableSeries& series, const TaskItem& current,
                                           const DayDate& today);

    // The slot an occurrence fills under the rule; none when it has no real calendar day.
    static std::optional<DayDate> slot(const TaskItem& occurrence, const RecurrenceRule& rule);
    // The slot, else the due date, else the start date as stored, else 9999-12-31.
    static DayDate date(const TaskItem& occurrence, const RecurrenceRule& rule);
    // The exception days from today up to `before` (exclusive), past the latest existing occurrence,
    // that fall on a slot of the rule.
    static std::vector<Entry> skippedEntries(const RecurrenceRule& rule, const ProjectableSeries& series,
                                             const DayDate& today, const std::optional<DayDate>& before);

    bool operator==(const SeriesStrip&) const = default;
};

size_t qHash(const SeriesStrip& strip, size_t seed = 0);

} // namespace vorlenk
