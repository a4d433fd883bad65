#pragma once

#include "VorlenkCore/Dates/DayDate.h"

namespace vorlenk {

// A run of days, inclusive at both ends, lower on or before upper.
struct DayRange {
    DayDate lower;
    DayDate upper;

    bool contains(const DayDate& day) const { return lower <= day && day <= upper; }

    bool operator==(const DayRange& other) const = default;
};

} // namespace vorlenk
