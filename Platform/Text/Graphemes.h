#pragma once

#include <QString>

namespace vorlenk {

// The first `count` user-perceived characters (grapheme clusters) of the text; the whole text when it
// has no more than that. Never cuts a character made of several code points in two.
QString leadingGraphemes(const QString& text, qsizetype count);

} // namespace vorlenk
