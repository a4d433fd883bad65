/*
 * Derives the strip's cells from the shown days, the tasks and projections on them, calendar
 * events and the selected window, and turns clicks, drags, keys and drops into selections or
 * moves. The list of days is rebuilt at each call, and pointer positions become indexes into it
 * through dayIndexAt. The keyboard cursor, drag anchor and drop highlight are therefore kept as
 * dates, which still name the same day when the strip shifts. Selections are handed to the
 * forecast store, whose change signal is passed on so that the cells are read again.
 */
#include "VorlenkUI/Forecast/ForecastTimelineStripModel.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace vorlenk {

ForecastTimelineStripModel::ForecastTimelineStripModel(ForecastStore& forecast, CalendarStore& calendarStore,
                                                       CommandContext& context, MoveCommands& moves,
                                                       QObject* parent)
    : QObject(parent), forecast_(forecast), calendarStore_(calendarStore), context_(context), moves_(moves),
      follower_(context.navigation(), AppView::forecast, [this] { emit changed(); }) {
    // The one signal notifies cells, enabled and todayIndex together, so whatever any of them
    // reads has to lead to it.
    connect(&forecast_, &ForecastStore::changed, this, &ForecastTimelineStripModel::changed);
    connect(&forecast_, &ForecastStore::stripDayCountChanged, this,
            &ForecastTimelineStripModel::followViewport);
    connect(&calendarStore_, &CalendarStore::versionChanged, this, &ForecastTimelineStripModel::changed);
    connect(&calendarStore_, &CalendarStore::accessChanged, this, &ForecastTimelineStripModel::changed);
    connect(&calendarStore_.settings(), &CalendarSettingsStore::isEnabledChanged, this,
            &ForecastTimelineStripModel::changed);
    // Its cells walk the whole workspace: hidden, it would pay for them after every commit.
    connect(&context_.store(), &WorkspaceStore::snapshotVersionChanged, &follower_,
            &ShownViewFollower::changed);
    connect(&context_.store(), &WorkspaceStore::todayChanged, &follower_, &ShownViewFollower::changed);
    // The filters decide which tasks occupancy and ghostDays report, so the dots go stale without
    // this.
    connect(&context_.navigationFolds().foldChanges(), &FoldChanges::filtersChanged, this,
            &ForecastTimelineStripModel::changed);
}

qint64 ForecastTimelineStripModel::dayCount(double width) {
    // The last cell has no gap after it, so one spacing is added back before dividing. A width of
    // 1000 gives 1000 - 24 + 3 = 979, and 979 / 45 holds 21 whole cells. 17 cells fit exactly at
    // 786; anything narrower is raised to the minimum and has to scroll.
    const double x = width - 2 * padding + spacing;
    if (!std::isfinite(x) || x <= 0)
        return minimumDays;
    return std::max<qint64>(minimumDays, qint64(std::floor(x / (cellWidth + spacing))));
}

std::optional<qint64> ForecastTimelineStripModel::dayIndexAt(double x, qint64 count) {
    if (!std::isfinite(x) || count <= 0)
        return std::nullopt;
    // The gap after a cell counts as part of that cell: positions 12 to just under 57 give index
    // 0, and 100 gives 88 / 45, so 1. Positions in the end padding fall to the nearest end cell.
    // The clamp runs on the double, before the cast, because a huge position would not fit the
    // integer.
    const double index = std::floor((x - padding) / (cellWidth + spacing));
    return qint64(std::clamp(index, 0.0, double(count - 1)));
}

std::vector<DayDate> ForecastTimelineStripModel::days() const {
    // todayIndex() returns a fixed 2 that rests on this offset, so the two have to change
    // together.
    const DayDate first = context_.store().today().addingDays(-2);
    const qint64 count = std::max(forecast_.stripDayCount(), minimumDays);
    std::vector<DayDate> result;
    for (qint64 i = 0; i < count; ++i)
        result.push_back(first.addingDays(i));
    return result;
}

QString ForecastTimelineStripModel::accessibleName(const DayDate& day, qint64 count, bool ghost,
                                                   bool events) const {
    QString text = DateGrouping::formatted(day, DateTexts::longDayPattern, context_.calendar(), QLocale());
    // cells() reports a ghost only for a count of zero, so its names never hold both a number and
    // the projected repeats.
    if (count != 0)
        text += QStringLiteral(", ") + QString::number(count);
    if (ghost)
        text += QStringLiteral(", ") + uiText("forecast.hasGhost", "repeats projected");
    if (events)
        text += QStringLiteral(", ") + uiText("forecast.hasEvents", "events");
    return text;
}

QString ForecastTimelineStripModel::stripName() {
    return uiText("forecast.timeline.label", "Days");
}

