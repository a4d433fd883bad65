#include "VorlenkCore/Capture/Grammar/CaptureTarget.h"

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"

namespace vorlenk {

CaptureTarget CaptureTarget::fromProject(const Project& project) {
    return {project.name, CaptureLocation::project(project.id, project.areaId)};
}

CaptureTarget CaptureTarget::fromArea(const Area& area) {
    return {area.name, CaptureLocation::area(area.id)};
}

size_t qHash(const CaptureTarget& target, size_t seed) {
    return qHashMulti(seed, target.name, target.location);
}

} // namespace vorlenk
