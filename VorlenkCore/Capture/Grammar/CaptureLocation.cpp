#include "VorlenkCore/Capture/Grammar/CaptureLocation.h"

namespace vorlenk {

size_t qHash(const CaptureLocation& location, size_t seed) {
    const size_t kind = location.value.index();
    if (const auto* project = location.asProject()) {
        return qHashMulti(seed, kind, project->projectId, project->areaId.has_value(),
                          project->areaId.value_or(ID<Area>()));
    }
    if (const auto* area = location.asArea()) {
        return qHashMulti(seed, kind, area->areaId);
    }
    return qHashMulti(seed, kind);
}

} // namespace vorlenk
