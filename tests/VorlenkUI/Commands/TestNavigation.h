/*
 * Keeps a window's navigation state in memory so that command tests can set it up and read it
 * back. The chosen items sit in one hash from view to item; after a change there, chose() sends
 * selectionsChanged and brings that view's PageSelection up to date. Selecting an item or coming
 * to a different view also runs endPageState(), which drops what belonged to the page left behind.
 * Plain setters mostly go through assign(), which writes first and signals only a real difference,
 * while several fold methods signal on every call. The view has to change before an item is
 * selected, because select() files the item under the current view.
 */
#pragma once

#include "VorlenkUI/Navigation/TaskViewOrigin.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <memory>

namespace vorlenk::test {

// The navigation state of a window without its views: plain fields behind the interface the command
// layer reads, with the page rules of the window (Lists pages pinned, the Inbox when nothing is chosen).
// The setters tell a change as the window's store does; a field written directly tells nobody.
class TestNavigation : public WindowNavigation {
public:
    SelectionChanges selectionSignals;
    EditorChanges editorSignals;
    FoldChanges foldSignals;
    // Rows remembered per sidebar item; an item without an entry has no remembered row.
    QHash<SidebarItem, QString> topRows{};
    std::map<AppView, std::unique_ptr<PageSelection>> pageSelections{};
    // Counts the calls to persistIfScheduled(), which writes nothing itself.
    int persists = 0;

    SelectionChanges& selectionChanges() override { return selectionSignals; }
    EditorChanges& editorChanges() override { return editorSignals; }
    FoldChanges& foldChanges() override { return foldSignals; }

    AppView view = AppView::lists;
    // A missing key means nothing was chosen on that view. The Inbox fallback for Lists is worked
    // out on reading and is not stored here, so selection(AppView::lists) can be empty while
    // currentItem() gives the Inbox.
    QHash<AppView, SidebarItem> selections{};
    QSet<ID<TaskItem>> selected{};
    std::optional<ID<TaskItem>> expanded{};
    std::optional<ID<TaskItem>> focusedSubtask{};
    ListFilters listFilters{};
    QSet<ID<Project>> foldedProjects{};
    QSet<ID<TaskItem>> foldedTasks{};
    bool statusGrouped = false;
    // Separate from sidebarFocus: toggleAreaFocus() does not touch it, so a test that needs
    // activeFocusAreaId() to return an area sets this field itself.
    std::optional<ID<Area>> focusArea{};
    PresentationStore presentationStore;
    RowMotionStore motionStore;
    PageMarks pageMarks;

    std::optional<ID<Plan>> slotPlan{};

    // Chosen on the view shown, as the window's sidebar chooses.
    void select(const SidebarItem& item) override {
        // The hash must be written before chose(), which reads the item back from it to fill the
        // PageSelection. The content column is noted in the wide layout too, so a later switch to
        // one column shows the item.
        selections.insert(view, item);
        chose(view);
        compactColumns.insert(view, CompactColumn::content);
        endPageState();
    }
    QSet<ID<Tag>> expandedTags{};
    std::optional<SidebarItem> renaming{};

    void expandTag(const ID<Tag>& id) override {
        expandedTags.insert(id);
        emit foldSignals.expandedTagsChanged();
    }
    void forgetTag(const ID<Tag>& id) override {
        expandedTags.remove(id);
        emit foldSignals.expandedTagsChanged();
        // The tag selection goes only if it names this tag; another selected tag stays chosen.
        if (selectedTagId() == id)
            selections.remove(AppView::tags);
        if (renaming == SidebarItem::tag(id))
            renaming.reset();
    }
    std::optional<PendingNewItem> pending{};
    std::optional<ID<Area>> sidebarFocus{};
    QSet<ID<Area>> foldedAreas{};
    QSet<ID<Area>> areasWithDetails{};

