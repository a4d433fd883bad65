/*
 * Runs an HTTP server on a loopback port in a thread of its own and plays an account and sync
 * service over rows held in memory. An incoming request is turned into a Request, recorded,
 * matched against the queued faults and then the routes, and its Reply goes to the socket whole or
 * spoiled in the way the fault says. Tests reach the same state from their own thread, so one
 * mutex guards it: the route handlers lock it themselves, while helpers such as tick and wireOf
 * expect it held. A clock that steps a second at a time stamps the stored rows, and the delta
 * pages are ordered and cut by those times.
 */
#include "TestServer.h"

#include "Platform/Json/CanonicalJson.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>

namespace vorlenk::test {

namespace {

// A status outside the list still gets a phrase, so the status line keeps its three parts: 418
// goes out as "HTTP/1.1 418 Status".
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

// Routes and faults are compared with this text, so a method missing from the list arrives as
// OTHER and matches just what was registered under that word.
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

// The pattern is a regular expression that must cover the whole path: "users/me" matches
// "users/me" but not "users/me/x", and "tasks/[^/]+" does not match "tasks/a/reminders".
bool matches(const QString& pattern, const QString& path) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(path).hasMatch();
}

// How much of a reply goes out, and how it ends.
enum class Delivery {
    whole,       // all of it, then the connection closes
    cut,         // the first half of the body, then the connection closes
    stalled,     // the first half of the body, and the connection stays open
    unannounced, // all of it without a length, the close ending the body
};

// Writes an HTTP/1.1 reply as the delivery says.
QByteArray replyHead(const TestServer::Reply& reply, bool isHead, bool announced) {
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    // The announced length is that of the full body, even when the caller sends half of it; that
    // mismatch is how a client can tell a cut reply from a complete one. Without the header the
    // body ends where the connection closes.
    if (announced) {
        out += "Content-Length: " + QByteArray::number(isHead ? 0 : reply.body.size()) + "\r\n";
    }
    // One connection carries one reply, so a client is told not to reuse it for its next request.
    out += "Connection: close\r\n";
    for (const auto& [name, value] : reply.headers) {
        out += name + ": " + value + "\r\n";
    }
    return out + "\r\n";
}

void writeReply(QTcpSocket* socket, const TestServer::Reply& reply, bool isHead, Delivery delivery) {
    // Both kinds send the first half, rounded down: of a 5-byte body 2 bytes go out while the head
    // announces 5. An empty body has nothing to cut, so a cut one arrives complete.
    const bool half = delivery == Delivery::cut || delivery == Delivery::stalled;
    QByteArray out = replyHead(reply, isHead, delivery != Delivery::unannounced);
    // A reply to HEAD ends with its head, whatever body the handler made.
    if (!isHead) {
        out += half ? reply.body.left(reply.body.size() / 2) : reply.body;
    }
    socket->write(out);
    socket->flush();
    // Leaving the socket open is what makes a stalled reply: the client has the head and half the
    // body and goes on waiting for the rest.
    if (delivery != Delivery::stalled) {
        socket->disconnectFromHost();
    }
}

// The head at once, then the body a byte at a time, so the connection is never silent for long.
void trickleReply(QTcpSocket* socket, const TestServer::Reply& reply, bool isHead,
                  std::chrono::milliseconds interval) {
    socket->write(replyHead(reply, isHead, true));
    socket->flush();
    // The timer is a child of the socket, so it goes with it when the client hangs up and no tick
    // writes to a dead socket.
    auto* timer = new QTimer(socket);
    // The position is shared because the slot holds its captures as constants and has to move on
    // between ticks.
    auto sent = std::make_shared<qsizetype>(0);
    const QByteArray body = isHead ? QByteArray() : reply.body;
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body] {
        // The close takes a tick of its own after the last byte. With a 3-byte body and 100 ms
        // between ticks, the bytes go out at about 100, 200 and 300 ms and the connection closes
        // at 400; an empty body closes on the first tick.
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
        socket->flush();
    });
    timer->start(interval);
}

} // namespace

