#include "Vorlenk/FontsAhead.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>

namespace vorlenk {

FontsAhead::FontsAhead()
    : reading_([] {
          QFontDatabase::families();
          // The interface font's first use also looks up the faces that stand in for the characters it
          // lacks, which the font database keeps for every thread; the face itself each thread loads anew.
          QFontMetricsF(QFont()).height();
      }) {}

} // namespace vorlenk
