#pragma once

#include "Platform/Json/AnyJSON.h"
#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Gtd/FollowUps/CreateTaskAction.h"

#include <QString>

namespace vorlenk {

// A named follow-up action the account keeps on the server, as the server sends it. The action stays
// free JSON: another client may store a shape this one does not read.
struct FollowUpTemplate {
    QString id;
    QString name;
    AnyJSON action;

    // The action read as a create-task action, or the default action when it does not read as one.
    CreateTaskAction createTaskAction() const;

    bool operator==(const FollowUpTemplate&) const = default;
};

// "id", "name" and "action" are all required; "action" may hold any JSON value, null included.
template <> struct JsonCodec<FollowUpTemplate> {
    static JsonValue encode(const FollowUpTemplate& followUp);
    static FollowUpTemplate decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
