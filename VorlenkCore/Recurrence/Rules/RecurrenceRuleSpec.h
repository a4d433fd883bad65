#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceByDay.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceFreq.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace vorlenk {

// One repeat rule in the supported subset of RRULE text. Reading is lenient about case, blanks and
// an "RRULE:" prefix; canonical() writes one upper-case text per rule, so rules compare by text.
struct RecurrenceRuleSpec {
    static constexpr qint64 maxInterval = 999;
    static constexpr qint64 maxCount = 999;

    RecurrenceFreq freq = RecurrenceFreq::daily;
    qint64 interval = 1;
    std::vector<RecurrenceByDay> byDay = {};
    std::optional<qint64> byMonthDay = std::nullopt;
    std::optional<qint64> byMonth = std::nullopt;
    std::optional<qint64> bySetPos = std::nullopt;
    std::optional<qint64> count = std::nullopt;
    // Inclusive last day.
    std::optional<PlainDate> until = std::nullopt;

    // A valid spec in normal form; throws RecurrenceRuleError for anything outside the subset.
    static RecurrenceRuleSpec parse(QStringView text);
    // The same rule with BYDAY deduplicated and sorted; throws RecurrenceRuleError when invalid.
    RecurrenceRuleSpec validated() const;
    // "FREQ=...;INTERVAL=...;BYDAY=...;BYMONTHDAY=...;BYMONTH=...;BYSETPOS=...;COUNT=...;UNTIL=YYYYMMDD",
    // each part only when it says something; throws what validated() throws.
    QString canonical() const;

    bool operator==(const RecurrenceRuleSpec& other) const = default;
};

size_t qHash(const RecurrenceRuleSpec& spec, size_t seed = 0);

} // namespace vorlenk
