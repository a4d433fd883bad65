#pragma once

#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkUI/Navigation/NavigationHistory.h"
#include "VorlenkUI/Navigation/PageMarks.h"
#include "VorlenkUI/Navigation/PresentationStore.h"
#include "VorlenkUI/Navigation/RowMotionStore.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QHash>
#include <QObject>

namespace vorlenk {

// The navigation state the window shell runs on until the window's full navigation store (saved state,
// disclosure, filters, focus) takes its place: the shown view, the selection of every view, the selected
// tasks and the inline editor, with the window's presentation, row-motion and page marks and its back
// and forward history. A change of view or selection records one history visit per burst of changes.
// Main thread only.
class ShellNavigation : public QObject, public WindowNavigation {
    Q_OBJECT

public:
    explicit ShellNavigation(QObject* parent = nullptr);

    // Shows the view with its own selection; nothing happens when it is shown already.
    void show(AppView view);
    // Selects the item in the shown view (none clears that view's selection).
    void select(const std::optional<SidebarItem>& item);
    // The item chosen in the view, none when nothing is.
    std::optional<SidebarItem> selection(AppView view) const;

    NavigationHistory& history() { return history_; }
    const NavigationHistory& history() const { return history_; }
    NavigationPlace currentPlace() const { return {view_, currentItem()}; }
    // Records a visit of the current place after the current burst of changes, once.
    void scheduleVisit();
    // Records the current place now.
    void recordVisit();
    // Drops from the history the places of projects, tags and collections the snapshot no longer holds;
    // places of areas, plans and lists stay.
    void forgetMissing(const WorkspaceSnapshot& snapshot);
    // Back and Forward: a change still waiting for its visit is recorded first.
    void goBack();
    void goForward();

    // WindowNavigation.
    AppView shownView() const override { return view_; }
    AppView untrackedView() const override { return view_; }
    std::optional<SidebarItem> currentItem() const override;
    std::optional<SidebarItem> item(const std::optional<ViewPage>& page) const override;
    ViewPage page(AppView view, const std::optional<SidebarItem>& item) const override;
    std::optional<ID<Tag>> selectedTagId() const override;
    void showList(GtdList list) override;
    QSet<ID<TaskItem>> selectedTaskIds() const override { return selectedTasks_; }
    void setSelectedTaskIds(QSet<ID<TaskItem>> ids) override;
    std::optional<ID<TaskItem>> expandedTaskId() const override { return expandedTask_; }
    void setExpandedTaskId(std::optional<ID<TaskItem>> id) override { expandedTask_ = std::move(id); }
    std::optional<ID<TaskItem>> focusedSubtaskId() const override { return focusedSubtask_; }
    void setFocusedSubtaskId(std::optional<ID<TaskItem>> id) override { focusedSubtask_ = std::move(id); }
    ListFilters filters() const override { return {}; }
    QSet<ID<Project>> collapsedProjects() const override { return {}; }
    QSet<ID<TaskItem>> collapsedTaskIds() const override { return collapsedTasks_; }
    void toggleTaskCollapsed(const ID<TaskItem>& id) override;
    std::optional<ID<Area>> activeFocusAreaId() const override { return std::nullopt; }
    QSet<ID<TaskItem>> effectiveCollapsedTaskIds() const override { return collapsedTasks_; }
    bool gtdStatusGrouped() const override { return false; }
    PresentationStore& presentation() override { return presentation_; }
    RowMotionStore& motion() override { return motion_; }
    PageMarks& pages() override { return pages_; }

signals:
    void shownViewChanged();
    void selectionChanged();
    void selectedTaskIdsChanged();

private:
    void step(std::optional<NavigationPlace> (NavigationHistory::*direction)());
    void announce(AppView view, const std::optional<SidebarItem>& item);

    AppView view_ = AppView::lists;
    QHash<AppView, SidebarItem> selections_;
    QSet<ID<TaskItem>> selectedTasks_;
    std::optional<ID<TaskItem>> expandedTask_;
    std::optional<ID<TaskItem>> focusedSubtask_;
    QSet<ID<TaskItem>> collapsedTasks_;
    PresentationStore presentation_;
    RowMotionStore motion_;
    PageMarks pages_;
    NavigationHistory history_;
};

} // namespace vorlenk
