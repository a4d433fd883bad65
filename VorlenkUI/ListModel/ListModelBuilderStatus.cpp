/*
 * Builds the pages of a project, an area, a tag and a collection with their tasks split by status
 * group. Projects and areas send their tasks through statusGroups, which filters them, adds
 * further subtasks and partitions the result; tags and collections hand the filters to the store
 * and get groups back. Each builder treats the active group apart from the others. On project and
 * area pages the sections must carry their status group before the closing passes run, because
 * those passes compare it when they place subtasks.
 */
#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"
#include "VorlenkCore/Lists/Grouping/StatusGroups.h"
#include "VorlenkCore/Lists/ProjectAreas.h"
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/ListModel/ListModelBuilder.h"
#include "VorlenkUI/ListModel/SnapshotContextParents.h"
#include "VorlenkUI/Model/CollectionIcon.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace vorlenk {
namespace {

using Section = ListModel::Section;
using SectionKind = ListModel::SectionKind;

// The id is derived from the container key, so both name the same group.
QString statusSectionId(StatusGroupID group) {
    return ContainerKey::statusGroup(group).description();
}

std::vector<ListRow> taskRows(const TaskRows& tasks) {
    std::vector<ListRow> rows;
    rows.reserve(tasks.size());
    for (const TaskRows::Row& task : tasks.rows())
        rows.push_back(ListRow::task(SharedTask(task)));
    return rows;
}

// A section of one status group; the active group of a project stays keyed to the project.
Section groupSection(StatusGroupID group, std::vector<ListRow> rows, bool showsRowContext,
                     bool acceptsGroupDrops) {
    Section section{statusSectionId(group), SectionKind::statusGroup(group), ContainerKey::statusGroup(group),
                    std::move(rows)};
    section.showsRowContext = showsRowContext;
    // insertAbsentParents matches subtasks with parent rows of the same status group only, and
    // expandSubtasks leaves out subtasks that classify into another group.
    section.statusGroup = group;
    section.acceptsGroupDrops = acceptsGroupDrops;
    return section;
}

} // namespace

// Works in three steps: filter the tasks, add the subtasks that StatusGroups reports as off-group,
// then partition by status. The added rows are not run through the filters here. The result holds
// no empty group.
ListModelBuilder::StatusGroupedTasks ListModelBuilder::statusGroups(const TaskRows& tasks,
                                                                    const ListFilters& filters,
                                                                    const CollapsedTasks& collapsedTasks,
                                                                    const WorkspaceStore& store) {
    const DayDate& today = store.today();
    TaskRows list;
    if (!filters.isActive()) {
        // Without an active filter the list is taken as it is, in the order the caller gave.
        list = tasks;
    } else {
        std::vector<TaskRows::Row> widened;
        widened.reserve(tasks.size());
        if (filters.matchesSubtaskAttributes()) {
            // A flagged subtask of an unflagged task can so be listed.
            for (const TaskRows::Row& task : tasks.rows()) {
                widened.push_back(task);
                // Only top-level tasks bring in their subtasks, which are placed right after them.
                // The widened list may therefore no longer be in rank order, which the sort below
                // has to allow for.
                if (!task->parentId) {
                    const TaskRows subtasks = store.subtaskRows(task->id);
                    widened.insert(widened.end(), subtasks.rows().begin(), subtasks.rows().end());
                }
            }
        } else {
            widened = tasks.rows();
        }
        // Built once for the whole loop rather than for each task.
        const ProjectAreas projects(store.snapshot().projects);
        for (TaskRows::Row& task : widened)
            if (filters.matches(*task, today, projects))
                list.push_back(std::move(task));
    }

    const TaskRows offGroup = StatusGroups::offGroupChildRows(
        list, [&](const ID<TaskItem>& id) { return store.subtaskRows(id); },
        [&](const ID<TaskItem>& id) { return collapsedTasks.contains(id); }, today);
    // With nothing to add, the list keeps its order, even where that is not the rank order.
    if (!offGroup.empty()) {
        const auto precedes = [](const TaskRows::Row& a, const TaskRows::Row& b) {
            return RankOrder::compare(*a, *b) < 0;
        };
        std::vector<TaskRows::Row> added = offGroup.rows();
        // merge needs both of its inputs sorted by the same comparison.
        std::ranges::stable_sort(added, precedes);
        std::vector<TaskRows::Row> sorted;
        sorted.reserve(list.size() + added.size());
        // On equal ranks merge takes the list's row first. List ranks 10 and 30 with added ranks
        // 10 and 20 give the list's 10, the added 10, then 20 and 30.
        if (std::ranges::is_sorted(list.rows(), precedes)) {
            // The page's own order already is the rank order (no filter widened it), so the few added
            // rows are merged in: the same rows in the same order as sorting the whole list, stably.
            std::ranges::merge(list.rows(), added, std::back_inserter(sorted), precedes);
        } else {
            std::vector<TaskRows::Row> all = list.rows();
            // The added rows go last, so that on equal ranks the stable sort leaves them behind
            // the list's rows, as the merge does.
            all.insert(all.end(), offGroup.rows().begin(), offGroup.rows().end());
            // Positions are sorted rather than the rows themselves, so each row moves once.
            std::vector<size_t> order(all.size());
            std::iota(order.begin(), order.end(), size_t(0));
            // For ranks 30, 10, 20 the positions become 1, 2, 0. Nothing may be moved out of `all`
            // before this sort ends, since the comparison still reads the rows.
            std::ranges::stable_sort(order, [&](size_t a, size_t b) { return precedes(all[a], all[b]); });
            for (const size_t index : order)
                sorted.push_back(std::move(all[index]));
        }
        list = TaskRows(std::move(sorted));
    }

    const WorkspaceIndexes& indexes = store.indexes();
    auto partition = StatusGroups::partitionRows(
        list, [&](const TaskItem& task) { return indexes.parent(task); }, today);
    StatusGroupedTasks result;
    // The order of the descriptors decides the order of the groups, whatever order the partition
    // has.
    for (const StatusGroupDescriptor& descriptor : StatusGroups::all()) {
        auto found = partition.find(descriptor.id);
        if (found != partition.end() && !found->second.empty())
            result.emplace_back(descriptor.id, std::move(found->second));
    }
    return result;
}

