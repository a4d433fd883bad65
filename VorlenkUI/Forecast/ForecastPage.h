#pragma once

#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Forecast/CalendarEventSheetModel.h"
#include "VorlenkUI/Forecast/CalendarStore.h"
#include "VorlenkUI/Forecast/ForecastStore.h"
#include "VorlenkUI/Forecast/ForecastTimelineStripModel.h"
#include "VorlenkUI/ListChrome/FiltersToolbarModel.h"
#include "VorlenkUI/Model/Glyph.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/TaskList/Agenda/AgendaSectionItem.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorlenk {

class WorkspaceActions;

// The Forecast page's content column: the forecast's sections as a task list (dated days with their tasks
// and projected occurrences, the overdue tasks, or the days after next month), with each day's calendar
// events while a window of days is shown; its title (the preset's name, the window's days, "Past" or
// "Future"), the filter bar over them, and the empty state when neither tasks nor events fall in view. Tasks
// dropped on a single day's header take that day as their due date, or as their start date while start dates
// are shown; rows take no drops. Every change of data goes through the command layer. Main thread only.
class ForecastPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(vorlenk::TaskListViewModel* list READ listObject CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY changed)
    Q_PROPERTY(QString emptyDescription READ emptyDescription NOTIFY changed)
    Q_PROPERTY(bool showsStrip READ showsStrip NOTIFY changed)
    Q_PROPERTY(vorlenk::ForecastTimelineStripModel* strip READ stripObject CONSTANT)
    Q_PROPERTY(vorlenk::CalendarEventSheetModel* eventSheet READ eventSheetObject CONSTANT)
    // None without the window's navigation store.
    Q_PROPERTY(vorlenk::FiltersToolbarModel* filterBar READ filterBar CONSTANT)

public:
    ForecastPage(ForecastStore& forecast, CalendarStore& calendarStore, WorkspaceActions& actions,
                 QObject* parent = nullptr);

    TaskListViewModel& list() { return *list_; }
    TaskListViewModel* listObject() { return list_; }
    QString title() const { return title_; }
    ForecastTimelineStripModel& strip() { return strip_; }
    ForecastTimelineStripModel* stripObject() { return &strip_; }
    // The detail sheet of the event row last clicked, until it is dismissed.
    CalendarEventSheetModel& eventSheet() { return eventSheet_; }
    CalendarEventSheetModel* eventSheetObject() { return &eventSheet_; }
    FiltersToolbarModel* filterBar() const { return filterBar_; }
    // Shows the sheet of the event behind a list row ("event:" and the agenda row's id); other rows and
    // events gone from the page do nothing.
    void openEvent(const QString& rowId);
    Glyph glyph() const { return Glyph::system(QStringLiteral("calendar")); }
    bool emptyShown() const { return emptyShown_; }
    QString emptyDescription() const;
    // The day strip stands under the filter bar in window mode only.
    bool showsStrip() const { return forecast_.mode() == ForecastMode::window; }
    // The page's items as the list shows them: sections with their events, events-only days included.
    const std::vector<AgendaSectionItem>& items() const { return items_; }
    // Day headers take drops only in the full capability tier (the desktop's).
    void setAcceptsDayDrops(bool accepts) { acceptsDayDrops_ = accepts; }

    // The sections with their calendar events: events only in window mode, while events are shown and
    // loaded, over the days both the window (from today on) and the loaded days cover.
    static std::vector<AgendaSectionItem> agendaItems(const std::shared_ptr<const ListModel>& model,
                                                      ForecastStore& forecast, CalendarStore& calendarStore,
                                                      const DayDate& today, const Calendar& calendar);
    // What a drop on a section's header means: a single day's date section takes the day under the
    // placement; every other section nothing.
    static std::optional<DropTarget> headerDrop(const ListModel::Section& section,
                                                ForecastPlacement placement);

    // The page on screen follows every change; one off screen catches up when shown.
    void setShown(bool shown);
    void refresh();

    // What narrows the page: the window's list filters, which its filter bar shows and clears.
    static ListFilters pageFilters(const NavigationFolds& folds) { return folds.filters(); }

signals:
    void changed();

private:
    ListModel pageModel();
    void follow();

    ForecastStore& forecast_;
    CalendarStore& calendarStore_;
    WorkspaceActions& actions_;
    TaskListViewModel* list_ = nullptr;
    ForecastTimelineStripModel strip_;
    CalendarEventSheetModel eventSheet_;
    FiltersToolbarModel* filterBar_ = nullptr;
    std::vector<AgendaSectionItem> items_;
    QString title_;
    bool emptyShown_ = true;
    bool acceptsDayDrops_ = true;
    bool shown_ = false;
    bool stale_ = false;
};

} // namespace vorlenk
