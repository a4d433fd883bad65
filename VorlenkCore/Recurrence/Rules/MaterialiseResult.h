#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"

#include <QHashFunctions>
#include <vector>

namespace vorlenk {

// What one materialisation pass of a series is to do.
struct MaterialiseResult {
    // The slots to write now: ascending, at most the cap. (`slots` is a Qt keyword.)
    std::vector<PlainDate> plannedSlots{};
    // Missed slots beyond the cap, given up as exception days.
    std::vector<PlainDate> newExdates{};
    PlainDate materialisedThrough{};

    bool operator==(const MaterialiseResult&) const = default;
};

inline size_t qHash(const MaterialiseResult& result, size_t seed = 0) {
    for (const PlainDate& slot : result.plannedSlots)
        seed = qHash(slot, seed);
    seed = qHashMulti(seed, result.plannedSlots.size(), result.newExdates.size());
    for (const PlainDate& day : result.newExdates)
        seed = qHash(day, seed);
    return qHash(result.materialisedThrough, seed);
}

} // namespace vorlenk
