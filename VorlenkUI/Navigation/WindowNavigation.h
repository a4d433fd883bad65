#pragma once

#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"
#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/ReadModel/TrashBand.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Navigation/AppView.h"
#include "VorlenkUI/Navigation/CompactColumn.h"
#include "VorlenkUI/Navigation/Keys/KeyboardColumn.h"
#include "VorlenkUI/Navigation/Marks/PageMarks.h"
#include "VorlenkUI/Navigation/Motion/RowMotionStore.h"
#include "VorlenkUI/Navigation/Presentation/PendingNewItem.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QSet>
#include <optional>
#include <vector>

namespace vorlenk {

// What the command layer reads and asks of a window's navigation state: the shown view and its
// selection, the selected tasks, the inline editor, the folds and filters a list page is built with, and
// the window's presentation and row-motion stores. The window's navigation store implements it and owns the
// stores it hands out for the window's life. Main thread only.
class WindowNavigation {
public:
    virtual ~WindowNavigation() = default;

    virtual AppView shownView() const = 0;
    // The view whose unpinned page counts as on screen; read without making anyone depend on it.
    virtual AppView untrackedView() const = 0;
    // The selection of the shown view; the Inbox on the Lists view when nothing is selected; none for
    // views without items.
    virtual std::optional<SidebarItem> currentItem() const = 0;
    // No page: the current item; a pinned page: its pin; an unpinned page: its view's selection.
    virtual std::optional<SidebarItem> item(const std::optional<ViewPage>& page) const = 0;
    // Lists pages are pinned to the given item, else to the view's selection, else to the Inbox; every
    // other view has one unpinned page.
    virtual ViewPage page(AppView view, const std::optional<SidebarItem>& item) const = 0;
    // The tag selected on the Tags view.
    virtual std::optional<ID<Tag>> selectedTagId() const = 0;
    // Shows the Lists view with that list selected.
    virtual void showList(GtdList list) = 0;
    // Selects the item in the view it belongs to.
    virtual void select(const SidebarItem& item) = 0;
    // The plan last put into the Today slot ("navigation.lastSlotPlanId"); none removes it.
    virtual std::optional<ID<Plan>> lastSlotPlanId() const = 0;
    virtual void setLastSlotPlanId(std::optional<ID<Plan>> id) = 0;
    // The Tags page: shows the tag's children; forgets a deleted tag (expanded, selected, renaming, history).
    virtual void expandTag(const ID<Tag>& id) = 0;
    virtual void forgetTag(const ID<Tag>& id) = 0;
    // The sidebar or Tags row whose name is being edited in place.
    virtual std::optional<SidebarItem> renamingItem() const = 0;
    virtual void setRenamingItem(std::optional<SidebarItem> item) = 0;
    // Brings the view forward with its own selection.
    virtual void showView(AppView view) = 0;
    // Drops a deleted collection from the Collections selection, an inline rename and the history.
    virtual void forgetCollection(const ID<TaskCollection>& id) = 0;
    // The sidebar entry being named before it exists.
    virtual std::optional<PendingNewItem> pendingNewItem() const = 0;
    virtual void setPendingNewItem(std::optional<PendingNewItem> item) = 0;
    // The area the sidebar is focused on, whatever page is shown.
    virtual std::optional<ID<Area>> focusAreaId() const = 0;
    // Unfolds the area's projects in the sidebar.
    virtual void expandArea(const ID<Area>& id) = 0;
    virtual void toggleAreaDetails(const ID<Area>& id) = 0;
    virtual void toggleProjectDetails(const ID<Project>& id) = 0;
    // The project's page shows its details header.
    virtual bool isProjectDetailsExpanded(const ID<Project>& id) const = 0;
    // A deleted area leaves the expanded area details.
    virtual void forgetAreaDetails(const ID<Area>& id) = 0;
    // Drops a deleted project from selections, folds, an inline rename and the history.
    virtual void forgetProject(const ID<Project>& id) = 0;
    // The Trash page: the band it shows, its selected rows ("task:<id>", "project:<id>"), and the
    // window's selection mode.
    virtual TrashBand trashBand() const = 0;
    virtual QSet<QString> selectedTrashRowIds() const = 0;
    virtual void setSelectedTrashRowIds(QSet<QString> ids) = 0;
    virtual bool isSelecting() const = 0;
    virtual void setSelecting(bool selecting) = 0;

