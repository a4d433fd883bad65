#pragma once

#include "Platform/Concurrency/Debounce.h"
#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"
#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/ReadModel/Trash/TrashBand.h"
#include "VorlenkUI/Navigation/CompactColumn.h"
#include "VorlenkUI/Navigation/Keys/KeyboardColumn.h"
#include "VorlenkUI/Navigation/Marks/PageSelection.h"
#include "VorlenkUI/Navigation/NavigationPlace.h"
#include "VorlenkUI/Navigation/PageAreaCue.h"
#include "VorlenkUI/Navigation/PersistedNavigation.h"
#include "VorlenkUI/Navigation/Presentation/PendingNewItem.h"
#include "VorlenkUI/Navigation/TaskViewOrigin.h"
#include "VorlenkUI/Navigation/ViewStepEdge.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vorlenk {

// What a window shows: the view, the selection of every view, the selected tasks and Trash rows, the
// open editor and task view, folded and unfolded rows, the list filters, area focus and the columns of
// the narrow layout, with the page marks that let hidden pages ignore the page on screen.
//
// Every setter stores the value, notifies only when it differs, and then runs the field's follow-up
// (a save, a page re-sync, a reset) whether or not it differed; adding to or removing from a set or map
// always notifies. A field of a topic features follow is told by that topic's changes; the rest, which
// only the window's own chrome follows, by the store's signals. The saved part is written to the
// defaults once per burst of changes, on the turn after it, and read back once, when the store is made.
// Operations that change the view or the selection tell the will-show and view-switch observers first,
// while the store still holds the old values. Main thread only.
class NavigationStore final : public QObject, public WindowNavigation {
    Q_OBJECT

public:
    // `restoresOpenTasks` also brings back the open editor and the task view of the saved state.
    explicit NavigationStore(std::shared_ptr<UserDefaults> defaults, bool restoresOpenTasks = false,
                             QObject* parent = nullptr);
    ~NavigationStore() override;

    // --- The view and the selections

    AppView shownView() const override { return shownView_; }
    // Tells the observers before a change of view; schedules a save even when the view stays.
    void setShownView(AppView view);
    AppView untrackedView() const override { return untrackedView_; }
    SelectionChanges& selectionChanges() override { return selectionChanges_; }
    EditorChanges& editorChanges() override { return editorChanges_; }
    FoldChanges& foldChanges() override { return foldChanges_; }
    const QHash<AppView, SidebarItem>& selections() const { return selections_; }
    std::optional<SidebarItem> selection(AppView view) const override;
    PageSelection& pageSelection(AppView view) override { return *pageSelections_.value(view); }

    // The view-switch observers run just before the window changes what it shows; one per owner.
    void observeViewSwitchWillBegin(const void* owner, std::function<void()> callback);
    void stopObservingViewSwitch(const void* owner) { viewSwitchWillBegin_.remove(owner); }
    void runViewSwitchWillBegin();

    // The shown view's selection; the Inbox on Lists when there is none.
    std::optional<SidebarItem> currentItem() const override;
    void setCurrentItem(const std::optional<SidebarItem>& item) { select(item); }
    std::optional<ID<TaskItem>> selectedTaskId() const;
    std::optional<ID<Tag>> selectedTagId() const override;
    std::optional<ID<Project>> selectedReviewProjectId() const override;

    void select(const std::optional<SidebarItem>& item);
    void select(const SidebarItem& item) override { select(std::optional<SidebarItem>(item)); }
    void show(AppView view);
    void showView(AppView view) override { show(view); }
    void showList(GtdList list) override;
    void selectTag(const std::optional<ID<Tag>>& id) override;
    void selectReviewProject(const std::optional<ID<Project>>& id) override;
    // Brings a found task into view on the Lists view, unfolding its area.
    void reveal(const ID<TaskItem>& task, const SidebarItem& item,
                const std::optional<ID<Area>>& area) override;
    void openTaskView(const ID<TaskItem>& id) override;
    void closeTaskView();
    void togglePeek(const ID<TaskItem>& id);
    // Closes the editor with its motion; afterwards selects the task when asked and nothing else was
    // selected or opened meanwhile.
    void closeEditor(const ID<TaskItem>& id, bool selecting);
    void forgetProject(const ID<Project>& id) override;
    void forgetTag(const ID<Tag>& id) override;
    void forgetCollection(const ID<TaskCollection>& id) override;
    // Ends the selection, editor, popover, rename and task view of the page being left.
    void resetPageState();

