#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// A weekday of the rule text. The case order is the engine's weekday numbering (Monday 0 to
// Sunday 6), so index() is also PlainDate's weekday number.
enum class RecurrenceWeekday { mo, tu, we, th, fr, sa, su };

inline constexpr std::array<RecurrenceWeekday, 7> allRecurrenceWeekdays{
    RecurrenceWeekday::mo, RecurrenceWeekday::tu, RecurrenceWeekday::we, RecurrenceWeekday::th,
    RecurrenceWeekday::fr, RecurrenceWeekday::sa, RecurrenceWeekday::su};

// "MO" ... "SU".
QString toRaw(RecurrenceWeekday day);
// Exact upper-case match only.
std::optional<RecurrenceWeekday> recurrenceWeekdayFromRaw(QStringView raw);

inline constexpr qint64 index(RecurrenceWeekday day) {
    return static_cast<qint64>(day);
}
// 0 to 6; anything else gives no value.
inline std::optional<RecurrenceWeekday> recurrenceWeekdayFromIndex(qint64 index) {
    if (index < 0 || index > 6) {
        return std::nullopt;
    }
    return static_cast<RecurrenceWeekday>(index);
}

} // namespace vorlenk
