#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/API/Auth/BearerTokenProviding.h"
#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/API/Requests/ClientIdentity.h"
#include "VorlenkCore/API/Requests/Endpoint.h"
#include "VorlenkCore/API/Requests/HTTPResponse.h"
#include "VorlenkCore/API/Requests/MultipartBody.h"

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>

class QNetworkAccessManager;

namespace vorlenk {

class ApiCookieJar;

// The one HTTP client of the server API. It builds each request from its route (client headers, local
// date, bearer token), refreshes the token once when an authenticated route answers 401, turns every
// reply outside 200 to 299 into an APIError, and reads and writes JSON through the strict reader and
// the canonical writer. Several requests may be in flight at once.
//
// The client belongs to the thread that made it, whose event loop is its executor: call it there. Every
// operation takes a stop token; stopping it aborts the request in flight and ends the call with
// CancellationError.
class APIClient {
public:
    APIClient(QUrl baseURL, std::shared_ptr<const Clock> clock, ClientIdentity identity,
              std::chrono::milliseconds timeout = std::chrono::seconds(60));
    ~APIClient();

    const QUrl& baseURL() const { return baseURL_; }

    // Not owned; none is allowed. Takes effect for the next attempt of any request.
    void setTokenProvider(BearerTokenProviding* provider) { tokenProvider_ = provider; }
    // Removes the cookies of the API host and of its parent domains.
    void clearCookies();
    // Drops kept connections and any cached reply.
    void clearCachedResponses();

    template <class Reply> QCoro::Task<Reply> send(Endpoint endpoint, std::stop_token stop) {
        const auto reply = co_await perform(endpoint, std::nullopt, std::nullopt, stop);
        co_return decode<Reply>(reply.body);
    }
    template <class Reply, class Body>
    QCoro::Task<Reply> send(Endpoint endpoint, const Body& body, std::stop_token stop) {
        QByteArray encoded = encode(body); // before anything is sent: a failure here sends nothing
        const auto reply = co_await perform(endpoint, std::move(encoded), std::nullopt, stop);
        co_return decode<Reply>(reply.body);
    }
    template <class Reply>
    QCoro::Task<Reply> sendMultipart(Endpoint endpoint, MultipartBody body, std::stop_token stop) {
        const auto reply = co_await perform(endpoint, body.data, body.contentType(), stop);
        co_return decode<Reply>(reply.body);
    }
    QCoro::Task<HTTPResponse> sendIgnoringBody(Endpoint endpoint, std::stop_token stop);
    template <class Body>
    QCoro::Task<HTTPResponse> sendIgnoringBody(Endpoint endpoint, const Body& body, std::stop_token stop) {
        QByteArray encoded = encode(body);
        auto reply = co_await perform(endpoint, std::move(encoded), std::nullopt, stop);
        co_return std::move(reply.response);
    }
    QCoro::Task<QByteArray> bytes(Endpoint endpoint, std::stop_token stop);

    // What a download into a file came to.
    struct FileDownload {
        // The whole body is under the final name.
        bool complete = false;
        // The body's length; for a body past the limit, how far it was read or the length it announced.
        qint64 size = 0;
        bool operator==(const FileDownload&) const = default;
    };
    // Streams the body of a successful reply into the file at `destination`, through a temporary file
    // beside it that takes the final name only once the whole body is in; an earlier file there stays
    // whole until then. A body longer than `maxBytes` is cut off and comes back incomplete. A dropped
    // connection or a stop ends the call with its error as for any request. Whatever the ending, nothing
    // incomplete stays behind under either name. A file that cannot be written throws
    // AttachmentStoreError.
    QCoro::Task<FileDownload> download(Endpoint endpoint, QString destination, qint64 maxBytes,
                                       std::stop_token stop);
    // The reply's headers, keyed by lower-cased name.
    QCoro::Task<QHash<QString, QString>> headers(Endpoint endpoint, std::stop_token stop);

    // A value as a request body: canonical JSON, keys sorted.
    template <class Body> static QByteArray encode(const Body& body) {
        return CanonicalJson::write(JsonCodec<Body>::encode(body));
    }
    // A reply body as the given type; a body that does not read fails with APIError::Decoding.
    template <class Reply> static Reply decode(const QByteArray& body) {
        try {
            return JsonCodec<Reply>::decode(CanonicalJson::parse(QByteArrayView(body)), QString());
        } catch (const JsonError& error) {
            throw APIError(APIError::Decoding{describeDecodingError(error)});
        }
    }
    // The text a decoding failure is reported with: what failed and where ("<root>" for the whole body).
    static QString describeDecodingError(const JsonError& error);

    struct Reply {
        QByteArray body;
        HTTPResponse response;
    };
    // The token handling, the single retry after a 401 and the status mapping.
    QCoro::Task<Reply> perform(Endpoint endpoint, std::optional<QByteArray> body,
                               std::optional<QString> contentType, std::stop_token stop);

private:
    // Where a download's body goes, and what came of it.
    struct FileTarget {
        QString destination;
        qint64 maxBytes = 0;
        FileDownload outcome;
    };
    QCoro::Task<Reply> performInto(Endpoint endpoint, std::optional<QByteArray> body,
                                   std::optional<QString> contentType, FileTarget* target,
                                   std::stop_token stop);
    // One exchange: builds the request, sends it, logs the outcome. With a target, a success body goes
    // into its file instead of the reply.
    QCoro::Task<Reply> transmit(const Endpoint& endpoint, const std::optional<QByteArray>& body,
                                const std::optional<QString>& token,
                                const std::optional<QString>& contentType, FileTarget* target,
                                std::stop_token stop);
    void throwIfFailed(const Reply& reply) const;

    QUrl baseURL_;
    std::shared_ptr<const Clock> clock_;
    ClientIdentity identity_;
    std::chrono::milliseconds timeout_;
    BearerTokenProviding* tokenProvider_ = nullptr;
    std::unique_ptr<QNetworkAccessManager> manager_;
    ApiCookieJar* cookies_; // owned by the manager
};

} // namespace vorlenk
