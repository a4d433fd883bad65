#include "VorlenkCore/API/Requests/APIClient.h"

#include "Platform/Concurrency/CancellationError.h"
#include "Platform/Concurrency/NetworkReplyWait.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/API/Errors/ErrorEnvelope.h"
#include "VorlenkCore/API/Requests/DownloadSink.h"
#include "VorlenkCore/API/Requests/OneShotBody.h"
#include "VorlenkCore/Database/Attachments/AttachmentStoreError.h"
#include "VorlenkCore/Dates/LocalDayString.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QTimer>

namespace vorlenk {

// The manager's cookie jar, with the pruning the client needs.
class ApiCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::allCookies;
    using QNetworkCookieJar::setAllCookies;
};

namespace {

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

// Transport failures of the network stack; higher codes are the HTTP layer's reading of a status.
bool isTransportError(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

QString lastPathPiece(const QString& path, QString* parent) {
    const qsizetype dot = path.lastIndexOf(u'.');
    *parent = dot < 0 ? QString() : path.left(dot);
    return dot < 0 ? path : path.mid(dot + 1);
}

} // namespace

APIClient::APIClient(QUrl baseURL, std::shared_ptr<const Clock> clock, ClientIdentity identity,
                     std::chrono::milliseconds timeout)
    : baseURL_(std::move(baseURL)), clock_(std::move(clock)), identity_(std::move(identity)),
      timeout_(timeout), manager_(std::make_unique<QNetworkAccessManager>()), cookies_(new ApiCookieJar) {
    manager_->setCookieJar(cookies_);
    manager_->setCache(nullptr);
    clearCookies();
}

APIClient::~APIClient() = default;

void APIClient::clearCookies() {
    const QString host = baseURL_.host().toLower();
    if (host.isEmpty()) {
        return;
    }
    QList<QNetworkCookie> kept;
    for (const QNetworkCookie& cookie : cookies_->allCookies()) {
        const QString domain = cookie.domain().toLower();
        const bool forHost = domain == host || (domain.startsWith(u'.') && host.endsWith(domain));
        if (!forHost) {
            kept.append(cookie);
        }
    }
    cookies_->setAllCookies(kept);
}

void APIClient::clearCachedResponses() {
    manager_->clearAccessCache();
    manager_->clearConnectionCache();
}

QCoro::Task<HTTPResponse> APIClient::sendIgnoringBody(Endpoint endpoint, std::stop_token stop) {
    auto reply = co_await perform(endpoint, std::nullopt, std::nullopt, stop);
    co_return std::move(reply.response);
}

QCoro::Task<QByteArray> APIClient::bytes(Endpoint endpoint, std::stop_token stop) {
    auto reply = co_await perform(endpoint, std::nullopt, std::nullopt, stop);
    co_return std::move(reply.body);
}

QCoro::Task<APIClient::FileDownload> APIClient::download(Endpoint endpoint, QString destination,
                                                         qint64 maxBytes, std::stop_token stop) {
    FileTarget target{std::move(destination), maxBytes, {}};
    co_await performInto(endpoint, std::nullopt, std::nullopt, &target, stop);
    co_return target.outcome;
}

QCoro::Task<QHash<QString, QString>> APIClient::headers(Endpoint endpoint, std::stop_token stop) {
    auto reply = co_await perform(endpoint, std::nullopt, std::nullopt, stop);
    co_return std::move(reply.response.headers);
}

QString APIClient::describeDecodingError(const JsonError& error) {
    auto orRoot = [](const QString& path) { return path.isEmpty() ? QStringLiteral("<root>") : path; };
    switch (error.kind()) {
    case JsonError::Kind::missingKey: {
        QString parent;
        const QString key = lastPathPiece(error.path(), &parent);
        return QStringLiteral("missing %1 at %2").arg(key, orRoot(parent));
    }
    case JsonError::Kind::wrongType:
        return QStringLiteral("type mismatch (%1) at %2").arg(error.detail(), orRoot(error.path()));
    case JsonError::Kind::malformed:
    case JsonError::Kind::invalidValue:
    case JsonError::Kind::nonFiniteNumber:
        break;
    }
    return QStringLiteral("corrupt data at %1: %2").arg(orRoot(error.path()), error.detail());
}

QCoro::Task<APIClient::Reply> APIClient::perform(Endpoint endpoint, std::optional<QByteArray> body,
                                                 std::optional<QString> contentType, std::stop_token stop) {
    co_return co_await performInto(std::move(endpoint), std::move(body), std::move(contentType), nullptr,
                                   stop);
}

QCoro::Task<APIClient::Reply> APIClient::performInto(Endpoint endpoint, std::optional<QByteArray> body,
                                                     std::optional<QString> contentType, FileTarget* target,
                                                     std::stop_token stop) {
    throwIfCancelled(stop);
    if (!endpoint.isRoutable()) {
        throw APIError::unroutableIdentifier();
    }
    if (!endpoint.requiresAuthentication()) {
        Reply reply = co_await transmit(endpoint, body, std::nullopt, contentType, target, stop);
        throwIfFailed(reply);
        co_return reply;
    }
    if (!tokenProvider_) {
        throw APIError(APIError::Unauthenticated{});
    }
    std::optional<QString> token = co_await tokenProvider_->bearerToken(stop);
    throwIfCancelled(stop);
    if (!token) {
        throw APIError(APIError::Unauthenticated{});
    }
    Reply reply = co_await transmit(endpoint, body, token, contentType, target, stop);
    if (reply.response.status == 401) {
        if (!tokenProvider_) {
            throw APIError(APIError::Unauthenticated{});
        }
        token = co_await tokenProvider_->refreshedBearerToken(*token, stop);
        throwIfCancelled(stop);
        if (!token) {
            throw APIError(APIError::Unauthenticated{});
        }
        reply = co_await transmit(endpoint, body, token, contentType, target, stop);
        if (reply.response.status == 401) {
            throw APIError(APIError::Unauthenticated{});
        }
    }
    throwIfFailed(reply);
    co_return reply;
}

void APIClient::throwIfFailed(const Reply& reply) const {
    const int status = reply.response.status;
    if (status >= 200 && status <= 299) {
        return;
    }
    const QDateTime now = clock_->now();
    const auto envelope = ErrorEnvelope::decode(QByteArrayView(reply.body));
    const auto retryAfter = APIError::retryAfter(reply.response.header(QStringLiteral("Retry-After")), now);
    if (status == 429) {
        throw APIError(APIError::RateLimited{retryAfter});
    }
    if (status == 426) {
        std::optional<QString> minimum = envelope ? envelope->minimumVersion : std::nullopt;
        if (!minimum) {
            minimum = reply.response.header(QString::fromLatin1(ClientIdentity::minimumVersionHeader));
        }
        throw APIError(APIError::ClientOutdated{minimum});
    }
    APIError::Http http;
    http.status = status;
    http.retryAfter = retryAfter;
    if (envelope) {
        if (envelope->code) {
            http.code = envelope->code;
            http.message = envelope->message ? envelope->message : envelope->error;
        } else {
            http.code = envelope->error;
            http.message = envelope->message;
        }
    }
    throw APIError(std::move(http));
}

QCoro::Task<APIClient::Reply> APIClient::transmit(const Endpoint& endpoint,
                                                  const std::optional<QByteArray>& body,
                                                  const std::optional<QString>& token,
                                                  const std::optional<QString>& contentType,
                                                  FileTarget* target, std::stop_token stop) {
    throwIfCancelled(stop);
    QNetworkRequest request(endpoint.url(baseURL_));
    request.setTransferTimeout(static_cast<int>(timeout_.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setRawHeader("Accept", "application/json");
    identity_.identifyClient(request);
    if (body) {
        const QString type =
            contentType.value_or(endpoint.contentType().value_or(QStringLiteral("application/json")));
        request.setRawHeader("Content-Type", type.toUtf8());
    }
    if (token) {
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    }
    request.setRawHeader("X-Vorlenk-Local-Date",
                         localDayString(clock_->now(), Calendar::gregorian(clock_->timeZone())).toLatin1());

    const QString method = toRaw(endpoint.method());
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply;
    if (endpoint.method() == HTTPMethod::head) {
        reply.reset(manager_->head(request));
    } else if (endpoint.method() == HTTPMethod::post) {
        // A POST creates something; sent twice, it would create it twice. The body can be read once, so
        // the network layer cannot send it again on its own when the connection closes before an answer.
        const QByteArray data = body.value_or(QByteArray());
        request.setHeader(QNetworkRequest::ContentLengthHeader, data.size());
        // Without this the layer copies the body into a buffer of its own, which it can rewind.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* once = new OneShotBody(data);
        reply.reset(manager_->sendCustomRequest(request, method.toLatin1(), once));
        once->setParent(reply.get());
    } else {
        reply.reset(manager_->sendCustomRequest(request, method.toLatin1(), body.value_or(QByteArray())));
    }
    std::optional<DownloadSink> sink;
    // The transfer timeout counts only silence: an answer held in memory ends at the timeout however
    // slowly it keeps arriving, counted from the last byte of the request, so a large upload on a slow line
    // is still sent whole. A download into a file is bounded by its size and keeps going while bytes come.
    QTimer deadline;
    if (target) {
        sink.emplace(target->destination, target->maxBytes, reply.get());
    } else {
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
        QObject::connect(reply.get(), &QNetworkReply::uploadProgress, &deadline,
                         [&deadline, this] { deadline.start(timeout_); });
        deadline.start(timeout_);
    }
    co_await waitForReply(reply.get(), stop);
    deadline.stop();

    if (sink) {
        sink->absorb();
        target->outcome.size = sink->size();
        if (sink->isTooLarge()) {
            qCInfo(lcApi, "%s %s refused: the body passed %lld bytes", qUtf8Printable(method),
                   qUtf8Printable(endpoint.path()), qlonglong(target->maxBytes));
            Reply refused;
            refused.response.status = 200;
            co_return refused;
        }
        if (sink->writeFailure()) {
            throw AttachmentStoreError(target->destination, *sink->writeFailure());
        }
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportError(reply->error()) || !status.isValid()) {
        if (reply->error() == QNetworkReply::NoError) {
            throw APIError(APIError::Decoding{QStringLiteral("non-HTTP response")});
        }
        // The transfer timeout is the only abort that is not ours, and ours ended above as cancellation. A
        // body that could not be sent again means the connection closed before the answer.
        int code = reply->error();
        if (code == QNetworkReply::OperationCanceledError) {
            code = QNetworkReply::TimeoutError;
        } else if (code == QNetworkReply::ContentReSendError) {
            code = QNetworkReply::RemoteHostClosedError;
        }
        qCInfo(lcApi, "%s %s failed: %s", qUtf8Printable(method), qUtf8Printable(endpoint.path()),
               qUtf8Printable(APIError::networkCause(code)));
        throw APIError(APIError::Network{code});
    }
    Reply result;
    result.response.status = status.toInt();
    for (const auto& [name, value] : reply->rawHeaderPairs()) {
        result.response.headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    }
    if (!sink) {
        result.body = reply->readAll();
    } else if (result.response.status < 200 || result.response.status > 299) {
        result.body = sink->errorBody();
    } else {
        throwIfCancelled(stop);
        // A connection that closed early can end without a transport error: then it is a dropped transfer.
        if (const std::optional<qint64> announced = sink->unmetLength()) {
            qCInfo(lcApi, "%s %s failed: %lld of %lld bytes arrived", qUtf8Printable(method),
                   qUtf8Printable(endpoint.path()), qlonglong(sink->size()), qlonglong(*announced));
            throw APIError(APIError::Network{QNetworkReply::RemoteHostClosedError});
        }
        if (!sink->commit()) {
            throw AttachmentStoreError(target->destination, sink->writeFailure().value_or(QString()));
        }
        target->outcome.size = sink->size();
        target->outcome.complete = true;
    }
    qCDebug(lcApi, "%s %s → %d", qUtf8Printable(method), qUtf8Printable(endpoint.path()),
            result.response.status);
    co_return result;
}

} // namespace vorlenk
