/*
 * Connects one window to the calendar store: changes to today, the forecast window or the strip's
 * width pass through followRange() into setDays(), and settings changes make the store read again.
 * The store knows the window by its scene id, from construction until destruction.
 */
#include "VorlenkUI/Forecast/CalendarEventsDriver.h"

#include "VorlenkCore/Lists/Agenda/CalendarWindow.h"

#include <algorithm>

namespace vorlenk {

CalendarEventsDriver::CalendarEventsDriver(CalendarStore& calendarStore, WorkspaceStore& store,
                                           ForecastStore& forecast, Calendar calendar, QObject* parent)
    : QObject(parent), calendarStore_(calendarStore), store_(store), forecast_(forecast),
      calendar_(std::move(calendar)) {
    connect(&store_, &WorkspaceStore::todayChanged, this, &CalendarEventsDriver::followRange);
    connect(&forecast_, &ForecastStore::windowChanged, this, &CalendarEventsDriver::followRange);
    connect(&forecast_, &ForecastStore::stripDayCountChanged, this, &CalendarEventsDriver::followRange);
    CalendarSettingsStore& settings = calendarStore_.settings();
    connect(&settings, &CalendarSettingsStore::isEnabledChanged, this,
            &CalendarEventsDriver::settingsChanged);
    connect(&settings, &CalendarSettingsStore::hiddenCalendarIdsChanged, this,
            &CalendarEventsDriver::settingsChanged);
    calendarStore_.updateScene(sceneId_, true);
    followRange();
}

CalendarEventsDriver::~CalendarEventsDriver() {
    // No value removes the scene, where false would keep it listed as a background window.
    calendarStore_.updateScene(sceneId_, std::nullopt);
}

DayRange CalendarEventsDriver::fetchRange(const DayDate& today, const ForecastWindow& window,
                                          qint64 stripDayCount, const Calendar& calendar) {
    const DayDate windowEnd = window.range(today, calendar).upper;
    // A strip of 14 days ends 11 days after today, so it starts two days before today.
    const DayDate stripEnd = today.addingDays(stripDayCount - 3);
    return CalendarWindow::days(today, std::max(windowEnd, stripEnd));
}

DayRange CalendarEventsDriver::fetchRange() const {
    return fetchRange(store_.today(), forecast_.window(), forecast_.stripDayCount(), calendar_);
}

void CalendarEventsDriver::setInBackground(bool background) {
    calendarStore_.updateScene(sceneId_, !background);
}

void CalendarEventsDriver::followRange() {
    // setDays() returns early for the same days and calendar, so a signal that leaves the range
    // alone starts no fetch.
    calendarStore_.setDays(fetchRange(), calendar_);
}

void CalendarEventsDriver::settingsChanged() {
    // Access comes first, since refresh() decides by the stored access whether to fetch at all.
    calendarStore_.refreshAccess();
    calendarStore_.refresh();
}

} // namespace vorlenk

#include "moc_CalendarEventsDriver.cpp"
