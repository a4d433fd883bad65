#pragma once

#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Navigation/FoldChanges.h"

#include <QList>
#include <QSet>
#include <optional>
#include <vector>

namespace vorlenk {

// What a list page is built with besides the workspace: the filters and grouping, the folded tasks,
// projects and areas, the unfolded tags and details headers, and the area the sidebar is focused on.
// Main thread only.
class NavigationFolds {
public:
    virtual ~NavigationFolds() = default;

    // Tells the changes of the filters, the grouping, the folded tasks and projects and the details
    // headers.
    virtual FoldChanges& foldChanges() = 0;

    virtual ListFilters filters() const = 0;
    virtual void setFilters(ListFilters filters) = 0;
    // The completion period the Logbook page shows.
    virtual LogbookDateFilter logbookDateFilter() const = 0;
    virtual void setLogbookDateFilter(LogbookDateFilter filter) = 0;
    virtual bool gtdStatusGrouped() const = 0;
    virtual void setGtdStatusGrouped(bool grouped) = 0;

    virtual QSet<ID<Project>> collapsedProjects() const = 0;
    // Tasks whose subtasks are hidden.
    virtual QSet<ID<TaskItem>> collapsedTaskIds() const = 0;
    // The collapsed tasks, minus one whose subtask rows are still folding away.
    virtual QSet<ID<TaskItem>> effectiveCollapsedTaskIds() const = 0;
    // Shows or hides the task's subtasks, with its fold motion.
    virtual void toggleTaskCollapsed(const ID<TaskItem>& id) = 0;
    // Folds or unfolds all of them at once, without row motion.
    virtual void setTasksCollapsed(const std::vector<ID<TaskItem>>& ids, bool collapsed) = 0;
    virtual void setProjectsCollapsed(const std::vector<ID<Project>>& ids, bool collapsed) = 0;

    // The areas whose projects the sidebar hides, and the tags whose children the Tags page shows.
    virtual QSet<ID<Area>> collapsedAreaIds() const = 0;
    virtual void toggleAreaCollapsed(const ID<Area>& id) = 0;
    // Unfolds the area's projects in the sidebar.
    virtual void expandArea(const ID<Area>& id) = 0;
    // Each changes the folded areas only when one of them would change, and then tells it once.
    virtual void collapseAreas(const QList<ID<Area>>& ids) = 0;
    virtual void expandAreas(const QList<ID<Area>>& ids) = 0;
    // Unfolds them all when all are folded, else folds them all.
    virtual void toggleAreas(const QList<ID<Area>>& ids) = 0;
    // All listed areas take the opposite of the given area's state.
    virtual void setAreasLike(const QList<ID<Area>>& ids, const ID<Area>& like) = 0;
    virtual QSet<ID<Tag>> expandedTagIds() const = 0;
    virtual void setExpandedTags(QSet<ID<Tag>> ids) = 0;
    virtual void toggleTagExpanded(const ID<Tag>& id) = 0;
    // The Tags page shows the tag's children.
    virtual void expandTag(const ID<Tag>& id) = 0;

    // The areas and projects whose pages show their details header.
    virtual const QSet<ID<Area>>& expandedAreaDetails() const = 0;
    virtual void toggleAreaDetails(const ID<Area>& id) = 0;
    // A deleted area leaves the expanded area details.
    virtual void forgetAreaDetails(const ID<Area>& id) = 0;
    virtual bool isProjectDetailsExpanded(const ID<Project>& id) const = 0;
    virtual void toggleProjectDetails(const ID<Project>& id) = 0;

    // The area the sidebar is focused on, whatever page is shown.
    virtual std::optional<ID<Area>> focusAreaId() const = 0;
    // The focused area while area focus applies to the page on screen.
    virtual std::optional<ID<Area>> activeFocusAreaId() const = 0;
    // Focuses the sidebar on the area and shows its page, or ends the focus when it is the focused one.
    virtual void toggleAreaFocus(const ID<Area>& id) = 0;
    // Ends the focus, and the area filter it set.
    virtual void exitAreaFocus() = 0;
    // Ends the focus when the workspace, once read (`applies`), no longer holds the focused area.
    virtual void checkAreaFocus(const QSet<ID<Area>>& areaIds, bool applies) = 0;

    // The Review page lists the projects due later too.
    virtual bool showsUpcomingReviews() const = 0;
    virtual void setShowsUpcomingReviews(bool shows) = 0;
};

} // namespace vorlenk
