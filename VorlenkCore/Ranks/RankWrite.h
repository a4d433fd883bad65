#pragma once

#include <QHashFunctions>
#include <QString>

namespace vorlenk {

// A proposed rank for a row, the unit of the write guard.
struct RankWrite {
    QString id;
    QString rank;

    bool operator==(const RankWrite&) const = default;
};

inline size_t qHash(const RankWrite& write, size_t seed = 0) {
    return qHashMulti(seed, write.id, write.rank);
}

} // namespace vorlenk
