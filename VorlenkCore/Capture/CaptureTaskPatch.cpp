#include "VorlenkCore/Capture/CaptureTaskPatch.h"

namespace vorlenk {

namespace {

template <class T> size_t hashOptional(size_t seed, const std::optional<T>& value) {
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

} // namespace

size_t qHash(const CaptureTaskPatch& patch, size_t seed) {
    size_t hash = qHashMulti(seed, static_cast<int>(patch.status));
    hash = hashOptional(hash, patch.projectId);
    hash = hashOptional(hash, patch.areaId);
    hash = hashOptional(hash, patch.startDate);
    return hashOptional(hash, patch.dueDate);
}

} // namespace vorlenk
