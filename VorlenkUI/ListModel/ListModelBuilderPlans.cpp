/*
 * Builds the list model of a plan from the store, with one section for each of the plan's groups,
 * in their order. The work goes down three levels: the plan record gives title and glyph, the
 * groups give the sections, and the task ids of a group give its rows.
 */
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/ListModel/ListModelBuilder.h"
#include "VorlenkUI/ListModel/PlanIcon.h"

namespace vorlenk {

ListModel ListModelBuilder::plan(const ID<Plan>& planId, const WorkspaceStore& store,
                                 const CollapsedProjects& collapsedProjects) {
    ListModel model;
    const std::optional<Plan> plan = store.plan(planId);
    // A plan the store does not know gives a model with the fallback glyph and neither title nor
    // sections.
    if (!plan) {
        model.glyph = PlanIcon::glyph(std::nullopt);
        return model;
    }
    model.title = plan->name;
    model.glyph = PlanIcon::glyph(plan->glyph);
    model.sections = planSections(store.groupsInPlan(planId), store, collapsedProjects);
    return model;
}

std::vector<ListModel::Section> ListModelBuilder::planSections(const std::vector<PlanLayout::Group>& groups,
                                                               const WorkspaceStore& store,
                                                               const CollapsedProjects& collapsedProjects) {
    // Fetched once here and shared by all groups.
    const TasksById& tasksById = store.indexes().tasksById;
    std::vector<ListModel::Section> sections;
    sections.reserve(groups.size());
    for (const PlanLayout::Group& group : groups)
        sections.push_back(planSection(group, tasksById, store, collapsedProjects));
    return sections;
}

ListModel::Section ListModelBuilder::planSection(const PlanLayout::Group& group, const TasksById& tasksById,
                                                 const WorkspaceStore& store,
                                                 const CollapsedProjects& collapsedProjects) {
    using Kind = PlanLayout::Group::Kind;
    // These values stay for a group that is none of the kinds tested below.
    ListModel::Section section{group.id(), ListModel::SectionKind::flat(), ContainerKey::uncategorized()};
    section.rows.reserve(group.taskIds.size());
    // Rows follow the order of the ids. An id without an entry in the index is skipped, so three
    // ids with one unknown give two rows.
    for (const ID<TaskItem>& id : group.taskIds)
        if (const TaskItem* task = tasksById.value(id))
            section.rows.push_back(row(SharedTask(store.liveRow(task))));
    if (const auto* project = std::get_if<Kind::Project>(&group.kind.value)) {
        // Without a record the section stays flat, yet it is still keyed to the project and folds
        // with it.
        if (std::optional<Project> record = store.project(project->id))
            section.kind = ListModel::SectionKind::projectGroup(std::move(*record));
        section.containerKey = ContainerKey::project(project->id);
        section.isCollapsed = collapsedProjects.contains(project->id);
    } else if (const auto* area = std::get_if<Kind::Area>(&group.kind.value)) {
        // As with projects, the key is set even when the record is gone.
        if (std::optional<Area> record = store.area(area->id))
            section.kind = ListModel::SectionKind::areaGroup(std::move(*record));
        section.containerKey = ContainerKey::area(area->id);
    } else if (std::holds_alternative<Kind::Due>(group.kind.value)) {
        section.kind = ListModel::SectionKind::todayDue();
        section.containerKey = ContainerKey::todayDue();
        section.showsRowContext = true;
    }
    return section;
}

} // namespace vorlenk