    // --- Window state

    bool defersContent() const { return defersContent_; }
    const std::optional<CompactColumn>& switchedFromColumn() const { return switchedFromColumn_; }
    qint64 stackGeneration() const { return stackGeneration_; }

    QSet<ID<TaskItem>> selectedTaskIds() const override { return selectedTaskIds_; }
    void setSelectedTaskIds(QSet<ID<TaskItem>> ids) override;
    void setSelectedTaskIdsInPlace(QSet<ID<TaskItem>> ids) override;
    bool selectionKeepsView() const override { return selectionKeepsView_; }
    ItemMarks<ID<TaskItem>>& selectionMarks() { return selectionMarks_; }
    const std::optional<ID<TaskItem>>& revealedTaskId() const override { return revealedTaskId_; }
    void setRevealedTaskId(std::optional<ID<TaskItem>> id);
    QSet<QString> selectedTrashRowIds() const override { return selectedTrashRowIds_; }
    void setSelectedTrashRowIds(QSet<QString> ids) override;
    TrashBand trashBand() const override { return trashBand_; }
    void setTrashBand(TrashBand band) override;
    std::optional<ID<TaskItem>> expandedTaskId() const override { return expandedTaskId_; }
    void setExpandedTaskId(std::optional<ID<TaskItem>> id) override;
    const std::optional<ID<TaskItem>>& taskViewId() const { return taskViewId_; }
    std::optional<ID<TaskItem>> openTaskViewId() const override { return taskViewId_; }
    void setTaskViewId(std::optional<ID<TaskItem>> id);
    const std::optional<TaskViewOrigin>& taskViewOrigin() const { return taskViewOrigin_; }
    void setTaskViewOrigin(std::optional<TaskViewOrigin> origin);
    const std::optional<RankPosition<ID<TaskItem>>>& taskViewInsertion() const { return taskViewInsertion_; }
    void setTaskViewInsertion(std::optional<RankPosition<ID<TaskItem>>> position) override;
    const std::optional<ID<TaskItem>>& peekedTaskId() const { return peekedTaskId_; }
    void setPeekedTaskId(std::optional<ID<TaskItem>> id);
    std::optional<ID<TaskItem>> focusedSubtaskId() const override { return focusedSubtaskId_; }
    void setFocusedSubtaskId(std::optional<ID<TaskItem>> id) override;
    std::optional<KeyboardColumn> focusedColumn() const override { return focusedColumn_; }
    void setFocusedColumn(std::optional<KeyboardColumn> column) override;
    QSet<ID<Area>> collapsedAreaIds() const override { return collapsedAreas_; }
    void setCollapsedAreas(QSet<ID<Area>> ids);
    QSet<ID<Project>> collapsedProjects() const override { return collapsedProjects_; }
    void setCollapsedProjects(QSet<ID<Project>> ids);
    bool gtdStatusGrouped() const override { return gtdStatusGrouped_; }
    void setGtdStatusGrouped(bool grouped) override;
    QSet<ID<TaskItem>> collapsedTaskIds() const override { return collapsedTaskIds_; }
    void setCollapsedTaskIds(QSet<ID<TaskItem>> ids);
    const QSet<ID<Project>>& expandedProjectDetails() const { return expandedProjectDetails_; }
    void setExpandedProjectDetails(QSet<ID<Project>> ids);
    const QSet<ID<Area>>& expandedAreaDetails() const override { return expandedAreaDetails_; }
    void setExpandedAreaDetails(QSet<ID<Area>> ids);
    std::optional<SidebarItem> renamingItem() const override { return renamingItem_; }
    void setRenamingItem(std::optional<SidebarItem> item) override;
    std::optional<PendingNewItem> pendingNewItem() const override { return pendingNewItem_; }
    void setPendingNewItem(std::optional<PendingNewItem> item) override;
    QSet<ID<Tag>> expandedTagIds() const override { return expandedTags_; }
    void setExpandedTags(QSet<ID<Tag>> ids) override;
    bool showsUpcomingReviews() const override { return showsUpcomingReviews_; }
    void setShowsUpcomingReviews(bool shows) override;
    LogbookDateFilter logbookDateFilter() const override { return logbookDateFilter_; }
    void setLogbookDateFilter(LogbookDateFilter filter) override;
    ListFilters filters() const override { return filters_; }
    void setFilters(ListFilters filters) override;
    std::optional<ID<Area>> focusAreaId() const override { return focusAreaId_; }
    void setFocusAreaId(std::optional<ID<Area>> id);
    const QHash<AppView, CompactColumn>& compactColumns() const { return compactColumns_; }
    void setCompactColumns(QHash<AppView, CompactColumn> columns);
    bool collapsesColumns() const override { return collapsesColumns_; }
    void setCollapsesColumns(bool collapses);
    bool isSelecting() const override { return isSelecting_; }
    void setSelecting(bool selecting) override;
    bool isSelectingProjects() const override { return isSelectingProjects_; }
    void setSelectingProjects(bool selecting);
    const QSet<ID<Project>>& selectedProjectIds() const { return selectedProjectIds_; }
    void setSelectedProjectIds(QSet<ID<Project>> ids);
    // The row at the top of each list page's visible part. Written while scrolling, so it notifies
    // nobody and saves only with the next save another change causes.
    const QHash<SidebarItem, QString>& listTopRows() const override { return listTopRows_; }
    void setListTopRow(const SidebarItem& item, const std::optional<QString>& rowId) override;

