/*
 * Defines the two style rules that need the accent ink or the desktop's accessibility settings.
 */
#include "VorlenkUI/Design/Picker/PickerSurfaceStyle.h"

#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/SystemInk.h"

namespace vorlenk {

QColor PickerSurfaceStyle::highlightFill(const QPalette& palette) {
    return SystemInks::withOpacity(SystemInks::resolve(SystemInk::accent, palette), 0.85);
}

// Either setting is enough, and both are asked for again on each call.
bool PickerSurfaceStyle::opaque() {
    const DisplayAccessibility settings = DisplayAccessibility::current();
    return settings.reduceTransparency || settings.increaseContrast;
}

} // namespace vorlenk
