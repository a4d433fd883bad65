#include "Vorlenk/DatesAhead.h"

#include "Platform/Text/DateSkeleton.h"

#include <QLocale>

namespace vorlenk {

// A day of this year, as most rows' dates read.
DatesAhead::DatesAhead() : reading_([locale = QLocale()] { DateSkeleton::bestPattern(u"dMMM", locale); }) {}

} // namespace vorlenk
