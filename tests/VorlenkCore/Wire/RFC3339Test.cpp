/*
 * Checks the conversion between instants and timestamp text, first directly and then through the
 * WireJson helpers that read a timestamp from an object. Writing has one form, in UTC with
 * milliseconds, while reading accepts three and gives nothing for other text. The helpers turn
 * that empty result into a JsonError that names the member.
 */
#include "VorlenkCore/Wire/RFC3339.h"

#include "VorlenkCore/Wire/WireJson.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

QDateTime utc(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), QTimeZone::utc());
}

} // namespace

TEST(RFC3339Test, WritesUtcWithMillisecondsAndZ) {
    EXPECT_EQ(RFC3339::string(utc(2024, 5, 1, 10, 20, 30, 123)), QStringLiteral("2024-05-01T10:20:30.123Z"));
    // A local time is written as its UTC instant; finer parts than milliseconds do not exist in QDateTime.
    const QDateTime berlin(QDate(2024, 5, 1), QTime(12, 20, 30), QTimeZone("Europe/Berlin"));
    EXPECT_EQ(RFC3339::string(berlin), QStringLiteral("2024-05-01T10:20:30.000Z"));
}

// Offsets are taken out to reach UTC: 05:50:30 at -05:30 is 11:20:30. The form with a space has no
// zone and is read as UTC, yet the form with "T" is refused when its zone is missing.
TEST(RFC3339Test, ReadsTheThreeFormsAndNothingElse) {
    const struct {
        const char* text;
        std::optional<QDateTime> expected;
    } cases[] = {
        {"2024-05-01T10:20:30.123Z", utc(2024, 5, 1, 10, 20, 30, 123)},
        {"2024-05-01T10:20:30Z", utc(2024, 5, 1, 10, 20, 30)},
        {"2024-05-01T12:20:30.000+02:00", utc(2024, 5, 1, 10, 20, 30)},
        {"2024-05-01T05:50:30-05:30", utc(2024, 5, 1, 11, 20, 30)},
        {"2024-05-01 10:20:30", utc(2024, 5, 1, 10, 20, 30)},
        {"2024-05-01", std::nullopt},
        {"2024-05-01T10:20Z", std::nullopt},
        {"2024-05-01T10:20:30", std::nullopt},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RFC3339::date(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

// With 999 ms in the last second of 1999, any rounding up would carry into the next year.
TEST(RFC3339Test, WrittenTextReadsBackToTheMillisecond) {
    const QDateTime instant = utc(1999, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(RFC3339::date(RFC3339::string(instant)), instant);
}

TEST(RFC3339Test, DecodingAMemberNamesTheTextOrTheType) {
    const JsonObject object{{"at", "2024-05-01"}, {"n", 3}, {"ok", "2024-05-01T10:20:30Z"}};
    // FAIL() keeps the test from passing when nothing is thrown. The path "page" is joined to the
    // key with a dot in the message.
    try {
        WireJson::optionalInstant(object, QStringLiteral("at"), QStringLiteral("page"));
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("page.at: Unrecognised timestamp 2024-05-01"));
    }
    // Optional covers absence alone: a number under the key still throws, while a missing key
    // gives an empty result.
    EXPECT_THROW(WireJson::optionalInstant(object, QStringLiteral("n"), {}), JsonError);
    EXPECT_THROW(WireJson::requiredInstant(object, QStringLiteral("missing"), {}), JsonError);
    EXPECT_EQ(WireJson::optionalInstant(object, QStringLiteral("missing"), {}), std::nullopt);
    EXPECT_EQ(WireJson::requiredInstant(object, QStringLiteral("ok"), {}), utc(2024, 5, 1, 10, 20, 30));
}
