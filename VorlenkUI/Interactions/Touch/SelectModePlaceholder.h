#pragma once

#include "VorlenkUI/Interactions/Touch/SelectModeLabel.h"

namespace vorlenk {

// What a touch layout puts where the select mode button would stand on a page without selection mode:
// the same label, so it takes the same room, drawn clear, hidden from accessibility and doing nothing when
// pressed. Nothing on the desktop places it.
struct SelectModePlaceholder {
    static SelectModeLabel label() { return SelectModeLabel::make(false); }
    static constexpr bool isAccessibilityElement = false;
    static void press() {}
};

} // namespace vorlenk
