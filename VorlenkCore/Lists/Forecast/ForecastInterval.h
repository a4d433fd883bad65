#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DayRange.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The preset stretches of the forecast, counted from today, in menu order. Weeks run Monday to
// Sunday whatever the calendar's own first weekday.
enum class ForecastInterval { next14, next30, thisWeek, nextWeek, thisMonth, nextMonth, toEndOfYear };

inline constexpr std::array<ForecastInterval, 7> allForecastIntervals{
    ForecastInterval::next14,     ForecastInterval::next30,    ForecastInterval::thisWeek,
    ForecastInterval::nextWeek,   ForecastInterval::thisMonth, ForecastInterval::nextMonth,
    ForecastInterval::toEndOfYear};

QString toRaw(ForecastInterval interval);
std::optional<ForecastInterval> forecastIntervalFromRaw(QStringView raw);

struct ForecastIntervals {
    // The fixed English menu label ("Next 14 Days", ...).
    static QString label(ForecastInterval interval);
    static DayRange range(ForecastInterval interval, const DayDate& today, const Calendar& calendar);
    // The Monday on or before the day.
    static DayDate mondayOfWeek(const DayDate& day, const Calendar& calendar);
};

template <> struct JsonCodec<ForecastInterval> {
    static JsonValue encode(ForecastInterval interval) { return toRaw(interval); }
    static ForecastInterval decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
