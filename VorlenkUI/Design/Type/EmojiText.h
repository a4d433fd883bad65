#pragma once

#include <QFont>
#include <QString>

namespace vorlenk {

// A title's emoji drawn in a colour face. The sans-serif faces carry black-and-white glyphs of many emoji
// (a star, a sun, a cup) and the first face with a glyph wins, which draws those at the size of a small
// symbol and without colour.
namespace EmojiText {

// The colour face installed on this desktop, or empty when there is none.
QString colourFamily();

// `text` as rich text whose emoji runs take `family`: everything else is escaped, so no markup in a
// title is ever read as markup; empty when the text holds no emoji or there is no colour face.
QString markup(const QString& text, const QString& family);

// The width `text` takes drawn in `font` with its emoji runs in `family`. The text is laid out once for
// each face, and what that layout measured kept for the cuts below (for a few hundred texts at a time).
// Main thread only.
double width(const QString& text, const QFont& font, const QString& family);

// The markup of `text` cut at its end with "…" so that it takes no more than `room` in `font`, whole
// when it fits. Found from the measures of `width` and settled by laying out the cut text alone, so a cut
// costs what a line of the room's width costs, whatever the text's length; kept for each room. Main
// thread only.
QString cut(const QString& text, const QFont& font, const QString& family, double room);

} // namespace EmojiText
} // namespace vorlenk