    UserDefaults& defaults() { return *defaults_; }
    RowMotionStore& motion() override { return *motion_; }
    PresentationStore& presentation() override { return *presentation_; }
    const PresentationStore& presentation() const override { return *presentation_; }
    const RowMotionStore& motion() const { return *motion_; }
    PageMarks& pages() override { return pages_; }

    // --- Saving

    bool persistScheduled() const { return persistScheduled_; }
    qint64 persistCount() const { return persistCount_; }
    void schedulePersist();
    // How long the place must stay unchanged before it is written; a second unless set.
    void setPersistDelay(std::chrono::milliseconds delay);
    // Writes a pending save now; at quit.
    void persistIfScheduled() override;
    void persist();
    PersistedNavigation persistedState() const;

    // --- History: the window's history records one visit per burst of navigation changes.

    void scheduleVisit();
    bool visitScheduled() const { return visitScheduled_; }
    // What the history records: the shown view and its current item.
    NavigationPlace currentPlace() const { return {shownView_, currentItem()}; }

    // --- Pages of a view

    ViewPage page(AppView view, const std::optional<SidebarItem>& item) const override;
    ViewPage page(AppView view) const { return page(view, std::nullopt); }
    std::optional<SidebarItem> item(const std::optional<ViewPage>& page) const override;
    bool isShowing(const std::optional<ViewPage>& page) override;
    bool isSelected(const SidebarItem& item, const std::optional<ViewPage>& page);
    // The page's sidebar selection, read and written as the page's binding does.
    std::optional<SidebarItem> itemSelection(const std::optional<ViewPage>& page) const;
    void setItemSelection(const std::optional<ViewPage>& page, const std::optional<SidebarItem>& item);
    // The page's task selection: empty, and not writable, on a page that is not current.
    QSet<ID<TaskItem>> taskSelection(const std::optional<ViewPage>& page) const;
    void setTaskSelection(const std::optional<ViewPage>& page, QSet<ID<TaskItem>> ids);
    RowExpansionIds expansionIds(const std::optional<ViewPage>& page);
    // The area or project whose colour cue the page shows: only Lists and Review pages have one.
    AreaCue::Target areaCueTarget(const std::optional<ViewPage>& page) const;
    PageTransient& transient(const ViewPage& page) override;
    void syncPages();
    void syncSelectionMarks();
    void syncPageTransients();
    void stepView(bool forward);
    std::optional<AppView> viewBeyond(ViewStepEdge edge) const;
    // The plan of the Today slot, kept in the defaults under its own key.
    void setLastSlotPlanId(std::optional<ID<Plan>> id) override;
    std::optional<ID<Plan>> lastSlotPlanId() const override;

