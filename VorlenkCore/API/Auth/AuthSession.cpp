#include "VorlenkCore/API/Auth/AuthSession.h"

#include "Platform/Text/TextBlanks.h"

#include <QTimeZone>
#include <cmath>

namespace vorlenk {

namespace {

const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());

} // namespace

bool AuthSession::needsRefresh(const QDateTime& now, double leeway) const {
    return static_cast<double>(now.msecsTo(expiresAt)) / 1000.0 < leeway;
}

bool AuthSession::sameAccount(const QString& a, const QString& b) {
    return trimmedBlanks(a).toString().toLower() == trimmedBlanks(b).toString().toLower();
}

size_t qHash(const AuthSession& session, size_t seed) {
    return qHashMulti(seed, session.email, session.userId.has_value(), session.userId.value_or(QString()),
                      session.idToken, session.refreshToken.has_value(),
                      session.refreshToken.value_or(QString()), session.expiresAt);
}

JsonValue JsonCodec<AuthSession>::encode(const AuthSession& session) {
    JsonObject object;
    jsonPut(object, QStringLiteral("email"), session.email);
    jsonPut(object, QStringLiteral("userId"), session.userId);
    jsonPut(object, QStringLiteral("idToken"), session.idToken);
    jsonPut(object, QStringLiteral("refreshToken"), session.refreshToken);
    jsonPut(object, QStringLiteral("expiresAt"),
            static_cast<double>(referenceDate.msecsTo(session.expiresAt)) / 1000.0);
    return object;
}

AuthSession JsonCodec<AuthSession>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    AuthSession session;
    session.email = jsonRequired<QString>(object, QStringLiteral("email"), path);
    session.userId = jsonOptional<QString>(object, QStringLiteral("userId"), path);
    session.idToken = jsonRequired<QString>(object, QStringLiteral("idToken"), path);
    session.refreshToken = jsonOptional<QString>(object, QStringLiteral("refreshToken"), path);
    const double seconds = jsonRequired<double>(object, QStringLiteral("expiresAt"), path);
    // Beyond any real expiry, and beyond what a date can hold.
    if (!(std::abs(seconds) < 1e12)) {
        throw JsonError::invalidValue(jsonPath(path, QStringLiteral("expiresAt")),
                                      QStringLiteral("out of range"));
    }
    session.expiresAt = referenceDate.addMSecs(static_cast<qint64>(std::llround(seconds * 1000.0)));
    return session;
}

} // namespace vorlenk
