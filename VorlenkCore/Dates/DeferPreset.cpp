#include "VorlenkCore/Dates/DeferPreset.h"

#include <algorithm>

namespace vorlenk {

QString toRaw(DeferPreset preset) {
    switch (preset) {
    case DeferPreset::today:
        return QStringLiteral("today");
    case DeferPreset::tomorrow:
        return QStringLiteral("tomorrow");
    case DeferPreset::nextWeek:
        return QStringLiteral("nextWeek");
    case DeferPreset::nextMonth:
        return QStringLiteral("nextMonth");
    case DeferPreset::random:
        return QStringLiteral("random");
    case DeferPreset::pickDate:
        return QStringLiteral("pickDate");
    }
    return {};
}

std::optional<DeferPreset> deferPresetFromRaw(QStringView raw) {
    for (const DeferPreset preset : allDeferPresets) {
        if (raw == toRaw(preset)) {
            return preset;
        }
    }
    return std::nullopt;
}

std::optional<DayDate> resolve(DeferPreset preset, const DayDate& today, const Calendar& calendar,
                               const RandomDayPicker& random) {
    switch (preset) {
    case DeferPreset::today:
        return today;
    case DeferPreset::tomorrow:
        return today.addingDays(1);
    case DeferPreset::nextWeek:
        return today.next(Weekday::monday, calendar);
    case DeferPreset::nextMonth:
        return today.firstOfNextMonth(calendar);
    case DeferPreset::random:
        // A picker that strays outside the range it was given is held to it.
        return today.addingDays(std::clamp<qint64>(random ? random(1, 30) : 1, 1, 30));
    case DeferPreset::pickDate:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace vorlenk
