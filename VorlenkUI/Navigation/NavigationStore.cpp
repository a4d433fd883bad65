/*
 * Keeps one window's navigation state and turns each change of it into an ordered set of effects:
 * observers warned, fields stored, page marks synced, signals sent, then a save and a history
 * visit scheduled. View changes go through setShownView and applyShownView, and selection changes
 * through writeSelection and selectionsDidChange, so the marks are fresh before listeners hear of
 * a selection. Larger operations such as showList and reveal are built from these, and their order
 * matters because select also resets the state of the page. Saves and visits are only requested
 * here, so one operation may ask several times.
 */
#include "VorlenkUI/Navigation/NavigationStore.h"

#include "VorlenkUI/Navigation/NavigationSettle.h"

#include <QPointer>

namespace vorlenk {

NavigationStore::NavigationStore(std::shared_ptr<UserDefaults> defaults, bool restoresOpenTasks,
                                 QObject* parent)
    : QObject(parent), defaults_(std::move(defaults)), motion_(std::make_unique<RowMotionStore>()),
      presentation_(std::make_unique<PresentationStore>()) {
    // Filled before anything else, because pageSelection, selectedTagId and
    // selectedReviewProjectId dereference the stored pointer without a null check.
    for (AppView view : allAppViews)
        pageSelections_.insert(view, std::make_shared<PageSelection>());
    if (const std::optional<PersistedNavigation> saved = PersistedNavigation::load(*defaults_))
        applyPersisted(*saved, restoresOpenTasks);
    // applyPersisted writes shownView_ directly, without setShownView, so its untracked twin has
    // to be brought in line here before the pages are synced.
    untrackedView_ = shownView_;
    syncSelectionMarks();
    syncPages();
    const QPointer<NavigationStore> weak(this);
    const auto resync = [weak] {
        if (weak)
            weak->syncPageTransients();
    };
    presentation_->setTransientDidChange(resync);
    motion_->setTransientDidChange(resync);
    // The restored place is the first the history records.
    scheduleVisit();
}

NavigationStore::~NavigationStore() {
    // A QPointer turns null only in ~QObject, which runs after this class's members are destroyed.
    // The weak check in the callbacks would therefore still pass while the members go away, so
    // both callbacks are emptied first.
    presentation_->setTransientDidChange({});
    motion_->setTransientDidChange({});
}

// Fields are written directly, so restoring them sends no signals. An optional part absent from
// the saved state falls back to its default. The selections replace the initial map as a whole, so
// Lists may end up without an entry, which currentItem then reads as the Inbox.
void NavigationStore::applyPersisted(const PersistedNavigation& state, bool restoresOpenTasks) {
    shownView_ = state.currentView;
    selections_ = state.selections;
    collapsedAreas_ = state.collapsedAreas;
    collapsedProjects_ = state.collapsedProjects.value_or(QSet<ID<Project>>{});
    collapsedTaskIds_ = state.collapsedTaskIds.value_or(QSet<ID<TaskItem>>{});
    expandedProjectDetails_ = state.expandedProjectDetails.value_or(QSet<ID<Project>>{});
    expandedAreaDetails_ = state.expandedAreaDetails.value_or(QSet<ID<Area>>{});
    expandedTags_ = state.expandedTags.value_or(QSet<ID<Tag>>{});
    filters_ = state.filters.value_or(ListFilters{});
    focusAreaId_ = state.focusAreaId;
    showsUpcomingReviews_ = state.showsUpcomingReviews.value_or(false);
    logbookDateFilter_ = state.logbookDateFilter.value_or(LogbookDateFilter::all);
    compactColumns_ = state.compactColumns.value_or(QHash<AppView, CompactColumn>{});
    listTopRows_ = state.listTopRows.value_or(QHash<SidebarItem, QString>{});
    if (restoresOpenTasks) {
        setExpandedTaskId(state.expandedTaskId);
        // The task view comes back only onto the page it was opened from.
        const std::optional<SidebarItem> entry =
            selections_.contains(shownView_) ? std::optional(selections_.value(shownView_)) : std::nullopt;
        // Both the view and the item must match. A task view opened from project A on Lists stays
        // closed if the saved selection of Lists is now project B; an origin without an item
        // matches a view without a selection.
        if (state.taskViewId && state.taskViewOrigin && state.taskViewOrigin->view == shownView_ &&
            state.taskViewOrigin->item == entry) {
            setTaskViewOrigin(state.taskViewOrigin);
            setTaskViewId(state.taskViewId);
        }
    }
    // Through its setter: a restored window writes its state again, in today's form, on the next turn.
    setGtdStatusGrouped(state.gtdStatusGrouped.value_or(false));
}

// --- The view and the selections

void NavigationStore::observeViewSwitchWillBegin(const void* owner, std::function<void()> callback) {
    // One entry is kept per owner: registering again with the same pointer replaces the earlier
    // callback.
    viewSwitchWillBegin_.insert(owner, std::move(callback));
}

void NavigationStore::runViewSwitchWillBegin() {
    // A copy: an observer may register or leave while being told.
    const QHash<const void*, std::function<void()>> observers = viewSwitchWillBegin_;
    // Changes made during the round count from the next one: an observer removed by an earlier
    // callback is still called now, and one added now is not.
    for (const auto& callback : observers)
        callback();
}

// Warns the observers while shownView_ still holds the old view, then switches. The view at entry
// is passed on so that applyShownView can tell a real switch from a repeated call, which only asks
// for a save.
void NavigationStore::setShownView(AppView view) {
    const AppView old = shownView_;
    if (view != shownView_) {
        runViewSwitchWillBegin();
        pages_.announceWillShow(page(view));
        // An observer may already have switched to the view.
        if (shownView_ != view) {
            shownView_ = view;
            // The pages know which one is on screen before the switch is told, as for a choice in the
            // sidebar.
            untrackedView_ = view;
            syncPages();
            emit selectionChanges_.shownViewChanged();
        }
    }
    applyShownView(old);
}

// Runs what follows a switch; `old` is the view being left. With both views equal, nothing but the
// untracked view and the save is touched.
void NavigationStore::applyShownView(AppView old) {
    untrackedView_ = shownView_;
    if (shownView_ != old) {
        syncPages();
        NavigationSettle::begin(QStringLiteral("nav.switch"));
        // Content is deferred only when the narrow layout arrives at a view standing at its
        // sidebar column, where the content is not on screen. compactColumnsDidChange ends the
        // deferral once that view moves to its content column.
        assign(defersContent_, collapsesColumns_ && compactColumn(shownView_) == CompactColumn::sidebar,
               &NavigationStore::defersContentChanged);
        assign(switchedFromColumn_,
               collapsesColumns_ ? std::optional<CompactColumn>(compactColumn(old)) : std::nullopt,
               &NavigationStore::switchedFromColumnChanged);
        // Counts up only when the narrow layout goes from a content column to a sidebar column.
        // Leaving Lists at content for Tags at sidebar takes 0 to 1; if Tags stands at content
        // too, it stays 0. In the wide layout switchedFromColumn_ is empty, so the comparison is
        // false.
        if (switchedFromColumn_ == CompactColumn::content &&
            compactColumn(shownView_) == CompactColumn::sidebar)
            assign(stackGeneration_, stackGeneration_ + 1, &NavigationStore::stackGenerationChanged);
        scheduleVisit();
    }
    schedulePersist();
}

std::optional<SidebarItem> NavigationStore::currentItem() const {
    if (std::optional<SidebarItem> chosen = selection(shownView_))
        return chosen;
    // Only Lists has a fallback page. On other views a missing selection stays none, and callers
    // must handle that.
    if (shownView_ == AppView::lists)
        return SidebarItem::list(GtdList::inbox);
    return std::nullopt;
}

std::optional<SidebarItem> NavigationStore::selection(AppView view) const {
    // Looked up with constFind because value() would return a default-constructed item for a view
    // without an entry, and that could not be told from a real selection.
    if (const auto found = selections_.constFind(view); found != selections_.constEnd())
        return *found;
    return std::nullopt;
}

std::optional<ID<TaskItem>> NavigationStore::selectedTaskId() const {
    // Answers only for exactly one selected task: with none or with two there is no single task to
    // act on.
    if (selectedTaskIds_.size() != 1)
        return std::nullopt;
    return *selectedTaskIds_.cbegin();
}

std::optional<ID<Tag>> NavigationStore::selectedTagId() const {
    // Read from the page's own PageSelection, not from selections_, so the answer is as fresh as
    // the last syncSelectionMarks. An item of another kind counts as no tag.
    const std::optional<SidebarItem>& item = pageSelections_.value(AppView::tags)->item();
    if (!item || !item->get<ID<Tag>>())
        return std::nullopt;
    return *item->get<ID<Tag>>();
}

std::optional<ID<Project>> NavigationStore::selectedReviewProjectId() const {
    const std::optional<SidebarItem>& item = pageSelections_.value(AppView::review)->item();
    if (!item || !item->get<ID<Project>>())
        return std::nullopt;
    return *item->get<ID<Project>>();
}

void NavigationStore::selectionsDidChange() {
    // Told after the marks: a kept page shown on being told reads its rows as the page on screen, not
    // the stale ones it kept while hidden.
    syncSelectionMarks();
    syncPages();
    emit selectionChanges_.selectionsChanged();
    scheduleVisit();
}

// Clearing removes the key, so a missing entry is the one form of "no selection" that the lookups
// need to know. No save is scheduled here; each caller asks for it.
void NavigationStore::writeSelection(AppView view, const std::optional<SidebarItem>& item) {
    if (item)
        selections_.insert(view, *item);
    else
        selections_.remove(view);
    selectionsDidChange();
}

// Notifies even when the column is the same, unlike setCompactColumns, which compares the whole
// map first.
void NavigationStore::writeCompactColumn(AppView view, CompactColumn column) {
    compactColumns_.insert(view, column);
    emit compactColumnsChanged();
    compactColumnsDidChange();
}

// Selects an item on the shown view, or clears its selection. Choosing the current item again
// warns no observers and opens no interval, yet still resets the page state and moves the narrow
// layout to the content column.
void NavigationStore::select(const std::optional<SidebarItem>& item) {
    // Taken once at the start: if an observer switches the view below, the item is still stored
    // for the view it was chosen on.
    const AppView view = shownView_;
    const auto entry = selections_.constFind(view);
    // Must be worked out before the observers run, since one of them may change selections_ and
    // make the iterator invalid.
    const bool unchanged =
        item ? (entry != selections_.constEnd() && *entry == *item) : entry == selections_.constEnd();
    if (!unchanged) {
        runViewSwitchWillBegin();
        // On Lists, none is the Inbox's page.
        pages_.announceWillShow(item || view != AppView::lists
                                    ? page(view, item)
                                    : ViewPage{view, SidebarItem::list(GtdList::inbox)});
        if (!collapsesColumns_)
            NavigationSettle::begin(QStringLiteral("nav.list"));
    }
    if (item) {
        writeSelection(view, item);
        writeCompactColumn(view, CompactColumn::content);
    } else {
        // Clearing leaves the compact column where it is; only choosing an item moves to content.
        writeSelection(view, std::nullopt);
    }
    resetPageState();
    syncAreaFocus();
    schedulePersist();
}

// Does nothing for the view already shown, so its selection, editor and task view stay open;
// setShownView alone would not reset them after a switch either.
void NavigationStore::show(AppView view) {
    if (view == shownView_)
        return;
    setShownView(view);
    resetPageState();
    syncAreaFocus();
    if (view == AppView::logbook || view == AppView::trash) {
        // These pages list done and deleted tasks: a narrowing by state would hide them all.
        if (filters_.viewFilter != ViewFilter::all) {
            ListFilters next = filters_;
            next.viewFilter = ViewFilter::all;
            setFilters(next);
        }
        if (filters_.flaggedOnly) {
            ListFilters next = filters_;
            next.flaggedOnly = false;
            setFilters(next);
        }
        if (filters_.overdueOnly) {
            ListFilters next = filters_;
            next.overdueOnly = false;
            setFilters(next);
        }
    }
}

// Goes to a list from any view while warning the view-switch observers once. From another view,
// the entry already equals the list by the time select runs, so select sees no change and only
// setShownView warns them. On Lists it is the reverse: setShownView has nothing to switch and
// select does the warning.
void NavigationStore::showList(GtdList list) {
    const SidebarItem item = SidebarItem::list(list);
    if (shownView_ != AppView::lists) {
        // contains() is needed beside the comparison, because value() returns a
        // default-constructed item when Lists has no entry.
        if (selections_.value(AppView::lists) == item && selections_.contains(AppView::lists)) {
            setShownView(AppView::lists);
            select(item);
            return;
        }
        // Before the switch, so its observers already see the list's page.
        writeSelection(AppView::lists, item);
    }
    setShownView(AppView::lists);
    select(item);
}

// Sets the tag of the Tags view without switching to it. The observers are warned only if Tags is
// on screen and its tag really changes, but the page state of whichever view is shown is reset in
// every case.
void NavigationStore::selectTag(const std::optional<ID<Tag>>& id) {
    const auto entry = selections_.constFind(AppView::tags);
    const std::optional<ID<Tag>> current = entry != selections_.constEnd() && entry->get<ID<Tag>>()
                                               ? std::optional(*entry->get<ID<Tag>>())
                                               : std::nullopt;
    if (shownView_ == AppView::tags && current != id)
        runViewSwitchWillBegin();
    writeSelection(AppView::tags, id ? std::optional(SidebarItem::tag(*id)) : std::nullopt);
    resetPageState();
    syncAreaFocus();
    schedulePersist();
}

void NavigationStore::selectReviewProject(const std::optional<ID<Project>>& id) {
    if (shownView_ == AppView::review && selectedReviewProjectId() != id)
        runViewSwitchWillBegin();
    writeSelection(AppView::review, id ? std::optional(SidebarItem::project(*id)) : std::nullopt);
    resetPageState();
    syncAreaFocus();
    schedulePersist();
}

void NavigationStore::reveal(const ID<TaskItem>& task, const SidebarItem& item,
                             const std::optional<ID<Area>>& area) {
    if (shownView_ != AppView::lists)
        show(AppView::lists);
    if (area) {
        // Unfolded before the selection, so the list already has the area open when it is told of
        // the new page. Removing from the set notifies even if the area was not folded.
        collapsedAreas_.remove(*area);
        emit foldChanges_.collapsedAreasChanged();
        schedulePersist();
    }
    // Has to come before the two setters below: select calls resetPageState, which would wipe both
    // the revealed task and the selected one.
    select(item);
    // Told before the selection: a page the window kept, already on screen, hears of the task only through
    // the selection moving to it, and brings it into sight only if it knows that task is the one revealed.
    setRevealedTaskId(task);
    setSelectedTaskIds({task});
}

// Each step is guarded because several of these setters save or re-sync the pages even when the
// value stays the same. Leaving selection mode comes first and already clears the selected tasks
// and Trash rows, so the later checks for them find nothing left. The peeked task is not reset
// here.
void NavigationStore::resetPageState() {
    if (isSelecting_)
        setSelecting(false);
    if (!selectedTaskIds_.isEmpty())
        setSelectedTaskIds({});
    if (revealedTaskId_)
        setRevealedTaskId(std::nullopt);
    if (expandedTaskId_)
        setExpandedTaskId(std::nullopt);
    if (presentation_->activePopover())
        presentation_->setActivePopover(std::nullopt);
    if (renamingItem_)
        setRenamingItem(std::nullopt);
    if (!selectedTrashRowIds_.isEmpty())
        setSelectedTrashRowIds({});
    if (taskViewId_)
        closeTaskView();
}

void NavigationStore::openTaskView(const ID<TaskItem>& id) {
    // Stores the raw selection, not currentItem: Lists without a selection gives an origin without
    // an item, which is what applyPersisted compares with on restore. The origin is set before the
    // id, so a listener to taskViewIdChanged already reads the right one.
    setTaskViewOrigin(TaskViewOrigin{shownView_, selection(shownView_)});
    setTaskViewId(id);
}

void NavigationStore::closeTaskView() {
    setTaskViewOrigin(std::nullopt);
    setTaskViewId(std::nullopt);
}

// Peeking at the same task again ends the peek; another id moves it there.
void NavigationStore::togglePeek(const ID<TaskItem>& id) {
    setPeekedTaskId(peekedTaskId_ == id ? std::nullopt : std::optional(id));
}

void NavigationStore::closeEditor(const ID<TaskItem>& id, bool selecting) {
    const QPointer<NavigationStore> weak(this);
    motion_->beginEditorClose(id, [weak, id, selecting] {
        if (!weak || !selecting)
            return;
        // Checked when the motion calls back, not when it starts, so a selection made or an editor
        // opened in between wins. expandedTaskId_ is not cleared here, so if it is still set at
        // this point, nothing is selected.
        if (weak->selectedTaskIds_.isEmpty() && !weak->expandedTaskId_)
            weak->setSelectedTaskIds({id});
    });
}

// Drops both fold states kept under the project's id and notifies for each, whether or not it was
// present. The repeated save requests fall into one burst.
void NavigationStore::forgetProject(const ID<Project>& id) {
    collapsedProjects_.remove(id);
    emit foldChanges_.collapsedProjectsChanged();
    schedulePersist();
    expandedProjectDetails_.remove(id);
    emit foldChanges_.expandedProjectDetailsChanged();
    schedulePersist();
    emit placesForgotten(SidebarItem::project(id));
}

void NavigationStore::forgetTag(const ID<Tag>& id) {
    expandedTags_.remove(id);
    emit foldChanges_.expandedTagsChanged();
    schedulePersist();
    forgetItemPlaces(AppView::tags, SidebarItem::tag(id));
}

void NavigationStore::forgetCollection(const ID<TaskCollection>& id) {
    forgetItemPlaces(AppView::collections, SidebarItem::collection(id));
}

// Clears the view's selection only if it is this very item; a selection of another item stays. The
// history is told last, when the selection no longer points to the item, so currentPlace cannot
// hand the forgotten item back for this view.
void NavigationStore::forgetItemPlaces(AppView view, const SidebarItem& item) {
    if (const auto entry = selections_.constFind(view); entry != selections_.constEnd() && *entry == item)
        writeSelection(view, std::nullopt);
    if (renamingItem_ == item)
        setRenamingItem(std::nullopt);
    emit placesForgotten(item);
    schedulePersist();
}

// --- Fields and their follow-ups

void NavigationStore::setSelectedTaskIds(QSet<ID<TaskItem>> ids) {
    // Lowered before the signal for the same reason the in-place variant raises it first: the
    // lists read it while they follow the change.
    selectionKeepsView_ = false;
    assign(selectedTaskIds_, std::move(ids), selectionChanges_, &SelectionChanges::selectedTaskIdsChanged);
    // Updated after the signal, so a handler that reads the marks still sees the previous
    // selection. It reads the field because `ids` has been moved from.
    selectionMarks_.update(selectedTaskIds_);
}

void NavigationStore::setSelectedTaskIdsInPlace(QSet<ID<TaskItem>> ids) {
    // Set before the change is told: the lists read it as they follow the new selection.
    selectionKeepsView_ = true;
    assign(selectedTaskIds_, std::move(ids), selectionChanges_, &SelectionChanges::selectedTaskIdsChanged);
    selectionMarks_.update(selectedTaskIds_);
}

void NavigationStore::setRevealedTaskId(std::optional<ID<TaskItem>> id) {
    assign(revealedTaskId_, std::move(id), selectionChanges_, &SelectionChanges::revealedTaskIdChanged);
}

void NavigationStore::setSelectedTrashRowIds(QSet<QString> ids) {
    assign(selectedTrashRowIds_, std::move(ids), selectionChanges_,
           &SelectionChanges::selectedTrashRowIdsChanged);
}

void NavigationStore::setTrashBand(TrashBand band) {
    // Only a real change of band drops the selected rows; setting the same band again keeps them.
    if (assign(trashBand_, band, selectionChanges_, &SelectionChanges::trashBandChanged))
        setSelectedTrashRowIds({});
}

void NavigationStore::setExpandedTaskId(std::optional<ID<TaskItem>> id) {
    const bool differs =
        assign(expandedTaskId_, std::move(id), editorChanges_, &EditorChanges::expandedTaskIdChanged);
    // An open editor ends any peek, also when the same id is set again. Tests the field, as `id`
    // has been moved from.
    if (expandedTaskId_)
        setPeekedTaskId(std::nullopt);
    syncPageTransients();
    // Saved only on a real change, like the task view and the focused area, whereas the fold
    // setters ask for a save every time.
    if (differs)
        schedulePersist();
}

void NavigationStore::setTaskViewId(std::optional<ID<TaskItem>> id) {
    if (assign(taskViewId_, std::move(id), &NavigationStore::taskViewIdChanged))
        schedulePersist();
}

void NavigationStore::setTaskViewOrigin(std::optional<TaskViewOrigin> origin) {
    assign(taskViewOrigin_, std::move(origin), &NavigationStore::taskViewOriginChanged);
}

void NavigationStore::setTaskViewInsertion(std::optional<RankPosition<ID<TaskItem>>> position) {
    assign(taskViewInsertion_, std::move(position), &NavigationStore::taskViewInsertionChanged);
}

void NavigationStore::setPeekedTaskId(std::optional<ID<TaskItem>> id) {
    assign(peekedTaskId_, std::move(id), &NavigationStore::peekedTaskIdChanged);
    syncPageTransients();
}

void NavigationStore::setFocusedSubtaskId(std::optional<ID<TaskItem>> id) {
    assign(focusedSubtaskId_, std::move(id), editorChanges_, &EditorChanges::focusedSubtaskIdChanged);
}

void NavigationStore::setFocusedColumn(std::optional<KeyboardColumn> column) {
    assign(focusedColumn_, column, editorChanges_, &EditorChanges::focusedColumnChanged);
}

void NavigationStore::setCollapsedAreas(QSet<ID<Area>> ids) {
    assign(collapsedAreas_, std::move(ids), foldChanges_, &FoldChanges::collapsedAreasChanged);
    schedulePersist();
}

void NavigationStore::setCollapsedProjects(QSet<ID<Project>> ids) {
    assign(collapsedProjects_, std::move(ids), foldChanges_, &FoldChanges::collapsedProjectsChanged);
    schedulePersist();
}

void NavigationStore::setGtdStatusGrouped(bool grouped) {
    assign(gtdStatusGrouped_, grouped, foldChanges_, &FoldChanges::gtdStatusGroupedChanged);
    // Must stay unconditional: applyPersisted calls this setter to have the restored state written
    // again, also when the saved value equals the default and no signal is sent.
    schedulePersist();
}

void NavigationStore::setCollapsedTaskIds(QSet<ID<TaskItem>> ids) {
    assign(collapsedTaskIds_, std::move(ids), foldChanges_, &FoldChanges::collapsedTaskIdsChanged);
    schedulePersist();
}

void NavigationStore::setExpandedProjectDetails(QSet<ID<Project>> ids) {
    assign(expandedProjectDetails_, std::move(ids), foldChanges_,
           &FoldChanges::expandedProjectDetailsChanged);
    schedulePersist();
}

void NavigationStore::setExpandedAreaDetails(QSet<ID<Area>> ids) {
    assign(expandedAreaDetails_, std::move(ids), foldChanges_, &FoldChanges::expandedAreaDetailsChanged);
    schedulePersist();
}

void NavigationStore::setRenamingItem(std::optional<SidebarItem> item) {
    assign(renamingItem_, std::move(item), selectionChanges_, &SelectionChanges::renamingItemChanged);
    syncPageTransients();
}

void NavigationStore::setPendingNewItem(std::optional<PendingNewItem> item) {
    assign(pendingNewItem_, std::move(item), selectionChanges_, &SelectionChanges::pendingNewItemChanged);
}

void NavigationStore::setExpandedTags(QSet<ID<Tag>> ids) {
    assign(expandedTags_, std::move(ids), foldChanges_, &FoldChanges::expandedTagsChanged);
    schedulePersist();
}

void NavigationStore::setShowsUpcomingReviews(bool shows) {
    assign(showsUpcomingReviews_, shows, foldChanges_, &FoldChanges::showsUpcomingReviewsChanged);
    schedulePersist();
}

void NavigationStore::setLogbookDateFilter(LogbookDateFilter filter) {
    assign(logbookDateFilter_, filter, foldChanges_, &FoldChanges::logbookDateFilterChanged);
    schedulePersist();
}

void NavigationStore::setFilters(ListFilters filters) {
    assign(filters_, std::move(filters), foldChanges_, &FoldChanges::filtersChanged);
    schedulePersist();
    syncPageTransients();
}

void NavigationStore::setFocusAreaId(std::optional<ID<Area>> id) {
    if (assign(focusAreaId_, std::move(id), foldChanges_, &FoldChanges::focusAreaIdChanged))
        schedulePersist();
}

void NavigationStore::setCompactColumns(QHash<AppView, CompactColumn> columns) {
    assign(compactColumns_, std::move(columns), &NavigationStore::compactColumnsChanged);
    compactColumnsDidChange();
}

// Ends the deferral set on a switch. For example, a narrow switch to a view at its sidebar sets
// defersContent_; choosing an item there writes the content column, and the flag drops here. It is
// only lowered here: going back to the sidebar does not raise it again.
void NavigationStore::compactColumnsDidChange() {
    if (defersContent_ && compactColumn(shownView_) == CompactColumn::content)
        assign(defersContent_, false, &NavigationStore::defersContentChanged);
    schedulePersist();
}

void NavigationStore::setCollapsesColumns(bool collapses) {
    assign(collapsesColumns_, collapses, selectionChanges_, &SelectionChanges::collapsesColumnsChanged);
}

// Selection mode and an open task view exclude each other, so entering the mode closes the task
// view. Only leaving the mode clears the selections: a call with false while it is already off
// keeps an ordinary selection, which is why the old value is read first.
void NavigationStore::setSelecting(bool selecting) {
    const bool was = isSelecting_;
    assign(isSelecting_, selecting, selectionChanges_, &SelectionChanges::isSelectingChanged);
    if (selecting && taskViewId_)
        closeTaskView();
    if (was && !selecting) {
        setSelectedTaskIds({});
        setSelectedTrashRowIds({});
    }
}

void NavigationStore::setSelectingProjects(bool selecting) {
    const bool was = isSelectingProjects_;
    assign(isSelectingProjects_, selecting, selectionChanges_, &SelectionChanges::isSelectingProjectsChanged);
    // Dropped only on leaving the mode, as in setSelecting.
    if (was && !selecting)
        setSelectedProjectIds({});
}

void NavigationStore::setSelectedProjectIds(QSet<ID<Project>> ids) {
    assign(selectedProjectIds_, std::move(ids), &NavigationStore::selectedProjectIdsChanged);
}

void NavigationStore::setListTopRow(const SidebarItem& item, const std::optional<QString>& rowId) {
    if (rowId)
        listTopRows_.insert(item, *rowId);
    else
        listTopRows_.remove(item);
}

// Merges a burst into one visitDue. showList from another view to a new list asks three times, in
// its own write, in the switch and in select, and the history still records one visit, with the
// place as it is when the turn runs.
void NavigationStore::scheduleVisit() {
    if (visitScheduled_)
        return;
    visitScheduled_ = true;
    // The debounce belongs to the store, so a store that is gone records nothing.
    visitTurn_.schedule(std::chrono::milliseconds(0), [this] {
        // Cleared before the signal, so a navigation made by a visitDue handler can schedule a
        // visit of its own.
        visitScheduled_ = false;
        emit visitDue();
    });
}

} // namespace vorlenk

#include "moc_NavigationStore.cpp"
