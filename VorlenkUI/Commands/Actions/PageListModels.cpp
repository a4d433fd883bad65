/*
 * Builds the list models that the pages of a window show and caches them by page, so that an
 * unchanged page is not built again. A request is reduced to a key made of the snapshot version,
 * the day, the selection and the view state: an equal key returns the cached model, a near one may
 * be patched, and otherwise the list is built in full. Pages off screen keep their last model and
 * summary, and reads of them are noted so that pageWillShow can have them refreshed. Filter
 * summaries, filter choices and the sweepable tasks are worked out from the same store.
 */
#include "VorlenkUI/Commands/Actions/PageListModels.h"

#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/PageStores.h"
#include "VorlenkUI/ListModel/ListModelBuilder.h"
#include "VorlenkUI/ListModel/ListModelPatch.h"
#include "VorlenkUI/Model/CollectionIcon.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QPointer>

namespace vorlenk {

PageListModels::PageListModels(WorkspaceStore& store, WindowNavigation& navigation, QObject& owner)
    : store_(store), navigation_(navigation), owner_(owner) {}

PageListModels::~PageListModels() = default;

// Everything gathered here becomes part of the list key, so a change of fold, filter or grouping
// leads to another model.
ListModel::ViewState PageListModels::viewState(const ListFilters& filters,
                                               const std::optional<SidebarItem>& item) const {
    ListModel::ViewState state;
    state.collapsedProjects = navigation_.collapsedProjects();
    state.filters = filters;
    state.collapsedTasks = navigation_.effectiveCollapsedTaskIds();
    state.statusGrouped = navigation_.gtdStatusGrouped();
    const ID<Project>* project = item ? item->get<ID<Project>>() : nullptr;
    state.loggedTasksShown = project && navigation_.presentation().loggedTasksShownFor() == *project;
    return state;
}

bool PageListModels::showsRankedList() const {
    if (navigation_.shownView() != AppView::lists)
        return false;
    const std::optional<SidebarItem> item = navigation_.item(std::nullopt);
    return item && item->get<GtdList>() &&
           ListModelBuilder::isRanked(item, viewState(navigation_.filters(), item));
}

ListKey PageListModels::listKey(const ListFilters& filters, const std::optional<SidebarItem>& item,
                                const WorkspaceStore* store) const {
    // A mirror passed in supplies the version, day and due-soon span too, so the key describes the
    // snapshot the page really reads, which may be older than the one in store_.
    const WorkspaceStore& source = store ? *store : store_;
    return ListKey{source.snapshotVersion(), source.today(), source.dueSoonDays(), item,
                   viewState(filters, item)};
}

// A page without a pin is matched by its view alone; a pinned one must be exactly the page shown.
bool PageListModels::isOnScreen(const ViewPage& page) const {
    if (!page.pin)
        return page.view == navigation_.untrackedView();
    const ViewPage& shown = navigation_.pages().untrackedPage;
    return shown.pin && shown == page;
}

ListModel PageListModels::listModel(const std::optional<ViewPage>& page) {
    return *sharedListModel(page);
}

std::shared_ptr<const ListModel> PageListModels::sharedListModel(const std::optional<ViewPage>& page) {
    if (page && pageStores_ && !isOnScreen(*page)) {
        // A hidden page gets its last model however old it is, without a look at the key. The read
        // is noted in hiddenReads, and pageWillShow raises the page's refresh mark because of it.
        if (const auto cached = listCaches_.constFind(*page); cached != listCaches_.constEnd()) {
            pageMemo_.refreshMark(*page);
            pageMemo_.hiddenReads.insert(*page);
            return cached->model;
        }
    }
    WorkspaceStore* mirror = page && pageStores_ ? pageStores_->existingMirror(*page) : nullptr;
    const WorkspaceStore& source = mirror ? *mirror : store_;
    const std::optional<SidebarItem> item = navigation_.item(page);
    // The Collections view with no collection chosen has no list (nothing falls back to the Inbox there),
    // nor have the Tags view with no tag chosen and the Review view with no project left to review.
    const AppView view = page ? page->view : navigation_.shownView();
    if (view == AppView::collections && !(item && item->get<ID<TaskCollection>>())) {
        ListModel none;
        none.glyph = CollectionIcon::glyph(std::nullopt);
        return std::make_shared<const ListModel>(std::move(none));
    }
    if ((view == AppView::tags && !(item && item->get<ID<Tag>>())) ||
        (view == AppView::review && !(item && item->get<ID<Project>>())))
        return std::make_shared<const ListModel>();
    ListKey key = listKey(navigation_.filters(), item, &source);
    const ViewPage cachePage = page          ? *page
                               : pageStores_ ? navigation_.page(navigation_.shownView(), std::nullopt)
                                             : ViewPage{navigation_.shownView(), std::nullopt};
    std::shared_ptr<const ListModel> model;
    // The mirror of the page on screen, when it has one: it may not have taken the store's snapshot yet.
    const WorkspaceStore* pageMirror = pageStores_ ? pageStores_->existingMirror(cachePage) : nullptr;
    // The iterator is used again after the model is made, so nothing before the insert below may
    // change listCaches_.
    const auto cached = listCaches_.find(cachePage);
    if (cached != listCaches_.end()) {
        if (cached->key == key) {
            if (cached->earlier && (!pageMirror || pageMirror->snapshotVersion() >= key.version))
                cached->earlier.reset();
            return cached->model;
        }
        // A mirror still on the older snapshot finds its own model here while the entry already
        // holds the newer one.
        if (cached->earlier && cached->earlier->first == key)
            return cached->earlier->second;
        // The same page on the same day, a later snapshot or other folds: patched where that is enough.
        const ListKey& was = cached->key;
        // Folds and filters may differ, since the patch takes both states; another day, due-soon
        // span or selection means a full build. Either of the two steps may also give nothing, and
        // then the full build follows.
        if (was.today == key.today && was.dueSoonDays == key.dueSoonDays && was.selection == key.selection)
            if (const std::optional<SnapshotChanges> changes =
                    SnapshotChanges::between(cached->indexes->snapshot, source.sharedSnapshot(),
                                             ListModelPatch::changeLimitFor(*cached->model)))
                if (std::optional<ListModel> followed =
                        ListModelPatch::follow(*cached->model, was.state, cached->indexes, *changes,
                                               key.selection, key.state, source))
                    model = std::make_shared<const ListModel>(std::move(*followed));
    }
    if (!model)
        model = std::make_shared<const ListModel>(ListModel::make(key.selection, key.state, source));
    // A page whose mirror has yet to take the snapshot the store published (an undo selects the rows it
    // brings back before the page follows) keeps the model of the later one, which it reads next: a long
    // page is then not built again for the snapshot it reads a moment later. Meanwhile the page reads the
    // model it had, not one followed back from the later one.
    if (cached != listCaches_.end() && cached->key.version > key.version)
        return model;
    // Say the store is at version 8 and the page's mirror at 7: a read of the store makes the
    // model for 8 and keeps that for 7 as earlier. The mirror's reads then return the old model,
    // and earlier is dropped on the first read with an equal key once the mirror reaches 8.
    std::optional<std::pair<ListKey, std::shared_ptr<const ListModel>>> earlier;
    if (cached != listCaches_.end() && pageMirror && pageMirror != &source &&
        pageMirror->snapshotVersion() < key.version && cached->key.version == pageMirror->snapshotVersion())
        earlier.emplace(cached->key, cached->model);
    // The indexes are stored with the model because the next patch compares their snapshot with
    // the new one.
    listCaches_.insert(cachePage,
                       CachedList{std::move(key), model, source.sharedIndexes(), std::move(earlier)});
    return model;
}

ListModel::Context PageListModels::listContext() const {
    const std::optional<SidebarItem> item = navigation_.item(std::nullopt);
    const AppView view = navigation_.shownView();
    // The views whose list model is empty without a chosen item, as listModel has it.
    if ((view == AppView::collections && !(item && item->get<ID<TaskCollection>>())) ||
        (view == AppView::tags && !(item && item->get<ID<Tag>>())) ||
        (view == AppView::review && !(item && item->get<ID<Project>>())))
        return {};
    return ListModel::context(item, store_);
}

std::optional<FilterSummary> PageListModels::filterSummary(const std::optional<ViewPage>& page) {
    if (!page || !pageStores_)
        return computeFilterSummary();
    if (isOnScreen(*page)) {
        std::optional<FilterSummary> summary = computeFilterSummary();
        pageMemo_.summaries.insert(*page, summary);
        return summary;
    }
    // A hidden page repeats the summary it had when last on screen, or none if it never had one,
    // since the filters and view in navigation_ now belong to the page shown.
    pageMemo_.refreshMark(*page);
    pageMemo_.hiddenReads.insert(*page);
    return pageMemo_.summaries.value(*page);
}

std::optional<FilterSummary> PageListModels::computeFilterSummary() {
    if (!navigation_.filters().isActive() || navigation_.shownView() == AppView::forecast)
        return std::nullopt;
    const std::shared_ptr<const ListModel> filteredShared = sharedListModel();
    const ListModel& filtered = *filteredShared;
    ListKey key = listKey(ListFilters::none(), navigation_.currentItem());
    // The filters are left out of this key, so changing them alone reuses the unfiltered model.
    // Folds still count, so the two models are compared under the same folds.
    if (!unfilteredCache_ || !(unfilteredCache_->first == key)) {
        ListModel model = ListModel::make(key.selection, key.state, store_);
        unfilteredCache_.emplace(std::move(key), std::move(model));
    }
    const ListFilters filters = navigation_.filters();
    if (!filters.isActive())
        return std::nullopt;
    // With 20 task rows unfiltered and 14 filtered, 6 are hidden; zero or less gives no summary.
    FilterSummary summary{FilterSummary::taskRowCount(unfilteredCache_->second) -
                              FilterSummary::taskRowCount(filtered),
                          FilterSummary::phrases(filters, store_)};
    if (summary.hidden <= 0 || summary.parts.isEmpty())
        return std::nullopt;
    return summary;
}

FilterChoices
PageListModels::filterChoices(const std::function<std::vector<TaskItem>(const ListFilters&)>& viewTasks) {
    // The choices are taken off first: otherwise picking one would narrow the tasks, and with them
    // the other choices on offer.
    const ListFilters base = navigation_.filters().withoutChoices();
    std::vector<TaskItem> tasks;
    if (viewTasks) {
        tasks = viewTasks(base);
    } else {
        ListModel::ViewState state;
        state.filters = base;
        tasks = ListModel::make(navigation_.currentItem(), state, store_).tasks();
    }
    QSet<ID<TaskItem>> listed;
    for (const TaskItem& task : tasks)
        listed.insert(task.id);
    // The count is fixed before the loop, so appended subtasks are not visited themselves. Tasks
    // are reached by index because push_back may move the vector's storage.
    const qsizetype count = qsizetype(tasks.size());
    for (qsizetype index = 0; index < count; ++index) {
        if (tasks[size_t(index)].parentId)
            continue;
        for (TaskItem& subtask : store_.subtasks(tasks[size_t(index)].id))
            if (!listed.contains(subtask.id)) {
                listed.insert(subtask.id);
                tasks.push_back(std::move(subtask));
            }
    }
    const ProjectAreas projects(store_.snapshot().projects);
    return FilterChoices::used(tasks, projects).keeping(navigation_.filters(), projects);
}

PageStores& PageListModels::ensurePageStores() {
    if (!pageStores_) {
        pageStores_ = std::make_unique<PageStores>(store_, navigation_.pages());
        // The callback outlives this call and checks that owner still exists before it touches
        // this.
        QPointer<QObject> alive(&owner_);
        navigation_.pages().observeWillShow(this, [alive, this](const ViewPage& page) {
            if (alive)
                pageWillShow(page);
        });
    }
    return *pageStores_;
}

void PageListModels::forgetPage(const ViewPage& page) {
    if (!(page == navigation_.pages().untrackedPage))
        listCaches_.remove(page);
    pageMemo_.refreshMarks.remove(page);
    pageMemo_.hiddenReads.remove(page);
    pageMemo_.summaries.remove(page);
    if (pageStores_)
        pageStores_->forget(page);
    navigation_.pages().forget(page);
}

void PageListModels::pageWillShow(const ViewPage& page) {
    // A page that was not read while hidden was given no old model or summary, so no mark is
    // raised for it.
    if (!pageMemo_.hiddenReads.remove(page))
        return;
    pageMemo_.refreshMark(page).raise();
}

// The reference points into sweepable_ and holds until a later call finds another key and replaces
// the list.
const std::vector<TaskItem>& PageListModels::sweepableTasks() {
    const WorkspaceSnapshot& snapshot = store_.snapshot();
    const SweepableKey key{store_.snapshotVersion(), &snapshot};
    if (!sweepable_ || sweepable_->first != key) {
        const std::shared_ptr<const WorkspaceIndexes> indexes = store_.sharedIndexes();
        // The shared indexes serve only if they were made for this very snapshot; otherwise the
        // tasks are gone through directly.
        sweepable_.emplace(key, indexes && indexes->snapshot.get() == &snapshot
                                    ? sweepableTasks_.of(indexes)
                                    : LogbookQuery::sweepableTasks(snapshot.tasks));
    }
    return sweepable_->second;
}

} // namespace vorlenk