// Joins Qt's HTTP server to the TestServer: it turns Qt's request into a Request, lets the owner
// decide on reply and fault, and writes the outcome to the raw socket. Writing there itself is
// what allows replies that break off, stall or carry no length. It lives in the server thread, and
// so do its sockets and timers.
class TestServer::Server : public QAbstractHttpServer {
public:
    explicit Server(TestServer* owner) : owner_(owner) {}

protected:
    bool handleRequest(const QHttpServerRequest& incoming, QTcpSocket* socket) override {
        Request request;
        request.method = methodText(incoming.method());
        // The path is kept encoded first, so that segments can later tell a slash inside an
        // identifier (%2F) from one that separates segments.
        const QString encoded = incoming.url().path(QUrl::FullyEncoded);
        const QString prefix = QStringLiteral("/api/");
        // "/api/tasks/a" becomes "tasks/a", the form the routes are written in. A path outside the
        // prefix keeps its leading slash, so the built-in patterns do not match it.
        request.rawPath = encoded.startsWith(prefix) ? encoded.mid(prefix.size()) : encoded;
        request.path = QUrl::fromPercentEncoding(request.rawPath.toUtf8());
        request.query = incoming.query();
        for (const auto& [name, value] : incoming.headers()) {
            // Names are stored in lower case because header names have no case of their own;
            // Request::header lowers the name it looks for in the same way.
            request.headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
        }
        request.body = incoming.body();
        const bool isHead = request.method == u"HEAD";
        // The client may hang up before a reply is written; the guarded pointer then turns null
        // where a plain one would dangle.
        QPointer<QTcpSocket> guarded(socket);
        // The reply and fault passed in last just for this call: the fault points into a local of
        // handle. Whatever runs later, as in the delayed case, must hold copies.
        owner_->handle(request, [guarded, isHead](const Reply& reply, const Fault* fault) {
            if (!guarded) {
                return;
            }
            if (!fault) {
                writeReply(guarded, reply, isHead, Delivery::whole);
                return;
            }
            switch (fault->kind) {
            case Fault::Kind::drop:
            case Fault::Kind::storedThenDropped:
                // Both kinds look alike to the client, a connection ended without a reply. They
                // differ in handle, which runs the route for storedThenDropped before coming here,
                // so the change is kept, and skips it for drop.
                guarded->abort();
                return;
            case Fault::Kind::delay:
                // The handler has already run, so the change is made at once and just the reply is
                // late. The socket is the timer's context, which cancels the call if the socket is
                // deleted first.
                QTimer::singleShot(fault->delay, guarded, [guarded, reply, isHead] {
                    // The socket object can outlive its connection, so a client that gave up
                    // during the delay is noticed here and nothing is written.
                    if (guarded && guarded->state() == QAbstractSocket::ConnectedState) {
                        writeReply(guarded, reply, isHead, Delivery::whole);
                    }
                });
                return;
            case Fault::Kind::truncated:
                writeReply(guarded, reply, isHead, Delivery::cut);
                return;
            case Fault::Kind::stalled:
                writeReply(guarded, reply, isHead, Delivery::stalled);
                return;
            case Fault::Kind::trickled:
                trickleReply(guarded, reply, isHead, fault->delay);
                return;
            case Fault::Kind::unannounced:
                writeReply(guarded, reply, isHead, Delivery::unannounced);
                return;
            case Fault::Kind::malformed:
                // The length is right and the connection closes properly, but the JSON stops after
                // a comma. It tests the client's parsing, where the truncated kind tests its
                // reading of the body.
                writeReply(guarded,
                           Reply{200, {{"Content-Type", "application/json"}}, "{\"id_token\": \"x\", "},
                           isHead, Delivery::whole);
                return;
            case Fault::Kind::reply:
                writeReply(guarded, fault->reply, isHead, Delivery::whole);
                return;
            }
        });
        // True tells Qt that the request is dealt with, even when the reply is still to come from
        // a timer; otherwise it would go on to missingHandler.
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override {
        writeReply(socket, Reply::error(404, QStringLiteral("not_found")), false, Delivery::whole);
    }

private:
    // Not owned. TestServer's destructor deletes this server before its own members go, so the
    // pointer holds for as long as requests can arrive.
    TestServer* owner_;
};

// Finds a header in whatever letter case the caller writes it, since the names were lowered when
// the request was read. None means the client did not send it, which differs from an empty value.
std::optional<QString> TestServer::Request::header(const QString& name) const {
    const auto it = headers.constFind(name.toLower());
    return it == headers.cend() ? std::nullopt : std::optional<QString>(*it);
}

JsonObject TestServer::Request::json() const {
    try {
        return CanonicalJson::parseObject(QByteArrayView(body));
    } catch (const std::exception&) {
        // A body that does not parse reads as an object without fields, so a handler answers
        // through its usual checks and no exception travels up through the server thread.
        return {};
    }
}

TestServer::Reply TestServer::Reply::json(int status, const JsonValue& body) {
    return {status, {{"Content-Type", "application/json"}}, CanonicalJson::write(body)};
}

TestServer::Reply TestServer::Reply::empty(int status) {
    return {status, {}, {}};
}

// Puts just the parts that are not empty into the body: a 404 with the code "not_found" and no
// message becomes {"code":"not_found"}.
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
    // The final 1 is the number of uses: the reply is given to one matching request, and the next
    // one reaches the route again.
    return {Kind::reply, Reply{status, std::move(headers), std::move(body)}, {}, 1};
}

// The clock starts at a fixed moment, so the stamps in replies are the same on each run. When the
// constructor returns the server is listening and baseUrl can be used.
TestServer::TestServer()
    : serverNow_(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc()), thread_(std::make_unique<QThread>()) {
    // The built-in routes go in first because handle searches from the newest back; a route a test
    // adds later for the same path then takes its place.
    installAccountRoutes();
    installSyncRoutes();
    installAttachmentRoutes();
    thread_->setObjectName(QStringLiteral("test-server"));
    thread_->start();
    server_ = std::make_unique<Server>(this);
    // The server is moved before it listens, so that its listening socket and connections are
    // created in the thread whose event loop serves them.
    server_->moveToThread(thread_.get());
    // Port 0 lets the system choose a free port, so suites running side by side do not collide.
    // The blocking call waits until the port is stored; without it baseUrl could be read too
    // early.
    QMetaObject::invokeMethod(
        server_.get(), [this] { port_ = server_->listen(QHostAddress::LocalHost, 0); },
        Qt::BlockingQueuedConnection);
}

// Takes the server down in the reverse order of the constructor: first the server, in its own
// thread, then the thread.
TestServer::~TestServer() {
    // Ownership is given up first because the lambda deletes the server; a pointer still held by
    // server_ would be deleted a second time.
    Server* server = server_.release();
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    // The event loop may end no sooner than here, since the blocking deletion above needs it
    // running. The wait is needed because a QThread must not be destroyed while it runs.
    thread_->quit();
    thread_->wait();
}

// Ends without a slash, so a client appends "/tasks/a"; handleRequest takes "/api/" off again
// before matching.
QUrl TestServer::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/api").arg(port_));
}

