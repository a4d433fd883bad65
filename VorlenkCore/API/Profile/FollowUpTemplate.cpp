#include "VorlenkCore/API/Profile/FollowUpTemplate.h"

namespace vorlenk {

CreateTaskAction FollowUpTemplate::createTaskAction() const {
    return CreateTaskAction::fromJson(action).value_or(CreateTaskAction::defaultAction());
}

JsonValue JsonCodec<FollowUpTemplate>::encode(const FollowUpTemplate& followUp) {
    return JsonObject{
        {"id", followUp.id}, {"name", followUp.name}, {"action", followUp.action.toJsonValue()}};
}

FollowUpTemplate JsonCodec<FollowUpTemplate>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    const JsonValue* action = object.find(QStringLiteral("action"));
    if (!action)
        throw JsonError::missingKey(jsonPath(path, QStringLiteral("action")));
    return FollowUpTemplate{jsonRequired<QString>(object, QStringLiteral("id"), path),
                            jsonRequired<QString>(object, QStringLiteral("name"), path),
                            AnyJSON::fromJsonValue(*action)};
}

} // namespace vorlenk
