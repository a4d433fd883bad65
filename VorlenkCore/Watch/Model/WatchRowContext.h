#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// Where a row's task lives: its project's and its area's names.
struct WatchRowContext {
    std::optional<QString> project{};
    std::optional<QString> area{};

    // Both names absent; an empty name counts as present.
    bool isEmpty() const { return !project && !area; }

    bool operator==(const WatchRowContext&) const = default;
};

} // namespace vorlenk
