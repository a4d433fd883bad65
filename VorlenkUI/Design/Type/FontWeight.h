#pragma once

#include <QFont>

namespace vorlenk {

// The weights a font or a drawn icon can take, lightest first.
enum class FontWeight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

QFont::Weight toQtWeight(FontWeight weight);

} // namespace vorlenk