    void showView(AppView next) override { show(next); }
    void push(const std::optional<SidebarItem>& item) override {
        // One column has no empty page to show, so clearing the item is ignored there.
        if (!item && oneColumn)
            return;
        // Pushing the item already shown must not run select(), which would end the open editor
        // and the task selection. The comparison includes the Inbox fallback: on a fresh Lists
        // view, pushing the Inbox stores no selection.
        if (item == currentItem()) {
            if (oneColumn)
                setCompactColumn(CompactColumn::content);
            return;
        }
        if (item) {
            select(*item);
            return;
        }
        // Reached only in the wide layout with no item given. The page state is left alone here,
        // unlike in select().
        selections.remove(view);
        chose(view);
    }
    void forgetCollection(const ID<TaskCollection>& id) override {
        // value() gives a default item when nothing is chosen, so the comparison needs no
        // contains() check first.
        if (selections.value(AppView::collections) == SidebarItem::collection(id))
            selections.remove(AppView::collections);
        if (renaming == SidebarItem::collection(id))
            renaming.reset();
    }
    std::optional<PendingNewItem> pendingNewItem() const override { return pending; }
    void setPendingNewItem(std::optional<PendingNewItem> item) override {
        assign(pending, std::move(item), selectionSignals, &SelectionChanges::pendingNewItemChanged);
    }
    std::optional<ID<Area>> focusAreaId() const override { return sidebarFocus; }
    void expandArea(const ID<Area>& id) override { expandAreas({id}); }
    void toggleAreaDetails(const ID<Area>& id) override {
        // QSet::remove tells whether the id was there, so one call both closes open details and
        // detects closed ones, which are then opened.
        if (!areasWithDetails.remove(id))
            areasWithDetails.insert(id);
        emit foldSignals.expandedAreaDetailsChanged();
    }
    const QSet<ID<Area>>& expandedAreaDetails() const override { return areasWithDetails; }
    QSet<ID<Project>> projectsWithDetails{};
    // Collects each id passed to forgetProject(), so a test can tell that a command asked for it.
    QSet<ID<Project>> forgottenProjects{};

    void toggleProjectDetails(const ID<Project>& id) override {
        if (!projectsWithDetails.remove(id))
            projectsWithDetails.insert(id);
    }
    bool isProjectDetailsExpanded(const ID<Project>& id) const override {
        return projectsWithDetails.contains(id);
    }
    void forgetAreaDetails(const ID<Area>& id) override {
        // An area whose details were closed sends no signal.
        if (areasWithDetails.remove(id))
            emit foldSignals.expandedAreaDetailsChanged();
    }
    void forgetProject(const ID<Project>& id) override {
        // The id is recorded even if the project was neither folded nor showing details, and both
        // fold signals go out in that case too.
        forgottenProjects.insert(id);
        foldedProjects.remove(id);
        emit foldSignals.collapsedProjectsChanged();
        projectsWithDetails.remove(id);
        emit foldSignals.expandedProjectDetailsChanged();
    }
    TrashBand band = TrashBand::all;
    QSet<QString> trashSelected{};
    bool selecting = false;

    TrashBand trashBand() const override { return band; }
    void setTrashBand(TrashBand next) override {
        // Setting the same band again keeps the selected rows. A different band drops them, after
        // trashBandChanged has gone out.
        if (next == band)
            return;
        band = next;
        emit selectionSignals.trashBandChanged();
        setSelectedTrashRowIds({});
    }
    QSet<QString> selectedTrashRowIds() const override { return trashSelected; }
    void setSelectedTrashRowIds(QSet<QString> ids) override {
        assign(trashSelected, std::move(ids), selectionSignals,
               &SelectionChanges::selectedTrashRowIdsChanged);
    }
    bool isSelecting() const override { return selecting; }
    // Leaving the mode ends the selections it made.
    void setSelecting(bool on) override {
        const bool was = selecting;
        selecting = on;
        // Only a change from on to off clears the selections. Switching off a mode that was not on
        // leaves a selection made outside it alone.
        if (was && !on) {
            setSelectedTaskIds({});
            setSelectedTrashRowIds({});
        }
    }
    std::optional<SidebarItem> renamingItem() const override { return renaming; }
    void setRenamingItem(std::optional<SidebarItem> item) override {
        assign(renaming, std::move(item), selectionSignals, &SelectionChanges::renamingItemChanged);
    }
    std::optional<ID<Plan>> lastSlotPlanId() const override { return slotPlan; }
    void setLastSlotPlanId(std::optional<ID<Plan>> id) override { slotPlan = std::move(id); }

