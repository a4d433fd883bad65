#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// The signed-in user's server profile, the reply of reading or patching "users/me". Only the tag
// shortcut leader is used; the rest is carried along.
struct MeWire {
    QString id{};
    QString email{};
    std::optional<QDateTime> termsAcceptedAt{};
    std::optional<QString> registrationSource{};
    std::optional<QString> tagShortcutLeader{};

    // Throws JsonError: "id" or "email" missing, a member of the wrong type, or an unreadable timestamp.
    static MeWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const MeWire&) const = default;
};

template <> struct JsonCodec<MeWire> : WireObjectCodec<MeWire> {};

} // namespace vorlenk
