/*
 * Feeds three events, a change of the live store, a page about to show and the window's return,
 * into sync(), which copies the live store into the mirrors of the page on screen. Mirrors are
 * made on demand by mirror(); sync() only updates those that already exist.
 */
#include "VorlenkUI/Commands/PageStores.h"

#include <QPointer>

namespace vorlenk {

PageStores::PageStores(WorkspaceStore& live, PageMarks& pages, QObject* parent)
    : QObject(parent), live_(live), showing_(pages.untrackedPage) {
    // Both callbacks may run after this object is destroyed; the guarded pointer is null by then,
    // so they skip it.
    const QPointer<PageStores> self(this);
    // Whoever held the live store's hook before still runs first.
    live_.setDidChange([previous = live_.didChange(), self] {
        if (previous)
            previous();
        if (self)
            self->sync();
    });
    pages.observeWillShow(this, [self](const ViewPage& page) {
        if (self)
            self->setShowing(page);
    });
}

WorkspaceStore& PageStores::mirror(const ViewPage& page) {
    auto found = mirrors_.find(page);
    if (found == mirrors_.end())
        found = mirrors_.insert(page, std::shared_ptr<WorkspaceStore>(WorkspaceStore::mirroring(live_)));
    return **found;
}

WorkspaceStore* PageStores::existingMirror(const ViewPage& page) const {
    const auto found = mirrors_.constFind(page);
    return found == mirrors_.constEnd() ? nullptr : found->get();
}

void PageStores::setShowing(const ViewPage& page) {
    showing_ = page;
    sync();
}

// References handed out by mirror() end with the entry removed here.
void PageStores::forget(const ViewPage& page) {
    if (!(showing_ == page))
        mirrors_.remove(page);
}

// The flag must change before sync(), which returns at once while it is false.
void PageStores::setOnScreen(bool onScreen) {
    if (onScreen_ == onScreen)
        return;
    onScreen_ = onScreen;
    sync();
}

void PageStores::sync() {
    if (!onScreen_)
        return;
    if (WorkspaceStore* shown = existingMirror(showing_))
        shown->adopt(live_);
    // A pinned page's view may also run as one unpinned page, which is then the one on screen.
    if (showing_.pin)
        if (WorkspaceStore* unpinned = existingMirror(ViewPage{showing_.view, std::nullopt}))
            unpinned->adopt(live_);
}

} // namespace vorlenk
