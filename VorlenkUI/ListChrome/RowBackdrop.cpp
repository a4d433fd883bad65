/*
 * Turns a row's place in its shaded group into the insets and corner radii of its band slice; a
 * row without a place gets no slice.
 */
#include "VorlenkUI/ListChrome/RowBackdrop.h"

namespace vorlenk {

std::optional<RowBackdrop::Slice> RowBackdrop::slice(const std::optional<GroupShade::Position>& position,
                                                     RowDensity density) {
    if (!position)
        return std::nullopt;
    using P = GroupShade::Position;
    const bool roundsTop = *position == P::first || *position == P::only;
    const bool roundsBottom = *position == P::last || *position == P::only;
    Slice slice;
    // Only a rounded top leaves a gap: a lone row in compact density gets inset 4, with radius 8
    // at both ends.
    slice.topInset = roundsTop ? (density == RowDensity::compact ? 4 : 8) : 0;
    slice.topRadius = roundsTop ? cornerRadius : 0;
    slice.bottomRadius = roundsBottom ? cornerRadius : 0;
    return slice;
}

} // namespace vorlenk
