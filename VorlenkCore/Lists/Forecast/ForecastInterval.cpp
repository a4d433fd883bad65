/*
 * Gives each preset its stored text, its menu label and the days it covers for a given today. Text
 * and label sit in separate tables, so a label can be reworded without changing what is written to
 * JSON. Encoding and decoding read the same text table, and the week presets both start from
 * mondayOfWeek.
 */
#include "VorlenkCore/Lists/Forecast/ForecastInterval.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<ForecastInterval, 7> forecastIntervalTexts{{
    {ForecastInterval::next14, u"next14"},
    {ForecastInterval::next30, u"next30"},
    {ForecastInterval::thisWeek, u"thisWeek"},
    {ForecastInterval::nextWeek, u"nextWeek"},
    {ForecastInterval::thisMonth, u"thisMonth"},
    {ForecastInterval::nextMonth, u"nextMonth"},
    {ForecastInterval::toEndOfYear, u"toEndOfYear"},
}};

} // namespace

QString toRaw(ForecastInterval interval) {
    return rawOf(forecastIntervalTexts, interval);
}

std::optional<ForecastInterval> forecastIntervalFromRaw(QStringView raw) {
    return fromRawOf(forecastIntervalTexts, raw);
}

namespace {

constexpr RawTable<ForecastInterval, 7> forecastIntervalLabels{{
    {ForecastInterval::next14, u"Next 14 Days"},
    {ForecastInterval::next30, u"Next 30 Days"},
    {ForecastInterval::thisWeek, u"This Week"},
    {ForecastInterval::nextWeek, u"Next Week"},
    {ForecastInterval::thisMonth, u"This Month"},
    {ForecastInterval::nextMonth, u"Next Month"},
    {ForecastInterval::toEndOfYear, u"To End of Year"},
}};

} // namespace

QString ForecastIntervals::label(ForecastInterval interval) {
    return rawOf(forecastIntervalLabels, interval);
}

DayDate ForecastIntervals::mondayOfWeek(const DayDate& day, const Calendar& calendar) {
    const int sundayBased = toRaw(day.weekday(calendar)) - 1; // Sunday 0 ... Saturday 6
    // Counts the days back to Monday: Monday 1 gives (1 + 6) % 7 = 0, Wednesday 3 gives 2 and
    // Sunday 0 gives 6, so a Sunday closes its week instead of opening the next.
    return day.addingDays(-((sundayBased + 6) % 7));
}

DayRange ForecastIntervals::range(ForecastInterval interval, const DayDate& today, const Calendar& calendar) {
    switch (interval) {
    case ForecastInterval::next14:
        // Both ends belong to the range, so adding 13 makes 14 days: from the 1st to the 14th.
        return {today, today.addingDays(13)};
    case ForecastInterval::next30:
        return {today, today.addingDays(29)};
    case ForecastInterval::thisWeek: {
        const DayDate monday = mondayOfWeek(today, calendar);
        // The range can begin before today; ForecastWindow::visibleRange cuts off the days gone
        // by.
        return {monday, monday.addingDays(6)};
    }
    case ForecastInterval::nextWeek: {
        // On a Sunday this is tomorrow: six days back, then seven on.
        const DayDate monday = mondayOfWeek(today, calendar).addingDays(7);
        return {monday, monday.addingDays(6)};
    }
    case ForecastInterval::thisMonth: {
        const DayDate first{today.year, today.month, 1};
        return {first, first.lastOfMonth(calendar)};
    }
    case ForecastInterval::nextMonth: {
        const DayDate first = today.firstOfNextMonth(calendar);
        return {first, first.lastOfMonth(calendar)};
    }
    case ForecastInterval::toEndOfYear:
        // On 31 December this is a single day, which ForecastWindow::canExtend refuses to extend.
        return {today, DayDate{today.year, 12, 31}};
    }
    // Reached only by a value outside the enumerators.
    return {today, today};
}

ForecastInterval JsonCodec<ForecastInterval>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto interval = forecastIntervalFromRaw(text)) {
        return *interval;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a forecast interval: %1").arg(text));
}

} // namespace vorlenk
