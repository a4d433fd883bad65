#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <QSet>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace vorlenk {

// A set of row addresses that answers most questions about rows it does not hold from a small bit table,
// without probing the set: a big page asks about every row and holds few.
class RowAddressSet {
public:
    void insert(const TaskItem* row) {
        rows_.insert(row);
        bits_[slot(row)] = true;
    }
    bool contains(const TaskItem* row) const { return bits_[slot(row)] && rows_.contains(row); }
    bool isEmpty() const { return rows_.isEmpty(); }

private:
    static size_t slot(const TaskItem* row) {
        const auto address = quint64(reinterpret_cast<quintptr>(row));
        return size_t((address * 0x9E3779B97F4A7C15ULL) >> 48);
    }
    QSet<const TaskItem*> rows_;
    std::vector<bool> bits_ = std::vector<bool>(size_t(1) << 16);
};

// The set for a kind of key: addresses get the bit table, ids are hashed anyway.
template <class Key> using KeySet = std::conditional_t<std::is_pointer_v<Key>, RowAddressSet, QSet<Key>>;

} // namespace vorlenk