    virtual QSet<ID<TaskItem>> selectedTaskIds() const = 0;
    virtual void setSelectedTaskIds(QSet<ID<TaskItem>> ids) = 0;
    // The task open in the inline editor.
    virtual std::optional<ID<TaskItem>> expandedTaskId() const = 0;
    virtual void setExpandedTaskId(std::optional<ID<TaskItem>> id) = 0;
    // The subtask focused inside the inline editor.
    virtual std::optional<ID<TaskItem>> focusedSubtaskId() const = 0;
    virtual void setFocusedSubtaskId(std::optional<ID<TaskItem>> id) = 0;

    virtual ListFilters filters() const = 0;
    virtual void setFilters(ListFilters filters) = 0;
    // The completion period the Logbook page shows.
    virtual LogbookDateFilter logbookDateFilter() const = 0;
    virtual void setLogbookDateFilter(LogbookDateFilter filter) = 0;
    // Selects the tag on the Tags view (none: no tag).
    virtual void selectTag(const std::optional<ID<Tag>>& id) = 0;
    // Brings a task into view on the Lists view: shows that view, unfolds the area, selects the item,
    // makes the task the only selected one and records it as the revealed task.
    virtual void reveal(const ID<TaskItem>& task, const SidebarItem& item,
                        const std::optional<ID<Area>>& area) = 0;
    virtual QSet<ID<Project>> collapsedProjects() const = 0;
    // Tasks whose subtasks are hidden.
    virtual QSet<ID<TaskItem>> collapsedTaskIds() const = 0;
    // Shows or hides the task's subtasks, with its fold motion.
    virtual void toggleTaskCollapsed(const ID<TaskItem>& id) = 0;
    // Folds or unfolds all of them at once, without row motion.
    virtual void setTasksCollapsed(const std::vector<ID<TaskItem>>& ids, bool collapsed) = 0;
    virtual void setProjectsCollapsed(const std::vector<ID<Project>>& ids, bool collapsed) = 0;
    // The focused area while area focus applies to the page on screen.
    virtual std::optional<ID<Area>> activeFocusAreaId() const = 0;
    // The collapsed tasks, minus one whose subtask rows are still folding away.
    virtual QSet<ID<TaskItem>> effectiveCollapsedTaskIds() const = 0;
    virtual bool gtdStatusGrouped() const = 0;

    // The column the keyboard works in (none: the content column).
    virtual std::optional<KeyboardColumn> focusedColumn() const = 0;
    virtual void setFocusedColumn(std::optional<KeyboardColumn> column) = 0;
    // The areas whose projects the sidebar hides, and the tags whose children the Tags page shows.
    virtual QSet<ID<Area>> collapsedAreaIds() const = 0;
    virtual void toggleAreaCollapsed(const ID<Area>& id) = 0;
    virtual QSet<ID<Tag>> expandedTagIds() const = 0;
    virtual void toggleTagExpanded(const ID<Tag>& id) = 0;
    // The project chosen on the Review page (none: no project).
    virtual void selectReviewProject(const std::optional<ID<Project>>& id) = 0;

    // The window shows one column at a time (touch-style layout).
    virtual bool collapsesColumns() const = 0;
    // Whether the view has a page chosen; the Lists, Forecast, Logbook and Trash views always have one.
    virtual bool hasSelection(AppView view) const = 0;
    // The column the one-column layout shows of the view.
    virtual CompactColumn compactColumn(AppView view) const = 0;
    // The Lists sidebar is in its project-picking mode.
    virtual bool isSelectingProjects() const = 0;
    // Pushes the task's own page, remembering the view and item it was opened from.
    virtual void openTaskView(const ID<TaskItem>& id) = 0;

    // The task whose own page is pushed (none: no task page), and where its next new subtask goes.
    virtual std::optional<ID<TaskItem>> openTaskViewId() const = 0;
    virtual void setTaskViewInsertion(std::optional<RankPosition<ID<TaskItem>>> position) = 0;

    virtual PresentationStore& presentation() = 0;
    virtual RowMotionStore& motion() = 0;
    virtual PageMarks& pages() = 0;
};

} // namespace vorlenk
