#pragma once

#include "VorlenkCore/API/Auth/AuthSession.h"

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace vorlenk {

// What the account store asks of the authentication service: the stored session, signing in and out,
// and the account flows that do not sign in. Failures are thrown as the service throws them (AuthError
// for a refused or failed request). Called on the main thread.
class AccountAuthenticating {
public:
    virtual ~AccountAuthenticating() = default;

    virtual QCoro::Task<std::optional<AuthSession>> session() = 0;
    virtual QCoro::Task<AuthSession> signIn(QString email, QString password) = 0;
    virtual QCoro::Task<> signOut() = 0;
    virtual QCoro::Task<> retryPendingRevoke() = 0;
    virtual QCoro::Task<> registerAccount(QString email, QString password) = 0;
    virtual QCoro::Task<> verifyEmail(QString email, QString code) = 0;
    virtual QCoro::Task<> resendVerification(QString email) = 0;
    virtual QCoro::Task<> forgotPassword(QString email) = 0;
    virtual QCoro::Task<> resetPassword(QString email, QString code, QString newPassword) = 0;
};

} // namespace vorlenk
