#include "VorlenkCore/Watch/Protocol/WatchHttpRequest.h"

#include "Platform/Concurrency/NetworkReplyWait.h"
#include "VorlenkCore/API/Requests/ClientIdentity.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <memory>

namespace vorlenk {

WatchHttpRequest WatchHttpRequest::make(QByteArray method, const QUrl& base, const QStringList& segments,
                                        const QString& token, int timeoutMs) {
    QUrl url = base;
    QString path = url.path();
    for (const QString& segment : segments) {
        if (!path.endsWith(u'/'))
            path += u'/';
        path += segment;
    }
    url.setPath(path);
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    ClientIdentity::current().identifyClient(request);
    return {std::move(method), request, std::nullopt};
}

QCoro::Task<WatchHttpResponse> WatchHttpRequest::send(QNetworkAccessManager& session) const {
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        session.sendCustomRequest(request, method, body.value_or(QByteArray())),
        [](QNetworkReply* r) { r->deleteLater(); });
    WatchHttpResponse response;
    try {
        co_await waitForReply(reply.get(), std::stop_token());
    } catch (const std::exception& error) {
        response.transportError = QString::fromUtf8(error.what());
        co_return response;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (reply->error() != QNetworkReply::NoError)
            response.transportError = reply->errorString();
        co_return response;
    }
    response.status = status.toInt();
    response.body = reply->readAll();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.insert(QString::fromLatin1(name).toLower(), QString::fromLatin1(value));
    co_return response;
}

} // namespace vorlenk
