#pragma once

#include "VorlenkCore/ReadModel/Trash/TrashBand.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Navigation/AppView.h"
#include "VorlenkUI/Navigation/CompactColumn.h"
#include "VorlenkUI/Navigation/Marks/PageMarks.h"
#include "VorlenkUI/Navigation/Marks/PageSelection.h"
#include "VorlenkUI/Navigation/Presentation/PendingNewItem.h"
#include "VorlenkUI/Navigation/SelectionChanges.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QSet>
#include <optional>
#include <utility>

namespace vorlenk {

// What a window shows and what is chosen on it: the shown view and the selection of every view, the
// selected tasks and Trash rows, the row being named or renamed in place, and which column the narrow
// layout shows. Main thread only.
class NavigationSelection {
public:
    virtual ~NavigationSelection() = default;

    // Tells the changes of the view, the selections, the selected and revealed tasks and the layout.
    virtual SelectionChanges& selectionChanges() = 0;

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
    // The view's own selection as written (none on Lists when nothing is chosen), before the page marks
    // that follow it.
    virtual std::optional<SidebarItem> selection(AppView view) const = 0;
    // The selection of one view, which tells its own changes.
    virtual PageSelection& pageSelection(AppView view) = 0;
    // Whether the page is the one on screen (no page: the shown view's).
    virtual bool isShowing(const std::optional<ViewPage>& page) = 0;
    // The tag selected on the Tags view.
    virtual std::optional<ID<Tag>> selectedTagId() const = 0;
    // Shows the Lists view with that list selected.
    virtual void showList(GtdList list) = 0;
    // Selects the item in the view it belongs to.
    virtual void select(const SidebarItem& item) = 0;
    // Chooses the item as a click in the sidebar does: on the one-column layout choosing the shown item
    // shows its content, and choosing none keeps the page.
    virtual void push(const std::optional<SidebarItem>& item) = 0;
    // Brings the view forward with its own selection.
    virtual void showView(AppView view) = 0;
    // Selects the tag on the Tags view (none: no tag).
    virtual void selectTag(const std::optional<ID<Tag>>& id) = 0;
    // The project chosen on the Review page (none: no project).
    virtual std::optional<ID<Project>> selectedReviewProjectId() const = 0;
    virtual void selectReviewProject(const std::optional<ID<Project>>& id) = 0;
    // Brings a task into view on the Lists view: shows that view, unfolds the area, selects the item,
    // makes the task the only selected one and records it as the revealed task.
    virtual void reveal(const ID<TaskItem>& task, const SidebarItem& item,
                        const std::optional<ID<Area>>& area) = 0;
    // The task last brought into view, until the list has shown it.
    virtual const std::optional<ID<TaskItem>>& revealedTaskId() const = 0;

    // The Tags page: forgets a deleted tag (expanded, selected, renaming, history).
    virtual void forgetTag(const ID<Tag>& id) = 0;
    // Drops a deleted collection from the Collections selection, an inline rename and the history.
    virtual void forgetCollection(const ID<TaskCollection>& id) = 0;
    // Drops a deleted project from selections, folds, an inline rename and the history.
    virtual void forgetProject(const ID<Project>& id) = 0;
    // The sidebar or Tags row whose name is being edited in place.
    virtual std::optional<SidebarItem> renamingItem() const = 0;
    virtual void setRenamingItem(std::optional<SidebarItem> item) = 0;
    // The sidebar entry being named before it exists.
    virtual std::optional<PendingNewItem> pendingNewItem() const = 0;
    virtual void setPendingNewItem(std::optional<PendingNewItem> item) = 0;

    virtual QSet<ID<TaskItem>> selectedTaskIds() const = 0;
    virtual void setSelectedTaskIds(QSet<ID<TaskItem>> ids) = 0;
    // A selection made where the person stands, as Select All makes it: the list keeps its view where it
    // is instead of bringing a newly selected row into sight, until the selection is next set otherwise.
    virtual void setSelectedTaskIdsInPlace(QSet<ID<TaskItem>> ids) { setSelectedTaskIds(std::move(ids)); }
    virtual bool selectionKeepsView() const { return false; }
    // The Trash page: the band it shows, its selected rows ("task:<id>", "project:<id>"), and the
    // window's selection mode.
    virtual TrashBand trashBand() const = 0;
    // A new band clears the selected rows.
    virtual void setTrashBand(TrashBand band) = 0;
    virtual QSet<QString> selectedTrashRowIds() const = 0;
    virtual void setSelectedTrashRowIds(QSet<QString> ids) = 0;
    virtual bool isSelecting() const = 0;
    virtual void setSelecting(bool selecting) = 0;
    // The Lists sidebar is in its project-picking mode.
    virtual bool isSelectingProjects() const = 0;

    // The item whose page is on screen; none while the one-column layout shows its sidebar.
    virtual std::optional<SidebarItem> shownItem() const = 0;

    // The window shows one column at a time (touch-style layout).
    virtual bool collapsesColumns() const = 0;
    // Whether the view has a page chosen; the Lists, Forecast, Logbook and Trash views always have one.
    virtual bool hasSelection(AppView view) const = 0;
    // The column the one-column layout shows of the view, and of the shown view.
    virtual CompactColumn compactColumn(AppView view) const = 0;
    virtual void setCompactColumn(CompactColumn column) = 0;

    // Which page is on screen and which page a view is about to show.
    virtual PageMarks& pages() = 0;
};

} // namespace vorlenk
