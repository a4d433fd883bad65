#pragma once

#include "VorlenkUI/Model/GroupShade.h"

#include <QColor>
#include <optional>

namespace vorlenk {

// The soft tint of a selected row, drawn over (never instead of) the shading that joins a project
// group's rows: the accent at 0.16 while the window is active, the label colour at 0.08 while it is not,
// clear when the row is not selected.
struct SoftSelection {
    static QColor fill(bool isSelected, bool windowActive, const QColor& accent, const QColor& label);
    // Which corners of a shaded group row are rounded: the top of the first, the bottom of the last,
    // all four of a single row, none in the middle.
    static bool roundsTop(std::optional<GroupShade::Position> shade);
    static bool roundsBottom(std::optional<GroupShade::Position> shade);
    // Points from both horizontal edges of the row to the tint.
    static constexpr double inset = 8;
    static constexpr double radius = 5;
};

} // namespace vorlenk
