#pragma once

#include <QHashFunctions>
#include <QtGlobal>

namespace vorlenk {

// The open tasks a sidebar list holds and how many of them are overdue (due strictly before today).
struct OutstandingCount {
    qint64 total = 0;
    qint64 overdue = 0;

    static OutstandingCount zero() { return {}; }
    bool isEmpty() const { return total == 0 && overdue == 0; }

    bool operator==(const OutstandingCount& other) const = default;
};

inline size_t qHash(const OutstandingCount& count, size_t seed = 0) {
    return qHashMulti(seed, count.total, count.overdue);
}

} // namespace vorlenk
