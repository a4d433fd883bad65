#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <optional>
#include <vector>

namespace vorlenk {

struct TaskItem;

// The part of a series' repeat rule the server keeps, as the body of putting the rule. Every rule key
// is always written, absent values as null; the template id, lower-cased, only when given.
struct RecurrenceWriteBody {
    std::optional<ID<TaskItem>> templateId{};
    RecurrenceRule::RepeatMode repeatMode = RecurrenceRule::RepeatMode::schedule;
    std::optional<QString> rruleString{};
    std::optional<DayDate> dtstart{};
    RecurrenceRule::DateAnchor dateAnchor = RecurrenceRule::DateAnchor::dueDate;
    std::optional<qint64> dateOffsetDays{};
    std::optional<DayDate> until{};
    std::optional<qint64> count{};
    std::vector<DayDate> exdates{};

    // The rule's completion interval, zone, stop time, materialisation mark and extras are not sent.
    static RecurrenceWriteBody make(const RecurrenceRule& rule,
                                    const std::optional<ID<TaskItem>>& templateId);

    JsonObject toJson() const;

    bool operator==(const RecurrenceWriteBody&) const = default;
};

template <> struct JsonCodec<RecurrenceWriteBody> : PayloadObjectCodec<RecurrenceWriteBody> {};

} // namespace vorlenk
