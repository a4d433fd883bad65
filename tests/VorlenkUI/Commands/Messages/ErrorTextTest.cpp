/*
 * Pins the exact wording ErrorText gives to errors from sign-in, from the server API, from
 * mutations and from the standard library. Sign-in texts are compared with literals, while most
 * API errors are compared with the text of the AuthError they convert to, so those two paths must
 * stay in step. Errors without wording of their own are expected to fall back to their description
 * or what() text.
 */
#include "VorlenkUI/Commands/Messages/ErrorText.h"

#include "VorlenkCore/Mutations/MutationError.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(ErrorTextTest, SignInFailuresReadInTheWordsOfTheSignInScreens) {
    // Server and request errors prefer the message the server sent, but a blank one counts as
    // absent: a 500 with two spaces reads "The server returned an error (500)." An empty,
    // whitespace or absent password message ends in the same default sentence.
    const struct {
        AuthError error;
        QString text;
    } cases[] = {
        {AuthError::Server{503, std::nullopt}, "The server returned an error (503)."},
        {AuthError::Server{500, QStringLiteral("Maintenance until noon.")}, "Maintenance until noon."},
        {AuthError::InvalidPassword{QString()}, "That password does not meet the requirements."},
        {AuthError::InvalidPassword{QStringLiteral(" \n ")}, "That password does not meet the requirements."},
        {AuthError::InvalidRequest{QStringLiteral("Unknown field.")}, "Unknown field."},
        {AuthError::Server{500, QStringLiteral("  ")}, "The server returned an error (500)."},
        {AuthError::InvalidPassword{std::nullopt}, "That password does not meet the requirements."},
        {AuthError::InvalidRequest{std::nullopt}, "The request was not accepted."},
        {AuthError::RateLimited{30.0}, "Too many attempts. Try again shortly."},
        {AuthError::ClientOutdated{QStringLiteral("2.0")},
         "This version of Vorlenk is no longer supported. Update it to keep syncing. Your changes stay on "
         "this "
         "device until then."},
        {AuthError::Network{7}, "Vorlenk could not reach the server."},
        {AuthError::InvalidCredentials{}, "The email or password is incorrect."},
        {AuthError::UnverifiedEmail{}, "This email address has not been verified yet."},
        {AuthError::UnknownAccount{}, "No account exists for this email address."},
        {AuthError::EmailExists{}, "An account with this email address already exists."},
        {AuthError::InvalidCode{}, "That code is not right."},
        {AuthError::ExpiredCode{}, "That code has expired. Request a new one."},
        {AuthError::SessionExpired{}, "Your session has expired. Sign in again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ErrorText::of(c.error), c.text);
    }
}

TEST(ErrorTextTest, ServerErrorsReadAsTheSignInErrorTheyMake) {
    // A decoding failure keeps its technical detail, here "id at <root>", out of the text.
    EXPECT_EQ(ErrorText::of(APIError(APIError::Decoding{QStringLiteral("id at <root>")})),
              QStringLiteral("Vorlenk could not read the server's reply."));
    // These compare two routes rather than literals, so rewording a sign-in sentence leaves this
    // test alone, but giving API errors separate wording breaks it.
    const APIError errors[] = {
        APIError(APIError::Http{502, std::nullopt, std::nullopt, std::nullopt}),
        APIError(APIError::Network{3}),
        APIError(APIError::RateLimited{12.0}),
        APIError(APIError::Unauthenticated{}),
    };
    for (const APIError& error : errors)
        EXPECT_EQ(ErrorText::of(error), ErrorText::signIn(AuthError::from(error)));
}

TEST(ErrorTextTest, OtherErrorsReadAsTheCommandLayerWordsThem) {
    EXPECT_EQ(ErrorText::of(MutationError(MutationError::InvalidNesting{NestingRefusal::payloadHasChildren})),
              QStringLiteral("Subtasks can't have subtasks"));
    // Comparing with the error's own description() ties the test to the fallback and not to its
    // words.
    const MutationError missing(MutationError::MissingTask{ID<TaskItem>("x")});
    EXPECT_EQ(ErrorText::of(missing), missing.description());
    EXPECT_EQ(ErrorText::of(std::runtime_error("disk full")), QStringLiteral("disk full"));
}

} // namespace
} // namespace vorlenk::test
