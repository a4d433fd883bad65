#pragma once

#include "Platform/Json/AnyJSON.h"
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace vorlenk {

// The canonical stored rule for parsed rule text. COUNT wins over UNTIL; a rule that repeats after
// completion keeps only its frequency, interval and bound. Throws RecurrenceRuleError: the rule's
// validation errors, invalidArgument for a negative offset.
RecurrenceRule makeRecurrenceRule(const RecurrenceRuleSpec& spec, RecurrenceRule::RepeatMode mode,
                                  const PlainDate& dtstart, RecurrenceRule::DateAnchor anchor,
                                  std::optional<qint64> offsetDays, const std::vector<PlainDate>& exdates,
                                  std::optional<QDateTime> stoppedAt,
                                  std::optional<PlainDate> materialisedThrough,
                                  std::map<QString, AnyJSON> extras);

// The rule text a stored rule expands by: its RRULE text (or a daily rule of its completion interval)
// with the stored count or end day in place of the text's own. An end day past its month's length
// ends on the month's last day; one that is no day at all is ignored. Throws RecurrenceRuleError:
// malformed without any rule text, the reader's errors.
RecurrenceRuleSpec effectiveSpec(const RecurrenceRule& rule);

} // namespace vorlenk
