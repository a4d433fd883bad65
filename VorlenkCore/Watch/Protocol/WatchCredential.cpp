#include "VorlenkCore/Watch/Protocol/WatchCredential.h"

#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

bool WatchCredential::isValid(const QDateTime& now) const {
    return accessToken && !accessToken->isEmpty() && expiresAt &&
           now.msecsTo(*expiresAt) > expiryMarginSeconds * 1000;
}

JsonValue JsonCodec<WatchCredential>::encode(const WatchCredential& credential) {
    JsonObject object{{"environment", credential.environment}};
    jsonPut(object, "accessToken", credential.accessToken);
    if (credential.expiresAt) {
        object.insert("expiresAt",
                      credential.expiresAt->toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z');
    }
    if (credential.apiBaseURL)
        object.insert("apiBaseURL", credential.apiBaseURL->toString());
    jsonPut(object, "captureGrammar", credential.captureGrammar);
    return object;
}

WatchCredential JsonCodec<WatchCredential>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    WatchCredential credential;
    credential.environment = jsonRequired<QString>(object, "environment", path);
    credential.accessToken = jsonOptional<QString>(object, "accessToken", path);
    if (const auto text = jsonOptional<QString>(object, "expiresAt", path)) {
        const auto instant = InstantText::fromJsonText(*text);
        if (!instant)
            throw JsonError::invalidValue(jsonPath(path, "expiresAt"),
                                          QStringLiteral("Not an ISO 8601 date: ") + *text);
        credential.expiresAt = instant;
    }
    if (const auto text = jsonOptional<QString>(object, "apiBaseURL", path)) {
        const QUrl url(*text, QUrl::StrictMode);
        if (!url.isValid() || url.isRelative())
            throw JsonError::invalidValue(jsonPath(path, "apiBaseURL"),
                                          QStringLiteral("Not a URL: ") + *text);
        credential.apiBaseURL = url;
    }
    credential.captureGrammar = jsonOptional<qint64>(object, "captureGrammar", path);
    return credential;
}

} // namespace vorlenk
