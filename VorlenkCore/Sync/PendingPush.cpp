#include "VorlenkCore/Sync/PendingPush.h"

#include "Platform/Util/HashOptional.h"

namespace vorlenk {

size_t qHash(const PendingPush& push, size_t seed) {
    seed = qHashMulti(seed, push.kind, push.id, push.isDelete);
    seed = hashOptional(seed, push.parentId);
    seed = hashOptional(seed, push.rank);
    return hashOptional(seed, push.payload);
}

} // namespace vorlenk
