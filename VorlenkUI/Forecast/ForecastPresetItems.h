#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/Forecast/ForecastInterval.h"
#include "VorlenkUI/Forecast/ForecastStore.h"

#include <QString>
#include <vector>

namespace vorlenk {

// What the compact presets menu offers, from one reading of the forecast: the seven presets with the
// chosen one marked, and "Extend by 1 Week", disabled rather than hidden when the window cannot grow.
// The menu's label is the chosen preset's title, else "Presets".
struct ForecastPresetItems {
    struct IntervalItem {
        ForecastInterval interval = ForecastInterval::next14;
        QString title;
        bool isSelected = false;
        bool operator==(const IntervalItem&) const = default;
    };

    std::vector<IntervalItem> intervals;
    QString extendTitle;
    bool extendDisabled = false;

    static ForecastPresetItems make(const ForecastStore& forecast, const DayDate& today,
                                    const Calendar& calendar);
    QString label() const;

    bool operator==(const ForecastPresetItems&) const = default;
};

} // namespace vorlenk
