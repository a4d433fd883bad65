/*
 * Copies the identifier, name and optional area out of a project record, so the entity stays
 * usable without it, and decides whether a project counts as open.
 */
#include "VorlenkIntents/ProjectEntity.h"

#include "VorlenkCore/Records/Project.h"

namespace vorlenk {

ProjectEntity ProjectEntity::from(const Project& project) {
    return {project.id.rawValue, project.name,
            project.areaId ? std::optional<QString>(project.areaId->rawValue) : std::nullopt};
}

bool ProjectEntity::isOpen(const Project& project) {
    return !project.isCompleted && !project.isLogged && !project.isTrashed;
}

} // namespace vorlenk
