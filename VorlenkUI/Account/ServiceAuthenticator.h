#pragma once

#include "VorlenkCore/API/Auth/AuthService.h"
#include "VorlenkUI/Account/AccountAuthenticating.h"

#include <functional>
#include <memory>

namespace vorlenk {

// The account store's way to the authentication service, which the application loads from the keyring
// only after the interface exists: each call takes the service the source gives at that moment. Before
// the service is there, the session is none, revocations and sign-out have nothing to do, and a request
// fails as unauthenticated.
class ServiceAuthenticator final : public AccountAuthenticating {
public:
    using Source = std::function<std::shared_ptr<AuthService>()>;

    explicit ServiceAuthenticator(Source source) : source_(std::move(source)) {}
    explicit ServiceAuthenticator(std::shared_ptr<AuthService> service)
        : source_([service] { return service; }) {}

    QCoro::Task<std::optional<AuthSession>> session() override;
    QCoro::Task<AuthSession> signIn(QString email, QString password) override;
    QCoro::Task<> signOut() override;
    QCoro::Task<> retryPendingRevoke() override;
    QCoro::Task<> registerAccount(QString email, QString password) override;
    QCoro::Task<> verifyEmail(QString email, QString code) override;
    QCoro::Task<> resendVerification(QString email) override;
    QCoro::Task<> forgotPassword(QString email) override;
    QCoro::Task<> resetPassword(QString email, QString code, QString newPassword) override;

private:
    // The service now; throws the unauthenticated error when there is none yet.
    std::shared_ptr<AuthService> service() const;

    Source source_;
};

} // namespace vorlenk
