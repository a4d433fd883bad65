#include "VorlenkCore/API/Auth/AuthService.h"

#include "Platform/Concurrency/CancellationError.h"
#include "Platform/Log/LogCategories.h"
#include "Platform/Text/TextBlanks.h"
#include "VorlenkCore/API/Auth/KeychainError.h"

#include <coroutine>
#include <exception>
#include <vector>

namespace vorlenk {

namespace {

// What may be logged of any error: its own description, which never carries a token or a password.
QString describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const APIError& e) {
        return e.errorDescription();
    } catch (const AuthError& e) {
        return e.errorDescription();
    } catch (const KeychainError& e) {
        return e.errorDescription();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

// The one refresh in flight: its outcome and the callers waiting for it.
struct AuthService::RefreshJob {
    std::stop_source stop;
    bool done = false;
    std::optional<AuthSession> result;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;
    QObject* context = nullptr;

    void finish() {
        done = true;
        for (std::coroutine_handle<> waiter : std::exchange(waiters, {})) {
            QMetaObject::invokeMethod(
                context, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
        }
    }

    struct Wait {
        RefreshJob* job;
        bool await_ready() const noexcept { return job->done; }
        void await_suspend(std::coroutine_handle<> waiter) { job->waiters.push_back(waiter); }
        void await_resume() const noexcept {}
    };
};

AuthService::AuthService(std::shared_ptr<APIClient> client, std::shared_ptr<CredentialStoring> store,
                         APIEnvironment environment, std::shared_ptr<const Clock> clock)
    : client_(std::move(client)), store_(std::move(store)), environment_(environment),
      clock_(std::move(clock)), broadcast_(SessionBroadcast::make()), context_(std::make_unique<QObject>()) {}

AuthService::~AuthService() {
    if (refreshInFlight_) {
        refreshInFlight_->stop.request_stop();
    }
}

QCoro::Task<std::shared_ptr<AuthService>> AuthService::make(std::shared_ptr<APIClient> client,
                                                            std::shared_ptr<CredentialStoring> store,
                                                            APIEnvironment environment,
                                                            std::shared_ptr<const Clock> clock) {
    std::shared_ptr<AuthService> service(
        new AuthService(std::move(client), std::move(store), environment, std::move(clock)));
    try {
        service->session_ = co_await service->store_->load(environment);
    } catch (const KeychainError& error) {
        qCCritical(lcAuth, "Stored session unreadable: %s", qUtf8Printable(error.errorDescription()));
        // The keyring that did not answer now would not answer for the pending revokes either: this one
        // line says what is wrong.
        service->keyringFailedAtStart_ = error.kind() == KeychainError::Kind::status;
    } catch (...) {
        qCCritical(lcAuth, "Stored session unreadable: %s",
                   qUtf8Printable(describe(std::current_exception())));
    }
    co_return service;
}

QCoro::Task<> AuthService::sendAccountRequest(Endpoint endpoint, JsonObject body, std::stop_token stop) {
    try {
        co_await client_->sendIgnoringBody(endpoint, body, stop);
    } catch (const APIError& error) {
        throw AuthError::from(error);
    }
}

QCoro::Task<AuthSession> AuthService::signIn(QString email, QString password, std::stop_token stop) {
    const QString typed = trimmedBlanks(email).toString();
    // Bodies are built before the await: braced lists inside an await expression trip the compiler.
    const JsonObject credentials{{"email", typed}, {"password", password}};
    AuthTokensWire reply;
    try {
        reply = co_await client_->send<AuthTokensWire>(Endpoint::login(), credentials, stop);
    } catch (const APIError& error) {
        throw AuthError::from(error);
    }
    throwIfCancelled(stop);
    // Read only now: a sign-out or another sign-in may have run while the request was out.
    const std::optional<AuthSession> current = session_;
    AuthSession next;
    next.email = reply.user && reply.user->email ? *reply.user->email : typed;
    next.userId = reply.user ? reply.user->id : std::nullopt;
    next.idToken = reply.idToken;
    next.refreshToken = reply.refreshToken;
    if (!next.refreshToken && current && AuthSession::sameAccount(current->email, typed)) {
        next.refreshToken = current->refreshToken;
    }
    next.expiresAt = clock_->now().addMSecs(static_cast<qint64>(reply.expiresIn * 1000.0));
    // The previous account's token is revoked only once the new session is kept: a failed save leaves
    // the previous session whole, able to refresh.
    const bool switchesAccount = current && !AuthSession::sameAccount(current->email, next.email);
    std::exception_ptr unkept;
    try {
        co_await replaceSession(next);
    } catch (...) {
        unkept = std::current_exception();
    }
    if (unkept) {
        // The server has opened a session that this computer could not keep (the keyring stayed locked,
        // for one): it is closed again rather than left open on the server with nobody holding it. A
        // token still held by the current session stays. It is sent once and never queued: the queue is
        // in the keyring that has just failed, and asking it again (a locked one would prompt once more)
        // would hold the sign-in open; the sign-in ends with this one request.
        if (next.refreshToken && !(current && current->refreshToken == next.refreshToken)) {
            if (co_await sendRevoke(*next.refreshToken))
                qCInfo(lcAuth, "The session this computer could not keep stays open on the server until it "
                               "expires");
        }
        std::rethrow_exception(unkept);
    }
    if (switchesAccount) {
        co_await revoke(current->refreshToken);
    }
    co_return next;
}

QCoro::Task<> AuthService::registerAccount(QString email, QString password, std::stop_token stop) {
    const JsonObject body{{"email", trimmedBlanks(email).toString()}, {"password", password}};
    co_await sendAccountRequest(Endpoint::registerAccount(), body, stop);
}

QCoro::Task<> AuthService::verifyEmail(QString email, QString code, std::stop_token stop) {
    const JsonObject body{{"email", email}, {"code", code}};
    co_await sendAccountRequest(Endpoint::verifyEmail(), body, stop);
}

QCoro::Task<> AuthService::resendVerification(QString email, std::stop_token stop) {
    const JsonObject body{{"email", email}};
    co_await sendAccountRequest(Endpoint::resendVerification(), body, stop);
}

QCoro::Task<> AuthService::forgotPassword(QString email, std::stop_token stop) {
    const JsonObject body{{"email", email}};
    co_await sendAccountRequest(Endpoint::forgotPassword(), body, stop);
}

QCoro::Task<> AuthService::resetPassword(QString email, QString code, QString newPassword,
                                         std::stop_token stop) {
    const JsonObject body{{"email", email}, {"code", code}, {"new_password", newPassword}};
    co_await sendAccountRequest(Endpoint::resetPassword(), body, stop);
}

QCoro::Task<> AuthService::replaceSession(AuthSession session) {
    // Stored first: a session that could not be kept is never handed out.
    const quint64 signOuts = signOuts_;
    co_await store_->save(session, environment_);
    keyringFailedAtStart_ = false;
    if (signOuts != signOuts_) {
        // Signed out while the keyring was writing: the sign-out stands, and its deletion may have run
        // before this save ended.
        try {
            co_await store_->remove(environment_);
        } catch (...) {
            qCCritical(lcAuth, "Could not clear a session saved during sign-out: %s",
                       qUtf8Printable(describe(std::current_exception())));
        }
        throw AuthError(AuthError::SessionExpired{});
    }
    session_ = std::move(session);
    broadcast_->publish(session_);
}

QCoro::Task<std::optional<AuthSession>> AuthService::refreshIfNeeded(std::stop_token stop) {
    if (!session_) {
        co_return std::nullopt;
    }
    if (!session_->needsRefresh(clock_->now())) {
        // A copy: the task library moves from what co_return names.
        std::optional<AuthSession> current = session_;
        co_return current;
    }
    co_return co_await refresh(stop);
}

QCoro::Task<std::optional<QString>> AuthService::bearerToken(std::stop_token stop) {
    const auto session = co_await refreshIfNeeded(stop);
    co_return session ? std::optional<QString>(session->idToken) : std::nullopt;
}

QCoro::Task<std::optional<QString>> AuthService::refreshedBearerToken(QString refused, std::stop_token stop) {
    // A refresh that ended after this request went out already replaced the refused token.
    if (!refreshInFlight_ && session_ && session_->idToken != refused) {
        std::optional<QString> newer = session_->idToken;
        co_return newer;
    }
    try {
        const AuthSession session = co_await refresh(stop);
        co_return session.idToken;
    } catch (const AuthError& error) {
        if (error.is<AuthError::SessionExpired>()) {
            co_return std::nullopt;
        }
        throw;
    }
}

QCoro::Task<AuthSession> AuthService::refresh(std::stop_token stop) {
    std::shared_ptr<RefreshJob> job = refreshInFlight_;
    if (!job) {
        job = std::make_shared<RefreshJob>();
        job->context = context_.get();
        refreshInFlight_ = job;
        runRefresh(job); // runs on its own; recorded before its first suspension
    }
    co_await RefreshJob::Wait{job.get()};
    throwIfCancelled(stop);
    if (job->error) {
        std::rethrow_exception(job->error);
    }
    AuthSession shared = *job->result; // every waiter gets its own copy
    co_return shared;
}

QCoro::Task<> AuthService::runRefresh(std::shared_ptr<RefreshJob> job) {
    try {
        job->result = co_await performRefresh(job->stop.get_token());
    } catch (...) {
        job->error = std::current_exception();
    }
    if (refreshInFlight_ == job) {
        refreshInFlight_.reset();
    }
    job->finish();
}

QCoro::Task<AuthSession> AuthService::performRefresh(std::stop_token stop) {
    if (!session_) {
        throw AuthError(AuthError::SessionExpired{});
    }
    if (!session_->refreshToken) {
        co_await invalidate(QStringLiteral("no refresh token"));
        throw AuthError(AuthError::SessionExpired{});
    }
    const AuthSession start = *session_;
    const QString refreshToken = *start.refreshToken;
    const AuthTokensWire reply = co_await requestRefresh(start.email, refreshToken, true, stop);
    throwIfCancelled(stop);
    // Signed out, invalidated or replaced by another sign-in while the request was out.
    if (!session_ || session_->refreshToken != refreshToken) {
        throw AuthError(AuthError::SessionExpired{});
    }
    AuthSession next = start;
    next.idToken = reply.idToken;
    next.expiresAt = clock_->now().addMSecs(static_cast<qint64>(reply.expiresIn * 1000.0));
    next.refreshToken = reply.refreshToken ? reply.refreshToken : start.refreshToken;
    if (reply.user && reply.user->id) {
        next.userId = reply.user->id;
    }
    co_await replaceSession(next);
    co_return next;
}

QCoro::Task<AuthTokensWire> AuthService::requestRefresh(QString email, QString refreshToken,
                                                        bool allowCookieRetry, std::stop_token stop) {
    // What the failure calls for; the awaits happen after the handler, where they are allowed.
    std::optional<QString> refusal;
    const JsonObject body{{"email", email}, {"refresh_token", refreshToken}};
    try {
        co_return co_await client_->send<AuthTokensWire>(Endpoint::refresh(), body, stop);
    } catch (const APIError& error) {
        const APIError::Http* http = error.as<APIError::Http>();
        if (!http) {
            throw AuthError::from(error);
        }
        const APIErrorCode code = apiErrorCodeFromWire(http->code);
        if (http->status == 401 || http->status == 403 || http->status == 404 ||
            (http->status == 400 && code == APIErrorCode::noCredentials)) {
            refusal = QStringLiteral("refresh refused (%1 %2)")
                          .arg(http->status)
                          .arg(http->code.value_or(QString()));
        } else if (!(http->status == 400 && code == APIErrorCode::csrfHeaderRequired && allowCookieRetry)) {
            throw AuthError::from(error);
        }
    }
    if (refusal) {
        co_await invalidate(*refusal);
        throw AuthError(AuthError::SessionExpired{});
    }
    qCInfo(lcAuth, "Refresh took the server's cookie branch: dropping cookies and retrying once");
    client_->clearCookies();
    co_return co_await requestRefresh(email, refreshToken, false, stop);
}

QCoro::Task<> AuthService::invalidate(QString reason) {
    qCInfo(lcAuth, "Session invalidated: %s", qUtf8Printable(reason));
    ++signOuts_;
    session_.reset();
    broadcast_->publish(std::nullopt);
    try {
        co_await store_->remove(environment_);
    } catch (...) {
        qCCritical(lcAuth, "Could not clear stored session: %s",
                   qUtf8Printable(describe(std::current_exception())));
    }
}

QCoro::Task<> AuthService::signOut() {
    ++signOuts_;
    const std::optional<QString> refreshToken = session_ ? session_->refreshToken : std::nullopt;
    co_await revoke(refreshToken);
    session_.reset();
    broadcast_->publish(std::nullopt);
    if (refreshInFlight_) {
        refreshInFlight_->stop.request_stop();
        refreshInFlight_.reset();
    }
    client_->clearCookies();
    client_->clearCachedResponses();
    co_await store_->remove(environment_);
}

QCoro::Task<> AuthService::revoke(std::optional<QString> refreshToken) {
    if (!refreshToken) {
        co_return;
    }
    if (!co_await sendRevoke(*refreshToken)) {
        co_return;
    }
    QStringList queue;
    try {
        queue = co_await store_->loadPendingRevokes(environment_);
    } catch (...) {
        queue.clear();
    }
    queue.removeAll(*refreshToken);
    queue.append(*refreshToken);
    while (queue.size() > pendingRevokeLimit) {
        queue.removeFirst();
    }
    try {
        co_await store_->savePendingRevokes(queue, environment_);
    } catch (...) {
        qCCritical(lcAuth, "Could not queue the revoke: %s",
                   qUtf8Printable(describe(std::current_exception())));
    }
}

QCoro::Task<bool> AuthService::sendRevoke(QString refreshToken) {
    std::exception_ptr failure;
    const JsonObject body{{"refresh_token", refreshToken}};
    try {
        co_await client_->sendIgnoringBody(Endpoint::logout(), body, std::stop_token());
        co_return false;
    } catch (const APIError& error) {
        const std::optional<int> status = error.status();
        if (status && *status >= 400 && *status <= 499 && *status != 408 && *status != 429) {
            qCInfo(lcAuth, "logout revocation refused (%d): nothing to retry", *status);
            co_return false;
        }
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    qCInfo(lcAuth, "logout revocation failed, will retry at launch: %s", qUtf8Printable(describe(failure)));
    co_return true;
}

QCoro::Task<> AuthService::retryPendingRevoke() {
    // Asked again only once a sign-in has reached the keyring.
    if (keyringFailedAtStart_)
        co_return;
    QStringList queue;
    try {
        queue = co_await store_->loadPendingRevokes(environment_);
    } catch (...) {
        qCCritical(lcAuth, "Pending revokes unreadable: %s",
                   qUtf8Printable(describe(std::current_exception())));
        co_return;
    }
    QStringList settled;
    for (const QString& token : queue) {
        if (session_ && session_->refreshToken == token) {
            settled.append(token);
            continue;
        }
        if (co_await sendRevoke(token)) {
            break;
        }
        settled.append(token);
    }
    if (settled.isEmpty()) {
        co_return;
    }
    try {
        // Read again, so tokens queued while the pass ran stay queued.
        QStringList rest = co_await store_->loadPendingRevokes(environment_);
        for (const QString& token : settled) {
            rest.removeAll(token);
        }
        co_await store_->savePendingRevokes(rest, environment_);
    } catch (...) {
        qCCritical(lcAuth, "Could not update the pending revokes: %s",
                   qUtf8Printable(describe(std::current_exception())));
    }
}

} // namespace vorlenk
