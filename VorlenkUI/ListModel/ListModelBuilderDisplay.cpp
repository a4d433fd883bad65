#include "VorlenkUI/ListModel/ListModelBuilder.h"

namespace vorlenk {

std::vector<ListRow> ListModelBuilder::listRows(const std::vector<DisplayRow>& rows,
                                                std::optional<ID<TaskItem>>& contextParent) {
    std::vector<ListRow> result;
    result.reserve(rows.size());
    for (const DisplayRow& display : rows) {
        if (display.isContextParent) {
            contextParent = display.task.id;
            result.push_back(ListRow::ghostParent(display.task));
        } else if (contextParent && display.task.parentId == contextParent) {
            result.push_back(ListRow::subtask(display.task));
        } else {
            contextParent.reset();
            result.push_back(row(display.task));
        }
    }
    return result;
}

ListModel::Section ListModelBuilder::displaySection(qint64 index, const GroupedDisplayRows& group,
                                                    const CollapsedProjects& collapsedProjects) {
    std::optional<ID<TaskItem>> contextParent;
    std::vector<ListRow> rows = listRows(group.rows, contextParent);
    ListModel::Section section{QStringLiteral("main"), ListModel::SectionKind::looseTags(),
                               ContainerKey::uncategorized(), std::move(rows)};
    if (const auto* project = std::get_if<Project>(&group.container)) {
        section.containerKey = ContainerKey::project(project->id);
        section.id = section.containerKey.description();
        section.kind = ListModel::SectionKind::projectGroup(*project);
        section.isCollapsed = collapsedProjects.contains(project->id);
    } else if (const auto* area = std::get_if<Area>(&group.container)) {
        section.containerKey = ContainerKey::area(area->id);
        section.id = section.containerKey.description() + u'-' + QString::number(index);
        section.kind = ListModel::SectionKind::areaGroup(*area);
    }
    return section;
}

std::vector<ListModel::Section>
ListModelBuilder::displaySections(const std::vector<GroupedDisplayRows>& groups,
                                  const CollapsedProjects& collapsedProjects) {
    ListModel model;
    model.sections.reserve(groups.size());
    for (size_t index = 0; index < groups.size(); ++index)
        model.sections.push_back(displaySection(qint64(index), groups[index], collapsedProjects));
    model.markContextParents();
    return std::move(model.sections);
}

} // namespace vorlenk
