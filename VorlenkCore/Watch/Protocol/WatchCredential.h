#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>

namespace vorlenk {

// What the application hands the watch so that it can call the server itself while the phone is out of
// reach: the environment, the session's bearer token with its expiry, the API address and the capture
// grammar the server announced. The token lives only in memory and in the message to the watch; it is
// never logged.
struct WatchCredential {
    // A token this close to its expiry is not used.
    static constexpr qint64 expiryMarginSeconds = 60;

    QString environment{};
    std::optional<QString> accessToken{};
    std::optional<QDateTime> expiresAt{};
    std::optional<QUrl> apiBaseURL{};
    std::optional<qint64> captureGrammar{};

    // A token that is present, not empty, and valid for more than a minute after `now`.
    bool isValid(const QDateTime& now) const;

    bool operator==(const WatchCredential&) const = default;
};

// "environment" required; the others written only when present, "expiresAt" as RFC 3339 text with whole
// seconds. Reading refuses a mistyped value, an unreadable date and an address that is not an absolute URL.
template <> struct JsonCodec<WatchCredential> {
    static JsonValue encode(const WatchCredential& credential);
    static WatchCredential decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
