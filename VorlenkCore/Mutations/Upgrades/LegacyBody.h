#pragma once

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// The repeat rule of a queued request from an older version, in the shape that version stored: either
// a schedule form (frequency, weekdays, month day, n-th weekday) or an on-completion interval in days.
struct LegacyBody {
    RecurrenceRule::RepeatMode repeatMode = RecurrenceRule::RepeatMode::schedule;
    std::optional<QString> frequency{};
    std::optional<qint64> interval{};
    // 0 is Sunday through 6 Saturday.
    std::optional<std::vector<qint64>> daysOfWeek{};
    std::optional<qint64> dayOfMonth{};
    std::optional<qint64> weekOfMonth{};
    std::optional<qint64> dayOfWeek{};
    std::optional<qint64> intervalDays{};
    RecurrenceRule::DateAnchor dateAnchor = RecurrenceRule::DateAnchor::dueDate;
    std::optional<qint64> dateOffsetDays{};
    std::optional<DayDate> endDate{};
    std::optional<qint64> endCount{};

    // Throws JsonError: "repeatMode" missing or unknown, an unknown anchor, or a value of the wrong type.
    // An end date that is no day text reads as absent.
    static LegacyBody fromJson(const JsonObject& object);

    // The schedule form as RRULE text, written as the older version wrote it (not yet validated).
    QString rruleText() const;
    // Today's rule for the task, carrying the offset, first day and excluded days of the series' current
    // rule where the body has none. Throws RecurrenceRuleError.
    RecurrenceRule recurrenceRule(const TaskItem& task, const std::optional<RecurrenceRule>& existing,
                                  const DayDate& today) const;

    bool operator==(const LegacyBody&) const = default;
};

} // namespace vorlenk
