/*
 * Works out which column a view shows while columns are collapsed, and routes item selection
 * through that choice. Each view has its own entry in compactColumns_, but compactColumn() lets a
 * missing selection or a content-only view override what is stored there. push() either selects a
 * different item or, for the current one, just brings its content forward.
 */
#include "VorlenkUI/Navigation/NavigationSettle.h"
#include "VorlenkUI/Navigation/NavigationStore.h"

namespace vorlenk {

bool NavigationStore::hasSelection(AppView view) const {
    switch (view) {
    case AppView::tags:
        return selectedTagId().has_value();
    case AppView::review:
        return selectedReviewProjectId().has_value();
    case AppView::collections: {
        const auto entry = selections_.constFind(AppView::collections);
        // An entry holding some other kind of item does not count as a selection here.
        return entry != selections_.constEnd() && entry->get<ID<TaskCollection>>();
    }
    case AppView::lists:
    case AppView::forecast:
    case AppView::logbook:
    case AppView::trash:
        return true;
    }
    return true;
}

CompactColumn NavigationStore::compactColumn(AppView view) const {
    // Checked before the stored column: Tags with content stored but no selected tag still yields
    // the sidebar, so an empty content column is not shown.
    if (!hasSelection(view))
        return CompactColumn::sidebar;
    if (isContentOnly(view))
        return CompactColumn::content;
    return compactColumns_.value(view, CompactColumn::sidebar);
}

void NavigationStore::setCompactColumn(CompactColumn column) {
    writeCompactColumn(shownView_, column);
}

bool NavigationStore::isContentOnly(AppView view) {
    return view == AppView::forecast || view == AppView::logbook || view == AppView::trash;
}

bool NavigationStore::revealContentIfSelected() {
    if (!hasSelection(shownView_))
        return false;
    setCompactColumn(CompactColumn::content);
    return true;
}

std::optional<SidebarItem> NavigationStore::shownItem() const {
    if (collapsesColumns_ && compactColumn(shownView_) == CompactColumn::sidebar)
        return std::nullopt;
    return currentItem();
}

void NavigationStore::push(const std::optional<SidebarItem>& item) {
    if (!item && collapsesColumns_)
        return;
    if (item && collapsesColumns_)
        NavigationSettle::begin(QStringLiteral("nav.push"));
    // Selecting the current item again changes nothing, but with collapsed columns its sidebar may
    // be in front, so the content column is brought forward instead.
    if (item == currentItem()) {
        if (collapsesColumns_)
            setCompactColumn(CompactColumn::content);
        return;
    }
    select(item);
}

bool NavigationStore::keepsColumn(CompactColumn column) const {
    if (!collapsesColumns_ || !switchedFromColumn_)
        return true;
    // After a recorded switch, only sidebar to sidebar is kept; asking about the content column
    // gives false whatever the shown view holds.
    return column == CompactColumn::sidebar && switchedFromColumn_ == CompactColumn::sidebar &&
           compactColumn(shownView_) == CompactColumn::sidebar;
}

} // namespace vorlenk
