/*
 * Converts weekdays to and from their two-letter rule text through one shared table, so both
 * directions agree.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceWeekday.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// A weekday added to the enum needs a row here, a larger table size and a wider range in
// recurrenceWeekdayFromIndex.
constexpr RawTable<RecurrenceWeekday, 7> recurrenceWeekdayTexts{{
    {RecurrenceWeekday::mo, u"MO"},
    {RecurrenceWeekday::tu, u"TU"},
    {RecurrenceWeekday::we, u"WE"},
    {RecurrenceWeekday::th, u"TH"},
    {RecurrenceWeekday::fr, u"FR"},
    {RecurrenceWeekday::sa, u"SA"},
    {RecurrenceWeekday::su, u"SU"},
}};

} // namespace

QString toRaw(RecurrenceWeekday day) {
    return rawOf(recurrenceWeekdayTexts, day);
}

std::optional<RecurrenceWeekday> recurrenceWeekdayFromRaw(QStringView raw) {
    return fromRawOf(recurrenceWeekdayTexts, raw);
}

} // namespace vorlenk
