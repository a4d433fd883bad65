#pragma once

#include <QString>

namespace vorlenk {

// The two columns of a window that can hold keyboard focus.
enum class KeyboardColumn { sidebar, content };

// The case name, for log messages: "sidebar", "content".
inline QString toRaw(KeyboardColumn column) {
    return column == KeyboardColumn::sidebar ? QStringLiteral("sidebar") : QStringLiteral("content");
}

inline size_t qHash(KeyboardColumn column, size_t seed = 0) {
    return static_cast<size_t>(column) ^ seed;
}

} // namespace vorlenk
