#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/API/Auth/AuthError.h"
#include "VorlenkCore/API/Auth/AuthSession.h"
#include "VorlenkCore/API/Auth/BearerTokenProviding.h"
#include "VorlenkCore/API/Auth/CredentialStoring.h"
#include "VorlenkCore/API/Auth/SessionBroadcast.h"
#include "VorlenkCore/API/Auth/SyncSessionProviding.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkCore/Wire/Auth/AuthTokensWire.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

// The account session of one server environment: signs in, runs the account flows that do not sign in
// (registration, verification, password reset), keeps the session in the credential store, refreshes it
// before it expires (one refresh however many callers want one), invalidates it when the server refuses
// it, and signs out, queuing revocations that could not reach the server. It hands the API client its
// bearer tokens.
//
// The service belongs to the thread that made it (the API client's): its event loop is the executor,
// and between two awaits an operation runs alone. A new session is stored before it is taken into use or
// published, so a failed save leaves the previous sign-in in place and is reported. No token or password
// is ever written to the log or put into an error text.
class AuthService final : public BearerTokenProviding, public SyncSessionProviding {
public:
    static constexpr int pendingRevokeLimit = 5;

    // Loads the stored session; an unreadable one is logged and the service starts signed out.
    static QCoro::Task<std::shared_ptr<AuthService>> make(std::shared_ptr<APIClient> client,
                                                          std::shared_ptr<CredentialStoring> store,
                                                          APIEnvironment environment,
                                                          std::shared_ptr<const Clock> clock);
    ~AuthService() override;

    APIEnvironment environment() const { return environment_; }
    const std::optional<AuthSession>& session() const { return session_; }
    // Starts with the current session, then every change; open and read it on the service's thread.
    SessionStream sessionUpdates() { return broadcast_->stream(session_); }

    // Throws AuthError for a refused or failed request, the store's error when the new session cannot be
    // saved, CancellationError when stopped.
    QCoro::Task<AuthSession> signIn(QString email, QString password, std::stop_token stop = {});
    QCoro::Task<> registerAccount(QString email, QString password, std::stop_token stop = {});
    QCoro::Task<> verifyEmail(QString email, QString code, std::stop_token stop = {});
    QCoro::Task<> resendVerification(QString email, std::stop_token stop = {});
    QCoro::Task<> forgotPassword(QString email, std::stop_token stop = {});
    QCoro::Task<> resetPassword(QString email, QString code, QString newPassword, std::stop_token stop = {});

    // The session, refreshed first when fewer than 300 seconds remain; none when signed out.
    QCoro::Task<std::optional<AuthSession>> refreshIfNeeded(std::stop_token stop = {}) override;
    QCoro::Task<std::optional<QString>> bearerToken(std::stop_token stop) override;
    // Refreshes whatever the expiry; none instead of sessionExpired.
    QCoro::Task<std::optional<QString>> refreshedBearerToken(QString refused, std::stop_token stop) override;
    // The shared refresh: joins the one in flight or starts it. A refused refresh token signs out and
    // throws sessionExpired. A caller's stop token does not stop the refresh itself; only sign-out does.
    QCoro::Task<AuthSession> refresh(std::stop_token stop = {});

    // Revokes the refresh token (queuing it when the server cannot be reached), forgets the session,
    // stops a refresh in flight, drops cookies and cached replies, and deletes the stored session; only
    // that deletion can fail.
    QCoro::Task<> signOut();
    // Sends the queued revocations, oldest first, stopping at the first that cannot reach the server.
    // Nothing is asked while the keyring that failed to give the stored session at the start has not
    // taken a session since.
    QCoro::Task<> retryPendingRevoke();

    // Housekeeping steps, public for tests; none of them throws.
    QCoro::Task<> revoke(std::optional<QString> refreshToken);
    // Whether to try again later.
    QCoro::Task<bool> sendRevoke(QString refreshToken);
    QCoro::Task<> invalidate(QString reason);

private:
    struct RefreshJob;

    AuthService(std::shared_ptr<APIClient> client, std::shared_ptr<CredentialStoring> store,
                APIEnvironment environment, std::shared_ptr<const Clock> clock);

    QCoro::Task<> runRefresh(std::shared_ptr<RefreshJob> job);
    QCoro::Task<AuthSession> performRefresh(std::stop_token stop);
    QCoro::Task<AuthTokensWire> requestRefresh(QString email, QString refreshToken, bool allowCookieRetry,
                                               std::stop_token stop);
    // Saves, then sets and publishes; throws sessionExpired when a sign-out came while it saved.
    QCoro::Task<> replaceSession(AuthSession session);
    QCoro::Task<> sendAccountRequest(Endpoint endpoint, JsonObject body, std::stop_token stop);

    std::shared_ptr<APIClient> client_;
    std::shared_ptr<CredentialStoring> store_;
    APIEnvironment environment_;
    std::shared_ptr<const Clock> clock_;
    std::optional<AuthSession> session_;
    std::shared_ptr<RefreshJob> refreshInFlight_;
    // The keyring failed to give the stored session at the start; its pending revokes are left unasked.
    bool keyringFailedAtStart_ = false;
    // Counts sign-outs and invalidations, so a save that ends after one does not undo it.
    quint64 signOuts_ = 0;
    std::shared_ptr<SessionBroadcast> broadcast_;
    // Where waiters of a shared refresh are resumed.
    std::unique_ptr<QObject> context_;
};

} // namespace vorlenk
