#include "TestServer.h"

#include "Platform/Json/CanonicalJson.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace vorlenk::test {

namespace {

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 409:
        return "Conflict";
    case 426:
        return "Upgrade Required";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QString methodText(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Patch:
        return QStringLiteral("PATCH");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    default:
        return QStringLiteral("OTHER");
    }
}

bool matches(const QString& pattern, const QString& path) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(path).hasMatch();
}

// Writes a whole HTTP/1.1 reply and closes; `cut` sends only the first half of the body.
void writeReply(QTcpSocket* socket, const TestServer::Reply& reply, bool isHead, bool cut) {
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    out += "Content-Length: " + QByteArray::number(isHead ? 0 : reply.body.size()) + "\r\n";
    out += "Connection: close\r\n";
    for (const auto& [name, value] : reply.headers) {
        out += name + ": " + value + "\r\n";
    }
    out += "\r\n";
    if (!isHead) {
        out += cut ? reply.body.left(reply.body.size() / 2) : reply.body;
    }
    socket->write(out);
    socket->flush();
    socket->disconnectFromHost();
}

} // namespace

class TestServer::Server : public QAbstractHttpServer {
public:
    explicit Server(TestServer* owner) : owner_(owner) {}

protected:
    bool handleRequest(const QHttpServerRequest& incoming, QTcpSocket* socket) override {
        Request request;
        request.method = methodText(incoming.method());
        const QString encoded = incoming.url().path(QUrl::FullyEncoded);
        const QString prefix = QStringLiteral("/api/");
        request.rawPath = encoded.startsWith(prefix) ? encoded.mid(prefix.size()) : encoded;
        request.path = QUrl::fromPercentEncoding(request.rawPath.toUtf8());
        request.query = incoming.query();
        for (const auto& [name, value] : incoming.headers()) {
            request.headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
        }
        request.body = incoming.body();
        const bool isHead = request.method == u"HEAD";
        QPointer<QTcpSocket> guarded(socket);
        owner_->handle(request, [guarded, isHead](const Reply& reply, const Fault* fault) {
            if (!guarded) {
                return;
            }
            if (!fault) {
                writeReply(guarded, reply, isHead, false);
                return;
            }
            switch (fault->kind) {
            case Fault::Kind::drop:
                guarded->abort();
                return;
            case Fault::Kind::delay:
                QTimer::singleShot(fault->delay, guarded, [guarded, reply, isHead] {
                    if (guarded && guarded->state() == QAbstractSocket::ConnectedState) {
                        writeReply(guarded, reply, isHead, false);
                    }
                });
                return;
            case Fault::Kind::truncated:
                writeReply(guarded, reply, isHead, true);
                return;
            case Fault::Kind::malformed:
                writeReply(guarded,
                           Reply{200, {{"Content-Type", "application/json"}}, "{\"id_token\": \"x\", "},
                           isHead, false);
                return;
            case Fault::Kind::reply:
                writeReply(guarded, fault->reply, isHead, false);
                return;
            }
        });
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override {
        writeReply(socket, Reply::error(404, QStringLiteral("not_found")), false, false);
    }

private:
    TestServer* owner_;
};

std::optional<QString> TestServer::Request::header(const QString& name) const {
    const auto it = headers.constFind(name.toLower());
    return it == headers.cend() ? std::nullopt : std::optional<QString>(*it);
}

JsonObject TestServer::Request::json() const {
    try {
        return CanonicalJson::parseObject(QByteArrayView(body));
    } catch (const std::exception&) {
        return {};
    }
}

TestServer::Reply TestServer::Reply::json(int status, const JsonValue& body) {
    return {status, {{"Content-Type", "application/json"}}, CanonicalJson::write(body)};
}

TestServer::Reply TestServer::Reply::empty(int status) {
    return {status, {}, {}};
}

TestServer::Reply TestServer::Reply::error(int status, const QString& code, const QString& message) {
    JsonObject body;
    if (!code.isEmpty()) {
        body.insert(QStringLiteral("code"), code);
    }
    if (!message.isEmpty()) {
        body.insert(QStringLiteral("message"), message);
    }
    return json(status, body);
}

TestServer::Fault TestServer::Fault::status(int status, QList<QPair<QByteArray, QByteArray>> headers,
                                            QByteArray body) {
    return {Kind::reply, Reply{status, std::move(headers), std::move(body)}, {}, 1};
}

TestServer::TestServer() : thread_(std::make_unique<QThread>()) {
    installAccountRoutes();
    thread_->setObjectName(QStringLiteral("test-server"));
    thread_->start();
    server_ = std::make_unique<Server>(this);
    server_->moveToThread(thread_.get());
    QMetaObject::invokeMethod(
        server_.get(), [this] { port_ = server_->listen(QHostAddress::LocalHost, 0); },
        Qt::BlockingQueuedConnection);
}

TestServer::~TestServer() {
    Server* server = server_.release();
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

QUrl TestServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/api").arg(port_));
}

void TestServer::route(const QString& method, const QString& pathPattern, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_.push_back({method, pathPattern, std::move(handler)});
}

void TestServer::addFault(const QString& method, const QString& pathPattern, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back({method, pathPattern, std::move(fault)});
}

void TestServer::clearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<TestServer::Request> TestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<TestServer::Request> TestServer::requests(const QString& method, const QString& path) const {
    std::lock_guard lock(mutex_);
    std::vector<Request> found;
    for (const Request& request : requests_) {
        if (request.method == method && request.path == path) {
            found.push_back(request);
        }
    }
    return found;
}

void TestServer::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void TestServer::handle(const Request& request,
                        const std::function<void(const Reply&, const Fault*)>& respond) {
    std::optional<Fault> fault;
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        for (auto it = faults_.begin(); it != faults_.end(); ++it) {
            if (it->method == request.method && matches(it->pattern, request.path)) {
                fault = it->fault;
                if (it->fault.times > 0 && --it->fault.times == 0) {
                    faults_.erase(it);
                }
                break;
            }
        }
        for (auto it = routes_.rbegin(); it != routes_.rend(); ++it) {
            if (it->method == request.method && matches(it->pattern, request.path)) {
                handler = it->handler;
                break;
            }
        }
    }
    if (fault && (fault->kind == Fault::Kind::reply || fault->kind == Fault::Kind::drop ||
                  fault->kind == Fault::Kind::malformed)) {
        respond({}, &*fault);
        return;
    }
    // Handlers take the lock themselves.
    const Reply reply = handler ? handler(request) : Reply::error(404, QStringLiteral("not_found"));
    respond(reply, fault ? &*fault : nullptr);
}

