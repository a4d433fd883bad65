#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// The signed-in account's session, as kept between requests and between runs.
struct AuthSession {
    QString email;
    std::optional<QString> userId;
    // Sent as the bearer token.
    QString idToken;
    std::optional<QString> refreshToken;
    QDateTime expiresAt;

    bool operator==(const AuthSession&) const = default;

    // A session is refreshed when fewer than this many seconds remain.
    static constexpr double refreshLeeway = 300;

    // Strictly fewer than `leeway` seconds left; an expired session needs refresh too.
    bool needsRefresh(const QDateTime& now, double leeway = refreshLeeway) const;
    // Whether two typed addresses name one account: trimmed of spaces and tabs (not line breaks), then
    // compared in lower case.
    static bool sameAccount(const QString& a, const QString& b);
};

size_t qHash(const AuthSession& session, size_t seed = 0);

// The stored form: "email", "idToken", "expiresAt" always (seconds since 2001-01-01T00:00:00Z, with
// fraction); "userId" and "refreshToken" only when present.
template <> struct JsonCodec<AuthSession> {
    static JsonValue encode(const AuthSession& session);
    static AuthSession decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
