#include "VorlenkCore/Capture/Text/OutlineLine.h"

#include "Platform/Util/HashOptional.h"

namespace vorlenk {

size_t qHash(const OutlineLine& line, size_t seed) {
    seed = qHashMulti(seed, line.title, line.isChild, line.isCompleted);
    seed = hashOptional(seed, line.startDate);
    return hashOptional(seed, line.dueDate);
}

size_t qHash(const OutlineEntry& entry, size_t seed) {
    seed = qHashMulti(seed, entry.title);
    seed = hashOptional(seed, entry.startDate);
    seed = hashOptional(seed, entry.dueDate);
    seed = qHashMulti(seed, entry.children.size());
    for (const OutlineEntry& child : entry.children)
        seed = qHash(child, seed);
    return seed;
}

} // namespace vorlenk
