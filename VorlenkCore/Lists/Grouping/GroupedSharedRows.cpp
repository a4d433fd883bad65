#include "VorlenkCore/Lists/Grouping/GroupedSharedRows.h"

namespace vorlenk {

std::vector<GroupedSharedRows> GroupedSharedRows::sections(const GroupedTasks& grouped,
                                                           const ContextParents::ResolveRow& resolve) {
    std::vector<GroupedSharedRows> sections;
    sections.push_back(GroupedSharedRows{Loose{}, ContextParents::sharedRows(grouped.loose, resolve)});

    const auto appendProjects = [&](const std::vector<ProjectGroup>& groups) {
        for (const ProjectGroup& group : groups) {
            std::vector<SharedDisplayRow> rows = ContextParents::sharedRows(group.tasks, resolve);
            if (!rows.empty()) {
                sections.push_back(GroupedSharedRows{group.project, std::move(rows)});
            }
        }
    };

    appendProjects(grouped.looseProjects);
    for (const AreaGroup& group : grouped.areas) {
        std::vector<SharedDisplayRow> own = ContextParents::sharedRows(group.tasks, resolve);
        const size_t at = sections.size();
        appendProjects(group.projects);
        if (own.empty() && sections.size() == at) {
            continue;
        }
        sections.insert(sections.begin() + qsizetype(at), GroupedSharedRows{group.area, std::move(own)});
    }
    return sections;
}

} // namespace vorlenk
