/*
 * Takes a snapshot of the forecast's preset choice for a menu, so that its entries and its label
 * come from the same reading.
 */
#include "VorlenkUI/Forecast/ForecastPresetItems.h"

#include "VorlenkUI/Forecast/ForecastTexts.h"

namespace vorlenk {

ForecastPresetItems ForecastPresetItems::make(const ForecastStore& forecast, const DayDate& today,
                                              const Calendar& calendar) {
    ForecastPresetItems items;
    const std::optional<ForecastInterval> chosen = forecast.highlightedInterval();
    // An empty optional equals no interval, so without a chosen preset nothing is marked and
    // label() falls through to its general title.
    for (const ForecastInterval interval : allForecastIntervals)
        items.intervals.push_back({interval, ForecastTexts::intervalTitle(interval), chosen == interval});
    items.extendTitle = ForecastTexts::extend();
    items.extendDisabled = !forecast.canExtend(today, calendar);
    return items;
}

QString ForecastPresetItems::label() const {
    for (const IntervalItem& item : intervals)
        if (item.isSelected)
            return item.title;
    return ForecastTexts::presets();
}

} // namespace vorlenk
