#pragma once

#include <QString>
#include <QStringView>

namespace vorlenk {

// The one set of white-space code units by which capture lines, outlines and copied task text are
// cut and trimmed. Fixed here rather than taken from the platform, so every reader agrees.
namespace CaptureWhitespace {

constexpr bool contains(char16_t unit) {
    return (unit >= 0x0009 && unit <= 0x000D) || unit == 0x0020 || unit == 0x00A0 || unit == 0x1680 ||
           (unit >= 0x2000 && unit <= 0x200A) || unit == 0x2028 || unit == 0x2029 || unit == 0x202F ||
           unit == 0x205F || unit == 0x3000 || unit == 0xFEFF;
}

// Where a "#" or "@" token stops: white space, or one of "#", "(", ")" and "@".
constexpr bool isTokenEnd(char16_t unit) {
    return contains(unit) || unit == u'#' || unit == u'(' || unit == u')' || unit == u'@';
}

// The stretch without capture white space at either end.
QStringView trimmed(QStringView units);

// The units as text, with each lone surrogate replaced by U+FFFD.
QString decoded(QStringView units);

} // namespace CaptureWhitespace

} // namespace vorlenk
