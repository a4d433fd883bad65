#pragma once

#include "VorlenkCore/Wire/Sync/EntityKind.h"

#include <QHash>
#include <QString>

namespace vorlenk {

// The key of a row a push marked in flight: the same id under two kinds is two rows.
struct MarkKey {
    EntityKind kind = EntityKind::areas;
    QString id;

    bool operator==(const MarkKey&) const = default;
};

inline size_t qHash(const MarkKey& key, size_t seed = 0) {
    return qHashMulti(seed, toRaw(key.kind), key.id);
}

} // namespace vorlenk
