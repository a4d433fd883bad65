#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DayRange.h"
#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Lists/Forecast/ForecastInterval.h"
#include "VorlenkCore/Lists/Forecast/ForecastMode.h"
#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"
#include "VorlenkCore/Lists/Forecast/ForecastSection.h"
#include "VorlenkCore/Lists/Forecast/ForecastWindow.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Recurrence/Projection/SeriesGhost.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

// The Forecast page of one window: which mode it shows (a window of days, the past, the future), which
// days the window covers (a preset grown by whole weeks, or picked days), whether tasks are placed by their
// due day or by their start day as well, the preset a cleared selection returns to, and how many day
// columns the day strip shows. The four choices are kept across launches as one JSON text under
// "forecast.state", shared by every window (last write wins); the strip's width is not kept.
//
// Every assignment of a kept choice rewrites the stored state, and notifies only when the value changed.
// The sections, projected occurrences, days with occurrences and tasks per day are remembered in one
// single-entry memo each, keyed by every input they depend on (the workspace's snapshot version, day and
// due-soon days among them); filling a memo notifies no one. Main thread only.
class ForecastStore : public QObject {
    Q_OBJECT

public:
    static const QString stateKey; // "forecast.state"
    static constexpr qint64 minimumStripDays = 17;

    struct SectionsKey {
        qint64 version = 0;
        ForecastMode mode = ForecastMode::window;
        ForecastWindow window{};
        ForecastPlacement placement = ForecastPlacement::due;
        ListFilters filters{};
        DayDate today{};
        qint64 dueSoonDays = 0;
        bool operator==(const SectionsKey&) const = default;
    };
    struct OccupancyKey {
        qint64 version = 0;
        ForecastPlacement placement = ForecastPlacement::due;
        ListFilters filters{};
        DayDate today{};
        qint64 dueSoonDays = 0;
        DayRange range{};
        bool operator==(const OccupancyKey&) const = default;
    };

    // Reads the stored state; a missing or damaged one gives the defaults, all four together, and
    // nothing is written until the first assignment.
    explicit ForecastStore(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    ForecastMode mode() const { return mode_; }
    void setMode(ForecastMode mode);
    const ForecastWindow& window() const { return window_; }
    void setWindow(const ForecastWindow& window);
    ForecastPlacement placement() const { return placement_; }
    void setPlacement(ForecastPlacement placement);
    ForecastInterval rememberedInterval() const { return rememberedInterval_; }
    qint64 stripDayCount() const { return stripDayCount_; }
    // Stores and notifies only a different count; never written to the defaults.
    void setStripDayCount(qint64 count);

    // The preset shown as chosen: only in window mode, for an unextended preset.
    std::optional<ForecastInterval> highlightedInterval() const;
    // Remembers the preset and shows it unextended.
    void selectInterval(ForecastInterval interval);
    // Back to the remembered preset, unextended.
    void clearSelection();
    // Only in window mode, for a window of more than one day.
    bool canExtend(const DayDate& today, const Calendar& calendar) const;
    // "Extend by 1 Week": a selection ends 7 days later, a preset gains a week; a one-day window stays as
    // it is. Either way the mode becomes window. A preset already grown by the largest number of weeks
    // stays as it is rather than wrapping around.
    void extendWindow(const DayDate& today, const Calendar& calendar);
    // The window's days; none outside window mode.
    std::optional<DayRange> windowRange(const DayDate& today, const Calendar& calendar) const;
    // The days in either order.
    void select(const DayDate& from, const DayDate& to);
    void selectDay(const DayDate& day);
    // A plain click: the only selected day again returns to the remembered preset; any other day (or any
    // day outside window mode) becomes the selection.
    void toggleDay(const DayDate& day);
    // The window is exactly that one day; the mode is not asked.
    bool isSelectedDay(const DayDate& day) const;
    // A Shift-click: with no range the day alone; else from the range's first day to the day, or from the
    // day to the range's last day when the day lies before it.
    void extendSelection(const std::optional<DayRange>& range, const DayDate& to);
    void extendSelection(const DayDate& to, const DayDate& today, const Calendar& calendar);
    static DayRange extendedRange(const DayRange& range, const DayDate& to);
    // The last of the strip's columns: today + (stripDayCount − 3).
    DayDate stripLastDay(const DayDate& today) const;

    // The memoised computations over the workspace's current snapshot.
    const std::vector<ForecastSection>& sections(const WorkspaceStore& workspace, const ListFilters& filters);
    const std::vector<SeriesGhost>& sectionGhosts(const WorkspaceStore& workspace,
                                                  const ListFilters& filters);
    const QSet<DayDate>& ghostDays(const WorkspaceStore& workspace, const ListFilters& filters,
                                   const DayRange& range);
    const QHash<DayDate, qint64>& occupancy(const WorkspaceStore& workspace, const ListFilters& filters,
                                            const DayRange& range);
    // How often any memo was computed, for the tests of the memos.
    qint64 computeCount() const { return computeCount_; }

    // Writes the four kept choices under "forecast.state".
    void persist();
    // The stored text of the four choices.
    QString stateText() const;

signals:
    void modeChanged();
    void windowChanged();
    void placementChanged();
    void rememberedIntervalChanged();
    void stripDayCountChanged();
    // Any of the above.
    void changed();

private:
    void setRememberedInterval(ForecastInterval interval);
    SectionsKey sectionsKey(const WorkspaceStore& workspace, const ListFilters& filters) const;
    OccupancyKey occupancyKey(const WorkspaceStore& workspace, const ListFilters& filters,
                              const DayRange& range) const;

    std::shared_ptr<UserDefaults> defaults_;
    ForecastMode mode_ = ForecastMode::window;
    ForecastWindow window_ = ForecastWindow::defaultWindow();
    ForecastPlacement placement_ = ForecastPlacement::due;
    ForecastInterval rememberedInterval_ = ForecastInterval::next14;
    qint64 stripDayCount_ = minimumStripDays;
    std::optional<std::pair<SectionsKey, std::vector<ForecastSection>>> sectionsCache_;
    std::optional<std::pair<SectionsKey, std::vector<SeriesGhost>>> ghostsCache_;
    std::optional<std::pair<OccupancyKey, QSet<DayDate>>> ghostDaysCache_;
    std::optional<std::pair<OccupancyKey, QHash<DayDate, qint64>>> occupancyCache_;
    qint64 computeCount_ = 0;
};

} // namespace vorlenk
