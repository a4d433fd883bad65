#include "VorlenkCore/Lists/Grouping/GroupedDisplayRows.h"

#include <algorithm>

namespace vorlenk {

std::vector<TaskItem> GroupedDisplayRows::tasks() const {
    std::vector<TaskItem> out;
    out.reserve(rows.size());
    for (const DisplayRow& row : rows) {
        out.push_back(row.task);
    }
    return out;
}

std::vector<GroupedDisplayRows> GroupedDisplayRows::sections(const GroupedTasks& grouped,
                                                             const ContextParents::Resolve& resolve) {
    std::vector<GroupedDisplayRows> sections;
    sections.push_back(GroupedDisplayRows{Loose{}, ContextParents::displayRows(grouped.loose, resolve)});

    const auto projectSections = [&resolve](const std::vector<ProjectGroup>& groups) {
        std::vector<GroupedDisplayRows> out;
        for (const ProjectGroup& group : groups) {
            std::vector<DisplayRow> rows = ContextParents::displayRows(group.tasks, resolve);
            if (!rows.empty()) {
                out.push_back(GroupedDisplayRows{group.project, std::move(rows)});
            }
        }
        return out;
    };

    for (GroupedDisplayRows& section : projectSections(grouped.looseProjects)) {
        sections.push_back(std::move(section));
    }
    for (const AreaGroup& group : grouped.areas) {
        std::vector<DisplayRow> own = ContextParents::displayRows(group.tasks, resolve);
        std::vector<GroupedDisplayRows> projects = projectSections(group.projects);
        if (own.empty() && projects.empty()) {
            continue;
        }
        sections.push_back(GroupedDisplayRows{group.area, std::move(own)});
        for (GroupedDisplayRows& section : projects) {
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

bool GroupedDisplayRows::isTagMatch(const TaskItem& task, const QSet<ID<Tag>>& tagIds) {
    if (!task.isOpen()) {
        return false;
    }
    return std::any_of(task.tagIds.cbegin(), task.tagIds.cend(),
                       [&tagIds](const ID<Tag>& tag) { return tagIds.contains(tag); });
}

} // namespace vorlenk
