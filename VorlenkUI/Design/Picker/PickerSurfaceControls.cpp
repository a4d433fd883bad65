#include "VorlenkUI/Design/Picker/PickerSurfaceControls.h"

#include "VorlenkUI/Design/Picker/PickerSurfaceStyle.h"

namespace vorlenk {

QColor PickerSurfaceControls::fill(Kind kind, bool isPressed, bool isHovered, const QPalette& palette) {
    if (isPressed)
        return PickerSurfaceStyle::pressedFill(palette);
    if (isHovered)
        return PickerSurfaceStyle::hoverFill(palette);
    return kind == Kind::chip ? PickerSurfaceStyle::fieldFill(palette) : QColor(Qt::transparent);
}

double PickerSurfaceControls::opacity(Kind kind, bool isEnabled) {
    return kind == Kind::chip && !isEnabled ? 0.4 : 1;
}

} // namespace vorlenk
