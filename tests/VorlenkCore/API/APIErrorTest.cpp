/*
 * Checks how API failures are read and worded, with no server involved. A Retry-After header is
 * parsed against a fixed time, each kind of APIError is turned into text, an HTTP status and a
 * code, wire strings are mapped to codes, and JSON error bodies are decoded into an envelope. The
 * tests share nothing but that fixed time, so they can run in any order.
 */
#include "VorlenkCore/API/Errors/APIError.h"

#include "VorlenkCore/API/Errors/ErrorEnvelope.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The date cases below are measured from this instant: 07:28:00 is 60 s ahead and gives 60,
// 07:00:00 has passed and gives 0, and 07:32:00 is 300 s ahead, exactly the longest wait.
const QDateTime now = QDateTime(QDate(2015, 10, 21), QTime(7, 27, 0), QTimeZone::utc());

TEST(APIErrorTest, RetryAfterReadsSecondsAndHttpDatesUpToTheLongestBackoff) {
    struct Case {
        std::optional<QString> header;
        std::optional<double> seconds;
    };
    // An unreadable header gives nullopt and a readable one a value from 0 to 300, so "no advice"
    // stays distinct from "retry at once". Spaces and tabs around a number are dropped, but a
    // trailing newline makes it unreadable. "1e400" is too large for a double and must still count
    // as a number, held to 300.
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"120", 120.0},
        {" \t2.5 ", 2.5},
        {"-3", 0.0},
        {"0", 0.0},
        {"+4", 4.0},
        {"Wed, 21 Oct 2015 07:28:00 GMT", 60.0},
        {"Wed, 21 Oct 2015 07:00:00 GMT", 0.0},
        // Beyond the longest backoff, however far: held to it.
        {"300", 300.0},
        {"300.5", 300.0},
        {"1e12", 300.0},
        {"1e400", 300.0},
        {"32e91919", 300.0},
        {"-1e400", 0.0},
        {"Wed, 21 Oct 2015 07:32:00 GMT", 300.0},
        {"Fri, 31 Dec 9999 23:59:59 GMT", 300.0},
        // Not a number nor a date, though a reader of doubles would take them.
        {"NaN", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"Infinity", std::nullopt},
        {"0x10", std::nullopt},
        {"soon", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12\n", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(APIError::retryAfter(c.header, now), c.seconds)
            << c.header.value_or("<none>").toStdString();
    }
}

TEST(APIErrorTest, DescriptionsStatusesAndCodes) {
    struct Case {
        APIError error;
        QString description;
        std::optional<int> status;
        std::optional<APIErrorCode> code;
    };
    // An Http error has a code in each case, falling back to unknown when its string is absent or
    // unmatched; the other kinds give nullopt. Seconds are cut, not rounded, so 2.9 reads "2 s".
    // Infinity is held to the largest signed 64-bit value, because converting it straight to an
    // integer is undefined.
    const Case cases[] = {
        {APIError::Network{-1009}, "Network error (-1009)", std::nullopt, std::nullopt},
        {APIError::Http{503, std::nullopt, std::nullopt, 120.0}, "HTTP 503", 503, APIErrorCode::unknown},
        {APIError::Http{400, "InvalidPasswordException", "too short", std::nullopt},
         "HTTP 400 InvalidPasswordException: too short", 400, APIErrorCode::invalidPassword},
        {APIError::Http{400, "invalid_password", std::nullopt, std::nullopt}, "HTTP 400 invalid_password",
         400, APIErrorCode::unknown},
        {APIError::Http{409, std::nullopt, "exists", std::nullopt}, "HTTP 409: exists", 409,
         APIErrorCode::unknown},
        {APIError::Decoding{"missing id at <root>"}, "Unexpected response: missing id at <root>",
         std::nullopt, std::nullopt},
        {APIError::Unauthenticated{}, "Not signed in", 401, std::nullopt},
        {APIError::RateLimited{std::nullopt}, "Too many requests", 429, std::nullopt},
        {APIError::RateLimited{2.9}, "Too many requests (retry in 2 s)", 429, std::nullopt},
        {APIError::RateLimited{HUGE_VAL}, "Too many requests (retry in 9223372036854775807 s)", 429,
         std::nullopt},
        {APIError::ClientOutdated{std::nullopt}, "Client outdated", 426, std::nullopt},
        {APIError::ClientOutdated{"2.0.0"}, "Client outdated (minimum 2.0.0)", 426, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error.errorDescription(), c.description);
        // what() has to carry the same text, so an error caught by its base class reads no
        // differently.
        EXPECT_EQ(QString::fromStdString(c.error.what()), c.description);
        EXPECT_EQ(c.error.status(), c.status) << c.description.toStdString();
        EXPECT_EQ(c.error.errorCode(), c.code) << c.description.toStdString();
    }
}

TEST(APIErrorTest, CodesReadFromTheWire) {
    EXPECT_EQ(apiErrorCodeFromWire(QStringLiteral("since_too_old")), APIErrorCode::sinceTooOld);
    EXPECT_EQ(apiErrorCodeFromWire(QStringLiteral("UserNotConfirmedException")),
              APIErrorCode::userNotConfirmed);
    EXPECT_EQ(apiErrorCodeFromWire(QStringLiteral("unknown")), APIErrorCode::unknown);
    EXPECT_EQ(apiErrorCodeFromWire(QStringLiteral("No_Credentials")), APIErrorCode::unknown);
    EXPECT_EQ(apiErrorCodeFromWire(std::nullopt), APIErrorCode::unknown);
    // The raw reader reports an unmatched string as nullopt, where the wire reader above falls
    // back to unknown.
    EXPECT_EQ(apiErrorCodeFromRaw(QStringLiteral("nope")), std::nullopt);
    EXPECT_EQ(toRaw(APIErrorCode::csrfHeaderRequired), "csrf_header_required");
}

TEST(APIErrorTest, EnvelopeReadsStringsAndRefusesOtherTypes) {
    // The envelope is filled by position, with error first, code third and minimumVersion fourth,
    // so reordering its fields would change what these lines expect. Unlisted keys are ignored,
    // and a null counts as absent.
    EXPECT_EQ(ErrorEnvelope::decode(R"({"error":"x","code":"since_too_old","extra":1})"),
              (ErrorEnvelope{"x", std::nullopt, "since_too_old", std::nullopt}));
    EXPECT_EQ(ErrorEnvelope::decode(R"({"message":null,"minimumVersion":"2.0.0"})"),
              (ErrorEnvelope{std::nullopt, std::nullopt, std::nullopt, "2.0.0"}));
    // One field of the wrong type refuses the whole body instead of dropping that field.
    EXPECT_EQ(ErrorEnvelope::decode(R"({"code":5})"), std::nullopt);
    EXPECT_EQ(ErrorEnvelope::decode("not json"), std::nullopt);
    EXPECT_EQ(ErrorEnvelope::decode(""), std::nullopt);
    EXPECT_EQ(ErrorEnvelope::decode("[]"), std::nullopt);
}

} // namespace
} // namespace vorlenk
