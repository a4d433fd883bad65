/*
 * Collects the tags, projects and areas that a list's tasks use, then widens them by the current
 * filter. Everything goes into sets, so tasks sharing a tag or project add it once.
 */
#include "VorlenkCore/Lists/Filters/FilterChoices.h"

#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

FilterChoices FilterChoices::used(const std::vector<TaskItem>& tasks, const ProjectAreas& projects) {
    FilterChoices choices;
    for (const TaskItem& task : tasks) {
        for (const ID<Tag>& tag : task.tagIds) {
            choices.tagIds.insert(tag);
        }
        if (task.projectId) {
            // The task's own area is not used: it is placed by its project.
            if (projects.knows(*task.projectId)) {
                choices.projectIds.insert(*task.projectId);
                if (const auto area = projects.areaId(*task.projectId)) {
                    choices.areaIds.insert(*area);
                }
            }
        } else if (task.areaId) {
            choices.areaIds.insert(*task.areaId);
        }
    }
    return choices;
}

// Works on a copy, so the choices from used() stay as they were and can be widened again for
// another filter.
FilterChoices FilterChoices::keeping(const ListFilters& filters, const ProjectAreas& projects) const {
    FilterChoices choices = *this;
    choices.tagIds.unite(filters.tagIds);
    if (filters.projectId) {
        choices.projectIds.insert(*filters.projectId);
        // A picked project brings its area along, if the map has one.
        if (const auto area = projects.areaId(*filters.projectId)) {
            choices.areaIds.insert(*area);
        }
    }
    if (filters.areaId) {
        choices.areaIds.insert(*filters.areaId);
    }
    return choices;
}

size_t qHash(const FilterChoices& choices, size_t seed) {
    // Equal QSets may iterate in different orders, so the hash must not depend on order.
    return qHashMulti(seed, qHashRangeCommutative(choices.tagIds.cbegin(), choices.tagIds.cend()),
                      qHashRangeCommutative(choices.projectIds.cbegin(), choices.projectIds.cend()),
                      qHashRangeCommutative(choices.areaIds.cbegin(), choices.areaIds.cend()));
}

} // namespace vorlenk