ListModel ListModelBuilder::statusGroupedProject(const ID<Project>& projectId, const ListFilters& filters,
                                                 const CollapsedTasks& collapsedTasks,
                                                 const WorkspaceStore& store) {
    const std::optional<Project> project = store.project(projectId);
    ListModel model;
    for (auto& [group, tasks] :
         statusGroups(store.tasksInProject(projectId).toRows(), filters, collapsedTasks, store)) {
        // Row context is off here: all rows belong to the project of the page.
        Section section = groupSection(group, taskRows(tasks), false, true);
        // Only the key changes; the section id and kind remain those of the status group.
        if (group == StatusGroupID::active)
            section.containerKey = ContainerKey::project(projectId);
        model.sections.push_back(std::move(section));
    }
    // An unknown project gives an empty title and no area, while the id is still set below.
    model.title = project ? project->name : QString();
    model.glyph = Glyph::system(QStringLiteral("circle.circle"));
    const std::optional<ID<Area>> areaId = project ? project->areaId : std::nullopt;
    model.createContext = {std::nullopt, projectId, areaId};
    model.projectId = projectId;
    model.areaId = areaId;
    // Absent parents go in first: expandSubtasks also folds the subtasks listed under a collapsed
    // absent parent, so those rows must already be there.
    model.insertAbsentParents(store);
    model.expandSubtasks(collapsedTasks, store);
    return model;
}

