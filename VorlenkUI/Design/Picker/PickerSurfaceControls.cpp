#include "VorlenkUI/Design/Picker/PickerSurfaceControls.h"

#include "VorlenkUI/Design/Picker/PickerSurfaceStyle.h"

namespace vorlenk {

QColor PickerSurfaceControls::fill(Kind kind, bool isPressed, bool isHovered) {
    if (isPressed)
        return PickerSurfaceStyle::pressedFill();
    if (isHovered)
        return PickerSurfaceStyle::hoverFill();
    return kind == Kind::chip ? PickerSurfaceStyle::fieldFill() : QColor(Qt::transparent);
}

double PickerSurfaceControls::opacity(Kind kind, bool isEnabled) {
    return kind == Kind::chip && !isEnabled ? 0.4 : 1;
}

} // namespace vorlenk
