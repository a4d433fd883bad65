#pragma once

#include "VorlenkUI/Navigation/Marks/ItemMarks.h"
#include "VorlenkUI/Navigation/Marks/PageTransient.h"
#include "VorlenkUI/Navigation/Motion/ShowingMark.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QHash>
#include <functional>
#include <memory>

namespace vorlenk {

// The per-page observation state of a window, owned by its navigation store: the page treated as on
// screen, the showing marks of pinned pages, each view's sidebar selection marks, the page-switch
// observers and each page's transient state. Entries are made on first request and leave only when the
// window forgets the page. Main thread only.
class PageMarks {
public:
    using WillShow = std::function<void(const ViewPage&)>;

    PageMarks();

    // The page on screen as the navigation store last computed it.
    ViewPage untrackedPage{AppView::lists, SidebarItem::list(GtdList::inbox)};

    // A pinned page's mark, made with whether it is untrackedPage.
    ShowingMark& pinMark(const ViewPage& page);
    bool hasPinMark(const ViewPage& page) const { return pinMarks_.contains(page); }
    qsizetype pinMarkCount() const { return pinMarks_.size(); }
    // Each pinned page's mark says again whether it is untrackedPage; only flipped marks notify.
    void updatePinMarks();

    ItemMarks<SidebarItem>& sidebar(AppView view) { return *sidebar_.value(view); }

    // An observer replaces any earlier one registered under the same owner.
    void observeWillShow(const void* owner, WillShow callback) {
        willShow_.insert(owner, std::move(callback));
    }
    qsizetype willShowCount() const { return willShow_.size(); }
    void announceWillShow(const ViewPage& page) const;

    // The page's transient state, made with the given filters when it has none.
    PageTransient& transient(const ViewPage& page, const ListFilters& filters);
    PageTransient* existingTransient(const ViewPage& page) const;
    qsizetype transientCount() const { return transients_.size(); }
    const QHash<ViewPage, std::shared_ptr<PageTransient>>& transients() const { return transients_; }

    // Drops the page's showing mark and transient state.
    void forget(const ViewPage& page);

private:
    QHash<ViewPage, std::shared_ptr<ShowingMark>> pinMarks_;
    QHash<AppView, std::shared_ptr<ItemMarks<SidebarItem>>> sidebar_;
    QHash<const void*, WillShow> willShow_;
    QHash<ViewPage, std::shared_ptr<PageTransient>> transients_;
};

} // namespace vorlenk
