#include "VorlenkUI/Account/ServiceAuthenticator.h"

namespace vorlenk {

std::shared_ptr<AuthService> ServiceAuthenticator::service() const {
    std::shared_ptr<AuthService> service = source_ ? source_() : nullptr;
    if (!service)
        throw APIError(APIError::Unauthenticated{});
    return service;
}

QCoro::Task<std::optional<AuthSession>> ServiceAuthenticator::session() {
    const std::shared_ptr<AuthService> service = source_ ? source_() : nullptr;
    if (!service)
        co_return std::nullopt;
    std::optional<AuthSession> session = service->session();
    co_return session;
}

QCoro::Task<AuthSession> ServiceAuthenticator::signIn(QString email, QString password) {
    const std::shared_ptr<AuthService> held = service();
    AuthSession session = co_await held->signIn(std::move(email), std::move(password));
    co_return session;
}

QCoro::Task<> ServiceAuthenticator::signOut() {
    const std::shared_ptr<AuthService> held = source_ ? source_() : nullptr;
    if (held)
        co_await held->signOut();
}

QCoro::Task<> ServiceAuthenticator::retryPendingRevoke() {
    const std::shared_ptr<AuthService> held = source_ ? source_() : nullptr;
    if (held)
        co_await held->retryPendingRevoke();
}

QCoro::Task<> ServiceAuthenticator::registerAccount(QString email, QString password) {
    const std::shared_ptr<AuthService> held = service();
    co_await held->registerAccount(std::move(email), std::move(password));
}

QCoro::Task<> ServiceAuthenticator::verifyEmail(QString email, QString code) {
    const std::shared_ptr<AuthService> held = service();
    co_await held->verifyEmail(std::move(email), std::move(code));
}

QCoro::Task<> ServiceAuthenticator::resendVerification(QString email) {
    const std::shared_ptr<AuthService> held = service();
    co_await held->resendVerification(std::move(email));
}

QCoro::Task<> ServiceAuthenticator::forgotPassword(QString email) {
    const std::shared_ptr<AuthService> held = service();
    co_await held->forgotPassword(std::move(email));
}

QCoro::Task<> ServiceAuthenticator::resetPassword(QString email, QString code, QString newPassword) {
    const std::shared_ptr<AuthService> held = service();
    co_await held->resetPassword(std::move(email), std::move(code), std::move(newPassword));
}

} // namespace vorlenk
