/*
 * Turns forecast modes, intervals and day ranges into the strings the page displays. Fixed wording
 * goes through uiText under a key with its English text, and only title() composes text, from
 * formatted dates. Nothing is stored here, so the caller passes in the calendar and the locale.
 * title() borrows the interval, past and future strings from their own functions, so a changed
 * wording reaches it too.
 */
#include "VorlenkUI/Forecast/ForecastTexts.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString ForecastTexts::intervalTitle(ForecastInterval interval) {
    switch (interval) {
    case ForecastInterval::next14:
        return uiText("forecast.intervals.next14", "Next 14 Days");
    case ForecastInterval::next30:
        return uiText("forecast.intervals.next30", "Next 30 Days");
    case ForecastInterval::thisWeek:
        return uiText("forecast.intervals.thisWeek", "This Week");
    case ForecastInterval::nextWeek:
        return uiText("forecast.intervals.nextWeek", "Next Week");
    case ForecastInterval::thisMonth:
        return uiText("forecast.intervals.thisMonth", "This Month");
    case ForecastInterval::nextMonth:
        return uiText("forecast.intervals.nextMonth", "Next Month");
    case ForecastInterval::toEndOfYear:
        return uiText("forecast.intervals.toEndOfYear", "To End of Year");
    }
    // Reached only by a value that no case lists. Without a default case, a compiler can warn when
    // a new interval has no title.
    return {};
}

QString ForecastTexts::title(ForecastMode mode, const std::optional<ForecastInterval>& highlighted,
                             const DayRange& range, const Calendar& calendar, const QLocale& locale) {
    // The mode is tested first, so the highlighted preset and the range have no effect on a past
    // or future title.
    if (mode == ForecastMode::past)
        return past();
    if (mode == ForecastMode::future)
        return future();
    if (highlighted)
        return intervalTitle(*highlighted);
    const QStringView pattern = DateTexts::dayAndMonthPattern;
    QString text = DateGrouping::formatted(range.lower, pattern, calendar, locale);
    // Both ends belong to the range, so equal ends mean a single day, and its date is not printed
    // twice.
    if (range.upper != range.lower)
        text += QStringLiteral(" \u2013 ") + DateGrouping::formatted(range.upper, pattern, calendar, locale);
    return text;
}

QString ForecastTexts::emptyDescription(ForecastMode mode) {
    switch (mode) {
    case ForecastMode::window:
        return uiText("forecast.emptyWindow", "Nothing falls in this range.");
    case ForecastMode::past:
        return uiText("forecast.emptyPast", "Nothing is overdue.");
    case ForecastMode::future:
        return uiText("forecast.emptyFuture", "Nothing is scheduled beyond next month.");
    }
    // As in intervalTitle, a null string answers a mode without a case.
    return {};
}

QString ForecastTexts::past() {
    return uiText("forecast.past", "Past");
}

QString ForecastTexts::future() {
    return uiText("forecast.future", "Future");
}

QString ForecastTexts::extend() {
    return uiText("forecast.extend", "Extend by 1 Week");
}

QString ForecastTexts::presets() {
    return uiText("forecast.presets", "Presets");
}

QString ForecastTexts::showStartDates() {
    return uiText("forecast.showStartDates", "Show tasks becoming available as well as due");
}

QString ForecastTexts::clear() {
    return uiText("forecast.clear", "Clear");
}

QString ForecastTexts::previousMonth() {
    return uiText("forecast.previousMonth", "Previous month");
}

QString ForecastTexts::nextMonth() {
    return uiText("forecast.nextMonth", "Next month");
}

} // namespace vorlenk
