/*
 * Turns a defer choice into a day counted from `today`, and maps choices to and from their stored
 * texts through one table.
 */
#include "VorlenkCore/Dates/DeferPreset.h"

#include "Platform/Util/RawTable.h"

#include <algorithm>

namespace vorlenk {

namespace {

// Serves both directions, so a new preset needs a row here and a larger size.
constexpr RawTable<DeferPreset, 6> deferPresetTexts{{
    {DeferPreset::today, u"today"},
    {DeferPreset::tomorrow, u"tomorrow"},
    {DeferPreset::nextWeek, u"nextWeek"},
    {DeferPreset::nextMonth, u"nextMonth"},
    {DeferPreset::random, u"random"},
    {DeferPreset::pickDate, u"pickDate"},
}};

} // namespace

QString toRaw(DeferPreset preset) {
    return rawOf(deferPresetTexts, preset);
}

std::optional<DeferPreset> deferPresetFromRaw(QStringView raw) {
    return fromRawOf(deferPresetTexts, raw);
}

std::optional<DayDate> resolve(DeferPreset preset, const DayDate& today, const Calendar& calendar,
                               const RandomDayPicker& random) {
    switch (preset) {
    case DeferPreset::today:
        return today;
    case DeferPreset::tomorrow:
        return today.addingDays(1);
    // Strictly after today: a Wednesday moves five days on, a Monday a full seven.
    case DeferPreset::nextWeek:
        return today.next(Weekday::monday, calendar);
    case DeferPreset::nextMonth:
        return today.firstOfNextMonth(calendar);
    // Never today: without a picker the step is 1, a picked 0 becomes 1 and a picked 45 becomes
    // 30.
    case DeferPreset::random:
        // A picker that strays outside the range it was given is held to it.
        return today.addingDays(std::clamp<qint64>(random ? random(1, 30) : 1, 1, 30));
    case DeferPreset::pickDate:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace vorlenk
