#pragma once

#include "VorlenkUI/Design/Type/FontSpec.h"

namespace vorlenk {

// The named fonts of the window chrome. A view asks for the token of its role, not for any font of the
// right value: tokens of equal value stay distinct names so one role can change alone.
struct ChromeType {
    static FontWeight titleWeight() { return FontWeight::semibold; }
    // The system font at 22 points, semibold.
    static FontSpec windowTitle();
    static FontSpec sheetTitle();
    static FontSpec heading();
    static FontWeight rowWeight() { return FontWeight::regular; }
    // The system font at 15 points, regular: the titles of sidebar rows.
    static FontSpec sidebarRow();
    static FontSpec calendarHeading();
    static FontSpec calendarBody();
    static FontSpec calendarDetail();
    static FontSpec entryTitle();
    // The system font at 10 points, medium, digits of equal width.
    static FontSpec countPill();
    static FontSpec control();
    static FontSpec detail();
    static FontSpec footnote();
    // The smallest reading text: fine print beside a line, a band's note, an avatar's letter.
    static FontSpec caption();
    // A step below: the notes under a form's sections, which must not lengthen a fixed-size pane.
    static FontSpec caption2();
    static FontSpec groupHeader();
    static FontSpec controlGlyph();
    static FontSpec pickerGlyph();
    static FontWeight listWeight() { return FontWeight::regular; }
};

} // namespace vorlenk
