/*
 * Joins a task to the reason it was picked and gives the pair equality, a hash and a JSON object
 * of two keys. The task is nested whole through its own codec, and reading requires both keys.
 */
#pragma once

#include "VorlenkCore/Integration/Widgets/WidgetTask.h"
#include "VorlenkCore/Lists/NextUpReason.h"

namespace vorlenk {

// A next-up task with the reason it was picked.
struct WidgetRecommendation {
    NextUpReason reason;
    WidgetTask task;

    bool operator==(const WidgetRecommendation&) const = default;
};

inline size_t qHash(const WidgetRecommendation& pick, size_t seed = 0) {
    return qHashMulti(seed, pick.reason, pick.task);
}

template <> struct JsonCodec<WidgetRecommendation> {
    static JsonValue encode(const WidgetRecommendation& pick) {
        JsonObject object;
        jsonPut(object, QStringLiteral("reason"), pick.reason);
        jsonPut(object, QStringLiteral("task"), pick.task);
        return object;
    }
    static WidgetRecommendation decode(const JsonValue& json, const QString& path) {
        const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
        // Reason comes before task here because the values fill the struct by position, in the
        // order of its fields.
        return {jsonRequired<NextUpReason>(object, QStringLiteral("reason"), path),
                jsonRequired<WidgetTask>(object, QStringLiteral("task"), path)};
    }
};

} // namespace vorlenk
