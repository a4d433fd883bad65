#include "VorlenkCore/Recurrence/Rules/RecurrenceWeekday.h"

namespace vorlenk {

QString toRaw(RecurrenceWeekday day) {
    switch (day) {
    case RecurrenceWeekday::mo:
        return QStringLiteral("MO");
    case RecurrenceWeekday::tu:
        return QStringLiteral("TU");
    case RecurrenceWeekday::we:
        return QStringLiteral("WE");
    case RecurrenceWeekday::th:
        return QStringLiteral("TH");
    case RecurrenceWeekday::fr:
        return QStringLiteral("FR");
    case RecurrenceWeekday::sa:
        return QStringLiteral("SA");
    case RecurrenceWeekday::su:
        return QStringLiteral("SU");
    }
    return {};
}

std::optional<RecurrenceWeekday> recurrenceWeekdayFromRaw(QStringView raw) {
    for (const RecurrenceWeekday day : allRecurrenceWeekdays) {
        if (raw == toRaw(day)) {
            return day;
        }
    }
    return std::nullopt;
}

} // namespace vorlenk
