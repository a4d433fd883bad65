#pragma once

#include "VorlenkCore/Lists/Forecast/DateGroup.h"
#include "VorlenkCore/Lists/Grouping/DisplayRow.h"
#include "VorlenkCore/Lists/Grouping/GroupedDisplayRows.h"
#include "VorlenkCore/Lists/Grouping/GroupedSharedRows.h"
#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"
#include "VorlenkCore/Lists/Grouping/TaskPlace.h"
#include "VorlenkCore/Lists/Plans/PlanLayoutGroup.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <QHash>
#include <utility>

namespace vorlenk {

// Builds the list model of a page from the read model's current snapshot: one page builder chosen by
// the page and the status-grouping flag, then the row passes, projected occurrences on Upcoming, the
// pruning and counting under active filters and a project's logged tasks. Synchronous, main thread
// only; never fails and never writes.
struct ListModelBuilder {
    using CollapsedProjects = QSet<ID<Project>>;
    using CollapsedTasks = QSet<ID<TaskItem>>;
    using TasksById = WorkspaceIndexes::SharedLookup<ID<TaskItem>, TaskItem>;
    using StatusGroupedTasks = std::vector<std::pair<StatusGroupID, TaskRows>>;

    // No page builds the Inbox.
    static ListModel build(const ListModel::ViewState& state, const std::optional<SidebarItem>& page,
                           const WorkspaceStore& store);

    // The sections of a page whose rows are live tasks in rank order within each section, as its builder
    // gives them before the row passes: the Inbox, the GTD lists that group by project and area, project
    // and area pages. None for every other page, and under active filters or status grouping.
    static std::optional<ListModel> rankedPage(const std::optional<SidebarItem>& page,
                                               const ListModel::ViewState& state,
                                               const WorkspaceStore& store);
    // Whether rankedPage builds the page.
    static bool isRanked(const std::optional<SidebarItem>& page, const ListModel::ViewState& state);
    // The Inbox or a GTD list that groups by project and area, over some of its members alone: rows of the
    // store's snapshot in snapshot order, each with its place (ListMembers::placesOf) on a list that groups.
    // Its sections are the loose one and those the members fill, in the page's order.
    static ListModel listOf(GtdList list, TaskRows members, const std::vector<TaskPlace>& places,
                            const WorkspaceStore& store, const CollapsedProjects& collapsedProjects);

    // Page builders.
    static ListModel list(GtdList list, const WorkspaceStore& store,
                          const CollapsedProjects& collapsedProjects);
    static ListModel project(const ID<Project>& projectId, const WorkspaceStore& store);
    static ListModel area(const ID<Area>& areaId, const WorkspaceStore& store,
                          const CollapsedProjects& collapsedProjects);
    static ListModel tag(const ID<Tag>& tagId, const ListFilters& filters, const WorkspaceStore& store,
                         const CollapsedProjects& collapsedProjects);
    static ListModel collection(const ID<TaskCollection>& collectionId, const ListFilters& filters,
                                const WorkspaceStore& store, const CollapsedProjects& collapsedProjects);
    static ListModel plan(const ID<Plan>& planId, const WorkspaceStore& store,
                          const CollapsedProjects& collapsedProjects);

    // Status-grouped page builders: active, upcoming and someday sections, in that order.
    static ListModel statusGroupedProject(const ID<Project>& projectId, const ListFilters& filters,
                                          const CollapsedTasks& collapsedTasks, const WorkspaceStore& store);
    static ListModel statusGroupedArea(const ID<Area>& areaId, const ListFilters& filters,
                                       const CollapsedTasks& collapsedTasks, const WorkspaceStore& store,
                                       const CollapsedProjects& collapsedProjects);
    static ListModel statusGroupedTag(const ID<Tag>& tagId, const ListFilters& filters,
                                      const WorkspaceStore& store,
                                      const CollapsedProjects& collapsedProjects);
    static ListModel statusGroupedCollection(const ID<TaskCollection>& collectionId,
                                             const ListFilters& filters, const WorkspaceStore& store,
                                             const CollapsedProjects& collapsedProjects);
    // The tasks of a project or area page, filtered, with their off-group subtasks, by status group;
    // groups without tasks left out. The rows are the snapshot's, shared rather than copied.
    static StatusGroupedTasks statusGroups(const TaskRows& tasks, const ListFilters& filters,
                                           const CollapsedTasks& collapsedTasks, const WorkspaceStore& store);

    // Section makers; they take their tasks over.
    static ListModel::Section mainSection(const TaskRows& tasks, const ContainerKey& containerKey);
    static ListModel::Section projectSection(ProjectGroup group, const CollapsedProjects& collapsedProjects);
    static std::vector<ListModel::Section> groupedSections(GroupedTasks grouped, const ContainerKey& looseKey,
                                                           const CollapsedProjects& collapsedProjects);
    static ListModel::Section dateSection(qint64 index, DateGroup group);
    static std::vector<ListModel::Section> planSections(const std::vector<PlanLayout::Group>& groups,
                                                        const WorkspaceStore& store,
                                                        const CollapsedProjects& collapsedProjects);
    static ListModel::Section planSection(const PlanLayout::Group& group, const TasksById& tasksById,
                                          const WorkspaceStore& store,
                                          const CollapsedProjects& collapsedProjects);
    // One section per group, context parents marked across them; the sections take the groups' tasks over.
    static std::vector<ListModel::Section> displaySections(std::vector<GroupedDisplayRows> groups,
                                                           const CollapsedProjects& collapsedProjects);
    static ListModel::Section displaySection(qint64 index, GroupedDisplayRows group,
                                             const CollapsedProjects& collapsedProjects);
    // The same from rows that all are rows of one snapshot, which the sections then share too.
    static std::vector<ListModel::Section> sharedDisplaySections(std::vector<GroupedSharedRows> groups,
                                                                 const CollapsedProjects& collapsedProjects);
    // A context parent becomes a absent parent and the run of its children after it subtask rows.
    static std::vector<ListRow> listRows(std::vector<DisplayRow> rows,
                                         std::optional<ID<TaskItem>>& contextParent);
    // A header task makes a header row, any other a task row.
    static ListRow row(SharedTask task);
    // A GTD list page's own parts beside its sections: the view list and row context of its sections, its
    // title, glyph and where its new tasks go.
    static void finishList(ListModel& model, GtdList list);
};

} // namespace vorlenk
