/*
 * Runs a table of thrown errors through syncFailureOf and checks which SyncFailure comes out, then
 * checks which errors SyncPlanner::isSinceTooOld accepts. A case pairs a closure that throws with
 * a predicate over the result, so it can compare a whole value or just the parts that matter. The
 * helper predicates look inside the failure's variant, and http builds the status errors used by
 * both tests. Errors are classified both by reference and through an exception pointer, and the
 * two answers must agree.
 */
#include "VorlenkCore/Sync/SyncFailureOf.h"

#include "Platform/Concurrency/CancellationError.h"
#include "VorlenkCore/API/Auth/AuthError.h"
#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/Sync/SyncPlanner.h"

#include <QNetworkReply>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vorlenk {

namespace {

// The expectation is a predicate and not a value because many cases fix the kind and the wait but
// leave the message wording open.
struct Case {
    const char* name;
    std::function<void()> raise;
    std::function<bool(const SyncFailure&)> expected;
};

// An empty retryAfter demands that the failure has no wait; it does not mean that any wait will
// do. The message must be non-empty but is not compared.
bool retryableWith(const SyncFailure& failure, std::optional<double> retryAfter) {
    const auto* retry = std::get_if<SyncFailure::Retryable>(&failure.value);
    return retry && retry->retryAfter == retryAfter && !retry->message.isEmpty();
}
// Also false for a failure that is not retryable, so a negated call proves little alone. The cases
// that use it test retryableWith first.
bool counted(const SyncFailure& failure) {
    const auto* retry = std::get_if<SyncFailure::Retryable>(&failure.value);
    return retry && retry->counted;
}
bool nonRetryable(const SyncFailure& failure) {
    return std::holds_alternative<SyncFailure::NonRetryable>(failure.value);
}

// Leaving out the code gives an error with no code, a different case from one with an unexpected
// code. A wait without a code is written http(500, {}, 4).
APIError http(int status, std::optional<QString> code = {}, std::optional<double> retryAfter = {}) {
    return APIError(APIError::Http{status, std::move(code), QStringLiteral("text"), retryAfter});
}

} // namespace

TEST(SyncFailureOfTest, ErrorsAreClassifiedByTheirCase) {
    // Among the 409s only conflict_retry may be retried; another code or none is final. The two
    // rate limits differ as well: the 9 in the API error comes back as the wait, while the 5 in
    // the auth error does not and the wait is empty.
    const std::vector<Case> cases{
        {"500 with a wait", [] { throw http(500, {}, 4); },
         [](const auto& f) { return retryableWith(f, 4.0); }},
        {"408", [] { throw http(408); }, [](const auto& f) { return retryableWith(f, std::nullopt); }},
        {"409 conflict_retry", [] { throw http(409, QStringLiteral("conflict_retry")); },
         [](const auto& f) { return retryableWith(f, std::nullopt); }},
        {"409 other code", [] { throw http(409, QStringLiteral("conflict")); }, nonRetryable},
        {"409 no code", [] { throw http(409); }, nonRetryable},
        {"422", [] { throw http(422); }, nonRetryable},
        {"rate limited", [] { throw APIError(APIError::RateLimited{9}); },
         [](const auto& f) { return retryableWith(f, 9.0); }},
        {"outdated client", [] { throw APIError(APIError::ClientOutdated{QStringLiteral("3.1")}); },
         [](const auto& f) { return f == SyncFailure{SyncFailure::ClientOutdated{QStringLiteral("3.1")}}; }},
        {"no token", [] { throw APIError(APIError::Unauthenticated{}); },
         [](const auto& f) { return f == SyncFailure{SyncFailure::Unauthenticated{}}; }},
        // A connection that could not be made found no server: not counted; one lost on the way is.
        {"no such host", [] { throw APIError(APIError::Network{QNetworkReply::HostNotFoundError}); },
         [](const auto& f) { return retryableWith(f, std::nullopt) && !counted(f); }},
        {"connection refused",
         [] { throw APIError(APIError::Network{QNetworkReply::ConnectionRefusedError}); },
         [](const auto& f) { return retryableWith(f, std::nullopt) && !counted(f); }},
        {"connection closed", [] { throw APIError(APIError::Network{QNetworkReply::RemoteHostClosedError}); },
         [](const auto& f) { return retryableWith(f, std::nullopt) && counted(f); }},
        {"timed out", [] { throw APIError(APIError::Network{QNetworkReply::TimeoutError}); },
         [](const auto& f) { return retryableWith(f, std::nullopt) && counted(f); }},
        {"decoding", [] { throw APIError(APIError::Decoding{QStringLiteral("x")}); },
         [](const auto& f) { return retryableWith(f, std::nullopt); }},
        {"session expired", [] { throw AuthError(AuthError::SessionExpired{}); },
         [](const auto& f) { return f == SyncFailure{SyncFailure::Unauthenticated{}}; }},
        {"auth outdated", [] { throw AuthError(AuthError::ClientOutdated{std::nullopt}); },
         [](const auto& f) { return f == SyncFailure{SyncFailure::ClientOutdated{std::nullopt}}; }},
        {"auth rate limited", [] { throw AuthError(AuthError::RateLimited{5}); },
         [](const auto& f) { return retryableWith(f, std::nullopt); }},
        {"cancelled", [] { throw CancellationError(); },
         [](const auto& f) { return f == SyncFailure::cancelled(); }},
        {"anything else", [] { throw std::runtime_error("disk on fire"); },
         [](const auto& f) {
             // An exception of no known type falls back to a retryable failure without a wait,
             // with its what() text as the message.
             return f == SyncFailure{SyncFailure::Retryable{std::nullopt, QStringLiteral("disk on fire")}};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.raise();
            // FAIL returns from the test function, so a closure that throws nothing ends the whole
            // table and not just its own case.
            FAIL() << "nothing thrown";
        } catch (const std::exception& error) {
            EXPECT_TRUE(c.expected(syncFailureOf(error))) << syncFailureOf(error).message().toStdString();
            // std::current_exception is only set while the exception is being handled, so this
            // comparison has to stay inside the catch block.
            EXPECT_EQ(syncFailureOf(std::current_exception()), syncFailureOf(error));
        }
    }
}

TEST(SyncFailureOfTest, OnlyA400WithTheSinceCodeMeansTheDeltaReachesTooFarBack) {
    // Status and code must both match: 400 with another code, 410 with the right code and 400
    // without a code are all turned down.
    EXPECT_TRUE(SyncPlanner::isSinceTooOld(http(400, QStringLiteral("since_too_old"))));
    EXPECT_FALSE(SyncPlanner::isSinceTooOld(http(400, QStringLiteral("bad_request"))));
    EXPECT_FALSE(SyncPlanner::isSinceTooOld(http(410, QStringLiteral("since_too_old"))));
    EXPECT_FALSE(SyncPlanner::isSinceTooOld(http(400)));
    EXPECT_FALSE(SyncPlanner::isSinceTooOld(APIError(APIError::Network{1})));
    // The same words as plain exception text do not count, since the check depends on the error's
    // type and code.
    EXPECT_FALSE(SyncPlanner::isSinceTooOld(std::runtime_error("since_too_old")));
}

} // namespace vorlenk
