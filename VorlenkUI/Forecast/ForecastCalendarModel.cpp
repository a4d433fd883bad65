/*
 * Turns the forecast's window, the event store and today into a month grid, and pointer input on
 * that grid back into picked days. The getters compute afresh on each call; the only state that
 * changes here is the month turned to and the day a drag began on. A point becomes an index, the
 * index a date, and the date goes to the forecast store, whose signals come back as changed() and
 * make the view read again.
 */
#include "VorlenkUI/Forecast/ForecastCalendarModel.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"
#include "VorlenkCore/Lists/Forecast/ForecastInterval.h"
#include "VorlenkUI/Forecast/ForecastTexts.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace vorlenk {

ForecastCalendarModel::ForecastCalendarModel(ForecastStore& forecast, CalendarStore& calendarStore,
                                             WorkspaceStore& store, Calendar calendar, QObject* parent)
    : QObject(parent), forecast_(forecast), calendarStore_(calendarStore), store_(store),
      calendar_(std::move(calendar)) {
    // The notified properties are not cached, so one signal serves them all. A getter that comes
    // to read another source needs that source's signal connected here, or the view keeps the old
    // value.
    connect(&forecast_, &ForecastStore::modeChanged, this, &ForecastCalendarModel::changed);
    connect(&forecast_, &ForecastStore::windowChanged, this, &ForecastCalendarModel::changed);
    connect(&calendarStore_, &CalendarStore::versionChanged, this, &ForecastCalendarModel::changed);
    connect(&calendarStore_, &CalendarStore::accessChanged, this, &ForecastCalendarModel::changed);
    connect(&calendarStore_.settings(), &CalendarSettingsStore::isEnabledChanged, this,
            &ForecastCalendarModel::changed);
    connect(&store_, &WorkspaceStore::todayChanged, this, &ForecastCalendarModel::changed);
}

DayDate ForecastCalendarModel::displayedMonth() const {
    // Until a month is turned to, the grid follows today into a new month; after that it stays
    // where it was turned.
    if (visibleMonth_)
        return *visibleMonth_;
    const DayDate today = store_.today();
    return DayDate{today.year, today.month, 1};
}

std::vector<DayDate> ForecastCalendarModel::gridDays(const DayDate& monthFirst, const Calendar& calendar) {
    std::vector<DayDate> days;
    // Six rows hold any month: at most 6 days come before its first, and 6 + 31 = 37 fits in 42.
    DayDate day = ForecastIntervals::mondayOfWeek(monthFirst, calendar);
    for (int i = 0; i < gridDayCount; ++i, day = day.addingDays(1))
        days.push_back(day);
    return days;
}

std::vector<ForecastCalendarModel::Run> ForecastCalendarModel::runs(const std::vector<DayDate>& days,
                                                                    const std::optional<DayRange>& range) {
    std::vector<Run> result(days.size());
    const auto inRange = [&](size_t i) { return range && range->contains(days[i]); };
    for (size_t i = 0; i < days.size(); ++i) {
        if (!inRange(i))
            continue;
        const size_t column = i % 7;
        result[i].isSelected = true;
        // A run is closed and reopened at each week row. With days 2 to 8 of the grid in range,
        // index 2 rounds leading, 6 trailing, 7 leading and 8 trailing. Testing the column first
        // also keeps i - 1 from wrapping at i = 0.
        result[i].roundsLeading = column == 0 || !inRange(i - 1);
        result[i].roundsTrailing = column == 6 || i + 1 >= days.size() || !inRange(i + 1);
    }
    return result;
}

