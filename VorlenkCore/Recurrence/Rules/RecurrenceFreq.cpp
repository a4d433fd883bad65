#include "VorlenkCore/Recurrence/Rules/RecurrenceFreq.h"

namespace vorlenk {

QString toRaw(RecurrenceFreq freq) {
    switch (freq) {
    case RecurrenceFreq::daily:
        return QStringLiteral("DAILY");
    case RecurrenceFreq::weekly:
        return QStringLiteral("WEEKLY");
    case RecurrenceFreq::monthly:
        return QStringLiteral("MONTHLY");
    case RecurrenceFreq::yearly:
        return QStringLiteral("YEARLY");
    }
    return {};
}

std::optional<RecurrenceFreq> recurrenceFreqFromRaw(QStringView raw) {
    for (const RecurrenceFreq freq : allRecurrenceFreqs) {
        if (raw == toRaw(freq)) {
            return freq;
        }
    }
    return std::nullopt;
}

} // namespace vorlenk
