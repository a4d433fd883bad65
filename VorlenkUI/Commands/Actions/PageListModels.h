#pragma once

#include "VorlenkCore/Lists/Filters/FilterChoices.h"
#include "VorlenkCore/ReadModel/SweepableTasks.h"
#include "VorlenkUI/Commands/ListKey.h"
#include "VorlenkUI/Commands/PageMemo.h"
#include "VorlenkUI/ListModel/FilterSummary.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

class PageStores;
class WindowNavigation;
class WorkspaceStore;
struct WorkspaceIndexes;
struct WorkspaceSnapshot;

// The list models of one window's pages, each read from the store (or the page's own mirror) with the
// window's navigation state. A page's model is rebuilt only when its key changed; a kept page off screen
// serves its last model unchanged until it is about to be shown again. Main thread only.
class PageListModels {
public:
    // The store and the navigation state outlive this object; `owner` is the object whose life bounds
    // the page deck's will-show observer.
    PageListModels(WorkspaceStore& store, WindowNavigation& navigation, QObject& owner);
    ~PageListModels();

    // The list model of a page (none: the page on screen).
    ListModel listModel(const std::optional<ViewPage>& page = std::nullopt);
    // The same model, shared with the cache rather than copied. A page whose model was built before
    // follows the workspace by patching that model where the change allows it (ListModelPatch).
    std::shared_ptr<const ListModel> sharedListModel(const std::optional<ViewPage>& page = std::nullopt);
    // Where the rows of the page on screen go, as its list model gives it, without building the page:
    // what the menus and the add control read after every change.
    ListModel::Context listContext() const;
    // Whether the page on screen is a GTD list whose sections hold their rows in rank order (each
    // top-level task row after the ranked rows before it), as an unfiltered list other than Today and
    // Upcoming is built.
    bool showsRankedList() const;
    // The per-page state a page's model is built with.
    ListModel::ViewState viewState(const ListFilters& filters, const std::optional<SidebarItem>& item) const;
    ListKey listKey(const ListFilters& filters, const std::optional<SidebarItem>& item,
                    const WorkspaceStore* store = nullptr) const;
    // What the filters hide on a page (none: the page on screen); none when they hide nothing.
    std::optional<FilterSummary> filterSummary(const std::optional<ViewPage>& page = std::nullopt);
    std::optional<FilterSummary> computeFilterSummary();
    // The tags, projects and areas the filter menus offer: those the page's tasks (and their subtasks)
    // use under the filters without their own choices, plus whatever is chosen now.
    FilterChoices
    filterChoices(const std::function<std::vector<TaskItem>(const ListFilters&)>& viewTasks = {});
    // Called by the window's page deck before it keeps pages.
    PageStores& ensurePageStores();
    // The page deck no longer keeps the page.
    void forgetPage(const ViewPage& page);
    // The page is about to come on screen.
    void pageWillShow(const ViewPage& page);
    bool isOnScreen(const ViewPage& page) const;
    PageMemo& pageMemo() { return pageMemo_; }
    bool hasCachedModel(const ViewPage& page) const { return listCaches_.contains(page); }
    bool hasCachedModels() const { return !listCaches_.isEmpty() || unfilteredCache_.has_value(); }
    // Lets go of every remembered page model and the unfiltered one the filter summary counts against;
    // the next read of each builds it afresh. For memory pressure.
    void purgeListCaches() {
        listCaches_.clear();
        unfilteredCache_.reset();
        sweepable_.reset();
    }
    // The tasks a Logbook sweep may take, worked out once a snapshot: the menus ask after every change.
    const std::vector<TaskItem>& sweepableTasks();

private:
    WorkspaceStore& store_;
    WindowNavigation& navigation_;
    QObject& owner_;

    std::unique_ptr<PageStores> pageStores_;
    PageMemo pageMemo_;
    // A page's model with its key and the indexes it was built from, which it is followed from.
    struct CachedList {
        ListKey key;
        std::shared_ptr<const ListModel> model;
        std::shared_ptr<const WorkspaceIndexes> indexes;
        // The model this one took the place of, kept while the page's mirror has yet to take the snapshot
        // this one was read from: the page reads it meanwhile.
        std::optional<std::pair<ListKey, std::shared_ptr<const ListModel>>> earlier{};
    };
    QHash<ViewPage, CachedList> listCaches_;
    // The snapshot's version and address: a store that adopts another's snapshot keeps its version.
    using SweepableKey = std::pair<qint64, const WorkspaceSnapshot*>;
    std::optional<std::pair<SweepableKey, std::vector<TaskItem>>> sweepable_;
    // Followed from the snapshot of the last answer to the next.
    SweepableTasks sweepableTasks_;
    std::optional<std::pair<ListKey, ListModel>> unfilteredCache_;
};

} // namespace vorlenk