ListModel ListModelBuilder::statusGroupedArea(const ID<Area>& areaId, const ListFilters& filters,
                                              const CollapsedTasks& collapsedTasks,
                                              const WorkspaceStore& store,
                                              const CollapsedProjects& collapsedProjects) {
    const std::optional<Area> area = store.area(areaId);
    ListModel model;
    for (auto& [group, tasks] : statusGroups(store.areaMembers(areaId), filters, collapsedTasks, store)) {
        // Groups other than the active one stay a single section across all projects, so their
        // rows show their context.
        if (group != StatusGroupID::active) {
            model.sections.push_back(groupSection(group, taskRows(tasks), true, true));
            continue;
        }
        // The active group is split into loose tasks and one section per project.
        GroupedTasks grouped = store.groupedTasksInArea(areaId, std::move(tasks));
        Section main{QStringLiteral("main"), SectionKind::flat(), ContainerKey::area(areaId),
                     taskRows(grouped.loose)};
        // The main section and the project sections share one status group, so a parent's row in
        // one of them counts as present for subtasks in the others. The main section is added even
        // when there are no loose tasks.
        main.statusGroup = group;
        model.sections.push_back(std::move(main));
        for (ProjectGroup& project : grouped.looseProjects) {
            const ContainerKey key = ContainerKey::project(project.project.id);
            Section section{key.description(), SectionKind::projectGroup(project.project), key,
                            taskRows(project.tasks)};
            // Only the project sections of the active group can start out collapsed.
            section.isCollapsed = collapsedProjects.contains(project.project.id);
            section.statusGroup = group;
            model.sections.push_back(std::move(section));
        }
    }
    model.title = area ? area->name : QString();
    model.glyph = Glyph::lucide(LucideIcon::package);
    model.createContext = {std::nullopt, std::nullopt, areaId};
    model.areaId = areaId;
    model.insertAbsentParents(store);
    model.expandSubtasks(collapsedTasks, store);
    return model;
}

ListModel ListModelBuilder::statusGroupedTag(const ID<Tag>& tagId, const ListFilters& filters,
                                             const WorkspaceStore& store, const CollapsedProjects&) {
    const std::optional<Tag> tag = store.tag(tagId);
    ListModel model;
    for (WorkspaceStore::StatusGroupRows& group : store.statusGroupedTasksTaggedWith(tagId, filters)) {
        // Declared inside the loop, so each group starts with no context parent from the group
        // before.
        std::optional<ID<TaskItem>> contextParent;
        Section section =
            groupSection(group.group, listRows(std::move(group.rows), contextParent), true, false);
        // The active group becomes the page's main section. Its status group stays set, as only
        // id, kind and key are replaced.
        if (group.group == StatusGroupID::active) {
            section.id = QStringLiteral("main");
            section.kind = SectionKind::looseTags();
            section.containerKey = ContainerKey::uncategorized();
        }
        model.sections.push_back(std::move(section));
    }
    model.title = tag ? tag->name : QString();
    model.glyph = Glyph::system(QStringLiteral("tag"));
    // Compares tasks by id. An absent parent whose task already has a row elsewhere on the page,
    // or an earlier absent parent row, becomes a context parent.
    model.markContextParents();
    return model;
}

ListModel ListModelBuilder::statusGroupedCollection(const ID<TaskCollection>& collectionId,
                                                    const ListFilters& filters, const WorkspaceStore& store,
                                                    const CollapsedProjects& collapsedProjects) {
    const std::optional<TaskCollection> collection = store.collection(collectionId);
    const FilterRuleSet rules = FilterRuleSet::read(collection ? collection->filterRulesJSON : QString());
    // A missing collection, or one without filter rules, is built as a plain collection. Past this
    // point the record exists, so the code below reads it without a check.
    if (!collection || !rules.rules() || rules.rules()->empty())
        return ListModelBuilder::collection(collectionId, filters, store, collapsedProjects);

    ListModel model;
    for (WorkspaceStore::StatusGroupSharedSections& group :
         store.statusGroupedRowsInCollection(collectionId, filters)) {
        for (Section& section : sharedDisplaySections(std::move(group.sections), collapsedProjects)) {
            section.statusGroup = group.group;
            section.acceptsGroupDrops = false;
            // Sections outside the active group lose their own kind and key and take those of the
            // status group. Empty ones are dropped, whereas an empty active section is kept.
            if (group.group != StatusGroupID::active) {
                section.containerKey = ContainerKey::statusGroup(group.group);
                section.id = statusSectionId(group.group);
                section.kind = SectionKind::statusGroup(group.group);
                section.showsRowContext = true;
                if (section.rows.empty())
                    continue;
            } else if (section.kind.is<SectionKind::LooseTags>()) {
                section.id = QStringLiteral("main");
            }
            model.sections.push_back(std::move(section));
        }
    }
    model.title = collection->name;
    model.glyph = CollectionIcon::glyph(collection->icon);
    // Compares tasks by address, not by id, so it relies on the rows of one task sharing the same
    // task object.
    SnapshotContextParents::mark(model.sections);
    return model;
}

} // namespace vorlenk
