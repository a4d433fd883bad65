#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

namespace vorlenk {

// Colours written as hexadecimal text, as tags, area cues and swatches store them: six hex digits,
// optionally after one "#", with blanks and tabs around them (line breaks are not blanks here).
struct HexColor {
    // The ink of text on a coloured ground.
    enum class ReadableInk { black, white, primary };

    // The opaque sRGB colour, or none when the text is not such a colour.
    static std::optional<QColor> parse(const QString& text);
    // Black on a ground whose luminance (0.299 R + 0.587 G + 0.114 B) is above 0.6, white on any other,
    // the primary ink when the text is no colour.
    static ReadableInk readableText(const QString& hex);
    static QColor resolve(ReadableInk ink, const QPalette& palette);
};

} // namespace vorlenk
