#include "VorlenkCore/Lists/Forecast/ForecastInterval.h"

namespace vorlenk {

QString toRaw(ForecastInterval interval) {
    switch (interval) {
    case ForecastInterval::next14:
        return QStringLiteral("next14");
    case ForecastInterval::next30:
        return QStringLiteral("next30");
    case ForecastInterval::thisWeek:
        return QStringLiteral("thisWeek");
    case ForecastInterval::nextWeek:
        return QStringLiteral("nextWeek");
    case ForecastInterval::thisMonth:
        return QStringLiteral("thisMonth");
    case ForecastInterval::nextMonth:
        return QStringLiteral("nextMonth");
    case ForecastInterval::toEndOfYear:
        return QStringLiteral("toEndOfYear");
    }
    return {};
}

std::optional<ForecastInterval> forecastIntervalFromRaw(QStringView raw) {
    for (const ForecastInterval interval : allForecastIntervals) {
        if (raw == toRaw(interval)) {
            return interval;
        }
    }
    return std::nullopt;
}

QString ForecastIntervals::label(ForecastInterval interval) {
    switch (interval) {
    case ForecastInterval::next14:
        return QStringLiteral("Next 14 Days");
    case ForecastInterval::next30:
        return QStringLiteral("Next 30 Days");
    case ForecastInterval::thisWeek:
        return QStringLiteral("This Week");
    case ForecastInterval::nextWeek:
        return QStringLiteral("Next Week");
    case ForecastInterval::thisMonth:
        return QStringLiteral("This Month");
    case ForecastInterval::nextMonth:
        return QStringLiteral("Next Month");
    case ForecastInterval::toEndOfYear:
        return QStringLiteral("To End of Year");
    }
    return {};
}

DayDate ForecastIntervals::mondayOfWeek(const DayDate& day, const Calendar& calendar) {
    const int sundayBased = toRaw(day.weekday(calendar)) - 1; // Sunday 0 ... Saturday 6
    return day.addingDays(-((sundayBased + 6) % 7));
}

DayRange ForecastIntervals::range(ForecastInterval interval, const DayDate& today, const Calendar& calendar) {
    switch (interval) {
    case ForecastInterval::next14:
        return {today, today.addingDays(13)};
    case ForecastInterval::next30:
        return {today, today.addingDays(29)};
    case ForecastInterval::thisWeek: {
        const DayDate monday = mondayOfWeek(today, calendar);
        return {monday, monday.addingDays(6)};
    }
    case ForecastInterval::nextWeek: {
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
        return {today, DayDate{today.year, 12, 31}};
    }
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
