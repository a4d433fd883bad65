#pragma once

#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// Which date of an occurrence its slot fixes.
enum class RecurrenceDateAnchor { dueDate, startDate };

// "due_date", "start_date".
QString toRaw(RecurrenceDateAnchor anchor);
// Exactly the two raw texts.
std::optional<RecurrenceDateAnchor> recurrenceDateAnchorFromRaw(QStringView raw);

// The stored rule's anchor has the same two cases.
inline RecurrenceDateAnchor recurrenceDateAnchor(RecurrenceRule::DateAnchor anchor) {
    return anchor == RecurrenceRule::DateAnchor::startDate ? RecurrenceDateAnchor::startDate
                                                           : RecurrenceDateAnchor::dueDate;
}

} // namespace vorlenk