void TestServer::addAccount(const QString& email, const QString& password, bool verified) {
    std::lock_guard lock(mutex_);
    Account account;
    account.email = email;
    account.password = password;
    account.verified = verified;
    account.userId = QStringLiteral("user-%1").arg(accounts_.size() + 1);
    accounts_.insert(email.toLower(), account);
}

std::optional<TestServer::Account> TestServer::account(const QString& email) const {
    std::lock_guard lock(mutex_);
    const auto it = accounts_.constFind(email.toLower());
    return it == accounts_.cend() ? std::nullopt : std::optional<Account>(*it);
}

void TestServer::setTokenLifetime(double seconds) {
    std::lock_guard lock(mutex_);
    tokenLifetime_ = seconds;
}

void TestServer::setRefreshRotatesToken(bool rotates) {
    std::lock_guard lock(mutex_);
    rotateRefreshToken_ = rotates;
}

void TestServer::expireIdTokens() {
    std::lock_guard lock(mutex_);
    idTokens_.clear();
}

QStringList TestServer::validRefreshTokens() const {
    std::lock_guard lock(mutex_);
    return refreshTokens_.keys();
}

QStringList TestServer::revokedRefreshTokens() const {
    std::lock_guard lock(mutex_);
    return revoked_;
}

void TestServer::revokeRefreshToken(const QString& token) {
    std::lock_guard lock(mutex_);
    refreshTokens_.remove(token);
    revoked_.append(token);
}

// Called with the lock held.
TestServer::Reply TestServer::issueTokens(const QString& email, bool withRefreshToken) {
    const Account& account = accounts_[email.toLower()];
    const QString idToken = QStringLiteral("id-token-%1").arg(nextToken_++);
    idTokens_.insert(idToken, account.email);
    JsonObject reply{{QStringLiteral("id_token"), idToken},
                     {QStringLiteral("access_token"), QStringLiteral("access-token-%1").arg(nextToken_++)},
                     {QStringLiteral("expires_in"), tokenLifetime_},
                     {QStringLiteral("user"), JsonObject{{QStringLiteral("id"), account.userId},
                                                         {QStringLiteral("email"), account.email}}}};
    if (withRefreshToken) {
        const QString refreshToken = QStringLiteral("refresh-token-%1").arg(nextToken_++);
        refreshTokens_.insert(refreshToken, account.email);
        reply.insert(QStringLiteral("refresh_token"), refreshToken);
    }
    return Reply::json(200, reply);
}

std::optional<QString> TestServer::bearerEmail(const Request& request) const {
    const QString authorization = request.header(QStringLiteral("Authorization")).value_or(QString());
    if (!authorization.startsWith(u"Bearer ")) {
        return std::nullopt;
    }
    const auto it = idTokens_.constFind(authorization.mid(7));
    return it == idTokens_.cend() ? std::nullopt : std::optional<QString>(*it);
}