QVariantList ForecastTimelineStripModel::cells() const {
    const std::vector<DayDate> shown = days();
    QVariantList result;
    if (shown.empty())
        return result;
    const DayRange range{shown.front(), shown.back()};
    const WorkspaceStore& store = context_.store();
    const Calendar& calendar = context_.calendar();
    // Occupancy and ghost days are fetched once for the whole range and looked up per cell, so the
    // workspace is not queried again for each day.
    const QHash<DayDate, qint64> occupancy = forecast_.occupancy(store, filters(), range);
    const QSet<DayDate> ghostDays = forecast_.ghostDays(store, filters(), range);
    const std::optional<DayRange> highlight = forecast_.windowRange(store.today(), calendar);
    const bool showsEvents = calendarStore_.showsEvents();
    for (size_t i = 0; i < shown.size(); ++i) {
        const DayDate& day = shown[i];
        const qint64 count = occupancy.value(day, 0);
        // Real tasks win: a day with both a task and a projected repeat is filled and shows no
        // ghost.
        const bool ghost = ghostDays.contains(day) && count == 0;
        const bool events = showsEvents && calendarStore_.hasRows(day);
        const bool monthStart = day.day == 1;
        const QString header =
            DateGrouping::formatted(day, monthStart ? QStringLiteral("MMM") : QStringLiteral("EEE"), calendar,
                                    QLocale())
                .toUpper();
        result.append(QVariantMap{
            {QStringLiteral("day"), int(day.day)},
            {QStringLiteral("header"), header},
            {QStringLiteral("monthStart"), monthStart},
            {QStringLiteral("separator"), monthStart && i > 0},
            {QStringLiteral("filled"), count >= 1},
            {QStringLiteral("ghost"), ghost},
            {QStringLiteral("events"), events},
            {QStringLiteral("inRange"), highlight && highlight->contains(day)},
            {QStringLiteral("isToday"), day == store.today()},
            {QStringLiteral("keyboard"), keyboardDay_ == day},
            {QStringLiteral("identifier"), QStringLiteral("forecast-timeline-day-") + day.description()},
            {QStringLiteral("ghostIdentifier"),
             QStringLiteral("forecast-timeline-ghost-") + day.description()},
            {QStringLiteral("eventIdentifier"),
             QStringLiteral("forecast-timeline-event-") + day.description()},
            {QStringLiteral("accessibleName"), accessibleName(day, count, ghost, events)},
        });
    }
    return result;
}

void ForecastTimelineStripModel::setWidth(double width) {
    // Stored before the store is told, because a change of day count calls followViewport, which
    // reads this width. The direct call below covers a resize that keeps the count: 800 and 810
    // both hold 17 days, yet the viewport may differ.
    width_ = width;
    forecast_.setStripDayCount(dayCount(width));
    followViewport();
}

QString ForecastTimelineStripModel::earlierLabel() {
    return uiText("forecast.strip.earlier", "Earlier Days");
}

QString ForecastTimelineStripModel::laterLabel() {
    return uiText("forecast.strip.later", "Later Days");
}

ForecastStripViewport ForecastTimelineStripModel::viewport() const {
    // Built afresh from the width and day count at each call, so the getters do not depend on
    // viewport_ being up to date.
    return ForecastStripViewport::of(width_, std::max(forecast_.stripDayCount(), minimumDays));
}

void ForecastTimelineStripModel::followViewport() {
    const ForecastStripViewport now = viewport();
    if (now == viewport_)
        return;
    // viewport_ only remembers what was last announced. It is set before the signal, so a handler
    // that leads back here finds no difference and the signal is not repeated.
    viewport_ = now;
    emit viewportChanged();
}

double ForecastTimelineStripModel::keyboardOffset(double offset) const {
    if (!keyboardDay_)
        return viewport().snapped(offset);
    const std::vector<DayDate> shown = days();
    const auto found = std::ranges::find(shown, *keyboardDay_);
    // The cursor's day can drop out of the strip when today advances or fewer days fit; the offset
    // is then merely snapped to whole cells.
    return found == shown.end() ? viewport().snapped(offset)
                                : viewport().showing(qint64(found - shown.begin()), offset);
}

void ForecastTimelineStripModel::activateDay(const DayDate& day, bool shift) {
    if (shift)
        forecast_.extendSelection(day, context_.store().today(), context_.calendar());
    else
        forecast_.toggleDay(day);
}

void ForecastTimelineStripModel::activate(int index, bool shift) {
    const std::vector<DayDate> shown = days();
    // A negative index is refused before the cast to size_t, which would turn it into a huge one.
    if (index < 0 || size_t(index) >= shown.size())
        return;
    activateDay(shown[size_t(index)], shift);
}

