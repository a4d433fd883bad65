/*
 * Maps each role in the window chrome to a FontSpec, built afresh at every call. Roles made with
 * FontSpec::style take their size from a text style and record it; those made with
 * FontSpec::system have a fixed size and no style to follow.
 */
#include "VorlenkUI/Design/Type/ChromeType.h"

namespace vorlenk {

FontSpec ChromeType::windowTitle() {
    return FontSpec::system(22, titleWeight());
}

FontSpec ChromeType::sheetTitle() {
    // The weight given here replaces the style's own.
    return FontSpec::style(TextStyle::title2, FontWeight::semibold);
}

FontSpec ChromeType::heading() {
    return FontSpec::style(TextStyle::headline);
}

FontSpec ChromeType::sidebarRow() {
    // No weight is passed, so the spec leaves it unset and toFont applies none.
    return FontSpec::system(15);
}

FontSpec ChromeType::calendarHeading() {
    return FontSpec::style(TextStyle::headline);
}

FontSpec ChromeType::calendarBody() {
    return FontSpec::style(TextStyle::body);
}

FontSpec ChromeType::calendarDetail() {
    return FontSpec::style(TextStyle::subheadline);
}

FontSpec ChromeType::entryTitle() {
    return FontSpec::style(TextStyle::title2);
}

FontSpec ChromeType::countPill() {
    FontSpec font = FontSpec::system(10, FontWeight::medium);
    // Set afterwards because FontSpec::system takes no argument for digits and leaves this false.
    font.monospacedDigits = true;
    return font;
}

FontSpec ChromeType::control() {
    return FontSpec::style(TextStyle::callout);
}

FontSpec ChromeType::detail() {
    return FontSpec::style(TextStyle::subheadline);
}

FontSpec ChromeType::footnote() {
    return FontSpec::style(TextStyle::footnote);
}

FontSpec ChromeType::caption() {
    return FontSpec::style(TextStyle::caption);
}

FontSpec ChromeType::caption2() {
    return FontSpec::style(TextStyle::caption2);
}

FontSpec ChromeType::groupHeader() {
    // Same size as caption(); only the weight sets it apart.
    return FontSpec::style(TextStyle::caption, FontWeight::semibold);
}

FontSpec ChromeType::controlGlyph() {
    return FontSpec::style(TextStyle::caption2, FontWeight::semibold);
}

FontSpec ChromeType::pickerGlyph() {
    return FontSpec::style(TextStyle::caption2, FontWeight::semibold);
}

} // namespace vorlenk