// Adds a route that wins over earlier ones for the same method and path. The handler runs in the
// server thread without the lock, so it has to lock for itself before touching shared state.
void TestServer::route(const QString& method, const QString& pathPattern, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_.push_back({method, pathPattern, std::move(handler)});
}

// Queues a fault behind those already added. When several match one request, the earliest applies
// until it is used up.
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

// Counts by the start of the decoded path, without "/api/": the prefix "tasks/a" counts "tasks/a"
// and "tasks/a/reminders", but "tasks/ab" as well.
size_t TestServer::requestCount(const QString& method, const QString& pathPrefix) const {
    std::lock_guard lock(mutex_);
    return size_t(std::count_if(requests_.begin(), requests_.end(), [&](const Request& request) {
        return request.method == method && request.path.startsWith(pathPrefix);
    }));
}

// Compares the whole decoded path as plain text, not as a pattern, and returns copies in order of
// arrival.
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

// Decides the answer to one request, in the server thread. Under the lock it records the request,
// picks a fault and finds the route; the handler and the reply come after the lock is released.
// The response callback runs once on either way out, with a null fault for an ordinary reply.
void TestServer::handle(const Request& request,
                        const std::function<void(const Reply&, const Fault*)>& respond) {
    std::optional<Fault> fault;
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        // Recorded before faults are looked at, so requests that get dropped or refused show up in
        // requests() too.
        requests_.push_back(request);
        for (auto it = faults_.begin(); it != faults_.end(); ++it) {
            if (it->method == request.method && matches(it->pattern, request.path)) {
                // Copied before the count goes down, because the entry may be erased on the next
                // lines while the reply still needs its kind and delay.
                fault = it->fault;
                // A count of 2 hits two requests: the first brings it to 1, the second to 0, which
                // removes the fault. A count of zero or less is left alone, so such a fault stays
                // until clearFaults.
                if (it->fault.times > 0 && --it->fault.times == 0) {
                    faults_.erase(it);
                }
                break;
            }
        }
        // Newest first, so a test's own route hides a built-in one with a matching pattern.
        for (auto it = routes_.rbegin(); it != routes_.rend(); ++it) {
            if (it->method == request.method && matches(it->pattern, request.path)) {
                handler = it->handler;
                break;
            }
        }
    }
    // These three answer without the route, so the request changes nothing on the server. The
    // other kinds go on: the handler runs, its change is kept, and just the delivery of its reply
    // suffers.
    if (fault && (fault->kind == Fault::Kind::reply || fault->kind == Fault::Kind::drop ||
                  fault->kind == Fault::Kind::malformed)) {
        respond({}, &*fault);
        return;
    }
    // Handlers take the lock themselves.
    const Reply reply = handler ? handler(request) : Reply::error(404, QStringLiteral("not_found"));
    respond(reply, fault ? &*fault : nullptr);
}

// Makes an account directly, without the register route, and so without its password rule or its
// check for an existing one. The key is the lowered address, while the email field keeps the
// spelling given.
void TestServer::addAccount(const QString& email, const QString& password, bool verified) {
    std::lock_guard lock(mutex_);
    Account account;
    account.email = email;
    account.password = password;
    account.verified = verified;
    // Numbered from the accounts already there: the first gets "user-1", the next "user-2".
    account.userId = QStringLiteral("user-%1").arg(accounts_.size() + 1);
    accounts_.insert(email.toLower(), account);
}

// Hands back a copy, which the caller can read without the lock; changing it does not change the
// server's account.
std::optional<TestServer::Account> TestServer::account(const QString& email) const {
    std::lock_guard lock(mutex_);
    const auto it = accounts_.constFind(email.toLower());
    return it == accounts_.cend() ? std::nullopt : std::optional<Account>(*it);
}

// Sets the expires_in that later token replies report. The routes here do not age tokens by it;
// expireIdTokens is what ends them.
void TestServer::setTokenLifetime(double seconds) {
    std::lock_guard lock(mutex_);
    tokenLifetime_ = seconds;
}

void TestServer::setRefreshRotatesToken(bool rotates) {
    std::lock_guard lock(mutex_);
    rotateRefreshToken_ = rotates;
}

// Forgets the issued id tokens at once, so requests bearing them get 401. Refresh tokens stay
// valid, which leaves the client the way back through the refresh route.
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

// Ends a token from the server's side, with the same effect as the logout route: it no longer
// refreshes, and revokedRefreshTokens lists it.
void TestServer::revokeRefreshToken(const QString& token) {
    std::lock_guard lock(mutex_);
    refreshTokens_.remove(token);
    revoked_.append(token);
}

// Called with the lock held.
TestServer::Reply TestServer::issueTokens(const QString& email, bool withRefreshToken) {
    // The address must belong to an existing account, since operator[] would otherwise add an
    // empty one. Login and refresh pass an address taken from stored data.
    const Account& account = accounts_[email.toLower()];
    // The tokens share one counter, so no two have the same number: from 4 on, a login gives
    // id-token-4, access-token-5 and refresh-token-6.
    const QString idToken = QStringLiteral("id-token-%1").arg(nextToken_++);
    idTokens_.insert(idToken, account.email);
    JsonObject reply{{QStringLiteral("id_token"), idToken},
                     {QStringLiteral("access_token"), QStringLiteral("access-token-%1").arg(nextToken_++)},
                     {QStringLiteral("expires_in"), tokenLifetime_},
                     {QStringLiteral("user"), JsonObject{{QStringLiteral("id"), account.userId},
                                                         {QStringLiteral("email"), account.email}}}};
    // Without it the reply carries no refresh_token at all, which tells the client to keep the one
    // it has.
    if (withRefreshToken) {
        const QString refreshToken = QStringLiteral("refresh-token-%1").arg(nextToken_++);
        refreshTokens_.insert(refreshToken, account.email);
        reply.insert(QStringLiteral("refresh_token"), refreshToken);
    }
    return Reply::json(200, reply);
}

