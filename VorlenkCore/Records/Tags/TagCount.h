#pragma once

#include <QHashFunctions>
#include <QtGlobal>
#include <optional>

namespace vorlenk {

// How many open tasks a tag holds: those carrying it themselves, and for a tag with tags below it the
// distinct open tasks of its whole branch (none for a tag without descendants; 0 is a real count).
struct TagCount {
    qint64 selfCount = 0;
    std::optional<qint64> rollup{};

    static TagCount zero() { return {}; }

    bool operator==(const TagCount&) const = default;
};

inline size_t qHash(const TagCount& count, size_t seed = 0) {
    return qHashMulti(seed, count.selfCount, count.rollup.has_value(), count.rollup.value_or(0));
}

} // namespace vorlenk
