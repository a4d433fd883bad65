#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

#include <vector>

namespace vorlenk {

// A parsed series schedule: the rule, its first day and its excluded slots in the caller's order.
struct RecurrenceShiftInput {
    RecurrenceRuleSpec rule{};
    PlainDate dtstart{};
    std::vector<PlainDate> exdates{};

    bool operator==(const RecurrenceShiftInput&) const = default;
};

// Moving a schedule so that one of its slots falls on another day and the rest follows in the new
// rhythm. Pure; every failure is a RecurrenceRuleError.
namespace RecurrenceShift {

// The rule's day-picking parts rewritten for the new anchor day; FREQ, INTERVAL, COUNT and UNTIL stay.
// With onSlot the day must itself be an occurrence, else the rule falls back to that day of the month.
RecurrenceRuleSpec reanchor(const RecurrenceRuleSpec& rule, const PlainDate& newSlot, bool onSlot);

// The series restarted on the new slot: re-anchored there, COUNT lowered by the slots before the old slot
// (never below 1), exclusions before the new slot dropped.
RecurrenceShiftInput shiftSchedule(const RecurrenceShiftInput& input, const PlainDate& oldSlot,
                                   const PlainDate& newSlot);

} // namespace RecurrenceShift

} // namespace vorlenk
