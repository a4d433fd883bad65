/*
 * Keeps one copy of the settings for the whole process; current() returns it by value.
 */
#include "VorlenkUI/Design/DisplayAccessibility.h"

namespace vorlenk {

namespace {
DisplayAccessibility currentSettings;
}

DisplayAccessibility DisplayAccessibility::current() {
    return currentSettings;
}

void DisplayAccessibility::setCurrent(DisplayAccessibility settings) {
    currentSettings = settings;
}

} // namespace vorlenk
