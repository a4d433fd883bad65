/*
 * Holds one window's Forecast choices, keeps four of them in the defaults and memoises what the
 * page computes from them. The higher-level actions (presets, clicks, extending) all end in the
 * setters, which assign, persist and then notify, so a slot reads the new value. No setter clears
 * a memo: each lookup builds a key from the current inputs and recomputes when it differs from the
 * stored one. A memo is therefore correct only while its key names every input of its computation.
 */
#include "VorlenkUI/Forecast/ForecastStore.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Lists/Forecast/ForecastModel.h"

#include <algorithm>
#include <limits>

namespace vorlenk {

namespace {

// These names are both written by stateText() and required by the constructor. Renaming one makes
// every state stored earlier unreadable, and it then loads as the defaults.
const QString modeKey = QStringLiteral("mode");
const QString windowKey = QStringLiteral("window");
const QString placementKey = QStringLiteral("placement");
const QString rememberedKey = QStringLiteral("rememberedInterval");

} // namespace

const QString ForecastStore::stateKey = QStringLiteral("forecast.state");

ForecastStore::ForecastStore(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent), defaults_(std::move(defaults)) {
    // Without a defaults object the store still works, but starts from the member defaults and
    // persist() does nothing.
    const std::optional<QString> stored = defaults_ ? defaults_->stringValue(stateKey) : std::nullopt;
    if (!stored)
        return;
    try {
        const JsonObject object = CanonicalJson::parseObject(*stored);
        // All four or none: a partly readable state gives the defaults, never a mix.
        const ForecastMode mode = jsonRequired<ForecastMode>(object, modeKey);
        const ForecastWindow window =
            ForecastWindow::fromJson(jsonRequired<JsonObject>(object, windowKey), windowKey);
        const ForecastPlacement placement = jsonRequired<ForecastPlacement>(object, placementKey);
        const ForecastInterval remembered = jsonRequired<ForecastInterval>(object, rememberedKey);
        // Assigned only after the last read that can throw, so a failure above leaves all four
        // members at their defaults. Nothing is emitted or written back here.
        mode_ = mode;
        window_ = window;
        placement_ = placement;
        rememberedInterval_ = remembered;
    } catch (const JsonError&) {
        // The damaged text stays until the next assignment replaces it.
    }
}

void ForecastStore::setMode(ForecastMode mode) {
    // Compared before the assignment, since afterwards the two would be equal. The other setters
    // keep the same order.
    const bool differs = mode != mode_;
    mode_ = mode;
    // Written even when the value is unchanged: another window may have stored its own state in
    // the meantime, and the latest assignment is the one to keep.
    persist();
    if (differs) {
        emit modeChanged();
        emit changed();
    }
}

void ForecastStore::setWindow(const ForecastWindow& window) {
    const bool differs = !(window == window_);
    window_ = window;
    persist();
    if (differs) {
        emit windowChanged();
        emit changed();
    }
}

void ForecastStore::setPlacement(ForecastPlacement placement) {
    const bool differs = placement != placement_;
    placement_ = placement;
    persist();
    if (differs) {
        emit placementChanged();
        emit changed();
    }
}

void ForecastStore::setRememberedInterval(ForecastInterval interval) {
    const bool differs = interval != rememberedInterval_;
    rememberedInterval_ = interval;
    persist();
    if (differs) {
        emit rememberedIntervalChanged();
        emit changed();
    }
}

void ForecastStore::setStripDayCount(qint64 count) {
    // Unlike the kept choices, an equal count returns at once, as there is no stored state to
    // refresh.
    if (count == stripDayCount_)
        return;
    stripDayCount_ = count;
    emit stripDayCountChanged();
    emit changed();
}

std::optional<ForecastInterval> ForecastStore::highlightedInterval() const {
    if (mode_ != ForecastMode::window)
        return std::nullopt;
    return window_.highlightedInterval();
}

void ForecastStore::selectInterval(ForecastInterval interval) {
    // Each of the three setters persists and notifies by itself, so changed can fire up to three
    // times, and a slot run by the first still sees the old window and mode. Choosing the
    // remembered preset while the past is shown with that preset unextended emits only for the
    // mode.
    setRememberedInterval(interval);
    setWindow(ForecastWindow::interval(interval, 0));
    setMode(ForecastMode::window);
}

void ForecastStore::clearSelection() {
    // The remembered preset is read but not altered, so picking days and clearing them any number
    // of times returns to the same preset.
    setWindow(ForecastWindow::interval(rememberedInterval_, 0));
    setMode(ForecastMode::window);
}

bool ForecastStore::canExtend(const DayDate& today, const Calendar& calendar) const {
    return mode_ == ForecastMode::window && window_.canExtend(today, calendar);
}

void ForecastStore::extendWindow(const DayDate& today, const Calendar& calendar) {
    ForecastWindow next = window_;
    // A stored count at the largest number stays: one more week would not be a number.
    const bool saturated = window_.extendWeeks() == std::numeric_limits<qint64>::max();
    // When saturated, the unchanged copy goes to setWindow(), which then rewrites the state
    // without a window signal; the mode still becomes window.
    if (!saturated)
        next = window_.extended(today, calendar);
    setWindow(next);
    setMode(ForecastMode::window);
}

std::optional<DayRange> ForecastStore::windowRange(const DayDate& today, const Calendar& calendar) const {
    // A window is kept while the past or future is shown, so its range must be withheld here;
    // extendSelection() would otherwise grow from days that are not on screen.
    if (mode_ != ForecastMode::window)
        return std::nullopt;
    return window_.range(today, calendar);
}

void ForecastStore::select(const DayDate& from, const DayDate& to) {
    setWindow(ForecastWindow::selection(from, to));
    setMode(ForecastMode::window);
}

void ForecastStore::selectDay(const DayDate& day) {
    select(day, day);
}

void ForecastStore::toggleDay(const DayDate& day) {
    // The mode is asked first because isSelectedDay() ignores it. With the 5th picked, a click on
    // the 5th clears it; in past mode the same click selects the 5th again and returns to the
    // window.
    if (mode_ == ForecastMode::window && isSelectedDay(day)) {
        clearSelection();
        return;
    }
    selectDay(day);
}

bool ForecastStore::isSelectedDay(const DayDate& day) const {
    const auto* selection = std::get_if<ForecastWindow::Selection>(&window_.source);
    // A longer selection does not match: with the 5th to the 7th picked, a click on the 5th
    // narrows the selection to that day.
    return selection && selection->from == day && selection->to == day;
}

void ForecastStore::extendSelection(const std::optional<DayRange>& range, const DayDate& to) {
    // With no range there is nothing to grow from, as in past or future mode, so the click acts as
    // a plain pick.
    if (!range) {
        selectDay(to);
        return;
    }
    const DayRange extended = extendedRange(*range, to);
    select(extended.lower, extended.upper);
}

void ForecastStore::extendSelection(const DayDate& to, const DayDate& today, const Calendar& calendar) {
    extendSelection(windowRange(today, calendar), to);
}

DayRange ForecastStore::extendedRange(const DayRange& range, const DayDate& to) {
    // The first day is the anchor unless the day lies before it. From the 10th to the 14th, the
    // 20th gives 10 to 20, the 12th shrinks it to 10 to 12, and the 8th gives 8 to 14.
    if (to < range.lower)
        return {to, range.upper};
    return {range.lower, to};
}

DayDate ForecastStore::stripLastDay(const DayDate& today) const {
    // With 17 columns the last is today + 14, so the first of them is today - 2.
    return today.addingDays(stripDayCount_ - 3);
}

ForecastStore::SectionsKey ForecastStore::sectionsKey(const WorkspaceStore& workspace,
                                                      const ListFilters& filters) const {
    // Filled by position, so the order must follow the members of SectionsKey. Any new input of
    // the sections or their occurrences belongs in the key too, or the memo would return stale
    // results.
    return {workspace.snapshotVersion(), mode_, window_, placement_, filters, workspace.today(),
            workspace.dueSoonDays()};
}

ForecastStore::OccupancyKey ForecastStore::occupancyKey(const WorkspaceStore& workspace,
                                                        const ListFilters& filters,
                                                        const DayRange& range) const {
    // Mode and window are left out because neither computation under this key takes them, so
    // switching them keeps both memos; the range of days stands in their place.
    return {workspace.snapshotVersion(), placement_, filters, workspace.today(),
            workspace.dueSoonDays(),     range};
}

const std::vector<ForecastSection>& ForecastStore::sections(const WorkspaceStore& workspace,
                                                            const ListFilters& filters) {
    SectionsKey key = sectionsKey(workspace, filters);
    // One entry is enough while calls repeat the same inputs; alternating between two filters
    // recomputes each time.
    if (!sectionsCache_ || !(sectionsCache_->first == key)) {
        ++computeCount_;
        sectionsCache_.emplace(
            std::move(key),
            ForecastModel::sections(workspace.forecastInput(placement_, filters), mode_, window_));
    }
    // The reference points into the memo. A later call with a different key replaces the entry and
    // leaves the reference dangling, so callers must not keep it across changes.
    return sectionsCache_->second;
}

const std::vector<SeriesGhost>& ForecastStore::sectionGhosts(const WorkspaceStore& workspace,
                                                             const ListFilters& filters) {
    // Same key as sections() but a memo of its own, so filling this one does not disturb a
    // reference to the sections.
    SectionsKey key = sectionsKey(workspace, filters);
    if (!ghostsCache_ || !(ghostsCache_->first == key)) {
        ++computeCount_;
        ghostsCache_.emplace(std::move(key),
                             workspace.forecastSectionGhosts(mode_, window_, placement_, filters));
    }
    return ghostsCache_->second;
}

const QSet<DayDate>& ForecastStore::ghostDays(const WorkspaceStore& workspace, const ListFilters& filters,
                                              const DayRange& range) {
    OccupancyKey key = occupancyKey(workspace, filters, range);
    // Keyed by range as well: asking for another span of days replaces the entry, even when the
    // workspace has not changed.
    if (!ghostDaysCache_ || !(ghostDaysCache_->first == key)) {
        ++computeCount_;
        ghostDaysCache_.emplace(std::move(key), workspace.forecastGhostDays(placement_, filters, range));
    }
    return ghostDaysCache_->second;
}

const QHash<DayDate, qint64>& ForecastStore::occupancy(const WorkspaceStore& workspace,
                                                       const ListFilters& filters, const DayRange& range) {
    OccupancyKey key = occupancyKey(workspace, filters, range);
    if (!occupancyCache_ || !(occupancyCache_->first == key)) {
        ++computeCount_;
        occupancyCache_.emplace(
            std::move(key), ForecastModel::occupancy(workspace.forecastInput(placement_, filters), range));
    }
    return occupancyCache_->second;
}

QString ForecastStore::stateText() const {
    JsonObject object;
    jsonPut(object, modeKey, mode_);
    object.insert(windowKey, window_.toJson());
    jsonPut(object, placementKey, placement_);
    jsonPut(object, rememberedKey, rememberedInterval_);
    return CanonicalJson::writeText(object);
}

void ForecastStore::persist() {
    if (!defaults_)
        return;
    try {
        // stateText() runs before set(), so a failure to write the JSON leaves the stored text
        // untouched, while the new value still holds in memory.
        defaults_->set(stateKey, stateText());
    } catch (const JsonError&) {
        // Nothing is written; the previous state stays.
    }
}

} // namespace vorlenk

#include "moc_ForecastStore.cpp"
