/*
 * Puts projects, areas, tags and plans into the watch file's form by letting each record write its
 * own JSON and then swapping its instant keys between text and numbers. Encoding converts after
 * toJson(), decoding before fromJson(), and both directions of a record use the same key list.
 */
#include "VorlenkCore/Watch/Workspace/WatchRecordJson.h"

#include "VorlenkCore/Watch/Workspace/WatchInstant.h"

namespace vorlenk {

namespace {

// An instant under a key not listed here would stay as the text the record writes. Both directions
// read this list, so a key added here changes what is written and also what is accepted.
const auto projectInstants = {Project::Field::lastReviewedAt, Project::Field::completedAt,
                              Project::Field::trashedAt, Project::Field::createdAt,
                              Project::Field::updatedAt};
const auto stampInstants = {QLatin1String("createdAt"), QLatin1String("updatedAt")};

} // namespace

JsonObject WatchRecordJson::encode(const Project& project) {
    return WatchInstant::toNumbers(project.toJson(), projectInstants);
}
JsonObject WatchRecordJson::encode(const Area& area) {
    return WatchInstant::toNumbers(area.toJson(), stampInstants);
}
JsonObject WatchRecordJson::encode(const Tag& tag) {
    return WatchInstant::toNumbers(tag.toJson(), stampInstants);
}
JsonObject WatchRecordJson::encode(const Plan& plan) {
    return WatchInstant::toNumbers(plan.toJson(), stampInstants);
}

// toText() has to run first because fromJson() reads the record's text form.
template <> Project WatchRecordJson::decode<Project>(const JsonValue& json, const QString& path) {
    return Project::fromJson(
        WatchInstant::toText(JsonCodec<JsonObject>::decode(json, path), projectInstants, path), path);
}
template <> Area WatchRecordJson::decode<Area>(const JsonValue& json, const QString& path) {
    return Area::fromJson(
        WatchInstant::toText(JsonCodec<JsonObject>::decode(json, path), stampInstants, path), path);
}
template <> Tag WatchRecordJson::decode<Tag>(const JsonValue& json, const QString& path) {
    return Tag::fromJson(WatchInstant::toText(JsonCodec<JsonObject>::decode(json, path), stampInstants, path),
                         path);
}
template <> Plan WatchRecordJson::decode<Plan>(const JsonValue& json, const QString& path) {
    return Plan::fromJson(
        WatchInstant::toText(JsonCodec<JsonObject>::decode(json, path), stampInstants, path), path);
}

} // namespace vorlenk
