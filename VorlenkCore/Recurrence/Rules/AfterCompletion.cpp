/*
 * Steps the completion day forward by one interval of the validated rule and discards the result
 * when it passes UNTIL. COUNT is not consulted.
 */
#include "VorlenkCore/Recurrence/Rules/AfterCompletion.h"

namespace vorlenk {

std::optional<PlainDate> AfterCompletion::nextAfterCompletion(const RecurrenceRuleSpec& spec,
                                                              const PlainDate& completedOn) {
    const RecurrenceRuleSpec rule = spec.validated();
    PlainDate next;
    switch (rule.freq) {
    case RecurrenceFreq::daily:
        next = completedOn.addingDays(rule.interval);
        break;
    case RecurrenceFreq::weekly:
        next = completedOn.addingDays(7 * rule.interval);
        break;
    case RecurrenceFreq::monthly:
        // Month steps cap the day: done on 2024-01-31 with interval 1 gives 2024-02-29.
        next = completedOn.addingMonths(rule.interval);
        break;
    case RecurrenceFreq::yearly:
        next = completedOn.addingMonths(12 * rule.interval);
        break;
    }
    if (rule.until && next > *rule.until) {
        return std::nullopt;
    }
    return next;
}

} // namespace vorlenk
