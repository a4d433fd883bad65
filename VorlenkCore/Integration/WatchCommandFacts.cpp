/*
 * Condenses a task and its children into three facts and carries them as JSON. encode() and
 * decode() share the same three keys, so a renamed key has to change in both.
 */
#include "VorlenkCore/Integration/WatchCommandFacts.h"

namespace vorlenk {

WatchCommandFacts WatchCommandFacts::of(const TaskItem& task, const std::vector<const TaskItem*>& children) {
    WatchCommandFacts facts;
    facts.isRecurring =
        task.rare->templateId.has_value() || task.rare->recurrence.has_value() || task.isTemplate;
    // Nothing checks that the children belong to the task, so the caller must pass its own ones,
    // without null pointers. Two open subtasks, one completed and one header give 2.
    for (const TaskItem* child : children) {
        if (!child->isCompleted && child->type != TaskType::header)
            ++facts.openSubtasks;
    }
    facts.isLogged = task.isLogged;
    return facts;
}

size_t qHash(const WatchCommandFacts& facts, size_t seed) {
    return qHashMulti(seed, facts.isRecurring, facts.openSubtasks, facts.isLogged);
}

JsonValue JsonCodec<WatchCommandFacts>::encode(const WatchCommandFacts& facts) {
    JsonObject object;
    jsonPut(object, QStringLiteral("isRecurring"), facts.isRecurring);
    jsonPut(object, QStringLiteral("openSubtasks"), facts.openSubtasks);
    jsonPut(object, QStringLiteral("isLogged"), facts.isLogged);
    return object;
}

WatchCommandFacts JsonCodec<WatchCommandFacts>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    // The values are matched to the members by position. Swapping the two bools would still
    // compile but exchange their meaning.
    return {jsonRequired<bool>(object, QStringLiteral("isRecurring"), path),
            jsonRequired<qint64>(object, QStringLiteral("openSubtasks"), path),
            jsonRequired<bool>(object, QStringLiteral("isLogged"), path)};
}

} // namespace vorlenk
