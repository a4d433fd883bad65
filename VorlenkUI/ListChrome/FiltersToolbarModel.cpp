/*
 * Turns the window's navigation state and the workspace store into the values the filter bar
 * shows, and turns gestures on the bar into writes to that state. Toggles and picks emit nothing
 * themselves: the signals followed since construction run refresh(), which renews the summary, the
 * measuring key and the open picker's list, then emits changed() if the new snapshot differs from
 * the last. Title and on-state getters compute from the current filters on demand, while summary_,
 * measureKey_ and pickerList_ are as fresh as the last refresh(). Widths reported by the laid-out
 * row decide between titles and glyphs.
 */
#include "VorlenkUI/ListChrome/FiltersToolbarModel.h"

#include "VorlenkCore/Lists/Filters/FilterChoices.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Design/Picker/PickerList.h"
#include "VorlenkUI/Design/TagColors.h"
#include "VorlenkUI/ListChrome/ContainerChoices.h"
#include "VorlenkUI/ListChrome/FilterPicker.h"
#include "VorlenkUI/ListChrome/FilterSummaryLine.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QGuiApplication>
#include <cmath>

namespace vorlenk {

// Everything the bar shows, compared to notify only on a real change.
struct FiltersToolbarModel::Shown {
    QString viewTitle;
    bool viewOn = false;
    bool flaggedOn = false;
    bool overdueOn = false;
    QString tagTitle;
    bool tagOn = false;
    bool tagEnabled = true;
    QString containerTitle;
    bool containerOn = false;
    bool showsClear = false;
    bool showsGrouping = false;
    bool grouped = false;
    bool glyphsOnly = false;
    bool measuring = false;
    int measureKey = 0;
    QString openPicker;
    // Held for comparison only, not dereferenced. dropList() deletes late, so a list that replaces
    // an open one has another address and counts as a change.
    const QObject* pickerList = nullptr;
    std::optional<FilterSummary> summary;

