#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <vector>

namespace vorlenk {

// What a one-tap command away from the main window needs to know of a task: whether it repeats, how many
// of its subtasks are open, whether it is already logged.
struct WatchCommandFacts {
    bool isRecurring = false;
    qint64 openSubtasks = 0;
    bool isLogged = false;

    // Repeats when it has a template, a rule or is a template; open subtasks are neither completed nor
    // headers.
    static WatchCommandFacts of(const TaskItem& task, const std::vector<const TaskItem*>& children);

    bool operator==(const WatchCommandFacts&) const = default;
};

size_t qHash(const WatchCommandFacts& facts, size_t seed = 0);

// {"isLogged", "isRecurring", "openSubtasks"}, all required.
template <> struct JsonCodec<WatchCommandFacts> {
    static JsonValue encode(const WatchCommandFacts& facts);
    static WatchCommandFacts decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
