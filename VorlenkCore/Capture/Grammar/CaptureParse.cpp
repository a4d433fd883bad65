#include "VorlenkCore/Capture/Grammar/CaptureParse.h"

#include "Platform/Util/HashOptional.h"

namespace vorlenk {

namespace {

template <class T> size_t hashList(size_t seed, const std::vector<T>& values) {
    return qHashRange(values.begin(), values.end(), seed);
}

} // namespace

size_t qHash(const CaptureParse& parse, size_t seed) {
    size_t hash = qHashMulti(seed, parse.title, parse.tags);
    hash = hashOptional(hash, parse.notes);
    hash = hashOptional(hash, parse.location);
    hash = hashOptional(hash, parse.box ? std::optional(static_cast<int>(*parse.box)) : std::nullopt);
    hash = hashList(hash, parse.superseded);
    hash = hashOptional(hash, parse.startDate);
    hash = hashOptional(hash, parse.dueDate);
    return hashList(hash, parse.claims);
}

} // namespace vorlenk
