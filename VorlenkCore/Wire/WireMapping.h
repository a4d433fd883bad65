#pragma once

#include "VorlenkCore/Dates/DayDate.h"

#include <QString>
#include <optional>

namespace vorlenk {

// Pure conversions between the server's wires and the local records: no database, clock or settings,
// and nothing here fails.
struct WireMapping {
    // The first ten characters as "yyyy-mm-dd"; anything after them (a time part) is not read. Shorter
    // text, or ten characters that are no day, give none.
    static std::optional<DayDate> day(const std::optional<QString>& text);
    // "%04d-%02d-%02d".
    static std::optional<QString> wireDay(const std::optional<DayDate>& day);
};

} // namespace vorlenk