    AppView shownView() const override { return view; }
    AppView untrackedView() const override { return view; }
    std::optional<SidebarItem> currentItem() const override {
        // A stored choice comes first. Without one, Lists falls back to the Inbox and the other
        // views have no item.
        if (selections.contains(view))
            return selections.value(view);
        if (view == AppView::lists)
            return SidebarItem::list(GtdList::inbox);
        return std::nullopt;
    }
    // The order matters: no page means the current item, a pin beats the view's selection, and the
    // Inbox is the last resort for Lists. A Lists page pinned to one list therefore keeps its item
    // when another list is chosen.
    std::optional<SidebarItem> item(const std::optional<ViewPage>& page) const override {
        if (!page)
            return currentItem();
        if (page->pin)
            return page->pin;
        if (selections.contains(page->view))
            return selections.value(page->view);
        if (page->view == AppView::lists)
            return SidebarItem::list(GtdList::inbox);
        return std::nullopt;
    }
    ViewPage page(AppView pageView, const std::optional<SidebarItem>& pin) const override {
        // A pin is dropped for views other than Lists, so their pages compare equal whatever item
        // is chosen. A Lists page always carries a pin: the one given, else the selection, else
        // the Inbox.
        if (pageView != AppView::lists)
            return {pageView, std::nullopt};
        if (pin)
            return {pageView, pin};
        return {pageView, selections.contains(pageView) ? selections.value(pageView)
                                                        : SidebarItem::list(GtdList::inbox)};
    }
    // Gives the stored choice without the Inbox fallback, so callers can tell an explicit choice
    // from the default.
    std::optional<SidebarItem> selection(AppView shown) const override {
        return selections.contains(shown) ? std::optional(selections.value(shown)) : std::nullopt;
    }
    std::optional<ID<Tag>> selectedTagId() const override {
        const std::optional<SidebarItem> item = selection(AppView::tags);
        // Needs both a stored item and one of the tag kind; an item of another kind on the Tags
        // view counts as no tag.
        if (!item || !item->get<ID<Tag>>())
            return std::nullopt;
        return *item->get<ID<Tag>>();
    }
    void showList(GtdList list) override {
        // The view changes first because select() writes under the current view; the other way
        // round, the list would become the choice of the view being left.
        if (view != AppView::lists)
            show(AppView::lists);
        select(SidebarItem::list(list));
    }
    QSet<ID<TaskItem>> selectedTaskIds() const override { return selected; }
    void setSelectedTaskIds(QSet<ID<TaskItem>> ids) override {
        assign(selected, std::move(ids), selectionSignals, &SelectionChanges::selectedTaskIdsChanged);
    }
    std::optional<ID<TaskItem>> expandedTaskId() const override { return expanded; }
    void setExpandedTaskId(std::optional<ID<TaskItem>> id) override {
        assign(expanded, std::move(id), editorSignals, &EditorChanges::expandedTaskIdChanged);
    }
    std::optional<ID<TaskItem>> focusedSubtaskId() const override { return focusedSubtask; }
    void setFocusedSubtaskId(std::optional<ID<TaskItem>> id) override {
        assign(focusedSubtask, std::move(id), editorSignals, &EditorChanges::focusedSubtaskIdChanged);
    }
    ListFilters filters() const override { return listFilters; }
    QSet<ID<Project>> collapsedProjects() const override { return foldedProjects; }
    // Equal to collapsedTaskIds() here: no rule that temporarily opens folded tasks is modelled.
    QSet<ID<TaskItem>> effectiveCollapsedTaskIds() const override { return foldedTasks; }
    QSet<ID<TaskItem>> collapsedTaskIds() const override { return foldedTasks; }
    void toggleTaskCollapsed(const ID<TaskItem>& id) override {
        // Removing succeeds only for a folded task, so folding is true when the task was open. The
        // motion store gets this new state before the signal goes out.
        const bool folding = !foldedTasks.remove(id);
        if (folding)
            foldedTasks.insert(id);
        motionStore.foldTask(id, folding);
        emit foldSignals.collapsedTaskIdsChanged();
    }
    void setTasksCollapsed(const std::vector<ID<TaskItem>>& ids, bool collapsed) override {
        for (const ID<TaskItem>& id : ids)
            collapsed ? void(foldedTasks.insert(id)) : void(foldedTasks.remove(id));
        emit foldSignals.collapsedTaskIdsChanged();
    }
    void setProjectsCollapsed(const std::vector<ID<Project>>& ids, bool collapsed) override {
        for (const ID<Project>& id : ids)
            collapsed ? void(foldedProjects.insert(id)) : void(foldedProjects.remove(id));
        emit foldSignals.collapsedProjectsChanged();
    }
    std::optional<ID<Area>> activeFocusAreaId() const override { return focusArea; }
    bool gtdStatusGrouped() const override { return statusGrouped; }
    PresentationStore& presentation() override { return presentationStore; }
    const PresentationStore& presentation() const override { return presentationStore; }
    RowMotionStore& motion() override { return motionStore; }
    PageMarks& pages() override { return pageMarks; }
    // Each view's selection object, in step with the selections above as the setters write them.
    PageSelection& pageSelection(AppView shown) override {
        // operator[] adds an empty pointer for a view asked for the first time, and the object is
        // made then. Later calls return the same object, so a reference taken by a caller stays
        // valid as long as the navigation lives. A new one holds no item until chose() runs for
        // its view.
        std::unique_ptr<PageSelection>& made = pageSelections[shown];
        if (!made)
            made = std::make_unique<PageSelection>();
        return *made;
    }
    PageTransient& transient(const ViewPage& page) override { return pageMarks.transient(page, listFilters); }
    bool isShowing(const std::optional<ViewPage>& page) override {
        // No page counts as showing. On a fresh Lists view the page pinned to the Inbox is showing
        // and one pinned to another list is not. The parameter hides the method of the same name,
        // hence this->page.
        return !page || (page->view == view && this->page(view, std::nullopt) == *page);
    }
    const QHash<SidebarItem, QString>& listTopRows() const override { return topRows; }
    void setListTopRow(const SidebarItem& item, const std::optional<QString>& rowId) override {
        // A missing row id forgets the entry instead of storing an empty string.
        if (rowId)
            topRows.insert(item, *rowId);
        else
            topRows.remove(item);
    }
    void persistIfScheduled() override { ++persists; }
    LogbookDateFilter logbookFilter = LogbookDateFilter::all;
    std::optional<ID<TaskItem>> revealed{};

