#pragma once

#include "VorlenkUI/Design/Type/FontSpec.h"

#include <QFont>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The typeface of list rows and notes: the system font, or OpenDyslexic for readers who find it
// easier. Stored as "system" and "openDyslexic".
enum class ReadingFont { system, openDyslexic };

inline constexpr std::array<ReadingFont, 2> allReadingFonts{ReadingFont::system, ReadingFont::openDyslexic};

QString toRaw(ReadingFont font);
// Exact, case-sensitive match of a raw text.
std::optional<ReadingFont> readingFontFromRaw(QStringView raw);
// "System" (localised) or the fixed name "OpenDyslexic".
QString title(ReadingFont font);

// The reading font the font rules read: one value for the process, system until the reading-font
// store sets it. Main thread only; a change is announced by InterfaceSettings.
ReadingFont currentReadingFont();
void setCurrentReadingFont(ReadingFont font);

struct ReadingFonts {
    // Text of a style and weight under the current reading font: the style's system font (with the
    // weight applied unless it is regular), or the OpenDyslexic face at the style's nominal size.
    static FontSpec font(TextStyle style, FontWeight weight);
    // OpenDyslexic at 0.9 × `size` rounded half away from zero, following `style`: the Regular face
    // for regular and lighter weights, the Bold face for medium and heavier.
    static FontSpec dyslexicFont(TextStyle style, double size, FontWeight weight);
    // A note's text in that font: notes read at the desktop's text size, the body style at 13 pixels (a
    // step below the inline editor's title, which is the row's title font) and every other style of a
    // note in proportion to it.
    static QFont noteFont(const FontSpec& spec);
    static constexpr int notePixelSize = 13;
};

} // namespace vorlenk
