#include "Vorlenk/TextAhead.h"

#include "Platform/Text/DateSkeleton.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>

namespace vorlenk {

TextAhead::TextAhead()
    : fonts_([] {
          QFontDatabase::families();
          // The interface font's first use also looks up the faces that stand in for the characters it
          // lacks, which the font database keeps for every thread; the face itself each thread loads anew.
          QFontMetricsF(QFont()).height();
      }),
      // The locale's pattern generator, which the first due day's text would otherwise load (some
      // milliseconds of the locale's data) while the first page is built.
      datePatterns_([] { DateSkeleton::bestPattern(u"dMMM", QLocale()); }) {}

} // namespace vorlenk
