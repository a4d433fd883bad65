#pragma once

#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Navigation/AppView.h"
#include "VorlenkUI/Navigation/PageMarks.h"
#include "VorlenkUI/Navigation/PresentationStore.h"
#include "VorlenkUI/Navigation/RowMotionStore.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QSet>
#include <optional>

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

    virtual QSet<ID<TaskItem>> selectedTaskIds() const = 0;
    virtual void setSelectedTaskIds(QSet<ID<TaskItem>> ids) = 0;
    // The task open in the inline editor.
    virtual std::optional<ID<TaskItem>> expandedTaskId() const = 0;
    virtual void setExpandedTaskId(std::optional<ID<TaskItem>> id) = 0;
    // The subtask focused inside the inline editor.
    virtual std::optional<ID<TaskItem>> focusedSubtaskId() const = 0;
    virtual void setFocusedSubtaskId(std::optional<ID<TaskItem>> id) = 0;

    virtual ListFilters filters() const = 0;
    virtual QSet<ID<Project>> collapsedProjects() const = 0;
    // Tasks whose subtasks are hidden.
    virtual QSet<ID<TaskItem>> collapsedTaskIds() const = 0;
    // Shows or hides the task's subtasks, with its fold motion.
    virtual void toggleTaskCollapsed(const ID<TaskItem>& id) = 0;
    // The focused area while area focus applies to the page on screen.
    virtual std::optional<ID<Area>> activeFocusAreaId() const = 0;
    // The collapsed tasks, minus one whose subtask rows are still folding away.
    virtual QSet<ID<TaskItem>> effectiveCollapsedTaskIds() const = 0;
    virtual bool gtdStatusGrouped() const = 0;

    virtual PresentationStore& presentation() = 0;
    virtual RowMotionStore& motion() = 0;
    virtual PageMarks& pages() = 0;
};

} // namespace vorlenk
