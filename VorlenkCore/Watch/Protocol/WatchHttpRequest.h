#pragma once

#include "VorlenkCore/Watch/Protocol/WatchHttpResponse.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QUrl>
#include <optional>
#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace vorlenk {

// One direct request from the watch to the server, with the API client's identity, a bearer token and a
// timeout of its own; no cache and no cookies.
struct WatchHttpRequest {
    QByteArray method{};
    QNetworkRequest request{};
    std::optional<QByteArray> body{};

    // The base address with the path segments appended, "Accept" JSON, "Authorization" with the token,
    // the client header (when the build has a version) and the User-Agent.
    static WatchHttpRequest make(QByteArray method, const QUrl& base, const QStringList& segments,
                                 const QString& token, int timeoutMs);

    // Never throws: a transport failure comes back as a response without a status.
    QCoro::Task<WatchHttpResponse> send(QNetworkAccessManager& session) const;
};

} // namespace vorlenk
