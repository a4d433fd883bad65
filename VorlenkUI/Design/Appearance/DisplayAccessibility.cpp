/*
 * Keeps one copy of the display settings and signals InterfaceSettings when a write really changes
 * it.
 */
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"

#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"

namespace vorlenk {

namespace {
DisplayAccessibility currentSettings;
}

DisplayAccessibility DisplayAccessibility::current() {
    return currentSettings;
}

void DisplayAccessibility::setCurrent(DisplayAccessibility settings) {
    if (settings == currentSettings)
        return;
    // Stored first, because directly connected slots read it back during the emit.
    currentSettings = settings;
    emit InterfaceSettings::instance().displayChanged();
}

} // namespace vorlenk