    // --- Disclosure

    bool isTaskExpanded(const ID<TaskItem>& id) const { return !collapsedTaskIds_.contains(id); }
    void toggleTaskCollapsed(const ID<TaskItem>& id) override;
    // The collapsed tasks as the list draws them: a task whose subtasks are still folding shut is left out.
    QSet<ID<TaskItem>> shownCollapsedTaskIds() const;
    QSet<ID<TaskItem>> effectiveCollapsedTaskIds() const override { return shownCollapsedTaskIds(); }
    void setTasksCollapsed(const std::vector<ID<TaskItem>>& ids, bool collapsed) override;
    void toggleProjectCollapsed(const ID<Project>& id);
    void setProjectsCollapsed(const std::vector<ID<Project>>& ids, bool collapsed) override;
    void toggleAreaCollapsed(const ID<Area>& id) override;
    void toggleAreas(const QList<ID<Area>>& ids) override;
    void collapseAreas(const QList<ID<Area>>& ids) override;
    void expandAreas(const QList<ID<Area>>& ids) override;
    void expandArea(const ID<Area>& id) override { expandAreas({id}); }
    void forgetAreaDetails(const ID<Area>& id) override;
    // All listed areas take the opposite of the given area's state.
    void setAreasLike(const QList<ID<Area>>& ids, const ID<Area>& like) override;
    void toggleProjectDetails(const ID<Project>& id) override;
    bool isProjectDetailsExpanded(const ID<Project>& id) const override {
        return expandedProjectDetails_.contains(id);
    }
    void toggleAreaDetails(const ID<Area>& id) override;
    bool isAreaDetailsExpanded(const ID<Area>& id) const { return expandedAreaDetails_.contains(id); }
    void expandTag(const ID<Tag>& id) override;
    void toggleTagExpanded(const ID<Tag>& id) override;

    // --- Columns of the narrow layout

    bool hasSelection(AppView view) const override;
    CompactColumn compactColumn(AppView view) const override;
    CompactColumn compactColumn() const { return compactColumn(shownView_); }
    void setCompactColumn(CompactColumn column) override;
    static bool isContentOnly(AppView view);
    bool revealContentIfSelected();
    // The item whose page is on screen; none while the narrow window shows its sidebar.
    std::optional<SidebarItem> shownItem() const override;
    void setShownItem(const std::optional<SidebarItem>& item) { push(item); }
    void push(const std::optional<SidebarItem>& item) override;
    bool keepsColumn(CompactColumn column) const;

    // --- Area focus

    void focusArea(const ID<Area>& id);
    void exitAreaFocus() override;
    void toggleAreaFocus(const ID<Area>& id) override;
    bool areaFocusApplies() const;
    std::optional<ID<Area>> focusedAreaId() const;
    std::optional<ID<Area>> activeFocusAreaId() const override { return focusedAreaId(); }
    void syncAreaFocus();
    void checkAreaFocus(const QSet<ID<Area>>& areaIds, bool applies) override;

signals:
    void defersContentChanged();
    void switchedFromColumnChanged();
    void stackGenerationChanged();
    void taskViewIdChanged();
    void taskViewOriginChanged();
    void taskViewInsertionChanged();
    void peekedTaskIdChanged();
    void compactColumnsChanged();
    void selectedProjectIdsChanged();
    // The window's history should record the current place: once per burst of navigation changes.
    void visitDue();
    // The history should drop every place showing this item: its record is gone.
    void placesForgotten(const SidebarItem& item);

private:
    using Signal = void (NavigationStore::*)();

