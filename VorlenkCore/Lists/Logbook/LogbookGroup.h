#pragma once

#include "VorlenkCore/Lists/Logbook/LogbookBucket.h"
#include "VorlenkCore/Lists/Logbook/LogbookRow.h"

#include <vector>

namespace vorlenk {

// One filled date section of the logbook; a page never shows two of one bucket.
struct LogbookGroup {
    LogbookBucket bucket = LogbookBucket::today;
    std::vector<LogbookRow> rows;

    bool operator==(const LogbookGroup&) const = default;
};

} // namespace vorlenk
