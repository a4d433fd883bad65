/*
 * Turns a slot and an offset into start and due dates, and tells how many days ahead of its slot
 * an occurrence shows. Both reject a negative offset first.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceDates.h"

#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

namespace vorlenk {

namespace {

void requireOffset(std::optional<qint64> offsetDays) {
    if (offsetDays && *offsetDays < 0) {
        throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidArgument,
                                  QStringLiteral("the date offset must be a non-negative integer or null"));
    }
}

} // namespace

RecurrenceOccurrenceDates RecurrenceDates::datesFor(const PlainDate& slot, RecurrenceDateAnchor anchor,
                                                    std::optional<qint64> offsetDays) {
    requireOffset(offsetDays);
    if (anchor == RecurrenceDateAnchor::startDate) {
        return {slot, offsetDays ? std::optional<PlainDate>(slot.addingDays(*offsetDays)) : std::nullopt};
    }
    // With a due-date slot 2024-03-10 and offset 3 the start is 2024-03-07; without an offset the
    // start stays unset.
    return {offsetDays ? std::optional<PlainDate>(slot.addingDays(-*offsetDays)) : std::nullopt, slot};
}

qint64 RecurrenceDates::leadDays(RecurrenceDateAnchor anchor, std::optional<qint64> offsetDays) {
    requireOffset(offsetDays);
    // A start-date slot is already the first day, so it needs no lead.
    return anchor == RecurrenceDateAnchor::dueDate ? offsetDays.value_or(0) : 0;
}

} // namespace vorlenk
