#pragma once

#include "VorlenkCore/Lists/Logbook/LogbookBucket.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"

#include <QString>

namespace vorlenk {

// The Logbook's wording: the titles of the date sections and of the periods, and the periods' symbols.
struct LogbookTexts {
    static QString title(LogbookBucket bucket);
    static QString title(LogbookDateFilter filter);
    static QString symbol(LogbookDateFilter filter);
};

} // namespace vorlenk