void TestServer::installAccountRoutes() {
    auto field = [](const Request& request, const char* key) {
        return request.json().value(QString::fromLatin1(key)).toString();
    };
    // Addresses are looked up as the identity service does: trimmed, in any case.
    auto address = [field](const Request& request) { return field(request, "email").trimmed().toLower(); };
    route("POST", "auth/cognito/login", [this, field, address](const Request& request) {
        std::lock_guard lock(mutex_);
        const auto it = accounts_.constFind(address(request));
        if (it == accounts_.cend() || it->password != field(request, "password")) {
            return Reply::json(401, JsonObject{{"error", "NotAuthorizedException"},
                                               {"message", "Incorrect username or password."}});
        }
        if (!it->verified) {
            return Reply::error(403, QStringLiteral("UserNotConfirmedException"),
                                QStringLiteral("User is not confirmed."));
        }
        return issueTokens(it->email, true);
    });
    route("POST", "auth/cognito/refresh", [this, field, address](const Request& request) {
        std::lock_guard lock(mutex_);
        const QString token = field(request, "refresh_token");
        const auto it = refreshTokens_.constFind(token);
        if (it == refreshTokens_.cend() || it->toLower() != field(request, "email").toLower()) {
            return Reply::error(401, QStringLiteral("invalid_refresh_token"),
                                QStringLiteral("Refresh token is not valid"));
        }
        const QString email = *it;
        if (rotateRefreshToken_) {
            refreshTokens_.remove(token);
        }
        return issueTokens(email, rotateRefreshToken_);
    });
    route("POST", "auth/logout", [this, field, address](const Request& request) {
        std::lock_guard lock(mutex_);
        const QString token = field(request, "refresh_token");
        refreshTokens_.remove(token);
        revoked_.append(token);
        return Reply::empty(204);
    });
    route("POST", "auth/cognito/register", [this, field, address](const Request& request) {
        std::lock_guard lock(mutex_);
        const QString email = field(request, "email");
        if (accounts_.contains(email.toLower())) {
            return Reply::error(409, QStringLiteral("UsernameExistsException"),
                                QStringLiteral("An account with the given email already exists."));
        }
        if (field(request, "password").size() < 8) {
            return Reply::error(400, QStringLiteral("InvalidPasswordException"),
                                QStringLiteral("Password must have at least 8 characters"));
        }
        Account account;
        account.email = email;
        account.password = field(request, "password");
        account.verified = false;
        account.userId = QStringLiteral("user-%1").arg(accounts_.size() + 1);
        accounts_.insert(email.toLower(), account);
        return Reply::empty(201);
    });
    route("POST", "auth/cognito/verify-email", [this, field, address](const Request& request) {
        std::lock_guard lock(mutex_);
        auto it = accounts_.find(address(request));
        if (it == accounts_.end()) {
            return Reply::error(404, QStringLiteral("UserNotFoundException"));
        }
        if (it->verificationCode != field(request, "code")) {
            return Reply::error(400, QStringLiteral("CodeMismatchException"),
                                QStringLiteral("Invalid verification code provided."));
        }
        it->verified = true;
        return Reply::empty(200);
    });
    for (const char* path : {"auth/cognito/resend-verification", "auth/cognito/forgot-password"}) {
        route("POST", QString::fromLatin1(path), [this, field, address](const Request& request) {
            std::lock_guard lock(mutex_);
            if (!accounts_.contains(address(request))) {
                return Reply::error(404, QStringLiteral("UserNotFoundException"));
            }
            return Reply::empty(200);
        });
    }
    route("POST", "auth/cognito/reset-password", [this, field, address](const Request& request) {
        std::lock_guard lock(mutex_);
        auto it = accounts_.find(address(request));
        if (it == accounts_.end()) {
            return Reply::error(404, QStringLiteral("UserNotFoundException"));
        }
        if (it->resetCode != field(request, "code")) {
            return Reply::error(400, QStringLiteral("CodeMismatchException"));
        }
        if (field(request, "new_password").size() < 8) {
            return Reply::error(400, QStringLiteral("InvalidPasswordException"));
        }
        it->password = field(request, "new_password");
        return Reply::empty(200);
    });
    auto profile = [](const Account& account) {
        JsonObject me{{"id", account.userId}, {"email", account.email}};
        me.insert(QStringLiteral("tagShortcutLeader"),
                  account.tagShortcutLeader ? JsonValue(*account.tagShortcutLeader) : JsonValue());
        return Reply::json(200, me);
    };
    route("GET", "users/me", [this, profile](const Request& request) {
        std::lock_guard lock(mutex_);
        const auto email = bearerEmail(request);
        if (!email) {
            return Reply::error(401, QStringLiteral("unauthorized"));
        }
        return profile(accounts_[email->toLower()]);
    });
    route("PATCH", "users/me", [this, profile](const Request& request) {
        std::lock_guard lock(mutex_);
        const auto email = bearerEmail(request);
        if (!email) {
            return Reply::error(401, QStringLiteral("unauthorized"));
        }
        Account& account = accounts_[email->toLower()];
        const JsonValue leader = request.json().value(QStringLiteral("tagShortcutLeader"));
        account.tagShortcutLeader =
            leader.isString() ? std::optional<QString>(leader.toString()) : std::nullopt;
        return profile(account);
    });
}

} // namespace vorlenk::test