// Finds whose id token a request bears. It reads idTokens_ without locking, so the caller must
// hold the lock. A missing header, another scheme and an unknown or expired token give none alike.
std::optional<QString> TestServer::bearerEmail(const Request& request) const {
    const QString authorization = request.header(QStringLiteral("Authorization")).value_or(QString());
    if (!authorization.startsWith(u"Bearer ")) {
        return std::nullopt;
    }
    // Skips the 7 characters of "Bearer ", the space included.
    const auto it = idTokens_.constFind(authorization.mid(7));
    return it == idTokens_.cend() ? std::nullopt : std::optional<QString>(*it);
}

void TestServer::installAccountRoutes() {
    // The handlers outlive this method, so they capture these small helpers by value; a reference
    // to one would dangle once the routes are installed.
    auto field = [](const Request& request, const char* key) {
        return request.json().value(QString::fromLatin1(key)).toString();
    };
    // Addresses are looked up as the identity service does: trimmed, in any case.
    auto address = [field](const Request& request) { return field(request, "email").trimmed().toLower(); };
    route("POST", "auth/cognito/login", [this, field, address](const Request& request) {
        std::lock_guard lock(mutex_);
        const auto it = accounts_.constFind(address(request));
        // An unknown address and a wrong password get the same answer. It names its kind under
        // "error", not under "code" as Reply::error does, so a client has to read both shapes.
        if (it == accounts_.cend() || it->password != field(request, "password")) {
            return Reply::json(401, JsonObject{{"error", "NotAuthorizedException"},
                                               {"message", "Incorrect username or password."}});
        }
        // Checked after the password, so an unverified account with a wrong password gets the 401
        // above and not this 403.
        if (!it->verified) {
            return Reply::error(403, QStringLiteral("UserNotConfirmedException"),
                                QStringLiteral("User is not confirmed."));
        }
        return issueTokens(it->email, true);
    });
    route("POST", "auth/cognito/refresh", [this, field](const Request& request) {
        std::lock_guard lock(mutex_);
        const QString token = field(request, "refresh_token");
        const auto it = refreshTokens_.constFind(token);
        // The token has to belong to the address sent with it; a valid token with another
        // account's address is refused as if it were unknown.
        if (it == refreshTokens_.cend() || it->toLower() != field(request, "email").toLower()) {
            return Reply::error(401, QStringLiteral("invalid_refresh_token"),
                                QStringLiteral("Refresh token is not valid"));
        }
        // Copied, because removing the token below ends the iterator that the address is read
        // through.
        const QString email = *it;
        // With rotation on, the token works once: it is removed here and the reply brings its
        // successor. With it off, the token stays valid and the reply names none.
        if (rotateRefreshToken_) {
            refreshTokens_.remove(token);
        }
        return issueTokens(email, rotateRefreshToken_);
    });
    route("POST", "auth/logout", [this, field](const Request& request) {
        std::lock_guard lock(mutex_);
        const QString token = field(request, "refresh_token");
        // Asks for no bearer token, and a token the server does not hold is still listed as
        // revoked and answered with 204, so logging out twice succeeds.
        refreshTokens_.remove(token);
        revoked_.append(token);
        return Reply::empty(204);
    });
    route("POST", "auth/cognito/register", [this, field](const Request& request) {
        std::lock_guard lock(mutex_);
        const QString email = field(request, "email");
        // Compared in lower case, so the same address in other letters counts as taken. This comes
        // before the password rule: a taken address gives 409 even with a short password.
        if (accounts_.contains(email.toLower())) {
            return Reply::error(409, QStringLiteral("UsernameExistsException"),
                                QStringLiteral("An account with the given email already exists."));
        }
        // Seven characters are refused, eight are accepted.
        if (field(request, "password").size() < 8) {
            return Reply::error(400, QStringLiteral("InvalidPasswordException"),
                                QStringLiteral("Password must have at least 8 characters"));
        }
        Account account;
        account.email = email;
        account.password = field(request, "password");
        // Login answers 403 until the verify-email route has been given the account's code. No
        // tokens come with the 201 either.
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
        // The code is compared with the one held in the account, which a test can read through
        // account(). A wrong one leaves the account unverified.
        if (it->verificationCode != field(request, "code")) {
            return Reply::error(400, QStringLiteral("CodeMismatchException"),
                                QStringLiteral("Invalid verification code provided."));
        }
        it->verified = true;
        return Reply::empty(200);
    });
    // Both do the same here: they check that the account exists and change nothing. The codes to
    // enter afterwards are those the account already holds.
    for (const char* path : {"auth/cognito/resend-verification", "auth/cognito/forgot-password"}) {
        route("POST", QString::fromLatin1(path), [this, address](const Request& request) {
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
        // The code is checked before the new password, so a wrong code is what the client hears of
        // when both are bad. The password changes once both have passed.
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
        // The key is present even without a leader, then as null, so a client can tell "none
        // chosen" from a reply that does not know the setting.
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
        // The address comes from an issued token, so the account exists and operator[] finds it
        // without adding one.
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
        // A string sets the leader and null clears it, as does a value of another type. The reply
        // is the profile after the change.
        account.tagShortcutLeader =
            leader.isString() ? std::optional<QString>(leader.toString()) : std::nullopt;
        return profile(account);
    });
}

namespace {

QString stamp(const QDateTime& time) {
    // Converts to UTC first, since the Z is written as plain text and would be false for a local
    // time. The first tick of a new server gives "2025-01-01T00:00:01.000Z".
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// Route kinds with a generic per-kind route.
const QStringList genericKinds{QStringLiteral("tasks"),       QStringLiteral("projects"),
                               QStringLiteral("areas"),       QStringLiteral("tags"),
                               QStringLiteral("collections"), QStringLiteral("plans")};

// The path segments after the first, split as the client sent them (each one percent-decoded).
QStringList segments(const TestServer::Request& request) {
    // Splitting comes before decoding, so an encoded slash stays inside its segment: "tasks/a%2Fb"
    // gives "tasks" and "a/b". The first segment is at index 0, so the identifier the handlers
    // want is at index 1.
    QStringList parts = request.rawPath.split(u'/');
    for (QString& part : parts) {
        part = QUrl::fromPercentEncoding(part.toUtf8());
    }
    return parts;
}

} // namespace

// Moves the clock on by a second and returns the new time, so successive writes get different,
// rising times. The delta pages depend on that. It does not lock; the caller holds the lock.
QDateTime TestServer::tick() {
    serverNow_ = serverNow_.addSecs(1);
    return serverNow_;
}

QDateTime TestServer::serverTime() const {
    std::lock_guard lock(mutex_);
    return serverNow_;
}

// Later writes count on from here. After setting the clock back, new changes can carry times at or
// before a client's `since` and stay out of its delta pages.
void TestServer::setServerTime(const QDateTime& at) {
    std::lock_guard lock(mutex_);
    serverNow_ = at;
}

// Stores a row as if another device had written it, replacing a row with the same id. Stamps given
// by the test are kept, but the row still counts as changed now: one with an old updatedAt appears
// in the next delta page.
void TestServer::putRow(const QString& kind, JsonObject row) {
    std::lock_guard lock(mutex_);
    const QDateTime now = tick();
    // Read before the row is moved into the table below.
    const QString id = row.value(QStringLiteral("id")).toString();
    if (!row.contains(QStringLiteral("createdAt"))) {
        row.insert(QStringLiteral("createdAt"), stamp(now));
    }
    if (!row.contains(QStringLiteral("updatedAt"))) {
        row.insert(QStringLiteral("updatedAt"), stamp(now));
    }
    rows_[kind].insert(id, StoredRow{std::move(row), now});
}

// Returns the row as a client would read it, with its reminders if it is a task. A deleted plan is
// still found here, carrying its deletedAt; rows() leaves it out.
std::optional<JsonObject> TestServer::row(const QString& kind, const QString& id) const {
    std::lock_guard lock(mutex_);
    const auto table = rows_.constFind(kind);
    if (table == rows_.cend() || !table->contains(id)) {
        return std::nullopt;
    }
    return wireOf(kind, table->value(id).body);
}

std::vector<JsonObject> TestServer::rows(const QString& kind) const {
    std::lock_guard lock(mutex_);
    std::vector<JsonObject> found;
    for (const StoredRow& stored : rows_.value(kind)) {
        if (!stored.body.contains(QStringLiteral("deletedAt"))) {
            found.push_back(wireOf(kind, stored.body));
        }
    }
    return found;
}

// Takes a row away without a trace: no tombstone and no tick, so delta pages do not report it, and
// a client finds out from a full snapshot or a 404.
void TestServer::removeRow(const QString& kind, const QString& id) {
    std::lock_guard lock(mutex_);
    rows_[kind].remove(id);
    if (kind == u"tasks") {
        reminders_.remove(id);
    }
}

std::vector<JsonObject> TestServer::reminders(const QString& taskId) const {
    std::lock_guard lock(mutex_);
    const auto list = reminders_.value(taskId);
    return {list.cbegin(), list.cend()};
}

std::optional<JsonObject> TestServer::recurrence(const QString& templateId) const {
    std::lock_guard lock(mutex_);
    const auto it = recurrences_.constFind(templateId);
    return it == recurrences_.cend() ? std::nullopt : std::optional<JsonObject>(*it);
}

// Makes the server choose the id for a row the client creates. After assigning "s1" to the local
// "a" of tasks, the next PUT to tasks/a stores the row as "s1" and says so in its reply.
void TestServer::assignId(const QString& kind, const QString& localId, const QString& serverId) {
    std::lock_guard lock(mutex_);
    assignedIds_.insert(kind + u'/' + localId, serverId);
}

// The same for a reminder's POST. The key is the local id alone, as reminders have no kind to tell
// apart.
void TestServer::assignReminderId(const QString& localId, const QString& serverId) {
    std::lock_guard lock(mutex_);
    assignedReminderIds_.insert(localId, serverId);
}

// Limits how many rows one reply of sync/changes carries, counted over the kinds together. Zero or
// less means no limit, and sync/full ignores it.
void TestServer::setPageSize(int rows) {
    std::lock_guard lock(mutex_);
    pageSize_ = rows;
}

// Sent with the JSON replies of the sync routes and with sync/status; none leaves the header out.
void TestServer::setDataGeneration(std::optional<qint64> generation) {
    std::lock_guard lock(mutex_);
    dataGeneration_ = generation;
}

void TestServer::setTrashRetentionDays(std::optional<qint64> days) {
    std::lock_guard lock(mutex_);
    trashRetentionDays_ = days;
}

// Called with the lock held.
JsonObject TestServer::wireOf(const QString& kind, const JsonObject& row) const {
    const bool isTask = kind == u"tasks";
    // Other kinds go out as stored. Projects join tasks in being extended just when attachments
    // are listed.
    if (!isTask && !(listsAttachments_ && kind == u"projects")) {
        return row;
    }
    JsonObject wire = row;
    const QString id = row.value(QStringLiteral("id")).toString();
    if (listsAttachments_) {
        wire.insert(QStringLiteral("attachments"),
                    attachmentWires(isTask ? QStringLiteral("taskId") : QStringLiteral("projectId"), id));
    }
    if (isTask) {
        // Reminders are kept apart from the task and added on reading, so the list is current
        // without rewriting the stored row. It replaces a list the client may have sent in its
        // PUT, and is empty, not missing, for a task without reminders.
        JsonArray list;
        for (const JsonObject& reminder : reminders_.value(id)) {
            list.append(reminder);
        }
        wire.insert(QStringLiteral("reminders"), std::move(list));
    }
    return wire;
}

// Called with the lock held.
QList<QPair<QByteArray, QByteArray>> TestServer::syncHeaders() const {
    QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "application/json"}};
    if (dataGeneration_) {
        headers.append(
            qMakePair(QByteArray("X-Vorlenk-Data-Generation"), QByteArray::number(*dataGeneration_)));
    }
    return headers;
}

