#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DeferPreset.h"
#include "VorlenkCore/Values/GtdStatus.h"

#include <optional>

namespace vorlenk {

// A draft's start day and status, which the start-day controls edit together.
struct StartSchedule {
    std::optional<DayDate> date{};
    GtdStatus status = GtdStatus::inbox;

    // Today makes it a Today task; the later presets go through setDate; pickDate changes nothing (the
    // caller asks for a day and sets it).
    void apply(DeferPreset preset, const DayDate& today, const Calendar& calendar);
    // A Today schedule moved past today becomes Anytime; every other status stays.
    void setDate(const DayDate& day, const DayDate& today);
    // Someday becomes Anytime keeping the date; anything else becomes Someday without a date.
    void toggleSomeday();
    void clear();
    bool isSomeday() const { return status == GtdStatus::somedayMaybe; }

    bool operator==(const StartSchedule&) const = default;
};

} // namespace vorlenk
