#include "VorlenkCore/Lists/ProjectAreas.h"

#include "VorlenkCore/Records/Project.h"

namespace vorlenk {

ProjectAreas::ProjectAreas(const std::vector<Project>& projects) {
    areaByProject.reserve(qsizetype(projects.size()));
    for (const Project& project : projects) {
        areaByProject.insert(project.id, project.areaId);
    }
}

std::optional<ID<Area>> ProjectAreas::areaId(const ID<Project>& project) const {
    const auto entry = areaByProject.constFind(project);
    return entry == areaByProject.cend() ? std::nullopt : *entry;
}

size_t qHash(const ProjectAreas& areas, size_t seed) {
    size_t combined = 0;
    for (auto it = areas.areaByProject.cbegin(); it != areas.areaByProject.cend(); ++it) {
        const size_t area = it.value() ? qHash(*it.value()) : size_t(1);
        // Summed so that the order the map happens to hold its entries in does not matter.
        combined += qHashMulti(0, it.key(), area);
    }
    return qHashMulti(seed, combined, areas.areaByProject.size());
}

} // namespace vorlenk
