/*
 * Turns groups of display rows, as tag and collection pages use them, into sections. One set of
 * templates serves both rows that hold a task by value and rows that hold a shared one; the
 * takeTask and taskOf overloads hide the difference. Each group becomes a section on its own, and
 * a last pass then marks context parents across all of them.
 */
#include "VorlenkUI/ListModel/ListModelBuilder.h"
#include "VorlenkUI/ListModel/SnapshotContextParents.h"

#include <type_traits>

namespace vorlenk {
namespace {

// The task of a display row as a shared one: a plain task becomes a row of its own, a shared one is
// passed on.
SharedTask takeTask(DisplayRow& display) {
    return SharedTask(std::move(display.task));
}
SharedTask takeTask(SharedDisplayRow& display) {
    return std::move(display.task);
}

const TaskItem& taskOf(const DisplayRow& display) {
    return display.task;
}
const TaskItem& taskOf(const SharedDisplayRow& display) {
    return *display.task;
}

// Context parent P, then a and b under P, then c without a parent, then d under P give an absent
// parent, two subtask rows and two ordinary rows: c ends the run, so d no longer counts as a
// child. contextParent is left as the last row set it, so a caller passing it on continues the
// run.
template <class Display>
std::vector<ListRow> makeListRows(std::vector<Display> rows, std::optional<ID<TaskItem>>& contextParent) {
    std::vector<ListRow> result;
    result.reserve(rows.size());
    for (Display& display : rows) {
        if (display.isContextParent) {
            // The id is copied before takeTask moves the task out of the row.
            contextParent = display.id();
            result.push_back(ListRow::absentParent(takeTask(display)));
        } else if (contextParent && taskOf(display).parentId == contextParent) {
            result.push_back(ListRow::subtask(takeTask(display)));
        } else {
            contextParent.reset();
            result.push_back(ListModelBuilder::row(takeTask(display)));
        }
    }
    return result;
}

template <class Group>
ListModel::Section makeDisplaySection(qint64 index, Group group,
                                      const ListModelBuilder::CollapsedProjects& collapsedProjects) {
    // Fresh for each group, so a run of children cannot reach into the next section.
    std::optional<ID<TaskItem>> contextParent;
    std::vector<ListRow> rows = makeListRows(std::move(group.rows), contextParent);
    // Starts as the section for loose tasks; a project or area container then replaces its id, key
    // and kind.
    ListModel::Section section{QStringLiteral("main"), ListModel::SectionKind::looseTags(),
                               ContainerKey::uncategorized(), std::move(rows)};
    if (const auto* project = std::get_if<Project>(&group.container)) {
        section.containerKey = ContainerKey::project(project->id);
        section.id = section.containerKey.description();
        section.kind = ListModel::SectionKind::projectGroup(*project);
        section.isCollapsed = collapsedProjects.contains(project->id);
    } else if (const auto* area = std::get_if<Area>(&group.container)) {
        section.containerKey = ContainerKey::area(area->id);
        // The index keeps ids apart when an area occurs in several groups: at positions 1 and 3
        // they end in -1 and -3, while the container key is the same.
        section.id = section.containerKey.description() + u'-' + QString::number(index);
        section.kind = ListModel::SectionKind::areaGroup(*area);
    }
    return section;
}

template <class Group>
std::vector<ListModel::Section>
makeDisplaySections(std::vector<Group> groups, const ListModelBuilder::CollapsedProjects& collapsedProjects) {
    // Serves as a holder for the sections, because markContextParents is a member of ListModel.
    ListModel model;
    model.sections.reserve(groups.size());
    for (size_t index = 0; index < groups.size(); ++index)
        model.sections.push_back(
            makeDisplaySection(qint64(index), std::move(groups[index]), collapsedProjects));
    // Chosen at compile time by the group type. Both ways need the complete set of sections, so
    // marking follows the loop.
    if constexpr (std::is_same_v<Group, GroupedSharedRows>)
        SnapshotContextParents::mark(model.sections);
    else
        model.markContextParents();
    // A member of a local is not moved implicitly on return; without std::move the sections would
    // be copied.
    return std::move(model.sections);
}

} // namespace

std::vector<ListRow> ListModelBuilder::listRows(std::vector<DisplayRow> rows,
                                                std::optional<ID<TaskItem>>& contextParent) {
    return makeListRows(std::move(rows), contextParent);
}

// Makes one section alone, without the marking across sections that displaySections ends with.
ListModel::Section ListModelBuilder::displaySection(qint64 index, GroupedDisplayRows group,
                                                    const CollapsedProjects& collapsedProjects) {
    return makeDisplaySection(index, std::move(group), collapsedProjects);
}

std::vector<ListModel::Section>
ListModelBuilder::displaySections(std::vector<GroupedDisplayRows> groups,
                                  const CollapsedProjects& collapsedProjects) {
    return makeDisplaySections(std::move(groups), collapsedProjects);
}

std::vector<ListModel::Section>
ListModelBuilder::sharedDisplaySections(std::vector<GroupedSharedRows> groups,
                                        const CollapsedProjects& collapsedProjects) {
    return makeDisplaySections(std::move(groups), collapsedProjects);
}

} // namespace vorlenk
