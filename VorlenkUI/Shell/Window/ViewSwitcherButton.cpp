/*
 * Maps a button's state to an optional surface; a selected button under the pointer without
 * increased contrast returns accent at 0.25 before hover is tested.
 */
#include "VorlenkUI/Shell/Window/ViewSwitcherButton.h"

namespace vorlenk {

std::optional<FlatControl::Surface> ViewSwitcherButton::fill(bool isSelected, bool increasedContrast,
                                                             bool isHovering) {
    using Kind = FlatControl::Surface::Kind;
    if (isSelected)
        return FlatControl::Surface{Kind::accent, increasedContrast ? 0.40 : 0.25};
    if (isHovering)
        return FlatControl::Surface{Kind::neutral, 0.06};
    return std::nullopt;
}

} // namespace vorlenk
