#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayRange.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Forecast/CalendarStore.h"
#include "VorlenkUI/Forecast/ForecastStore.h"

#include <QObject>
#include <QUuid>

namespace vorlenk {

// What one main window tells the process's calendar store: the days to fetch (from yesterday through
// the later of two weeks ahead, the forecast window's end and the day strip's last day, at most a year
// ahead), whether the window is active, and that the calendar settings changed. The range follows today,
// the forecast window and the strip's width; a window in the background counts as inactive, and a
// window that goes away (this object with it) is forgotten. Main thread only.
class CalendarEventsDriver : public QObject {
    Q_OBJECT

public:
    // Registers the window as active and sets the range at once.
    CalendarEventsDriver(CalendarStore& calendarStore, WorkspaceStore& store, ForecastStore& forecast,
                         Calendar calendar, QObject* parent = nullptr);
    ~CalendarEventsDriver() override;

    const QUuid& sceneId() const { return sceneId_; }
    // The days the window wants events for.
    static DayRange fetchRange(const DayDate& today, const ForecastWindow& window, qint64 stripDayCount,
                               const Calendar& calendar);
    DayRange fetchRange() const;
    // The window's phase: a window in the background is inactive; one shown, focused or not, is active.
    void setInBackground(bool background);

private:
    void followRange();
    void settingsChanged();

    CalendarStore& calendarStore_;
    WorkspaceStore& store_;
    ForecastStore& forecast_;
    Calendar calendar_;
    QUuid sceneId_ = QUuid::createUuid();
};

} // namespace vorlenk
