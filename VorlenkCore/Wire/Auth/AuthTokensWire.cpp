#include "VorlenkCore/Wire/Auth/AuthTokensWire.h"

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
        .expiresIn = jsonRequired<double>(object, u"expires_in"_s, path),
        .user = jsonOptional<User>(object, u"user"_s, path),
    };
}

} // namespace vorlenk