    void setFilters(ListFilters next) override {
        assign(listFilters, std::move(next), foldSignals, &FoldChanges::filtersChanged);
    }
    void setGtdStatusGrouped(bool grouped) override {
        assign(statusGrouped, grouped, foldSignals, &FoldChanges::gtdStatusGroupedChanged);
    }
    LogbookDateFilter logbookDateFilter() const override { return logbookFilter; }
    void setLogbookDateFilter(LogbookDateFilter filter) override {
        assign(logbookFilter, filter, foldSignals, &FoldChanges::logbookDateFilterChanged);
    }
    // Writes the Tags selection whichever view is shown, so a tag can be chosen before that view
    // comes forward. The page state that ends is still that of the shown view. The compact column
    // is left as it was, unlike in select().
    void selectTag(const std::optional<ID<Tag>>& id) override {
        if (id)
            selections.insert(AppView::tags, SidebarItem::tag(*id));
        else
            selections.remove(AppView::tags);
        chose(AppView::tags);
        endPageState();
    }
    // As the window does it: the Lists view, the area unfolded, the item selected, the task alone selected.
    void reveal(const ID<TaskItem>& task, const SidebarItem& item,
                const std::optional<ID<Area>>& area) override {
        if (view != AppView::lists)
            show(AppView::lists);
        if (area) {
            foldedAreas.remove(*area);
            emit foldSignals.collapsedAreasChanged();
        }
        // select() ends the page state, which clears both the revealed task and the selected
        // tasks. The two lines after it must therefore stay behind it, or the reveal would wipe
        // its own result.
        select(item);
        assign(revealed, std::optional(task), selectionSignals, &SelectionChanges::revealedTaskIdChanged);
        setSelectedTaskIds({task});
    }
    const std::optional<ID<TaskItem>>& revealedTaskId() const override { return revealed; }
    std::optional<KeyboardColumn> column{};
    std::optional<ID<Project>> reviewProject{};
    // How often the focused column was set to a new value.
    int columnChanges = 0;

