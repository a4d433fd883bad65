#pragma once

#include <QString>

namespace vorlenk {

// The ink of a badge's icon and text; the view resolves it in the window's palette.
enum class BadgeTint { secondary, red, green, accent };

// "secondary", "red", "green", "accent": how the views name the ink.
QString toRaw(BadgeTint tint);

} // namespace vorlenk
