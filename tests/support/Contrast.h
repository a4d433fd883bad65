#pragma once

#include <QColor>

namespace vorlenk::test {

// `top` drawn at its own opacity over the opaque `under`: the colour a person sees.
QColor over(const QColor& top, const QColor& under);
// The relative luminance of an opaque colour, as accessibility guidelines define it.
double luminance(const QColor& color);
// The contrast ratio of `ink`, drawn at its own opacity, over the opaque `ground`: 1 to 21.
double contrast(const QColor& ink, const QColor& ground);

} // namespace vorlenk::test