    std::optional<KeyboardColumn> focusedColumn() const override { return column; }
    void setFocusedColumn(std::optional<KeyboardColumn> next) override {
        // Compared before assign() overwrites the field. Setting the same column twice counts
        // once.
        if (next != column)
            ++columnChanges;
        assign(column, next, editorSignals, &EditorChanges::focusedColumnChanged);
    }
    QSet<ID<Area>> collapsedAreaIds() const override { return foldedAreas; }
    void toggleAreaCollapsed(const ID<Area>& id) override {
        // True when the area was open and is now folded. Here the signal goes out before the
        // motion store hears of the fold.
        const bool collapsed = !foldedAreas.remove(id);
        if (collapsed)
            foldedAreas.insert(id);
        emit foldSignals.collapsedAreasChanged();
        motionStore.foldArea(id, collapsed);
    }
    void collapseAreas(const QList<ID<Area>>& ids) override {
        // Nothing to do if each area is folded already. all_of is true for an empty list, so that
        // returns without a signal as well.
        if (std::all_of(ids.cbegin(), ids.cend(),
                        [this](const ID<Area>& id) { return foldedAreas.contains(id); }))
            return;
        for (const ID<Area>& id : ids)
            foldedAreas.insert(id);
        emit foldSignals.collapsedAreasChanged();
    }
    void expandAreas(const QList<ID<Area>>& ids) override {
        // The mirror of collapseAreas(): with no folded area among the ids, or with an empty list,
        // it returns without a signal.
        if (std::none_of(ids.cbegin(), ids.cend(),
                         [this](const ID<Area>& id) { return foldedAreas.contains(id); }))
            return;
        for (const ID<Area>& id : ids)
            foldedAreas.remove(id);
        emit foldSignals.collapsedAreasChanged();
    }
    void toggleAreas(const QList<ID<Area>>& ids) override {
        // A mixed group is folded first: with a1 folded and a2 open, the first call folds both and
        // the second opens both.
        if (std::all_of(ids.cbegin(), ids.cend(),
                        [this](const ID<Area>& id) { return foldedAreas.contains(id); }))
            expandAreas(ids);
        else
            collapseAreas(ids);
    }
    void setAreasLike(const QList<ID<Area>>& ids, const ID<Area>& like) override {
        // Read once before the loop, since the model area may itself be among the ids and change
        // on the way. If it is folded, the ids are opened; if it is open, they are folded.
        const bool expanding = foldedAreas.contains(like);
        for (const ID<Area>& id : ids)
            expanding ? void(foldedAreas.remove(id)) : void(foldedAreas.insert(id));
        emit foldSignals.collapsedAreasChanged();
    }
    // Area focus without its filter: the focused area only.
    void toggleAreaFocus(const ID<Area>& id) override {
        // Toggling the focused area clears the focus, while another id moves the focus straight to
        // it. An empty optional never equals an id, so the first toggle sets it.
        sidebarFocus = sidebarFocus == id ? std::nullopt : std::optional(id);
        emit foldSignals.focusAreaIdChanged();
    }
    void exitAreaFocus() override {
        if (!sidebarFocus)
            return;
        sidebarFocus.reset();
        emit foldSignals.focusAreaIdChanged();
    }
    void checkAreaFocus(const QSet<ID<Area>>& areaIds, bool applies) override {
        // The focus ends when its area is no longer among the given ids, unless applies is false.
        if (applies && sidebarFocus && !areaIds.contains(*sidebarFocus))
            exitAreaFocus();
    }
    bool upcomingReviews = false;
    bool showsUpcomingReviews() const override { return upcomingReviews; }
    void setShowsUpcomingReviews(bool shows) override {
        assign(upcomingReviews, shows, foldSignals, &FoldChanges::showsUpcomingReviewsChanged);
    }
    QSet<ID<Tag>> expandedTagIds() const override { return expandedTags; }
    void setExpandedTags(QSet<ID<Tag>> ids) override {
        assign(expandedTags, std::move(ids), foldSignals, &FoldChanges::expandedTagsChanged);
    }
    void toggleTagExpanded(const ID<Tag>& id) override {
        if (!expandedTags.remove(id))
            expandedTags.insert(id);
        emit foldSignals.expandedTagsChanged();
    }
    std::optional<ID<Project>> selectedReviewProjectId() const override {
        // Reads the stored selection and not reviewProject, which only keeps the last id handed to
        // selectReviewProject().
        const std::optional<SidebarItem> item = selection(AppView::review);
        if (!item || !item->get<ID<Project>>())
            return std::nullopt;
        return *item->get<ID<Project>>();
    }
    void selectReviewProject(const std::optional<ID<Project>>& id) override {
        reviewProject = id;
        if (id)
            selections.insert(AppView::review, SidebarItem::project(*id));
        else
            selections.remove(AppView::review);
        chose(AppView::review);
        endPageState();
    }
    bool oneColumn = false;
    std::optional<TaskViewOrigin> taskViewOrigin{};
    std::optional<ID<TaskItem>> taskView{};

