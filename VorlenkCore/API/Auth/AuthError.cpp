#include "VorlenkCore/API/Auth/AuthError.h"

#include "Platform/Util/Overloaded.h"

#include <cmath>
#include <limits>

namespace vorlenk {

namespace {

QString roundedUpSeconds(double seconds) {
    constexpr double limit = static_cast<double>(std::numeric_limits<qint64>::max());
    if (!(std::ceil(seconds) < limit)) {
        return QString::number(std::numeric_limits<qint64>::max());
    }
    return QString::number(static_cast<qint64>(std::ceil(seconds)));
}

AuthError::Case fromHttp(const APIError::Http& http) {
    const APIErrorCode code = apiErrorCodeFromWire(http.code);
    const int s = http.status;
    if (s == 401) {
        return AuthError::InvalidCredentials{};
    }
    if (code == APIErrorCode::userNotConfirmed && (s == 400 || s == 403)) {
        return AuthError::UnverifiedEmail{};
    }
    if (s == 409) {
        return AuthError::EmailExists{};
    }
    if (s == 404) {
        return AuthError::UnknownAccount{};
    }
    if (s == 400 && code == APIErrorCode::codeMismatch) {
        return AuthError::InvalidCode{};
    }
    if (s == 400 && code == APIErrorCode::expiredCode) {
        return AuthError::ExpiredCode{};
    }
    if (s == 400 && code == APIErrorCode::invalidPassword) {
        return AuthError::InvalidPassword{http.message};
    }
    if (s == 429) {
        return AuthError::RateLimited{http.retryAfter};
    }
    if (s == 400) {
        return AuthError::InvalidRequest{http.message};
    }
    return AuthError::Server{s, http.message};
}

} // namespace

AuthError::AuthError(Case value) : value_(std::move(value)), what_(errorDescription().toStdString()) {}

AuthError AuthError::from(const APIError& error) {
    return std::visit(
        Overloaded{
            [](const APIError::Network& e) -> Case { return Network{e.code}; },
            [](const APIError::Decoding& e) -> Case {
                return Server{0, e.text};
            },
            [](const APIError::Unauthenticated&) -> Case { return SessionExpired{}; },
            [](const APIError::RateLimited& e) -> Case { return RateLimited{e.retryAfter}; },
            [](const APIError::ClientOutdated& e) -> Case { return ClientOutdated{e.minimumVersion}; },
            [](const APIError::Http& e) -> Case { return fromHttp(e); },
        },
        error.value());
}

QString AuthError::errorDescription() const {
    return std::visit(
        Overloaded{
            [](const InvalidCredentials&) { return QStringLiteral("The email or password is incorrect."); },
            [](const UnverifiedEmail&) {
                return QStringLiteral("This email address has not been verified yet.");
            },
            [](const UnknownAccount&) { return QStringLiteral("No account exists for this email address."); },
            [](const EmailExists&) {
                return QStringLiteral("An account with this email address already exists.");
            },
            [](const InvalidCode&) { return QStringLiteral("That code is not right."); },
            [](const ExpiredCode&) { return QStringLiteral("That code has expired. Request a new one."); },
            [](const InvalidPassword& e) {
                return e.message.value_or(QStringLiteral("That password does not meet the requirements."));
            },
            [](const InvalidRequest& e) {
                return e.message.value_or(QStringLiteral("The request was not accepted."));
            },
            [](const RateLimited& e) {
                if (!e.retryAfter) {
                    return QStringLiteral("Too many attempts. Try again shortly.");
                }
                return QStringLiteral("Too many attempts. Try again in %1 seconds.")
                    .arg(roundedUpSeconds(*e.retryAfter));
            },
            [](const Network&) { return QStringLiteral("Vorlenk could not reach the server."); },
            [](const Server& e) {
                return e.message.value_or(QStringLiteral("The server returned an error (%1).").arg(e.status));
            },
            [](const SessionExpired&) { return QStringLiteral("Your session has expired. Sign in again."); },
            [](const ClientOutdated& e) {
                QString text = QStringLiteral("This version of Vorlenk is no longer supported");
                if (e.minimumVersion) {
                    text += QStringLiteral(" (minimum %1)").arg(*e.minimumVersion);
                }
                return text + u'.';
            },
        },
        value_);
}

} // namespace vorlenk
