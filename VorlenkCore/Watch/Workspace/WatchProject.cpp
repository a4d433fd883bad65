/*
 * Carries a project and its task tally to and from JSON; the project goes through WatchRecordJson,
 * which turns its instants into numbers, and the tally uses its own toJson() and fromJson().
 */
#include "VorlenkCore/Watch/Workspace/WatchProject.h"

#include "VorlenkCore/Watch/Workspace/WatchRecordJson.h"

namespace vorlenk {

JsonValue JsonCodec<WatchProject>::encode(const WatchProject& project) {
    JsonObject o;
    o.insert(QStringLiteral("project"), WatchRecordJson::encode(project.project));
    o.insert(QStringLiteral("tally"), project.tally.toJson());
    return o;
}

WatchProject JsonCodec<WatchProject>::decode(const JsonValue& json, const QString& path) {
    const JsonObject o = JsonCodec<JsonObject>::decode(json, path);
    // Each nested decoder gets the path of its own member, so an error inside can name where it
    // lies.
    const QString projectPath = jsonPath(path, QStringLiteral("project"));
    const QString tallyPath = jsonPath(path, QStringLiteral("tally"));
    return {
        WatchRecordJson::decode<Project>(jsonRequired<JsonObject>(o, QStringLiteral("project"), path),
                                         projectPath),
        ProjectTaskTally::fromJson(jsonRequired<JsonObject>(o, QStringLiteral("tally"), path), tallyPath)};
}

} // namespace vorlenk
