/*
 * Converts repeat frequencies to and from their rule texts through one shared table, so both
 * directions agree; a new enumerator needs a row here and a larger table size.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceFreq.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<RecurrenceFreq, 4> recurrenceFreqTexts{{
    {RecurrenceFreq::daily, u"DAILY"},
    {RecurrenceFreq::weekly, u"WEEKLY"},
    {RecurrenceFreq::monthly, u"MONTHLY"},
    {RecurrenceFreq::yearly, u"YEARLY"},
}};

} // namespace

QString toRaw(RecurrenceFreq freq) {
    return rawOf(recurrenceFreqTexts, freq);
}

std::optional<RecurrenceFreq> recurrenceFreqFromRaw(QStringView raw) {
    return fromRawOf(recurrenceFreqTexts, raw);
}

} // namespace vorlenk
