#pragma once

#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Forecast/CalendarStore.h"
#include "VorlenkUI/Forecast/ForecastCalendarModel.h"
#include "VorlenkUI/Forecast/ForecastStore.h"
#include "VorlenkUI/Navigation/ColumnFocus.h"
#include "VorlenkUI/Navigation/ShownViewFollower.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The Forecast page's sidebar column, its control panel: the switch that places tasks by their start day
// as well as their due day, the Past row with the overdue count, the month calendar, the presets with
// "Extend by 1 Week", and the Future row with the count of tasks from the month after next. At most one
// of Past, Future and the presets shows as chosen. A click on Past, Future or a preset also brings the
// content column forward in a window showing one column at a time. Off screen it ignores workspace
// changes and reads them once the Forecast is shown again. Main thread only.
class ForecastSidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(vorlenk::ForecastCalendarModel* calendar READ calendarObject CONSTANT)
    Q_PROPERTY(QString showStartDatesTitle READ showStartDatesTitle CONSTANT)
    // What a screen reader calls the sidebar.
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(bool showsStartDates READ showsStartDates NOTIFY changed)
    // Each of "past" and "future": "title", "symbol", "pill" (count segments), "selected", "identifier",
    // "accessibleName".
    Q_PROPERTY(QVariantMap past READ past NOTIFY changed)
    Q_PROPERTY(QVariantMap future READ future NOTIFY changed)
    // One per preset: "title", "identifier", "selected".
    Q_PROPERTY(QVariantList intervals READ intervals NOTIFY changed)
    Q_PROPERTY(QString extendTitle READ extendTitle CONSTANT)
    Q_PROPERTY(bool canExtend READ canExtend NOTIFY changed)
    // 3 points above and below a row in compact density, 4 in normal.
    Q_PROPERTY(double rowPadding READ rowPadding NOTIFY changed)

    // The sidebar holds the keyboard as the window's sidebar column: the view reports its focus there and
    // takes the keyboard when it turns true (Vim's "h", a click into it).
    Q_PROPERTY(vorlenk::ColumnFocus* columnFocus READ columnFocus CONSTANT)
public:
    ColumnFocus* columnFocus() const { return focus_; }

    ForecastSidebarModel(ForecastStore& forecast, CalendarStore& calendarStore, CommandContext& actions,
                         QObject* parent = nullptr);

    ForecastCalendarModel& calendar() { return calendar_; }
    ForecastCalendarModel* calendarObject() { return &calendar_; }
    QString showStartDatesTitle() const;
    static QString accessibleName();
    bool showsStartDates() const { return forecast_.placement() == ForecastPlacement::startOrDue; }
    QVariantMap past() const;
    QVariantMap future() const;
    QVariantList intervals() const;
    QString extendTitle() const;
    bool canExtend() const;
    double rowPadding() const;
    qint64 pastCount() const;
    qint64 futureCount() const;

    Q_INVOKABLE void setShowsStartDates(bool on);
    // Past again returns to the window of days; the same for Future.
    Q_INVOKABLE void togglePast();
    Q_INVOKABLE void toggleFuture();
    // The preset at that position of the list.
    Q_INVOKABLE void selectInterval(int index);
    Q_INVOKABLE void extend();

signals:
    void changed();

private:
    ColumnFocus* focus_ = nullptr;
    void toggle(ForecastMode mode);
    void showContent();
    QVariantMap modeRow(ForecastMode mode, qint64 count) const;

    ForecastStore& forecast_;
    CommandContext& actions_;
    ForecastCalendarModel calendar_;
    ShownViewFollower follower_;
};

} // namespace vorlenk
