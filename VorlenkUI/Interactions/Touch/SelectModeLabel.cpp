#include "VorlenkUI/Interactions/Touch/SelectModeLabel.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

SelectModeLabel SelectModeLabel::make(bool isSelecting) {
    if (isSelecting)
        return {uiText("select.done", "Done")};
    return {uiText("select.select", "Select"), QStringLiteral("hand.tap"), true};
}

} // namespace vorlenk
