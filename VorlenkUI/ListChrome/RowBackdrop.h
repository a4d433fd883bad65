#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Model/GroupShade.h"

#include <optional>

namespace vorlenk {

// The background of a list row: its slice of a project group's band, with the row's selection fill over
// it. The band is drawn row by row: a header's slice rounds its top (and sits below the density's top
// inset), the last row's rounds its bottom, slices in between are square, so consecutive slices meet
// edge to edge into one band. The band is the accent at a faint opacity, 4 points in from the row's
// sides; the selection fill sits 8 points in, so it shows inside the band.
struct RowBackdrop {
    struct Slice {
        double leadingInset = 4;
        double trailingInset = 4;
        double topInset = 0;
        double topRadius = 0;
        double bottomRadius = 0;
        bool operator==(const Slice&) const = default;
    };

    static constexpr double bandOpacity = 0.06;
    static constexpr double cornerRadius = 8;
    static constexpr double selectionInset = 8;
    static constexpr double selectionRadius = 5;

    // None for a row outside a shaded group.
    static std::optional<Slice> slice(const std::optional<GroupShade::Position>& position,
                                      RowDensity density);
};

} // namespace vorlenk