    // Compares member by member, so a shown value without a field here could change without
    // changed() being emitted. tagHelp needs no field because it follows from tagEnabled.
    bool operator==(const Shown&) const = default;
};

// Both references are kept for the model's whole life, so the context and the navigation must
// outlive it. The width starts from the last one stored in FilterStripMetrics, which lets a new
// bar choose between titles and glyphs before its own row has reported.
FiltersToolbarModel::FiltersToolbarModel(std::optional<ViewPage> page, CommandContext& actions,
                                         WindowNavigation& navigation, QObject* parent)
    : QObject(parent), page_(std::move(page)), actions_(actions), navigation_(navigation),
      availableWidth_(FilterStripMetrics::lastAvailableWidth()) {
    const auto follow = [this] { refresh(); };
    connect(&navigation_.foldChanges(), &FoldChanges::filtersChanged, this, follow);
    connect(&navigation_.foldChanges(), &FoldChanges::gtdStatusGroupedChanged, this, follow);
    connect(&navigation_.selectionChanges(), &SelectionChanges::collapsesColumnsChanged, this, follow);
    connect(&navigation_.selectionChanges(), &SelectionChanges::shownViewChanged, this, follow);
    connect(&navigation_.selectionChanges(), &SelectionChanges::selectionsChanged, this, follow);
    connect(&navigation_.presentation(), &PresentationStore::openFilterPickerChanged, this, follow);
    // Without a page the filters come straight from the window, so there is no page state to
    // follow.
    if (page_)
        connect(&navigation_.transient(*page_), &PageTransient::changed, this, follow);
    // Fills the first snapshot and hands out measure key 1; until this call last_ is null and
    // measureKeys_ is empty.
    refresh();
}

// Defined here because unique_ptr<Shown> needs the complete type to destroy it, and the header
// only declares Shown.
FiltersToolbarModel::~FiltersToolbarModel() {
    dropList();
}

// --- Rules

bool FiltersToolbarModel::isGroupingPage(const std::optional<SidebarItem>& item) {
    return item && (item->get<ID<Project>>() || item->get<ID<Area>>() || item->get<ID<Tag>>() ||
                    item->get<ID<TaskCollection>>());
}

bool FiltersToolbarModel::showsGlyphsOnly(double availableWidth, const FilterStripMetrics::Widths& widths,
                                          bool groupingPage) {
    const double reserve = groupingPage ? groupingReserve : plainReserve;
    // The negated comparisons also catch NaN, so an unknown width of either kind keeps the titles.
    if (!(availableWidth > 0) || !(widths.full > 0))
        return false;
    if (availableWidth >= std::ceil(widths.full))
        return false;
    // With glyphs 300 and full 500.2 on a plain page, the titles fit from 501, stay but truncate
    // from 372 up to there, and give way to glyphs below 372. On a grouping page that lower limit
    // is 408.
    if (availableWidth >= widths.glyphs + reserve)
        return false;
    return true;
}

QString FiltersToolbarModel::accessibleName() {
    return uiText("filters.label", "Filters");
}

QString FiltersToolbarModel::viewTitle(ViewFilter filter) {
    // There is no default case, so the compiler can warn about a new ViewFilter without a title;
    // the empty string after the switch is left for values outside the enum's listed ones.
    switch (filter) {
    case ViewFilter::all:
        return uiText("filters.all", "All");
    case ViewFilter::available:
        return uiText("filters.available", "Actionable");
    case ViewFilter::remaining:
        return uiText("filters.remaining", "Remaining");
    case ViewFilter::otherPeople:
        return uiText("filters.otherPeople", "Other People");
    case ViewFilter::completed:
        return uiText("filters.completed", "Completed");
    }
    return {};
}

bool FiltersToolbarModel::tagPickerDisabled(AppView view, const std::optional<ID<Tag>>& selectedTag) {
    return view == AppView::tags && selectedTag.has_value();
}

std::optional<QString> FiltersToolbarModel::chosenTagName(const ListFilters& filters,
                                                          const WorkspaceStore& store) {
    if (const std::optional<ID<Tag>> id = filters.tagId())
        if (const std::optional<Tag> tag = store.tag(*id))
            return tag->name;
    return std::nullopt;
}

std::optional<QString> FiltersToolbarModel::containerName(const ListFilters& filters,
                                                          const WorkspaceStore& store) {
    if (filters.projectId) {
        if (const std::optional<Project> project = store.project(*filters.projectId))
            return project->name;
        return std::nullopt;
    }
    if (filters.areaId)
        if (const std::optional<Area> area = store.area(*filters.areaId))
            return area->name;
    return std::nullopt;
}

// Takes the project before the area, as containerName() does, but does not ask the store: an id
// whose project is gone is still returned here, while containerName() gives none.
std::optional<ContainerFilter> FiltersToolbarModel::containerSelection(const ListFilters& filters) {
    if (filters.projectId)
        return ContainerFilter::project(*filters.projectId);
    if (filters.areaId)
        return ContainerFilter::area(*filters.areaId);
    return std::nullopt;
}

ListFilters FiltersToolbarModel::withContainer(ListFilters filters,
                                               const std::optional<ContainerFilter>& picked) {
    // Clearing both before setting at most one keeps a project and an area from ever being set
    // together by a pick.
    filters.areaId.reset();
    filters.projectId.reset();
    if (picked) {
        if (const auto* area = std::get_if<ID<Area>>(&picked->value))
            filters.areaId = *area;
        else
            filters.projectId = std::get<ID<Project>>(picked->value);
    }
    return filters;
}

// --- State

std::optional<SidebarItem> FiltersToolbarModel::item() const {
    return navigation_.item(page_);
}

ListFilters FiltersToolbarModel::filters() const {
    if (!page_)
        return navigation_.filters();
    return navigation_.transient(*page_).filters();
}

// Gathers what makes the row wider or narrower: the three titles, whether the grouping toggle
// shows and whether Clear Filters shows. Absent names become empty strings. measuring(),
// glyphsOnly() and refresh() all go through this key, so a new control of variable width has to be
// part of it.
FilterStripMetrics::Key FiltersToolbarModel::stripKey() const {
    const ListFilters current = filters();
    const WorkspaceStore& store = actions_.store();
    return {viewTitle(current.viewFilter), chosenTagName(current, store).value_or(QString()),
            containerName(current, store).value_or(QString()), isGroupingPage(item()), current.isActive()};
}

QString FiltersToolbarModel::tagTitle() const {
    return chosenTagName(filters(), actions_.store()).value_or(uiText("filters.anyTag", "Any Tag"));
}

bool FiltersToolbarModel::tagOn() const {
    return chosenTagName(filters(), actions_.store()).has_value();
}

bool FiltersToolbarModel::tagEnabled() const {
    // A bar with a page judges by that page's view, a bar without one by the view the window
    // shows; the selected tag is the window's in both cases.
    return !tagPickerDisabled(page_ ? page_->view : navigation_.shownView(), navigation_.selectedTagId());
}

QString FiltersToolbarModel::tagHelp() const {
    return tagEnabled() ? QString()
                        : uiText("filters.tagDisabled", "Filtering by the tag selected in the sidebar");
}

QString FiltersToolbarModel::containerTitle() const {
    return containerName(filters(), actions_.store()).value_or(uiText("filters.anyContainer", "Anywhere"));
}

bool FiltersToolbarModel::containerOn() const {
    return containerName(filters(), actions_.store()).has_value();
}

bool FiltersToolbarModel::showsGrouping() const {
    return isGroupingPage(item());
}

bool FiltersToolbarModel::grouped() const {
    return navigation_.gtdStatusGrouped();
}

bool FiltersToolbarModel::glyphsOnly() const {
    return showsGlyphsOnly(availableWidth_, FilterStripMetrics::widths(stripKey(), measured_),
                           showsGrouping());
}

QString FiltersToolbarModel::openPickerName() const {
    // Asks in a fixed order and stops at the first open picker, so one name at most is reported;
    // an empty string means none is open for this page.
    for (FilterPickerKind kind : {FilterPickerKind::view, FilterPickerKind::tag, FilterPickerKind::container})
        if (FilterPicker::isOpen(kind, page_, navigation_))
            return FilterPicker::name(kind);
    return {};
}

// Collapsed columns hide the line without discarding summary_, so summaryNumber() and
// summarySentence() can still return text while this is false.
bool FiltersToolbarModel::hasSummary() const {
    return summary_.has_value() && !navigation_.collapsesColumns();
}

QString FiltersToolbarModel::summaryNumber() const {
    return summary_ ? FilterSummaryLine::number(summary_->hidden) : QString();
}

QString FiltersToolbarModel::summarySentence() const {
    return summary_ ? FilterSummaryLine::sentence(summary_->hidden, summary_->parts) : QString();
}

QString FiltersToolbarModel::viewLabel() {
    return uiText("filters.view", "View");
}

QString FiltersToolbarModel::tagLabel() {
    return uiText("filters.tag", "Tag");
}

QString FiltersToolbarModel::containerLabel() {
    return uiText("filters.container", "Area or Project");
}

QString FiltersToolbarModel::flaggedTitle() {
    return uiText("filters.flagged", "Flagged");
}

QString FiltersToolbarModel::overdueTitle() {
    return uiText("filters.overdue", "Overdue");
}

QString FiltersToolbarModel::groupingTitle() {
    static const QString title = uiText("filters.groupByStatus", "Group by Status");
    return title;
}

QString FiltersToolbarModel::clearTitle() {
    return uiText("filters.clear", "Clear Filters");
}

// --- Gestures

void FiltersToolbarModel::togglePicker(const QString& kind) {
    const std::optional<FilterPickerKind> picker = FilterPicker::fromName(kind);
    // A name that matches no picker is ignored.
    if (!picker)
        return;
    // Only the presentation state is written here. The list itself is built or dropped by
    // refresh(), once openFilterPickerChanged arrives.
    FilterPicker::setOpen(*picker, !FilterPicker::isOpen(*picker, page_, navigation_),
                          navigation_.presentation());
}

void FiltersToolbarModel::closePicker(const QString& kind) {
    if (const std::optional<FilterPickerKind> picker = FilterPicker::fromName(kind))
        FilterPicker::setOpen(*picker, false, navigation_.presentation());
}

void FiltersToolbarModel::setFlagged(bool on) {
    // Copies the window's whole filter set, changes one field and writes the set back, so the
    // other filters survive. The page's own filters() is not the base, because a kept page may
    // hold older ones.
    ListFilters next = navigation_.filters();
    next.flaggedOnly = on;
    navigation_.setFilters(next);
}

void FiltersToolbarModel::setOverdue(bool on) {
    ListFilters next = navigation_.filters();
    next.overdueOnly = on;
    navigation_.setFilters(next);
}

void FiltersToolbarModel::setGrouped(bool on) {
    navigation_.setGtdStatusGrouped(on);
}

void FiltersToolbarModel::clearFilters() {
    navigation_.setFilters(ListFilters::none());
}

void FiltersToolbarModel::pickView(ViewFilter filter) {
    // The filters are read inside the callback, so the pick is applied to the set as it stands
    // when FilterPicker runs it. The value is captured by copy and does not depend on the caller's
    // argument.
    FilterPicker::pick(FilterPickerKind::view, navigation_.presentation(), [this, filter] {
        ListFilters next = navigation_.filters();
        next.viewFilter = filter;
        navigation_.setFilters(next);
    });
}

void FiltersToolbarModel::pickTag(const std::optional<ID<Tag>>& tag) {
    FilterPicker::pick(FilterPickerKind::tag, navigation_.presentation(), [this, tag] {
        ListFilters next = navigation_.filters();
        next.setTagId(tag);
        navigation_.setFilters(next);
    });
}

void FiltersToolbarModel::pickContainer(const std::optional<ContainerFilter>& container) {
    FilterPicker::pick(FilterPickerKind::container, navigation_.presentation(), [this, container] {
        // Going through withContainer() drops the previous project or area along with setting the
        // new one; an empty pick clears both.
        navigation_.setFilters(withContainer(navigation_.filters(), container));
    });
}

void FiltersToolbarModel::reportAvailableWidth(double width) {
    // Stored before the equality check because the value is shared: another bar may have reported
    // a different width since, even if this bar's own has not changed.
    FilterStripMetrics::setLastAvailableWidth(width);
    if (width == availableWidth_)
        return;
    availableWidth_ = width;
    refresh();
}

void FiltersToolbarModel::recordWidth(int measureKey, bool glyphs, double width) {
    // Looks up the content the copy was built for, not the current one, so a width that arrives
    // after the titles changed is still filed under the right content. An unknown key is ignored.
    const auto key = measureKeys_.constFind(measureKey);
    if (key == measureKeys_.constEnd())
        return;
    const FilterStripMetrics::Field field =
        glyphs ? FilterStripMetrics::Field::glyphs : FilterStripMetrics::Field::full;
    // Refreshes only when record() reports true, so a report that adds nothing does not rebuild
    // the snapshot.
    if (FilterStripMetrics::record(field, *key, width, measured_))
        refresh();
}

QColor FiltersToolbarModel::controlInk(const QString& role, bool on, bool enabled) const {
    // Any role name other than "select" and "action" is treated as plain; controlWash() uses the
    // same mapping, and the two must stay in step.
    const FlatControl::Role flat = role == QLatin1String("select")   ? FlatControl::Role::select
                                   : role == QLatin1String("action") ? FlatControl::Role::action
                                                                     : FlatControl::Role::plain;
    const FlatControl::Appearance look = FlatControl::appearance(flat, on, false, false, enabled);
    QColor ink = FlatControl::foregroundColor(look.foreground, QGuiApplication::palette());
    // Multiplies the opacity into the colour's own alpha instead of replacing it: alpha 0.8 at
    // opacity 0.5 gives 0.4.
    ink.setAlphaF(float(ink.alphaF() * look.opacity));
    return ink;
}

QColor FiltersToolbarModel::controlWash(const QString& role, bool on, bool pressed, bool hovered,
                                        bool enabled) const {
    const FlatControl::Role flat = role == QLatin1String("select")   ? FlatControl::Role::select
                                   : role == QLatin1String("action") ? FlatControl::Role::action
                                                                     : FlatControl::Role::plain;
    return FlatControl::surfaceColor(FlatControl::appearance(flat, on, pressed, hovered, enabled).surface,
                                     QGuiApplication::palette());
}

// --- Updates

void FiltersToolbarModel::openList(FilterPickerKind kind) {
    // Drops the previous list first, so the model refers to one list at most even when one picker
    // opens straight after another.
    dropList();
    const ListFilters current = filters();
    const WorkspaceStore& store = actions_.store();
    std::vector<PickerListEntry> entries;
    QVariant selection;
    QString label;
    switch (kind) {
    case FilterPickerKind::view:
        label = viewLabel();
        for (ViewFilter filter : allViewFilters)
            entries.push_back({toRaw(filter), viewTitle(filter)});
        selection = toRaw(current.viewFilter);
        break;
    case FilterPickerKind::tag: {
        label = tagLabel();
        const FilterChoices choices = actions_.pages().filterChoices();
        // The empty value stands for no tag filter; applyPick() turns it back into an empty
        // optional.
        entries.push_back({QString(), uiText("filters.anyTag", "Any Tag")});
        bool first = true;
        for (const Tag& tag : store.tags()) {
            // Offers just the tags named by the page's filter choices, in the store's order.
            if (!choices.tagIds.contains(tag.id))
                continue;
            PickerListEntry entry{tag.id.rawValue.toString(), tag.name};
            entry.dot = TagColors::color(tag);
            // Only the first tag that is kept starts a group, which sets the tags apart from the
            // "Any Tag" entry above them. The flag is cleared after the filter check, so skipped
            // tags do not use it up.
            entry.startsGroup = first;
            first = false;
            entries.push_back(std::move(entry));
        }
        selection = current.tagId() ? QVariant(current.tagId()->rawValue) : QVariant(QString());
        break;
    }
    case FilterPickerKind::container: {
        label = containerLabel();
        const FilterChoices choices = actions_.pages().filterChoices();
        entries = ContainerChoices::entries(store, choices.projectIds, choices.areaIds,
                                            uiText("filters.anyContainer", "Anywhere"));
        selection = ContainerFilter::toVariant(containerSelection(navigation_.filters()));
        break;
    }
    }
    // The model is the list's parent, so a list still open when the model goes is destroyed with
    // it.
    auto* list = new PickerList(label, std::move(entries), selection, FilterPicker::listWidth, this);
    // The kind is captured per list, so a pick is read as the kind the list was built for,
    // whatever listKind_ says by then.
    connect(list, &PickerList::picked, this, [this, kind](const QVariant& value) { applyPick(kind, value); });
    connect(list, &PickerList::closeRequested, this,
            [this, kind] { FilterPicker::setOpen(kind, false, navigation_.presentation()); });
    pickerList_ = list;
    listKind_ = kind;
}

void FiltersToolbarModel::dropList() {
    // A pick can lead back here from inside the list's own picked signal, through the filter
    // change and refresh(). Deleting at once would destroy the sender while it is still emitting,
    // so deletion waits for the event loop.
    if (pickerList_)
        pickerList_->deleteLater();
    pickerList_ = nullptr;
    listKind_.reset();
}

void FiltersToolbarModel::applyPick(FilterPickerKind kind, const QVariant& value) {
    switch (kind) {
    case FilterPickerKind::view:
        // A raw value that names no filter is dropped: nothing is picked and the picker is not
        // closed from here.
        if (const std::optional<ViewFilter> filter = viewFilterFromRaw(value.toString()))
            pickView(*filter);
        break;
    case FilterPickerKind::tag: {
        const QString raw = value.toString();
        // An empty string is the "Any Tag" entry and clears the tag; anything else is taken as a
        // tag id.
        pickTag(raw.isEmpty() ? std::nullopt : std::optional<ID<Tag>>(ID<Tag>(raw)));
        break;
    }
    case FilterPickerKind::container:
        pickContainer(ContainerFilter::fromVariant(value));
        break;
    }
}

FiltersToolbarModel::Shown FiltersToolbarModel::shown() const {
    Shown shown;
    shown.viewTitle = viewTitle();
    shown.viewOn = viewOn();
    shown.flaggedOn = flaggedOn();
    shown.overdueOn = overdueOn();
    shown.tagTitle = tagTitle();
    shown.tagOn = tagOn();
    shown.tagEnabled = tagEnabled();
    shown.containerTitle = containerTitle();
    shown.containerOn = containerOn();
    shown.showsClear = showsClear();
    shown.showsGrouping = showsGrouping();
    shown.grouped = grouped();
    shown.glyphsOnly = glyphsOnly();
    shown.measuring = measuring();
    shown.measureKey = measureKey_;
    shown.openPicker = openPickerName();
    shown.pickerList = pickerList_.data();
    // Records the summary as the bar shows it: while columns are collapsed it is none, so a
    // changed hidden count alone causes no notification.
    shown.summary = hasSummary() ? summary_ : std::nullopt;
    return shown;
}

void FiltersToolbarModel::refresh() {
    // Has to come before shown(), which copies summary_, as the key and list steps below have to
    // precede it for measureKey_ and pickerList_.
    summary_ = actions_.pages().filterSummary(page_);
    const FilterStripMetrics::Key key = stripKey();
    // Each change of content gets a fresh number and earlier ones stay mapped: content A is 1, B
    // is 2, and A again is 3. Late reports under 1 or 2 therefore still find their content. The
    // empty check covers the first run.
    if (measureKeys_.isEmpty() || measureKeys_.value(measureKey_) != key) {
        ++measureKey_;
        measureKeys_.insert(measureKey_, key);
    }
    const std::optional<FilterPickerKind> open = FilterPicker::fromName(openPickerName());
    // Compares kinds, so an open list is kept, with the entries and selection it was built with,
    // while the same picker stays open.
    if (open != listKind_) {
        if (open)
            openList(*open);
        else
            dropList();
    }
    Shown now = shown();
    if (last_ && *last_ == now)
        return;
    // Stored before the signal, so a handler that calls refresh() again compares against this
    // state and does not emit the same change twice.
    last_ = std::make_unique<Shown>(std::move(now));
    emit changed();
}

} // namespace vorlenk

#include "moc_FiltersToolbarModel.cpp"