void ForecastTimelineStripModel::activateAt(double x, bool shift) {
    if (const std::optional<qint64> index = dayIndexAt(x, qint64(days().size())))
        activate(int(*index), shift);
}

void ForecastTimelineStripModel::dragChanged(double startX, double x, bool shift) {
    const std::vector<DayDate> shown = days();
    if (!drag_) {
        const std::optional<qint64> start = dayIndexAt(startX, qint64(shown.size()));
        if (!start)
            return;
        // Set by the first call of a drag and kept until dragEnded(), so later values of startX
        // and shift are ignored. The base is the window as it was before the drag. Each move
        // extends that base, not the result of the previous move, so the extension does not pile
        // up as the pointer travels.
        drag_ = RangeDrag{shown[size_t(*start)],
                          shift ? forecast_.windowRange(context_.store().today(), context_.calendar())
                                : std::nullopt,
                          shift};
    }
    const std::optional<qint64> index = dayIndexAt(x, qint64(shown.size()));
    if (!index)
        return;
    const DayDate& day = shown[size_t(*index)];
    if (drag_->extends)
        forecast_.extendSelection(drag_->base, day);
    else if (day != drag_->anchor)
        forecast_.select(drag_->anchor, day);
}

void ForecastTimelineStripModel::dragEnded() {
    // Needed after each drag, or the next one would go on from the old anchor and Shift state.
    drag_.reset();
}

bool ForecastTimelineStripModel::moveKeyboard(int delta) {
    const std::vector<DayDate> shown = days();
    if (shown.empty())
        return false;
    // Without a cursor the first key press counts from today, so Right lands on tomorrow, at index
    // 3. At either end the clamp keeps the cursor in place, and the result is still true.
    const DayDate start = keyboardDay_.value_or(context_.store().today());
    const auto found = std::ranges::find(shown, start);
    if (found == shown.end())
        return false;
    const qint64 index =
        std::clamp<qint64>(qint64(found - shown.begin()) + delta, 0, qint64(shown.size()) - 1);
    keyboardDay_ = shown[size_t(index)];
    emit changed();
    return true;
}

bool ForecastTimelineStripModel::activateKeyboard(bool shift) {
    if (!keyboardDay_)
        return false;
    activateDay(*keyboardDay_, shift);
    return true;
}

int ForecastTimelineStripModel::dropIndex() const {
    if (!dropDay_)
        return -1;
    const std::vector<DayDate> shown = days();
    const auto found = std::ranges::find(shown, *dropDay_);
    // The index is looked up at each read because only the day is stored; a day no longer shown
    // reads as no highlight.
    return found == shown.end() ? -1 : int(found - shown.begin());
}

std::optional<DropTarget> ForecastTimelineStripModel::dropTarget(double x) const {
    if (!enabled())
        return std::nullopt;
    const std::vector<DayDate> shown = days();
    const std::optional<qint64> index = dayIndexAt(x, qint64(shown.size()));
    if (!index)
        return std::nullopt;
    return DropTarget{DropTarget::ForecastDay{shown[size_t(*index)], forecast_.placement()}};
}

void ForecastTimelineStripModel::hoverTasks(double x) {
    const std::optional<DropTarget> target = dropTarget(x);
    const auto* day = target ? target->get<DropTarget::ForecastDay>() : nullptr;
    const std::optional<DayDate> next = day ? std::optional<DayDate>(day->day) : std::nullopt;
    // Pointer moves within one cell stop here, so the signal is sent only when the highlighted day
    // changes.
    if (next == dropDay_)
        return;
    dropDay_ = next;
    emit dropIndexChanged();
}

void ForecastTimelineStripModel::leaveTasks() {
    if (!dropDay_)
        return;
    dropDay_.reset();
    emit dropIndexChanged();
}

bool ForecastTimelineStripModel::dropRow(QObject* list, const QString& rowId, double x) {
    const auto* tasks = qobject_cast<TaskListViewModel*>(list);
    // A null or foreign object gives an empty list of tasks, which dropTasks refuses after
    // clearing the highlight.
    return dropTasks(tasks ? tasks->drag()->draggedTasks(rowId) : std::vector<ID<TaskItem>>{}, x);
}

bool ForecastTimelineStripModel::dropTasks(const std::vector<ID<TaskItem>>& ids, double x) {
    // Comes first so that a refused drop clears the highlight too. The target is worked out again
    // from x, so a drop does not need a hover before it.
    leaveTasks();
    const std::optional<DropTarget> target = dropTarget(x);
    if (ids.empty() || !target)
        return false;
    moves_.dropTasks(ids, *target);
    return true;
}

} // namespace vorlenk

#include "moc_ForecastTimelineStripModel.cpp"
