#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DayRange.h"
#include "VorlenkCore/Recurrence/Projection/ProjectableSeries.h"
#include "VorlenkCore/Recurrence/Projection/SeriesGhost.h"
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"

#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// The occurrences of schedule-mode series beyond the last written one, for the views that look
// further ahead. Pure and stateless; nothing throws: what cannot be computed is left out. Ghosts show
// after today only, and resume after a series' latest existing occurrence whatever its state.
class RecurrenceProjection {
public:
    // A filter on the probe task of a ghost; an empty one lets every ghost through.
    using Matches = std::function<bool(const TaskItem&)>;

    // The most slots expanded per series in one list pass.
    static constexpr qint64 perSeriesCap = 30;
    // The ghosts of a series strip.
    static constexpr qint64 stripCount = 5;

    // At most one ghost per series: its earliest that passes the filter and shows within the horizon.
    static std::vector<SeriesGhost> upcoming(const std::vector<ProjectableSeries>& series,
                                             const DayDate& today, qint64 horizonYears,
                                             const Matches& matches = {});
    // Every ghost showing inside the range that passes the filter.
    static std::vector<SeriesGhost> forecast(const std::vector<ProjectableSeries>& series,
                                             const DayDate& today, const DayRange& range,
                                             const Matches& matches = {});
    // The next `count` ghosts of one series, in slot order, without window or filter.
    static std::vector<SeriesGhost> strip(const ProjectableSeries& series, const DayDate& today,
                                          qint64 count);
    // The ghost as an open occurrence task of its series, carrying the ghost's id.
    static TaskItem probeTask(const SeriesGhost& ghost);

    // The list projection: per series its ghosts showing from `from` through `through`, at most
    // `perSeriesLimit` accepted per series, in ghost order (show, slot, template id bytes).
    static std::vector<SeriesGhost> ghosts(const std::vector<ProjectableSeries>& series,
                                           const PlainDate& today, const std::optional<PlainDate>& from,
                                           const PlainDate& through,
                                           const std::optional<qint64>& perSeriesLimit,
                                           const Matches& matches = {});
    // One series' ghosts by slot: from the later of `from` and the first day after today it can show
    // on, through `through`, after its latest existing slot, at most `cap`.
    static std::vector<SeriesGhost> seriesGhosts(const ProjectableSeries& series, const PlainDate& today,
                                                 const std::optional<PlainDate>& from,
                                                 const std::optional<PlainDate>& through, qint64 cap);
};

} // namespace vorlenk
