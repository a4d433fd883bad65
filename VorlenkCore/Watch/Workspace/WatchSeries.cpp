/*
 * Carries a series' template id and repeat rule to and from JSON, leaving the form of the rule to
 * RecurrenceRule itself.
 */
#include "VorlenkCore/Watch/Workspace/WatchSeries.h"

namespace vorlenk {

JsonValue JsonCodec<WatchSeries>::encode(const WatchSeries& series) {
    JsonObject o;
    jsonPut(o, QStringLiteral("templateId"), series.templateId);
    o.insert(QStringLiteral("rule"), series.rule.toJson());
    return o;
}

WatchSeries JsonCodec<WatchSeries>::decode(const JsonValue& json, const QString& path) {
    const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
    // The rule must be an object, and its decoder gets the path extended by its key, so errors
    // inside it can point there.
    return {jsonRequired<ID<TaskItem>>(o, QStringLiteral("templateId"), path),
            RecurrenceRule::fromJson(jsonRequired<JsonObject>(o, QStringLiteral("rule"), path),
                                     jsonPath(path, QStringLiteral("rule")))};
}

} // namespace vorlenk
