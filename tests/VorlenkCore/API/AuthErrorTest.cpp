#include "VorlenkCore/API/Auth/AuthError.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

APIError http(int status, std::optional<QString> code = std::nullopt,
              std::optional<QString> message = std::nullopt,
              std::optional<double> retryAfter = std::nullopt) {
    return APIError::Http{status, std::move(code), std::move(message), retryAfter};
}

TEST(AuthErrorTest, FailedRequestsMapToAccountErrorsWithTheirTexts) {
    struct Case {
        APIError from;
        AuthError to;
        QString text;
    };
    const Case cases[] = {
        {http(401, "UserNotConfirmedException"), AuthError::InvalidCredentials{},
         "The email or password is incorrect."},
        {http(403, "UserNotConfirmedException"), AuthError::UnverifiedEmail{},
         "This email address has not been verified yet."},
        {http(400, "UserNotConfirmedException"), AuthError::UnverifiedEmail{},
         "This email address has not been verified yet."},
        {http(403), AuthError::Server{403, std::nullopt}, "The server returned an error (403)."},
        {http(409, "anything"), AuthError::EmailExists{},
         "An account with this email address already exists."},
        {http(404), AuthError::UnknownAccount{}, "No account exists for this email address."},
        {http(400, "CodeMismatchException"), AuthError::InvalidCode{}, "That code is not right."},
        {http(422, "CodeMismatchException", "bad"), AuthError::Server{422, "bad"}, "bad"},
        {http(400, "ExpiredCodeException"), AuthError::ExpiredCode{},
         "That code has expired. Request a new one."},
        {http(400, "InvalidPasswordException", "Too short"), AuthError::InvalidPassword{"Too short"},
         "Too short"},
        {http(400, "InvalidPasswordException"), AuthError::InvalidPassword{std::nullopt},
         "That password does not meet the requirements."},
        {http(400, "no_credentials"), AuthError::InvalidRequest{std::nullopt},
         "The request was not accepted."},
        {http(400, "whatever", ""), AuthError::InvalidRequest{""}, ""},
        {http(429, std::nullopt, std::nullopt, 2.1), AuthError::RateLimited{2.1},
         "Too many attempts. Try again in 3 seconds."},
        {http(500), AuthError::Server{500, std::nullopt}, "The server returned an error (500)."},
        {APIError::RateLimited{0.0}, AuthError::RateLimited{0.0},
         "Too many attempts. Try again in 0 seconds."},
        {APIError::RateLimited{std::nullopt}, AuthError::RateLimited{std::nullopt},
         "Too many attempts. Try again shortly."},
        {APIError::RateLimited{HUGE_VAL}, AuthError::RateLimited{HUGE_VAL},
         "Too many attempts. Try again in 9223372036854775807 seconds."},
        {APIError::Network{2}, AuthError::Network{2}, "Vorlenk could not reach the server."},
        {APIError::Decoding{"missing id_token at <root>"}, AuthError::Server{0, "missing id_token at <root>"},
         "missing id_token at <root>"},
        {APIError::Unauthenticated{}, AuthError::SessionExpired{},
         "Your session has expired. Sign in again."},
        {APIError::ClientOutdated{std::nullopt}, AuthError::ClientOutdated{std::nullopt},
         "This version of Vorlenk is no longer supported."},
        {APIError::ClientOutdated{"2.0.0"}, AuthError::ClientOutdated{"2.0.0"},
         "This version of Vorlenk is no longer supported (minimum 2.0.0)."},
    };
    for (const Case& c : cases) {
        const AuthError mapped = AuthError::from(c.from);
        EXPECT_EQ(mapped, c.to) << c.from.what();
        EXPECT_EQ(mapped.errorDescription(), c.text) << c.from.what();
    }
}

} // namespace
} // namespace vorlenk
