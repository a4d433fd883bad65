#include "VorlenkUI/ListModel/ListModelBuilder.h"

namespace vorlenk {

std::vector<ListRow> ListModelBuilder::listRows(std::vector<DisplayRow> rows,
                                                std::optional<ID<TaskItem>>& contextParent) {
    std::vector<ListRow> result;
    result.reserve(rows.size());
    for (DisplayRow& display : rows) {
        if (display.isContextParent) {
            contextParent = display.task.id;
            result.push_back(ListRow::ghostParent(std::move(display.task)));
        } else if (contextParent && display.task.parentId == contextParent) {
            result.push_back(ListRow::subtask(std::move(display.task)));
        } else {
            contextParent.reset();
            result.push_back(row(std::move(display.task)));
        }
    }
    return result;
}

ListModel::Section ListModelBuilder::displaySection(qint64 index, GroupedDisplayRows group,
                                                    const CollapsedProjects& collapsedProjects) {
    std::optional<ID<TaskItem>> contextParent;
    std::vector<ListRow> rows = listRows(std::move(group.rows), contextParent);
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
ListModelBuilder::displaySections(std::vector<GroupedDisplayRows> groups,
                                  const CollapsedProjects& collapsedProjects) {
    ListModel model;
    model.sections.reserve(groups.size());
    for (size_t index = 0; index < groups.size(); ++index)
        model.sections.push_back(displaySection(qint64(index), std::move(groups[index]), collapsedProjects));
    model.markContextParents();
    return std::move(model.sections);
}

} // namespace vorlenk