std::optional<int> ForecastCalendarModel::dayIndexAt(double x, double y, double width, double height,
                                                     int dayCount) {
    // The form !(width > 0) turns away NaN as well as zero, and fewer than 7 days would leave no
    // row to divide by below.
    if (dayCount < 7 || !(width > 0) || !(height > 0) || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    if (x < 0 || x >= width || y < 0 || y >= height)
        return std::nullopt;
    const int column = std::min(6, int(x / (width / 7)));
    const int rows = dayCount / 7;
    // No gap follows the last row, so one is added to the height before dividing. Six rows in a
    // height of 190 give a pitch of (190 + 2) / 6 = 32: y = 31 is still row 0, y = 32 is row 1.
    const int row = std::min(rows - 1, int(y / ((height + rowSpacing) / rows)));
    const int index = row * 7 + column;
    if (index >= dayCount)
        return std::nullopt;
    return index;
}

QStringList ForecastCalendarModel::weekdaySymbols(const QLocale& locale) {
    QStringList symbols;
    // QLocale counts days from 1 for Monday whatever day the locale's week starts on, which
    // matches the grid's columns.
    for (int day = 1; day <= 7; ++day)
        symbols << locale.standaloneDayName(day, QLocale::NarrowFormat);
    // One missing name replaces the whole set, so languages are not mixed.
    if (symbols.size() != 7 || symbols.contains(QString()))
        return {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("W"), QStringLiteral("T"),
                QStringLiteral("F"), QStringLiteral("S"), QStringLiteral("S")};
    return symbols;
}

QString ForecastCalendarModel::monthTitle() const {
    return DateGrouping::formatted(displayedMonth(), DateTexts::monthAndYearPattern, calendar_, QLocale());
}

std::optional<DayRange> ForecastCalendarModel::highlighted() const {
    return forecast_.windowRange(store_.today(), calendar_);
}

QVariantList ForecastCalendarModel::days() const {
    const DayDate month = displayedMonth();
    const DayDate today = store_.today();
    const std::vector<DayDate> grid = gridDays(month, calendar_);
    const std::vector<Run> marks = runs(grid, highlighted());
    // When events are not shown no day is marked, whatever the agenda still holds.
    const bool events = calendarStore_.showsEvents();
    QVariantList result;
    for (size_t i = 0; i < grid.size(); ++i) {
        const DayDate& day = grid[i];
        result.append(QVariantMap{
            {QStringLiteral("day"), int(day.day)},
            {QStringLiteral("inMonth"), day.year == month.year && day.month == month.month},
            {QStringLiteral("isToday"), day == today},
            {QStringLiteral("selected"), marks[i].isSelected},
            {QStringLiteral("roundsLeading"), marks[i].roundsLeading},
            {QStringLiteral("roundsTrailing"), marks[i].roundsTrailing},
            {QStringLiteral("hasEvents"), events && calendarStore_.hasRows(day)},
            {QStringLiteral("identifier"), QStringLiteral("forecast-calendar-day-") + day.description()},
            {QStringLiteral("eventIdentifier"),
             QStringLiteral("forecast-calendar-event-") + day.description()},
            {QStringLiteral("accessibleName"),
             DateGrouping::formatted(day, DateTexts::fullDayPattern, calendar_, QLocale())},
        });
    }
    return result;
}

bool ForecastCalendarModel::clearShown() const {
    return forecast_.mode() == ForecastMode::window &&
           std::holds_alternative<ForecastWindow::Selection>(forecast_.window().source);
}

QString ForecastCalendarModel::clearTitle() const {
    return ForecastTexts::clear();
}

QString ForecastCalendarModel::previousTitle() const {
    return ForecastTexts::previousMonth();
}

QString ForecastCalendarModel::nextTitle() const {
    return ForecastTexts::nextMonth();
}

void ForecastCalendarModel::showPreviousMonth() {
    // Stepping from the first of a month never meets a day the target month lacks, as 31 January
    // to February would. No store announces visibleMonth_, so the signal is sent by hand.
    visibleMonth_ = displayedMonth().addingMonths(-1, calendar_);
    emit changed();
}

void ForecastCalendarModel::showNextMonth() {
    visibleMonth_ = displayedMonth().addingMonths(1, calendar_);
    emit changed();
}

void ForecastCalendarModel::clickDay(int index, bool shift) {
    // The index is resolved against the month shown now. Nothing is emitted here; the update
    // arrives through the forecast store's signals.
    const std::vector<DayDate> grid = gridDays(displayedMonth(), calendar_);
    if (index < 0 || index >= int(grid.size()))
        return;
    if (shift)
        forecast_.extendSelection(highlighted(), grid[size_t(index)]);
    else
        forecast_.toggleDay(grid[size_t(index)]);
}

void ForecastCalendarModel::clickAt(double x, double y, double width, double height, bool shift) {
    if (const std::optional<int> index = dayIndexAt(x, y, width, height, gridDayCount))
        clickDay(*index, shift);
}

void ForecastCalendarModel::dragChanged(double startX, double startY, double x, double y, double width,
                                        double height) {
    const std::vector<DayDate> grid = gridDays(displayedMonth(), calendar_);
    // The anchor is kept as a date, not an index, so it stays the same day if the month turns
    // during the drag. A start outside the grid leaves it unset.
    if (!dragAnchor_) {
        const std::optional<int> start = dayIndexAt(startX, startY, width, height, int(grid.size()));
        if (!start)
            return;
        dragAnchor_ = grid[size_t(*start)];
    }
    const std::optional<int> target = dayIndexAt(x, y, width, height, int(grid.size()));
    if (!target || grid[size_t(*target)] == *dragAnchor_)
        return;
    forecast_.select(*dragAnchor_, grid[size_t(*target)]);
}

void ForecastCalendarModel::dragEnded() {
    // dragChanged() sets an anchor only when none is held, so one left over would start the next
    // drag from the old day.
    dragAnchor_.reset();
}

void ForecastCalendarModel::clear() {
    forecast_.clearSelection();
}

} // namespace vorlenk

#include "moc_ForecastCalendarModel.cpp"
