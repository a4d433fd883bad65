#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// A task of a running series carries a repeat chip: the series' one-line summary when known. A model
// without a summary still says that the task repeats.
struct RepeatChipModel {
    std::optional<QString> summary;

    // "Repeats: <summary>", or "Repeats" without one.
    QString accessibilityLabel() const;

    bool operator==(const RepeatChipModel&) const = default;
};

} // namespace vorlenk
