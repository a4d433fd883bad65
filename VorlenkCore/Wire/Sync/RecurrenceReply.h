#pragma once

#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"
#include "VorlenkCore/Wire/Records/TaskWire.h"
#include "VorlenkCore/Wire/WireJson.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// The reply of putting a series' repeat rule: the template, its checklist, the instances and theirs.
// Read forgivingly: only a missing or mistyped templateId fails; an unreadable rule or template is
// absent, and a list with one unreadable element is empty as a whole.
struct RecurrenceReply {
    QString templateId{};
    std::optional<RecurrenceRule> rule{};
    std::optional<TaskWire> templateTask{};
    std::vector<TaskWire> checklist{};
    std::vector<TaskWire> instances{};
    std::vector<TaskWire> instanceChecklist{};

    static RecurrenceReply fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const RecurrenceReply&) const = default;
};

template <> struct JsonCodec<RecurrenceReply> : WireObjectCodec<RecurrenceReply> {};

} // namespace vorlenk