// Called with the lock held. A token this server issued must still be valid; tokens it never issued
// (tests that hand the client fixed ones) pass.
bool TestServer::mayUseSyncRoutes(const Request& request) const {
    const QString authorization = request.header(QStringLiteral("Authorization")).value_or(QString());
    if (!authorization.startsWith(u"Bearer ")) {
        return false;
    }
    const QString token = authorization.mid(7);
    // After expireIdTokens "id-token-4" is refused, while a fixed "my-token" still passes.
    return !token.startsWith(u"id-token-") || idTokens_.contains(token);
}

void TestServer::installSyncRoutes() {
    // Captured by value in the handlers below, which run long after this method has returned.
    auto jsonReply = [this](int status, const JsonValue& body) {
        Reply reply = Reply::json(status, body);
        // Replaces the headers Reply::json set instead of adding to them: syncHeaders brings the
        // content type itself, and appending would send it twice.
        reply.headers = syncHeaders();
        return reply;
    };
    auto unauthorized = [] { return Reply::error(401, QStringLiteral("unauthorized")); };

    for (const char* method : {"HEAD", "GET"}) {
        route(QString::fromLatin1(method), "sync/status", [this, unauthorized](const Request& request) {
            std::lock_guard lock(mutex_);
            if (!mayUseSyncRoutes(request)) {
                return unauthorized();
            }
            Reply reply = Reply::empty(200);
            reply.headers = syncHeaders();
            // The tag is the server's clock, so it changes with each tick. A client that sees the
            // same tag twice knows that no ticking write came between.
            reply.headers.append(qMakePair(QByteArray("ETag"), "\"" + stamp(serverNow_).toUtf8() + "\""));
            reply.headers.append(qMakePair(QByteArray("X-Vorlenk-Rank-Epoch"), QByteArray("0")));
            if (trashRetentionDays_) {
                reply.headers.append(qMakePair(QByteArray("X-Vorlenk-Trash-Retention-Days"),
                                               QByteArray::number(*trashRetentionDays_)));
            }
            return reply;
        });
    }

    // A page of every row changed after `since` (all rows without it), oldest change first.
    auto page = [this](const std::optional<QDateTime>& since, bool limited) {
        struct Change {
            QDateTime at;
            QString kind;
            JsonObject wire;
        };
        std::vector<Change> changes;
        for (auto table = rows_.cbegin(); table != rows_.cend(); ++table) {
            for (const StoredRow& stored : table.value()) {
                // Strictly later, so a client that passes back the serverTime of its last page
                // does not get the same rows again: after a page at second 5, the row written at
                // second 5 stays out and the one at 6 is sent.
                if (!since || stored.changedAt > *since) {
                    changes.push_back({stored.changedAt, table.key(), wireOf(table.key(), stored.body)});
                }
            }
        }
        // Oldest first, because the page is cut at the end and the rest must be reachable by a
        // later `since`. Rows with equal times keep the order in which they were gathered.
        std::stable_sort(changes.begin(), changes.end(),
                         [](const Change& a, const Change& b) { return a.at < b.at; });
        const bool truncated = limited && pageSize_ > 0 && qsizetype(changes.size()) > pageSize_;
        if (truncated) {
            changes.resize(pageSize_);
        }
        QHash<QString, JsonArray> lists;
        for (const Change& change : changes) {
            lists[change.kind].append(change.wire);
        }
        JsonObject body;
        // Lists a kind even when nothing of it changed, as an empty array, so the reply has the
        // same shape on each page.
        for (const QString& kind : genericKinds) {
            body.insert(kind, lists.value(kind));
        }
        body.insert(QStringLiteral("tagMirrors"), JsonArray());
        body.insert(QStringLiteral("serverTime"), stamp(serverNow_));
        body.insert(QStringLiteral("truncated"), truncated);
        if (truncated) {
            // The time of the last row sent, where the next page takes up. With a page size of 2
            // and changes at seconds 1, 2 and 3, this page holds 1 and 2 and names 2, and the next
            // brings 3. Two rows sharing that time could be parted by the cut, which is why writes
            // tick.
            body.insert(QStringLiteral("nextSince"), stamp(changes.back().at));
        }
        return body;
    };
    route("GET", "sync/changes", [this, page, jsonReply, unauthorized](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        const QDateTime since = QDateTime::fromString(
            request.query.queryItemValue(QStringLiteral("since"), QUrl::FullyDecoded), Qt::ISODateWithMs);
        // A missing `since` fails here as an unreadable one does; asking for everything is what
        // sync/full is for.
        if (!since.isValid()) {
            return Reply::error(400, QStringLiteral("bad_since"), QStringLiteral("since is no date"));
        }
        return jsonReply(200, page(since, true));
    });
    route("GET", "sync/full", [this, page, jsonReply, unauthorized](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        // No start time and no limit, so the snapshot comes in one reply, with truncated false and
        // no nextSince.
        JsonObject body = page(std::nullopt, false);
        // A snapshot holds what exists: plan tombstones stay out.
        JsonArray plans;
        for (const JsonValue& plan : body.value(QStringLiteral("plans")).toArray()) {
            if (!plan.toObject().contains(QStringLiteral("deletedAt"))) {
                plans.append(plan);
            }
        }
        body.insert(QStringLiteral("plans"), std::move(plans));
        return jsonReply(200, body);
    });

    // Leaves out the slash, so a kind's pattern takes "tasks/a" but not "tasks/a/reminders", which
    // has routes of its own.
    const QString idPattern = QStringLiteral("[^/]+");
    for (const QString& kind : genericKinds) {
        const QString pattern = kind + u'/' + idPattern;
        route("PUT", pattern, [this, kind, jsonReply, unauthorized](const Request& request) {
            std::lock_guard lock(mutex_);
            if (!mayUseSyncRoutes(request)) {
                return unauthorized();
            }
            const QString localId = segments(request).value(1);
            // An assigned id is used up by the PUT that takes it. The client has to go on with the
            // id from the reply: a second PUT under the local id would make a row of that name.
            const QString id = assignedIds_.contains(kind + u'/' + localId)
                                   ? assignedIds_.take(kind + u'/' + localId)
                                   : localId;
            const QDateTime now = tick();
            auto& table = rows_[kind];
            // The body becomes the whole row. Fields of the earlier version that the client does
            // not send are gone; createdAt alone is carried over below.
            JsonObject row = request.json();
            row.insert(QStringLiteral("id"), id);
            const auto existing = table.constFind(id);
            row.insert(QStringLiteral("createdAt"), existing == table.cend()
                                                        ? JsonValue(stamp(now))
                                                        : existing->body.value(QStringLiteral("createdAt")));
            // The server's time replaces whatever the client sent, so updatedAt and the row's
            // place in the delta pages agree.
            row.insert(QStringLiteral("updatedAt"), stamp(now));
            // Writing to a deleted plan brings it back, and a client cannot create a tombstone
            // through PUT.
            row.remove(QStringLiteral("deletedAt"));
            if (kind == u"tasks" && row.contains(QStringLiteral("tagIds"))) {
                // Tasks are written with tag ids and read back with embedded tags.
                JsonArray tags;
                for (const JsonValue& tagId : row.value(QStringLiteral("tagIds")).toArray()) {
                    // Just the id is embedded; the tag's name and other fields are not looked up.
                    tags.append(JsonObject{{QStringLiteral("id"), tagId}});
                }
                row.remove(QStringLiteral("tagIds"));
                row.insert(QStringLiteral("tags"), std::move(tags));
            }
            table.insert(id, StoredRow{row, now});
            return jsonReply(200, wireOf(kind, row));
        });
        route("GET", pattern, [this, kind, jsonReply, unauthorized](const Request& request) {
            std::lock_guard lock(mutex_);
            if (!mayUseSyncRoutes(request)) {
                return unauthorized();
            }
            // Held in a local, since value() returns a copy and the iterator below points into it.
            const auto table = rows_.value(kind);
            const auto it = table.constFind(segments(request).value(1));
            // A deleted plan is still stored for the delta pages, but reads as gone.
            if (it == table.cend() || it->body.contains(QStringLiteral("deletedAt"))) {
                return Reply::error(404, QStringLiteral("not_found"));
            }
            return jsonReply(200, wireOf(kind, it->body));
        });
        route("DELETE", pattern, [this, kind, unauthorized](const Request& request) {
            std::lock_guard lock(mutex_);
            if (!mayUseSyncRoutes(request)) {
                return unauthorized();
            }
            const QString id = segments(request).value(1);
            auto& table = rows_[kind];
            if (kind == u"plans" && table.contains(id)) {
                // Deleted plans reach other devices through delta pages as tombstones.
                const QDateTime now = tick();
                StoredRow& stored = table[id];
                stored.body.insert(QStringLiteral("deletedAt"), stamp(now));
                stored.body.insert(QStringLiteral("updatedAt"), stamp(now));
                // The new change time puts the tombstone into the next delta page; the two stamps
                // inside the body alone would not.
                stored.changedAt = now;
            } else {
                // The other kinds, and plans the server does not hold, leave no tombstone, so
                // delta pages are silent about them. A task takes its reminders along.
                table.remove(id);
                if (kind == u"tasks") {
                    reminders_.remove(id);
                }
            }
            // Also the answer for an id that was not there, so a client may repeat a delete whose
            // reply it lost.
            return Reply::empty(204);
        });
    }

    // A reminder's write touches its task, so the next delta page carries the task's new list.
    auto touchTask = [this](const QString& taskId) {
        auto& tasks = rows_[QStringLiteral("tasks")];
        if (tasks.contains(taskId)) {
            // Moves the change time alone: the task comes again in the next delta page, with its
            // stored updatedAt as it was. An unknown task is passed over without a tick.
            tasks[taskId].changedAt = tick();
        }
    };
    auto saveReminder = [this, touchTask, jsonReply](const QString& taskId, const QString& id,
                                                     const JsonObject& body) {
        // Serves both POST and PATCH. The body becomes the whole reminder, with the ids from the
        // route set over those the client sent, so a reminder cannot name another task than its
        // path does.
        JsonObject reminder = body;
        reminder.insert(QStringLiteral("id"), id);
        reminder.insert(QStringLiteral("taskId"), taskId);
        const auto previous = reminders_.value(taskId).value(id);
        // The first save sets it and later ones keep it, whatever the body says.
        reminder.insert(QStringLiteral("createdAt"), previous.contains(QStringLiteral("createdAt"))
                                                         ? previous.value(QStringLiteral("createdAt"))
                                                         : JsonValue(stamp(serverNow_)));
        reminders_[taskId].insert(id, reminder);
        touchTask(taskId);
        return jsonReply(200, reminder);
    };
    route("POST", "tasks/[^/]+/reminders", [this, saveReminder, unauthorized](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        const QString taskId = segments(request).value(1);
        // A reminder needs its task on the server, so a client has to send the task first; the
        // code tells this case from an unknown reminder.
        if (!rows_.value(QStringLiteral("tasks")).contains(taskId)) {
            return Reply::error(404, QStringLiteral("task_not_found"));
        }
        const JsonObject body = request.json();
        const QString localId = body.value(QStringLiteral("id")).toString();
        // As with rows, an assigned id is used up by the first POST that names its local id, and
        // the reply carries the id to use from then on.
        const QString id =
            assignedReminderIds_.contains(localId) ? assignedReminderIds_.take(localId) : localId;
        return saveReminder(taskId, id, body);
    });
    route("PATCH", "tasks/[^/]+/reminders/[^/]+", [this, saveReminder, unauthorized](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        const QStringList parts = segments(request);
        // Changes an existing reminder only; unlike a row's PUT, this route does not create one
        // under an id the server does not know.
        if (!reminders_.value(parts.value(1)).contains(parts.value(3))) {
            return Reply::error(404, QStringLiteral("not_found"));
        }
        return saveReminder(parts.value(1), parts.value(3), request.json());
    });
    route("DELETE", "tasks/[^/]+/reminders/[^/]+", [this, touchTask, unauthorized](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        const QStringList parts = segments(request);
        reminders_[parts.value(1)].remove(parts.value(3));
        // Runs even when the reminder was not there, so a repeated delete succeeds too and sends
        // the task once more.
        touchTask(parts.value(1));
        return Reply::empty(204);
    });

    route("PUT", "tasks/[^/]+/recurrence", [this, jsonReply, unauthorized](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        const QString id = segments(request).value(1);
        JsonObject rule = request.json();
        // The task's id is the key, taken from the path, so the stored rule does without it;
        // recurrence() returns the rule in this form.
        rule.remove(QStringLiteral("templateId"));
        recurrences_.insert(id, rule);
        JsonObject reply{{QStringLiteral("templateId"), id}, {QStringLiteral("rule"), rule}};
        const auto task = rows_.value(QStringLiteral("tasks")).constFind(id);
        if (task != rows_.value(QStringLiteral("tasks")).cend()) {
            reply.insert(QStringLiteral("template"), wireOf(QStringLiteral("tasks"), task->body));
        }
        return jsonReply(200, reply);
    });
    route("DELETE", "tasks/[^/]+/recurrence", [this, jsonReply, unauthorized](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        const QString id = segments(request).value(1);
        recurrences_.remove(id);
        // The stop time takes a tick of its own. The task's row is not touched, so the end of the
        // recurrence does not show up in a delta page.
        return jsonReply(200, JsonObject{{QStringLiteral("templateId"), id},
                                         {QStringLiteral("stoppedAt"), stamp(tick())}});
    });
    route("GET", "tasks/[^/]+/recurrence/template", [this, jsonReply, unauthorized](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        // Kept in a local for as long as the iterator into this copy is used.
        const auto tasks = rows_.value(QStringLiteral("tasks"));
        const auto it = tasks.constFind(segments(request).value(1));
        if (it == tasks.cend()) {
            return Reply::error(404, QStringLiteral("not_found"));
        }
        return jsonReply(200, wireOf(QStringLiteral("tasks"), it->body));
    });
    // Removes the trashed tasks and projects for good and reports how many of each went. They
    // leave no tombstones, so delta pages do not mention them.
    route("DELETE", "trash/empty", [this, jsonReply, unauthorized](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        qint64 counts[2] = {0, 0};
        const QString kinds[2] = {QStringLiteral("tasks"), QStringLiteral("projects")};
        for (int i = 0; i < 2; ++i) {
            auto& table = rows_[kinds[i]];
            for (auto it = table.begin(); it != table.end();) {
                if (it->body.value(QStringLiteral("isTrashed")).toBool()) {
                    // erase returns the entry after the removed one, so the loop advances itself
                    // in just the other branch; advancing in both would skip a row.
                    it = table.erase(it);
                    ++counts[i];
                } else {
                    ++it;
                }
            }
        }
        return jsonReply(200, JsonObject{{QStringLiteral("success"), true},
                                         {QStringLiteral("tasks"), counts[0]},
                                         {QStringLiteral("projects"), counts[1]}});
    });
}

} // namespace vorlenk::test
