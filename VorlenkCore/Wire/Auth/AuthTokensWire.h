#pragma once

#include "VorlenkCore/Wire/WireJson.h"

#include <QString>
#include <optional>

namespace vorlenk {

// The reply of sign-in and token refresh: the identity service's tokens, their lifetime and maybe the
// user. The one wire whose keys are snake case ("id_token", "expires_in").
struct AuthTokensWire {
    struct User {
        std::optional<QString> id{};
        std::optional<QString> email{};

        static User fromJson(const JsonObject& object, const QString& path = {});
        bool operator==(const User&) const = default;
    };

    QString idToken{};
    std::optional<QString> accessToken{};
    std::optional<QString> refreshToken{};
    // The longest lifetime taken from a reply, in seconds: a year.
    static constexpr double maxLifetime = 365.0 * 24 * 3600;

    // Seconds; an integer reads as the same number. Read within 0 ... maxLifetime.
    double expiresIn = 0;
    std::optional<User> user{};

    // Throws JsonError: "id_token" or "expires_in" missing, or any member of the wrong type.
    static AuthTokensWire fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const AuthTokensWire&) const = default;
};

template <> struct JsonCodec<AuthTokensWire::User> : WireObjectCodec<AuthTokensWire::User> {};
template <> struct JsonCodec<AuthTokensWire> : WireObjectCodec<AuthTokensWire> {};

} // namespace vorlenk
