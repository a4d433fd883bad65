/*
 * Keeps one shared object per page or view in hashes, so callers asking for the same key meet on
 * the same mark or state. Pin marks are created from untrackedPage and stay right only if
 * updatePinMarks runs after that page changes.
 */
#include "VorlenkUI/Navigation/Marks/PageMarks.h"

namespace vorlenk {

PageMarks::PageMarks() {
    // Filled for each view up front, because sidebar() dereferences the looked-up pointer without
    // a check.
    for (AppView view : allAppViews)
        sidebar_.insert(view, std::make_shared<ItemMarks<SidebarItem>>());
}

ShowingMark& PageMarks::pinMark(const ViewPage& page) {
    auto found = pinMarks_.find(page);
    if (found == pinMarks_.end())
        found = pinMarks_.insert(page, std::make_shared<ShowingMark>(page == untrackedPage));
    return **found;
}

void PageMarks::updatePinMarks() {
    for (auto it = pinMarks_.cbegin(); it != pinMarks_.cend(); ++it)
        (*it)->setShowing(it.key() == untrackedPage);
}

void PageMarks::announceWillShow(const ViewPage& page) const {
    // A copy: an observer may register another while being told.
    const QHash<const void*, WillShow> observers = willShow_;
    for (const WillShow& callback : observers)
        callback(page);
}

// The filters count only on creation; a page that already has state keeps its own.
PageTransient& PageMarks::transient(const ViewPage& page, const ListFilters& filters) {
    auto found = transients_.find(page);
    if (found == transients_.end())
        found = transients_.insert(page, std::make_shared<PageTransient>(filters));
    return **found;
}

PageTransient* PageMarks::existingTransient(const ViewPage& page) const {
    const auto found = transients_.constFind(page);
    return found == transients_.constEnd() ? nullptr : found->get();
}

void PageMarks::forget(const ViewPage& page) {
    pinMarks_.remove(page);
    transients_.remove(page);
}

} // namespace vorlenk
