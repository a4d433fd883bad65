#pragma once

#include <QString>

namespace vorlenk {

// The first `count` user-perceived characters (grapheme clusters) of the text; the whole text when it
// has no more than that. Never cuts a character made of several code points in two.
QString leadingGraphemes(const QString& text, qsizetype count);

// The most UTF-16 units one user-perceived character keeps. No letter with its accents, no emoji sequence
// comes near it; one letter under thousands of combining marks, or emoji joined without end, is one
// character all the same, and would make a text of a few characters megabytes long.
inline constexpr qsizetype longestCharacter = 32;

// The first `count` user-perceived characters of the text, as `leadingGraphemes` gives them, and no more
// than `longestCharacter` units of each: the text ends within the first character longer than that, after
// its first units (never between the halves of a surrogate pair). Always a start of the text, and never
// longer than `count` times `longestCharacter` units.
QString boundedText(const QString& text, qsizetype count);

} // namespace vorlenk
