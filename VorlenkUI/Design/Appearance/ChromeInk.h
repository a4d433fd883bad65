#pragma once

#include "VorlenkUI/Design/Appearance/SystemInk.h"

namespace vorlenk {

// The named inks of the window chrome, each a desktop ink resolved from the window's palette when
// drawn. Like the chrome fonts, equal values under different names are distinct roles.
struct ChromeInk {
    static constexpr SystemInk title = SystemInk::primary;
    static constexpr SystemInk primary = SystemInk::primary;
    static constexpr SystemInk secondary = SystemInk::secondary;
    static constexpr SystemInk detail = SystemInk::secondary;
    static constexpr SystemInk tertiary = SystemInk::tertiary;
    static constexpr SystemInk placeholder = SystemInk::placeholder;
};

} // namespace vorlenk
