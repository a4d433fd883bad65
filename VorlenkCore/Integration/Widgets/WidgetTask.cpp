/*
 * Gives a widget's task row its hash and its JSON form. Encoding and decoding mirror each other
 * key by key, and the hash covers the fields the defaulted equality compares. A field added to the
 * struct therefore has to be added in all three functions.
 */
#include "VorlenkCore/Integration/Widgets/WidgetTask.h"

#include "Platform/Util/HashOptional.h"

namespace vorlenk {

// The plain fields are hashed together, then each optional is folded into the running value, so
// the last call's result depends on all of them.
size_t qHash(const WidgetTask& task, size_t seed) {
    size_t hash = qHashMulti(seed, task.id, task.title, task.isFlagged, task.isDueOnly);
    hash = hashOptional(hash, task.context);
    hash = hashOptional(hash, task.dueDate);
    hash = hashOptional(hash, task.startDate);
    hash = hashOptional(hash, task.ring);
    return hashOptional(hash, task.commandFacts);
}

// The key strings are the contract with decode: one renamed here alone would make a required field
// fail there, or an optional one silently read as absent.
JsonValue JsonCodec<WidgetTask>::encode(const WidgetTask& task) {
    JsonObject object;
    jsonPut(object, QStringLiteral("id"), task.id);
    jsonPut(object, QStringLiteral("title"), task.title);
    jsonPut(object, QStringLiteral("context"), task.context);
    jsonPut(object, QStringLiteral("dueDate"), task.dueDate);
    jsonPut(object, QStringLiteral("startDate"), task.startDate);
    jsonPut(object, QStringLiteral("isFlagged"), task.isFlagged);
    jsonPut(object, QStringLiteral("isDueOnly"), task.isDueOnly);
    jsonPut(object, QStringLiteral("ring"), task.ring);
    jsonPut(object, QStringLiteral("commandFacts"), task.commandFacts);
    return object;
}

WidgetTask JsonCodec<WidgetTask>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    WidgetTask task;
    task.id = jsonRequired<QString>(object, QStringLiteral("id"), path);
    task.title = jsonRequired<QString>(object, QStringLiteral("title"), path);
    task.context = jsonOptional<QString>(object, QStringLiteral("context"), path);
    task.dueDate = jsonOptional<DayDate>(object, QStringLiteral("dueDate"), path);
    task.startDate = jsonOptional<DayDate>(object, QStringLiteral("startDate"), path);
    // Both flags are required, so a missing key is an error and the struct's default of false
    // never stands in for it.
    task.isFlagged = jsonRequired<bool>(object, QStringLiteral("isFlagged"), path);
    task.isDueOnly = jsonRequired<bool>(object, QStringLiteral("isDueOnly"), path);
    task.ring = jsonOptional<RingAppearance>(object, QStringLiteral("ring"), path);
    task.commandFacts = jsonOptional<WatchCommandFacts>(object, QStringLiteral("commandFacts"), path);
    return task;
}

} // namespace vorlenk
