#pragma once

#include "VorlenkUI/Design/FlatControl.h"

#include <optional>

namespace vorlenk {

// How a button of the view switcher marks itself behind its icon: the accent for the shown view (40 %
// under Increase Contrast, 25 % otherwise), a faint wash of the primary ink under the pointer for any
// other view, nothing at rest. The selected fill wins over hover.
struct ViewSwitcherButton {
    static std::optional<FlatControl::Surface> fill(bool isSelected, bool increasedContrast, bool isHovering);
};

} // namespace vorlenk
