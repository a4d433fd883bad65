/*
 * Answers what a page shows and has selected, for the window as a whole or for one page of it.
 * Without a page, the methods read the store's live values; with one, they read its pin, the
 * selection kept for its view, or its transient. syncPages(), syncSelectionMarks() and
 * syncPageTransients() copy the live state into those per-page objects, and untrackedView_ with
 * pages_.untrackedPage decides which page counts as current. The rest steps between views and
 * remembers the last slot plan.
 */
#include "VorlenkUI/Navigation/NavigationStore.h"

#include <algorithm>
#include <array>

namespace vorlenk {
namespace {

QString lastSlotPlanKey() {
    return QStringLiteral("navigation.lastSlotPlanId");
}

// The views of the switcher, in its order: every view but Trash.
constexpr std::array<AppView, 6> switcherViews{AppView::lists,  AppView::tags,        AppView::forecast,
                                               AppView::review, AppView::collections, AppView::logbook};

// Trash gives nullopt, as it is not among the switcher views; callers must handle that case.
std::optional<size_t> switcherIndex(AppView view) {
    const auto found = std::find(switcherViews.begin(), switcherViews.end(), view);
    if (found == switcherViews.end())
        return std::nullopt;
    return static_cast<size_t>(found - switcherViews.begin());
}

} // namespace

// A Lists page always comes back pinned: to the given item, else to the stored selection, else to
// the Inbox. Pages of other views carry no pin, even when an item is passed.
ViewPage NavigationStore::page(AppView view, const std::optional<SidebarItem>& item) const {
    if (view != AppView::lists)
        return {view, std::nullopt};
    if (item)
        return {view, *item};
    return {view, selections_.value(AppView::lists, SidebarItem::list(GtdList::inbox))};
}

std::optional<SidebarItem> NavigationStore::item(const std::optional<ViewPage>& page) const {
    if (!page)
        return currentItem();
    if (page->pin)
        return page->pin;
    const auto selection = pageSelections_.constFind(page->view);
    if (selection != pageSelections_.constEnd() && (*selection)->item())
        return (*selection)->item();
    // The same Inbox fallback as in page(); other views without a selection have no item.
    if (page->view == AppView::lists)
        return SidebarItem::list(GtdList::inbox);
    return std::nullopt;
}

bool NavigationStore::isShowing(const std::optional<ViewPage>& page) {
    if (!page)
        return true;
    if (!page->pin) {
        const auto selection = pageSelections_.constFind(page->view);
        // A view with no selection object counts as showing.
        return selection == pageSelections_.constEnd() || (*selection)->isShowing();
    }
    return pages_.pinMark(*page).isShowing();
}

bool NavigationStore::isSelected(const SidebarItem& item, const std::optional<ViewPage>& page) {
    // A pinned page, or the window itself, has one item to compare with. An unpinned page asks the
    // row's mark instead, which syncSelectionMarks() keeps up to date.
    if (!page || page->pin)
        return this->item(page) == item;
    return pages_.sidebar(page->view).mark(item).isOn();
}

std::optional<SidebarItem> NavigationStore::itemSelection(const std::optional<ViewPage>& page) const {
    if (!page)
        return shownItem();
    return item(page);
}

void NavigationStore::setItemSelection(const std::optional<ViewPage>& page,
                                       const std::optional<SidebarItem>& item) {
    // A hidden page of another view must not move the window.
    if (page && page->view != untrackedView_)
        return;
    push(item);
}

QSet<ID<TaskItem>> NavigationStore::taskSelection(const std::optional<ViewPage>& page) const {
    // Task selection belongs to the current page alone: others read an empty set, and
    // setTaskSelection() ignores what they send.
    if (!page || isCurrent(*page))
        return selectedTaskIds_;
    return {};
}

void NavigationStore::setTaskSelection(const std::optional<ViewPage>& page, QSet<ID<TaskItem>> ids) {
    if (!page || isCurrent(*page))
        setSelectedTaskIds(std::move(ids));
}

bool NavigationStore::isCurrent(const ViewPage& page) const {
    // A pinned page must match in view and pin, so of two Lists pages pinned to areas A and B at
    // most one is current. An unpinned page needs only the view.
    return page.pin ? page == pages_.untrackedPage : page.view == untrackedView_;
}

RowExpansionIds NavigationStore::expansionIds(const std::optional<ViewPage>& page) {
    // The same three ids that sync() copies into the current page's transient. With a page given,
    // the transient is made on first use, which is why this method is not const.
    if (!page)
        return {expandedTaskId_, motion_->closingEditorId(), peekedTaskId_};
    return transient(*page).expansion();
}

AreaCue::Target NavigationStore::areaCueTarget(const std::optional<ViewPage>& page) const {
    const AppView view = page ? page->view : shownView_;
    if (view != AppView::lists && view != AppView::review)
        return AreaCue::Target::none();
    // A page reads its own selection, never the window's: no fallback to the Inbox is needed here.
    const std::optional<SidebarItem> item =
        !page ? currentItem() : (page->pin ? page->pin : pageSelections_.value(view)->item());
    return PageAreaCue::target(view, item);
}

PageTransient& NavigationStore::transient(const ViewPage& page) {
    if (PageTransient* existing = pages_.existingTransient(page))
        return *existing;
    PageTransient& made = pages_.transient(page, filters_);
    // A new transient is filled at once; otherwise it would lack the open popover, renaming and
    // expansion until the next syncPageTransients().
    sync(made, isCurrent(page));
    return made;
}

void NavigationStore::syncPages() {
    // Set first, because syncPageTransients() below reaches isCurrent(), which compares pinned
    // pages with it.
    pages_.untrackedPage = page(untrackedView_);
    for (auto it = pageSelections_.cbegin(); it != pageSelections_.cend(); ++it)
        (*it)->setShowing(it.key() == untrackedView_);
    pages_.updatePinMarks();
    syncPageTransients();
}

void NavigationStore::syncSelectionMarks() {
    for (AppView view : allAppViews) {
        const auto entry = selections_.constFind(view);
        const std::optional<SidebarItem> selected =
            entry != selections_.constEnd() ? std::optional(*entry) : std::nullopt;
        // Every view in allAppViews needs an entry in pageSelections_, as the pointer is
        // dereferenced without a check.
        PageSelection& selection = *pageSelections_.value(view);
        if (selection.item() != selected)
            selection.setItem(selected);
        // With nothing selected in Lists, the Inbox row is marked while the PageSelection stays
        // empty, matching the fallback in item().
        if (!selected && view == AppView::lists)
            pages_.sidebar(view).update(std::optional(SidebarItem::list(GtdList::inbox)));
        else
            pages_.sidebar(view).update(selected);
    }
}

void NavigationStore::syncPageTransients() {
    const auto transients = pages_.transients();
    for (auto it = transients.cbegin(); it != transients.cend(); ++it)
        sync(**it, isCurrent(it.key()));
}

void NavigationStore::sync(PageTransient& transient, bool isCurrent) {
    // Filters are copied only to the current page, so a page that is left keeps the last ones it
    // had. Popover, picker, renaming and expansion are cleared on it instead.
    if (isCurrent && transient.filters() != filters_)
        transient.setFilters(filters_);
    transient.setPopover(isCurrent ? presentation_->activePopover() : std::nullopt);
    transient.setFilterPicker(isCurrent ? presentation_->openFilterPicker() : std::nullopt);
    transient.setRenaming(isCurrent ? renamingItem_ : std::nullopt);
    transient.setExpansion(isCurrent
                               ? RowExpansionIds{expandedTaskId_, motion_->closingEditorId(), peekedTaskId_}
                               : RowExpansionIds{});
}

void NavigationStore::stepView(bool forward) {
    const size_t count = switcherViews.size();
    if (const std::optional<size_t> index = switcherIndex(shownView_)) {
        // Wraps at both ends of the six views: forward from Logbook is (5 + 1) % 6 = 0, Lists;
        // back from Lists is (0 + 6 - 1) % 6 = 5, Logbook. Adding count first keeps the unsigned
        // index from going below zero.
        show(switcherViews[forward ? (*index + 1) % count : (*index + count - 1) % count]);
        return;
    }
    // Trash has no place in the order, so stepping from it enters at the first or last view.
    show(forward ? switcherViews.front() : switcherViews.back());
}

// Unlike stepView(), this does not wrap and it gives nullopt at the ends. The trailing edge leads
// on only from the content column, the leading edge only from the sidebar or a view without one:
// Tags on its content gives Forecast at the trailing edge and nothing at the leading one.
std::optional<AppView> NavigationStore::viewBeyond(ViewStepEdge edge) const {
    if (!collapsesColumns_ || isSelecting_ || isSelectingProjects_ || taskViewId_)
        return std::nullopt;
    const std::optional<size_t> index = switcherIndex(shownView_);
    if (!index)
        return std::nullopt;
    const bool onContent = compactColumn(shownView_) == CompactColumn::content;
    if (edge == ViewStepEdge::trailing) {
        if (!onContent || *index + 1 >= switcherViews.size())
            return std::nullopt;
        return switcherViews[*index + 1];
    }
    // Trash is also content-only, but it has already returned above for want of an index.
    const bool contentOnly = shownView_ == AppView::forecast || shownView_ == AppView::logbook;
    if ((onContent && !contentOnly) || *index == 0)
        return std::nullopt;
    return switcherViews[*index - 1];
}

void NavigationStore::setLastSlotPlanId(std::optional<ID<Plan>> id) {
    // The stored value is read first so that defaults_ is touched only on a real change. This key
    // is written directly, apart from the document that schedulePersist() delays.
    const std::optional<QString> stored = defaults_->stringValue(lastSlotPlanKey());
    if (!id) {
        if (stored)
            defaults_->remove(lastSlotPlanKey());
        return;
    }
    if (stored != id->rawValue)
        defaults_->set(lastSlotPlanKey(), id->rawValue);
}

std::optional<ID<Plan>> NavigationStore::lastSlotPlanId() const {
    const std::optional<QString> stored = defaults_->stringValue(lastSlotPlanKey());
    if (!stored)
        return std::nullopt;
    return ID<Plan>(*stored);
}

} // namespace vorlenk
