#include "VorlenkCore/Capture/Requests/CaptureTaskPatch.h"

#include "Platform/Util/HashOptional.h"

namespace vorlenk {

size_t qHash(const CaptureTaskPatch& patch, size_t seed) {
    size_t hash = qHashMulti(seed, static_cast<int>(patch.status));
    hash = hashOptional(hash, patch.projectId);
    hash = hashOptional(hash, patch.areaId);
    hash = hashOptional(hash, patch.startDate);
    return hashOptional(hash, patch.dueDate);
}

} // namespace vorlenk
