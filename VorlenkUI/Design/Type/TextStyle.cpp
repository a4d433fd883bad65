/*
 * Maps each named text style to fixed values, its nominal size and its own weight, which depend on
 * no setting.
 */
#include "VorlenkUI/Design/Type/TextStyle.h"

namespace vorlenk {

double TextStyles::pointSize(TextStyle style) {
    switch (style) {
    case TextStyle::largeTitle:
        return 34;
    case TextStyle::title:
        return 28;
    case TextStyle::title2:
        return 22;
    case TextStyle::title3:
        return 20;
    case TextStyle::headline:
        return 17;
    case TextStyle::subheadline:
        return 15;
    case TextStyle::body:
        return 17;
    case TextStyle::callout:
        return 16;
    case TextStyle::footnote:
        return 13;
    case TextStyle::caption:
        return 12;
    case TextStyle::caption2:
        return 11;
    }
    // Reached only by a value outside the enumeration, which gets the body's size. The switch has
    // no default case, so a compiler can warn when a new style is left out of it.
    return 17;
}

FontWeight TextStyles::weight(TextStyle style) {
    return style == TextStyle::headline ? FontWeight::semibold : FontWeight::regular;
}

} // namespace vorlenk