    // Stores the value; notifies when it differs. Returns whether it differed.
    template <class T> bool assign(T& field, T value, Signal changed) {
        return assign(field, std::move(value), *this, changed);
    }
    // The same, told by the topic's changes.
    template <class T, class Changes>
    bool assign(T& field, T value, Changes& changes, void (Changes::*changed)()) {
        const bool differs = !(field == value);
        field = std::move(value);
        if (differs)
            emit(changes.*changed)();
        return differs;
    }

    void applyShownView(AppView view);
    void applyPersisted(const PersistedNavigation& state, bool restoresOpenTasks);
    void selectionsDidChange();
    void writeSelection(AppView view, const std::optional<SidebarItem>& item);
    void writeCompactColumn(AppView view, CompactColumn column);
    void compactColumnsDidChange();
    bool isCurrent(const ViewPage& page) const;
    void sync(PageTransient& transient, bool isCurrent);
    void forgetItemPlaces(AppView view, const SidebarItem& item);
    void setFilterArea(const std::optional<ID<Area>>& id);
    void setFilterProject(const std::optional<ID<Project>>& id);

    SelectionChanges selectionChanges_;
    EditorChanges editorChanges_;
    FoldChanges foldChanges_;
    AppView shownView_ = AppView::lists;
    QHash<const void*, std::function<void()>> viewSwitchWillBegin_;
    bool defersContent_ = false;
    std::optional<CompactColumn> switchedFromColumn_;
    qint64 stackGeneration_ = 0;
    QHash<AppView, SidebarItem> selections_{{AppView::lists, SidebarItem::list(GtdList::inbox)}};
    AppView untrackedView_ = AppView::lists;
    PageMarks pages_;
    QHash<AppView, std::shared_ptr<PageSelection>> pageSelections_;
    QSet<ID<TaskItem>> selectedTaskIds_;
    ItemMarks<ID<TaskItem>> selectionMarks_;
    bool selectionKeepsView_ = false;
    std::optional<ID<TaskItem>> revealedTaskId_;
    QSet<QString> selectedTrashRowIds_;
    TrashBand trashBand_ = TrashBand::all;
    std::optional<ID<TaskItem>> expandedTaskId_;
    std::optional<ID<TaskItem>> taskViewId_;
    std::optional<TaskViewOrigin> taskViewOrigin_;
    std::optional<RankPosition<ID<TaskItem>>> taskViewInsertion_;
    std::optional<ID<TaskItem>> peekedTaskId_;
    std::optional<ID<TaskItem>> focusedSubtaskId_;
    std::optional<KeyboardColumn> focusedColumn_;
    QSet<ID<Area>> collapsedAreas_;
    QSet<ID<Project>> collapsedProjects_;
    bool gtdStatusGrouped_ = false;
    QSet<ID<TaskItem>> collapsedTaskIds_;
    QSet<ID<Project>> expandedProjectDetails_;
    QSet<ID<Area>> expandedAreaDetails_;
    std::optional<SidebarItem> renamingItem_;
    std::optional<PendingNewItem> pendingNewItem_;
    QSet<ID<Tag>> expandedTags_;
    bool showsUpcomingReviews_ = false;
    LogbookDateFilter logbookDateFilter_ = LogbookDateFilter::all;
    ListFilters filters_;
    std::optional<ID<Area>> focusAreaId_;
    QHash<AppView, CompactColumn> compactColumns_;
    bool collapsesColumns_ = false;
    bool isSelecting_ = false;
    bool isSelectingProjects_ = false;
    QSet<ID<Project>> selectedProjectIds_;
    QHash<SidebarItem, QString> listTopRows_;
    std::shared_ptr<UserDefaults> defaults_;
    std::unique_ptr<RowMotionStore> motion_;
    std::unique_ptr<PresentationStore> presentation_;
    bool persistScheduled_ = false;
    std::chrono::milliseconds persistDelay_{1000};
    qint64 persistCount_ = 0;
    bool visitScheduled_ = false;
    Debounce persistTurn_;
    Debounce visitTurn_;
};

} // namespace vorlenk
