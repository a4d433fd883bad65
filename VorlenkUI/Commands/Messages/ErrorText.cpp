#include "VorlenkUI/Commands/Messages/ErrorText.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkUI/Commands/Messages/UserMessage.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

// A blank message from the server says nothing; the screen's own sentence stands in for it.
QString serverSaid(const std::optional<QString>& message, const QString& fallback) {
    return message && !message->trimmed().isEmpty() ? *message : fallback;
}

} // namespace

QString ErrorText::of(const std::exception& error) {
    if (const auto* auth = dynamic_cast<const AuthError*>(&error))
        return signIn(*auth);
    if (const auto* api = dynamic_cast<const APIError*>(&error))
        return server(*api);
    return userMessage(error);
}

QString ErrorText::server(const APIError& error) {
    if (std::holds_alternative<APIError::Decoding>(error.value()))
        return uiText("error.api.decoding", "Vorlenk could not read the server's reply.");
    return signIn(AuthError::from(error));
}

QString ErrorText::signIn(const AuthError& error) {
    return std::visit(
        Overloaded{
            [](const AuthError::InvalidPassword& e) {
                return serverSaid(e.message, uiText("signIn.error.password",
                                                    "That password does not meet the requirements."));
            },
            [](const AuthError::InvalidRequest& e) {
                return serverSaid(e.message, uiText("signIn.error.request", "The request was not accepted."));
            },
            [](const AuthError::RateLimited&) {
                return uiText("signIn.error.rateLimited", "Too many attempts. Try again shortly.");
            },
            [](const AuthError::Network&) {
                return uiText("signIn.error.network", "Vorlenk could not reach the server.");
            },
            [](const AuthError::Server& e) {
                return serverSaid(e.message,
                                  uiText("signIn.error.server", "The server returned an error (%lld).")
                                      .replace(QStringLiteral("%lld"), QString::number(e.status)));
            },
            [](const AuthError::ClientOutdated&) {
                return uiText(
                    "sync.clientOutdated.detail",
                    "This version of Vorlenk is no longer supported. Update it to keep syncing. Your "
                    "changes stay on this device until then.");
            },
            [](const AuthError::InvalidCredentials&) {
                return uiText("signIn.error.credentials", "The email or password is incorrect.");
            },
            [](const AuthError::UnverifiedEmail&) {
                return uiText("signIn.error.unverified", "This email address has not been verified yet.");
            },
            [](const AuthError::UnknownAccount&) {
                return uiText("signIn.error.unknown", "No account exists for this email address.");
            },
            [](const AuthError::EmailExists&) {
                return uiText("signIn.error.exists", "An account with this email address already exists.");
            },
            [](const AuthError::InvalidCode&) {
                return uiText("signIn.error.code", "That code is not right.");
            },
            [](const AuthError::ExpiredCode&) {
                return uiText("signIn.error.expiredCode", "That code has expired. Request a new one.");
            },
            [](const AuthError::SessionExpired&) {
                return uiText("signIn.error.expired", "Your session has expired. Sign in again.");
            },
        },
        error.value());
}

} // namespace vorlenk
