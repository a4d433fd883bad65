#pragma once

#include <QHashFunctions>
#include <QtGlobal>

namespace vorlenk {

// One stretch of a capture line that a grammar rule consumed, in UTF-16 positions.
struct CaptureClaim {
    enum class Kind { notes, tag, target, date };

    // Half-open: lowerBound inclusive, upperBound exclusive.
    struct Range {
        qsizetype lowerBound = 0;
        qsizetype upperBound = 0;
        bool operator==(const Range&) const = default;
    };

    Kind kind = Kind::notes;
    Range range;

    bool operator==(const CaptureClaim&) const = default;
};

inline size_t qHash(const CaptureClaim& claim, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(claim.kind), claim.range.lowerBound, claim.range.upperBound);
}

} // namespace vorlenk
