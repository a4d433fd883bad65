#include "VorlenkCore/Recurrence/Rules/RecurrenceDateAnchor.h"

namespace vorlenk {

QString toRaw(RecurrenceDateAnchor anchor) {
    return anchor == RecurrenceDateAnchor::startDate ? QStringLiteral("start_date")
                                                     : QStringLiteral("due_date");
}

std::optional<RecurrenceDateAnchor> recurrenceDateAnchorFromRaw(QStringView raw) {
    if (raw == QLatin1String("due_date")) {
        return RecurrenceDateAnchor::dueDate;
    }
    if (raw == QLatin1String("start_date")) {
        return RecurrenceDateAnchor::startDate;
    }
    return std::nullopt;
}

} // namespace vorlenk
