/*
 * Ties the focused area to the list filters. The focus is kept in focusAreaId_ and takes effect
 * through filters_.areaId, but only on views where areaFocusApplies() is true. syncAreaFocus()
 * brings the filter into line with the focus, and leaving the focus removes only a filter that
 * still matches it.
 */
#include "VorlenkUI/Navigation/NavigationStore.h"

namespace vorlenk {

bool NavigationStore::areaFocusApplies() const {
    switch (shownView_) {
    case AppView::tags:
    case AppView::forecast:
    case AppView::collections:
        return true;
    case AppView::review:
    case AppView::logbook:
    case AppView::trash:
        return false;
    case AppView::lists: {
        // Only the lists that gather tasks from every area; the Inbox holds tasks of none.
        const std::optional<SidebarItem> item = currentItem();
        const GtdList* list = item ? item->get<GtdList>() : nullptr;
        // A current item that is an area or a project holds no GtdList, so the focus does not
        // apply to it.
        return list && *list != GtdList::inbox;
    }
    }
    return false;
}

std::optional<ID<Area>> NavigationStore::focusedAreaId() const {
    // The focus counts only while the filter still shows exactly that area: focus A with filter B,
    // or with A plus a project, gives nullopt.
    if (focusAreaId_ && areaFocusApplies() && filters_.areaId == focusAreaId_ && !filters_.projectId)
        return focusAreaId_;
    return std::nullopt;
}

void NavigationStore::setFilterArea(const std::optional<ID<Area>>& id) {
    ListFilters next = filters_;
    next.areaId = id;
    assign(filters_, std::move(next), foldChanges_, &FoldChanges::filtersChanged);
    schedulePersist();
    // Passes the new filters on to the transient of the current page, which holds its own copy.
    syncPageTransients();
}

void NavigationStore::setFilterProject(const std::optional<ID<Project>>& id) {
    ListFilters next = filters_;
    next.projectId = id;
    assign(filters_, std::move(next), foldChanges_, &FoldChanges::filtersChanged);
    schedulePersist();
    syncPageTransients();
}

void NavigationStore::syncAreaFocus() {
    if (!focusAreaId_)
        return;
    if (areaFocusApplies()) {
        if (filters_.areaId != focusAreaId_)
            setFilterArea(focusAreaId_);
        if (filters_.projectId)
            setFilterProject(std::nullopt);
    } else if (filters_.areaId == focusAreaId_) {
        setFilterArea(std::nullopt);
    }
}

void NavigationStore::focusArea(const ID<Area>& id) {
    setFocusAreaId(id);
    setShownView(AppView::lists);
    select(SidebarItem::area(id));
}

void NavigationStore::exitAreaFocus() {
    if (!focusAreaId_)
        return;
    // Copied first, since clearing the focus empties the optional that the comparison below needs.
    const ID<Area> former = *focusAreaId_;
    setFocusAreaId(std::nullopt);
    if (filters_.areaId == former && !filters_.projectId)
        setFilterArea(std::nullopt);
}

void NavigationStore::toggleAreaFocus(const ID<Area>& id) {
    if (focusAreaId_ == id)
        exitAreaFocus();
    else
        focusArea(id);
}

void NavigationStore::checkAreaFocus(const QSet<ID<Area>>& areaIds, bool applies) {
    // A false applies leaves the focus alone even when its area is missing from areaIds.
    if (applies && focusAreaId_ && !areaIds.contains(*focusAreaId_))
        exitAreaFocus();
}

} // namespace vorlenk
