// Projected occurrences of repeating series ("ghosts") for the forecast and Upcoming.
#include "VorlenkCore/Lists/Forecast/ForecastModel.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Recurrence/Projection/RecurrenceProjection.h"

#include <algorithm>

namespace vorlenk {

namespace {

// How far the future section of the forecast looks ahead at most.
constexpr qint64 futureHorizonDays = 3650;
// How far Upcoming looks for the next occurrence of each series.
constexpr qint64 upcomingHorizonYears = 2;

} // namespace

std::vector<SeriesGhost> WorkspaceStore::forecastGhosts(ForecastPlacement placement, const DayRange& range,
                                                        const GhostMatches& matches) const {
    // Nothing is projected for today or the past.
    if (range.upper <= today_)
        return {};
    // Projected from today, so a ghost shown before the range but placed inside it (by its due day) is found.
    std::vector<SeriesGhost> ghosts = RecurrenceProjection::forecast(indexes_->projectableSeries, today_,
                                                                     DayRange{today_, range.upper}, matches);
    std::erase_if(ghosts, [&](const SeriesGhost& ghost) {
        const std::optional<DayDate> day = placementDate(placement, ghost);
        return !day || !range.contains(*day);
    });
    return ghosts;
}

std::vector<SeriesGhost> WorkspaceStore::forecastSectionGhosts(ForecastMode mode,
                                                               const ForecastWindow& window,
                                                               ForecastPlacement placement,
                                                               const ListFilters& filters) const {
    switch (mode) {
    case ForecastMode::past:
        return {};
    case ForecastMode::window: {
        const std::optional<DayRange> visible = window.visibleRange(today_, calendar_);
        return visible ? forecastGhosts(placement, *visible, ghostFilter(filters))
                       : std::vector<SeriesGhost>{};
    }
    case ForecastMode::future: {
        ForecastModel::Input days;
        days.today = today_;
        days.calendar = calendar_;
        const DayDate start = ForecastModel::futureStart(days);
        const DayDate end = std::max(start, today_.addingDays(futureHorizonDays));
        return forecastGhosts(placement, DayRange{start, end}, ghostFilter(filters));
    }
    }
    return {};
}

QSet<DayDate> WorkspaceStore::forecastGhostDays(ForecastPlacement placement, const ListFilters& filters,
                                                const DayRange& range) const {
    QSet<DayDate> days;
    for (const SeriesGhost& ghost : forecastGhosts(placement, range, ghostFilter(filters))) {
        if (const std::optional<DayDate> day = placementDate(placement, ghost))
            days.insert(*day);
    }
    return days;
}

std::vector<SeriesGhost> WorkspaceStore::upcomingGhosts(const GhostMatches& matches) const {
    return RecurrenceProjection::upcoming(indexes_->projectableSeries, today_, upcomingHorizonYears, matches);
}

} // namespace vorlenk
