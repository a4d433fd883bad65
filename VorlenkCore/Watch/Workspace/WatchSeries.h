#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

namespace vorlenk {

// The repeat rule of one series template that open watch tasks belong to.
struct WatchSeries {
    ID<TaskItem> templateId{};
    RecurrenceRule rule{};

    bool operator==(const WatchSeries&) const = default;
};

// {"templateId", "rule"} both required; the rule in its own form.
template <> struct JsonCodec<WatchSeries> {
    static JsonValue encode(const WatchSeries& series);
    static WatchSeries decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
