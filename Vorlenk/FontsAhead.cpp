#include "Vorlenk/FontsAhead.h"

#include <QFontDatabase>

namespace vorlenk {

FontsAhead::FontsAhead() : reading_([] { QFontDatabase::families(); }) {}

} // namespace vorlenk
