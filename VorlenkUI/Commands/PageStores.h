#pragma once

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Navigation/Marks/PageMarks.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QHash>
#include <QObject>
#include <memory>

namespace vorlenk {

// The stores of a window's kept pages: the live store, and per kept page a mirror of it that the page
// reads instead. Only the mirror of the page on screen follows the live store (and, when that page is
// pinned, the mirror of its view's unpinned page too): on every change the live store publishes, and
// when a page is about to be shown, before it is drawn. A hidden page's mirror keeps the workspace as it
// was when the page was last on screen, so work on screen never re-renders the pages behind it. The
// page on screen keeps its mirror when forgotten. Its hooks on the live store and the window's pages
// stay registered and do nothing once it is gone. While the window is off screen (hidden, minimised, or
// never shown, as in a start by the session bus) not even the page on screen follows: it catches up when
// the window comes back. Main thread only.
class PageStores : public QObject {
public:
    PageStores(WorkspaceStore& live, PageMarks& pages, QObject* parent = nullptr);

    WorkspaceStore& live() const { return live_; }
    // The page's mirror, made from the live store's current state on the first request.
    WorkspaceStore& mirror(const ViewPage& page);
    WorkspaceStore* existingMirror(const ViewPage& page) const;
    // The page on screen as last heard.
    const ViewPage& showing() const { return showing_; }
    // The page about to be shown: its mirror (and its unpinned one) catch up at once.
    void setShowing(const ViewPage& page);
    // Drops the page's mirror, unless the page is on screen.
    void forget(const ViewPage& page);
    // Brings the mirrors of the page on screen up to date with the live store; nothing while off screen.
    void sync();
    // Whether the window of the pages is on screen; coming back brings the page on screen up to date.
    void setOnScreen(bool onScreen);
    bool isOnScreen() const { return onScreen_; }

private:
    WorkspaceStore& live_;
    QHash<ViewPage, std::shared_ptr<WorkspaceStore>> mirrors_;
    ViewPage showing_;
    bool onScreen_ = true;
};

} // namespace vorlenk
