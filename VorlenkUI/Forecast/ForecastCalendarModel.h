#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DayRange.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Forecast/CalendarStore.h"
#include "VorlenkUI/Forecast/ForecastStore.h"

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace vorlenk {

// The month calendar of the Forecast sidebar: a month title with previous and next buttons, the weekday
// initials from Monday, six weeks of days from the Monday on or before the month's first day, and Clear
// while the forecast shows picked days. Each day says whether it lies in the forecast's days (drawn as
// one band per week row, rounded where a run starts and ends), is today, belongs to the shown month, and
// has calendar events. A click picks a day (or clears the one picked day), Shift extends the pick, and a
// drag picks the days from where it began to the day under the pointer; each sets the forecast to window
// mode. Turning the month changes only what is shown. Main thread only.
class ForecastCalendarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its sidebar")
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY changed)
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(bool clearShown READ clearShown NOTIFY changed)
    Q_PROPERTY(QString clearTitle READ clearTitle CONSTANT)
    Q_PROPERTY(QString previousTitle READ previousTitle CONSTANT)
    Q_PROPERTY(QString nextTitle READ nextTitle CONSTANT)

public:
    static constexpr int gridDayCount = 42;
    static constexpr double rowSpacing = 2;

    // How one day's highlight is drawn.
    struct Run {
        bool isSelected = false;
        bool roundsLeading = true;
        bool roundsTrailing = true;
        bool operator==(const Run&) const = default;
    };

    ForecastCalendarModel(ForecastStore& forecast, CalendarStore& calendarStore, WorkspaceStore& store,
                          Calendar calendar, QObject* parent = nullptr);

    // The first day of the month shown: the one turned to, else today's.
    DayDate displayedMonth() const;
    // 42 days from the Monday on or before the month's first day.
    static std::vector<DayDate> gridDays(const DayDate& monthFirst, const Calendar& calendar);
    // Per day of a grid of whole weeks, its highlight within the range (none: nothing highlighted).
    static std::vector<Run> runs(const std::vector<DayDate>& days, const std::optional<DayRange>& range);
    // The index of the day under a point of a grid of the given size; none outside it or before it was
    // measured. Each week row's band includes the gap below it.
    static std::optional<int> dayIndexAt(double x, double y, double width, double height, int dayCount);
    // The weekday initials from Monday to Sunday in the locale.
    static QStringList weekdaySymbols(const QLocale& locale);

    QString monthTitle() const;
    QStringList weekdays() const { return weekdaySymbols(QLocale()); }
    // Per day: "day" (its number), "inMonth", "isToday", "selected", "roundsLeading", "roundsTrailing",
    // "hasEvents", "identifier", "eventIdentifier" and "accessibleName".
    QVariantList days() const;
    // The forecast shows picked days in window mode.
    bool clearShown() const;
    QString clearTitle() const;
    QString previousTitle() const;
    QString nextTitle() const;

    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();
    // A click on the day at that index of the grid; Shift extends the forecast's days.
    Q_INVOKABLE void clickDay(int index, bool shift);
    // A click at a point of the grid of that size: the day under it, if any.
    Q_INVOKABLE void clickAt(double x, double y, double width, double height, bool shift);
    // A drag over the grid of that size, from where it began to where the pointer is now.
    Q_INVOKABLE void dragChanged(double startX, double startY, double x, double y, double width,
                                 double height);
    Q_INVOKABLE void dragEnded();
    Q_INVOKABLE void clear();

signals:
    void changed();

private:
    std::optional<DayRange> highlighted() const;

    ForecastStore& forecast_;
    CalendarStore& calendarStore_;
    WorkspaceStore& store_;
    Calendar calendar_;
    std::optional<DayDate> visibleMonth_;
    std::optional<DayDate> dragAnchor_;
};

} // namespace vorlenk