    bool collapsesColumns() const override { return oneColumn; }
    std::optional<SidebarItem> shownItem() const override {
        // With the sidebar in front, one column shows no item even though currentItem() still has
        // one.
        if (oneColumn && compactColumn(view) == CompactColumn::sidebar)
            return std::nullopt;
        return currentItem();
    }
    // The column the one-column layout shows of each view, as the window keeps it.
    QHash<AppView, CompactColumn> compactColumns{};
    bool selectingProjects = false;
    bool hasSelection(AppView shown) const override {
        // Tags, Review and Collections need a chosen item of their own kind; the default branch
        // treats the other views as having a page.
        switch (shown) {
        case AppView::tags:
            return selectedTagId().has_value();
        case AppView::review:
            return selectedReviewProjectId().has_value();
        case AppView::collections:
            return selections.contains(shown) && selections.value(shown).get<ID<TaskCollection>>();
        default:
            return true;
        }
    }
    // A view without a page shows its sidebar, Forecast, the Logbook and the Trash only their content;
    // the others the column last shown, their sidebar at first.
    CompactColumn compactColumn(AppView shown) const override {
        // Checked before the remembered column: once its tag is gone, the Tags view returns to its
        // sidebar even if content was stored for it.
        if (!hasSelection(shown))
            return CompactColumn::sidebar;
        if (shown == AppView::forecast || shown == AppView::logbook || shown == AppView::trash)
            return CompactColumn::content;
        return compactColumns.value(shown, CompactColumn::sidebar);
    }
    bool isSelectingProjects() const override { return selectingProjects; }
    void setCompactColumn(CompactColumn shows) override { compactColumns.insert(view, shows); }
    void openTaskView(const ID<TaskItem>& id) override {
        // Remembers the view and its explicit choice, so the place the task was opened from is
        // known. endPageState() clears the origin and the task together.
        taskViewOrigin = TaskViewOrigin{view, selection(view)};
        taskView = id;
    }
    std::optional<RankPosition<ID<TaskItem>>> taskViewInsertion{};

    std::optional<ID<TaskItem>> openTaskViewId() const override { return taskView; }
    void setTaskViewInsertion(std::optional<RankPosition<ID<TaskItem>>> position) override {
        taskViewInsertion = std::move(position);
    }
    // What the window does before another page comes forward, and after.
    void show(AppView next, const std::optional<SidebarItem>& item = std::nullopt) {
        // The page is built and announced while the old view is still current, so listeners can
        // still save what belongs to it.
        const ViewPage page = this->page(next, item);
        pageMarks.announceWillShow(page);
        const bool differs = view != next;
        view = next;
        if (item)
            select(*item);
        // Set before shownViewChanged goes out, so that listeners find the new page. Showing the
        // same view again without an item is announced to pageMarks but keeps the page state.
        pageMarks.untrackedPage = page;
        if (differs) {
            emit selectionSignals.shownViewChanged();
            endPageState();
        }
    }

private:
    // As the window does when another page comes forward: the selections, editor, popover, rename and
    // task page of the one left end.
    void endPageState() {
        // The mode ends first and takes the task and trash selections with it, so the checks
        // further down find them empty and do not signal twice. Each check skips a setter that has
        // nothing to clear.
        if (selecting)
            setSelecting(false);
        if (!selected.isEmpty())
            setSelectedTaskIds({});
        if (revealed)
            assign(revealed, std::optional<ID<TaskItem>>(), selectionSignals,
                   &SelectionChanges::revealedTaskIdChanged);
        if (expanded)
            setExpandedTaskId(std::nullopt);
        if (presentationStore.activePopover())
            presentationStore.setActivePopover(std::nullopt);
        if (renaming)
            setRenamingItem(std::nullopt);
        if (!trashSelected.isEmpty())
            setSelectedTrashRowIds({});
        taskViewOrigin.reset();
        taskView.reset();
    }
    void chose(AppView chosen) {
        emit selectionSignals.selectionsChanged();
        // The selection must already be written or removed by the caller. A view without an entry
        // gets an empty item, with no Inbox fallback, and selectionsChanged has gone out before
        // this update.
        pageSelection(chosen).setItem(selections.contains(chosen) ? std::optional(selections.value(chosen))
                                                                  : std::nullopt);
    }
    template <class T, class Changes>
    static void assign(T& field, T value, Changes& changes, void (Changes::*changed)()) {
        const bool differs = !(field == value);
        field = std::move(value);
        if (differs)
            emit(changes.*changed)();
    }
};

} // namespace vorlenk::test
