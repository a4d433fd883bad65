/*
 * Indexes projects and areas by id once, then answers each task from the two maps. Stored
 * positions refer to the vectors given to the constructor, so they hold only for those same lists.
 */
#include "VorlenkCore/Lists/Grouping/TaskPlaces.h"

namespace vorlenk {

TaskPlaces::TaskPlaces(const std::vector<Project>& projects, const std::vector<Area>& areas) {
    projects_.reserve(qsizetype(projects.size()));
    for (size_t index = 0; index < projects.size(); ++index) {
        const Project& project = projects[index];
        // Creates the entry even for a project that is not open, so its Someday flag is kept. If
        // one id appears at position 2, closed and in Someday, and at 5, open, the entry holds 5
        // and true.
        ProjectEntry& entry = projects_[project.id];
        if (project.isActive() && entry.open == TaskPlace::none) {
            entry.open = qint32(index);
        }
        entry.someday = entry.someday || project.isSomedayMaybe;
    }
    areas_.reserve(qsizetype(areas.size()));
    for (size_t index = 0; index < areas.size(); ++index) {
        if (areas[index].areaType == AreaType::normal && !areas_.contains(areas[index].id)) {
            areas_.insert(areas[index].id, qint32(index));
        }
    }
}

TaskPlace TaskPlaces::of(const TaskItem& task) const {
    TaskPlace place;
    if (task.projectId) {
        if (const auto entry = projects_.constFind(*task.projectId); entry != projects_.cend()) {
            place.project = entry->open;
            place.inSomedayProject = entry->someday;
        }
    }
    if (task.areaId) {
        place.area = areas_.value(*task.areaId, TaskPlace::none);
    }
    return place;
}

} // namespace vorlenk
