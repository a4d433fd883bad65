/*
 * Keeps a task list, its title and its empty state in step with the forecast, the calendar events
 * and the workspace. Each source's signal leads to follow(), which refreshes at once on screen and
 * otherwise only marks the page stale. A refresh sets the title and then has the list pull its
 * content through the PageSource callbacks: pageModel() builds the sections and agendaItems()
 * merges the events in. The merged items stay in items_, which header drops, event clicks and the
 * empty state all read.
 */
#include "VorlenkUI/Forecast/ForecastPage.h"

#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Forecast/ForecastSections.h"
#include "VorlenkUI/Forecast/ForecastTexts.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

namespace vorlenk {

ForecastPage::ForecastPage(ForecastStore& forecast, CalendarStore& calendarStore, WorkspaceActions& actions,
                           QObject* parent)
    : QObject(parent), forecast_(forecast), calendarStore_(calendarStore), actions_(actions),
      strip_(forecast, calendarStore, actions, actions.moves()) {
    // Both are value members that also have a parent. Members are destroyed before the QObject
    // base and leave its child list then, so the base does not delete them a second time.
    strip_.setParent(this);
    eventSheet_.setParent(this);
    TaskListViewModel::PageSource source;
    source.model = [this] { return pageModel(); };
    source.items = [this](const std::shared_ptr<const ListModel>& model) {
        // The copy in items_ is what the other methods look rows and sections up in, so it has to
        // be the same items the list receives.
        items_ = agendaItems(model, forecast_, calendarStore_, actions_.store().today(), actions_.calendar());
        return items_;
    };
    source.headerDrop = [this](const QString& sectionId) -> std::optional<DropTarget> {
        if (!acceptsDayDrops_)
            return std::nullopt;
        for (const AgendaSectionItem& item : items_)
            if (item.section->id == sectionId)
                return headerDrop(item.section, forecast_.placement());
        return std::nullopt;
    };
    source.rowsAcceptDrops = false;
    list_ =
        new TaskListViewModel(ViewPage{AppView::forecast, std::nullopt}, actions_, std::move(source), this);
    // Matches shown_, which starts false: setShown(false) would return early and never switch the
    // list off.
    list_->setActive(false);
    connect(list_, &TaskListViewModel::eventOpened, this, &ForecastPage::openEvent);
    connect(&forecast_, &ForecastStore::changed, this, &ForecastPage::follow);
    connect(&calendarStore_, &CalendarStore::versionChanged, this, &ForecastPage::follow);
    connect(&calendarStore_, &CalendarStore::accessChanged, this, &ForecastPage::follow);
    connect(&calendarStore_, &CalendarStore::daysChanged, this, &ForecastPage::follow);
    connect(&calendarStore_.settings(), &CalendarSettingsStore::isEnabledChanged, this,
            &ForecastPage::follow);
    connect(&actions_.store(), &WorkspaceStore::snapshotVersionChanged, this, &ForecastPage::follow);
    connect(&actions_.store(), &WorkspaceStore::todayChanged, this, &ForecastPage::follow);
    filterBar_ = new FiltersToolbarModel(ViewPage{AppView::forecast, std::nullopt}, actions_,
                                         actions_.navigation(), this);
    connect(&actions_.navigationFolds().foldChanges(), &FoldChanges::filtersChanged, this,
            &ForecastPage::follow);
    refresh();
}

void ForecastPage::openEvent(const QString& rowId) {
    for (const AgendaSectionItem& item : items_)
        for (const AgendaRow& row : item.events)
            if (QStringLiteral("event:") + row.id() == rowId) {
                eventSheet_.show(CalendarEventDetail{row.event, actions_.calendar()});
                return;
            }
}

QString ForecastPage::emptyDescription() const {
    return ForecastTexts::emptyDescription(forecast_.mode());
}

void ForecastPage::setShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    list_->setActive(shown);
    // The sheet belongs to the page on screen.
    if (!shown_)
        eventSheet_.dismiss();
    // However many changes came in while the page was hidden, they cost one refresh here.
    if (shown_ && stale_)
        refresh();
}

void ForecastPage::follow() {
    if (shown_)
        refresh();
    else
        stale_ = true;
}

ListModel ForecastPage::pageModel() {
    ListModel model;
    model.title = title_;
    model.glyph = glyph();
    model.sections =
        ForecastSections::sections(forecast_, actions_.store(), pageFilters(actions_.navigationFolds()));
    return model;
}

void ForecastPage::refresh() {
    stale_ = false;
    const DayDate today = actions_.store().today();
    const Calendar& calendar = actions_.calendar();
    // The title comes first because pageModel() copies title_ while the list refreshes.
    // emptyShown_ comes after, since it reads the items_ that the same list refresh replaces.
    title_ = ForecastTexts::title(forecast_.mode(), forecast_.highlightedInterval(),
                                  forecast_.window().range(today, calendar), calendar);
    list_->refresh();
    if (filterBar_)
        filterBar_->refresh();
    emptyShown_ = items_.empty();
    // The mode alone changes the strip and the empty text, so the view reads everything again.
    emit changed();
}

std::vector<AgendaSectionItem> ForecastPage::agendaItems(const std::shared_ptr<const ListModel>& model,
                                                         ForecastStore& forecast,
                                                         CalendarStore& calendarStore, const DayDate& today,
                                                         const Calendar& calendar) {
    const auto plain = [&] { return AgendaSectionItem::plain(model); };
    // Testing days() here is what allows it to be dereferenced below.
    if (forecast.mode() != ForecastMode::window || !calendarStore.showsEvents() || !calendarStore.days())
        return plain();
    const std::optional<DayRange> visible = forecast.window().visibleRange(today, calendar);
    if (!visible)
        return plain();
    const DayRange loaded = *calendarStore.days();
    // Without this test, ranges that do not meet would give a reversed one: loaded 1 to 5 and
    // visible 10 to 12 would merge as 10 to 5. Sharing a single day is enough to go on; loaded 1
    // to 20 and visible 10 to 30 give 10 to 20.
    if (loaded.upper < visible->lower || visible->upper < loaded.lower)
        return plain();
    const DayRange merge{std::max(loaded.lower, visible->lower), std::min(loaded.upper, visible->upper)};
    return AgendaSectionItem::merged(model, calendarStore.buckets(merge, today), today);
}

std::optional<DropTarget> ForecastPage::headerDrop(const ListModel::Section& section,
                                                   ForecastPlacement placement) {
    const auto* group = section.kind.get<ListModel::SectionKind::DateGroup>();
    if (!group)
        return std::nullopt;
    // std::get_if gives null when the bucket holds something other than a single day, and such a
    // header has no one date to hand to a task.
    const auto* day = std::get_if<DateBucket::Day>(&group->bucket.value);
    if (!day)
        return std::nullopt;
    return DropTarget{DropTarget::ForecastDay{day->day, placement}};
}

} // namespace vorlenk

#include "moc_ForecastPage.cpp"
