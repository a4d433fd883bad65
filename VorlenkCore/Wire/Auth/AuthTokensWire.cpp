#include "VorlenkCore/Wire/Auth/AuthTokensWire.h"

#include <algorithm>

namespace vorlenk {

using namespace Qt::StringLiterals;

AuthTokensWire::User AuthTokensWire::User::fromJson(const JsonObject& object, const QString& path) {
    return User{
        .id = jsonOptional<QString>(object, u"id"_s, path),
        .email = jsonOptional<QString>(object, u"email"_s, path),
    };
}

AuthTokensWire AuthTokensWire::fromJson(const JsonObject& object, const QString& path) {
    return AuthTokensWire{
        .idToken = jsonRequired<QString>(object, u"id_token"_s, path),
        .accessToken = jsonOptional<QString>(object, u"access_token"_s, path),
        .refreshToken = jsonOptional<QString>(object, u"refresh_token"_s, path),
        // Any lifetime the server sends ends up as an instant that is saved and read back at the next
        // launch, so it is kept to what a session can sensibly last.
        .expiresIn = std::clamp(jsonRequired<double>(object, u"expires_in"_s, path), 0.0, maxLifetime),
        .user = jsonOptional<User>(object, u"user"_s, path),
    };
}

} // namespace vorlenk
