#pragma once

#include "VorlenkUI/Design/Type/FontWeight.h"

namespace vorlenk {

// The named text styles of the interface, largest first. Each has a nominal size in points; the
// system font at that size stands for the style on this desktop.
enum class TextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    subheadline,
    body,
    callout,
    footnote,
    caption,
    caption2
};

struct TextStyles {
    // 34, 28, 22, 20, 17, 15, 17, 16, 13, 12, 11.
    static double pointSize(TextStyle style);
    // The weight the style carries of itself: semibold for the headline, regular for every other.
    static FontWeight weight(TextStyle style);
};

} // namespace vorlenk
