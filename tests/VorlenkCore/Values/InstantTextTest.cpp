/*
 * Fixes how instants are written to and read from database rows and JSON, always as UTC with
 * milliseconds. Writing converts from whatever zone the value has; reading yields UTC values or
 * nothing when the text is malformed. The row reader is lenient about older forms, while the JSON
 * reader asks for a zone except in one blank-separated form. Tables of text and expected instant
 * carry most of the tests, with nullopt meaning refused.
 */
#include "VorlenkCore/Values/InstantText.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

} // namespace

TEST(InstantTextTest, WritesUtcWithMillisecondsWhateverTheZone) {
    // Berlin is two hours ahead of UTC in July, so 09:30:05.042 must be written as 07:30:05.042. A
    // winter date would shift by one hour only.
    const QDateTime berlinSummer(QDate(2024, 7, 1), QTime(9, 30, 5, 42), QTimeZone("Europe/Berlin"));
    EXPECT_EQ(InstantText::toRowText(berlinSummer), QStringLiteral("2024-07-01 07:30:05.042"));
    EXPECT_EQ(InstantText::toJsonText(berlinSummer), QStringLiteral("2024-07-01T07:30:05.042Z"));
    // QDateTime equality compares the instant and not the zone, so the UTC value read back equals
    // the Berlin one.
    EXPECT_EQ(InstantText::fromRowText(InstantText::toRowText(berlinSummer)), berlinSummer);
    EXPECT_EQ(InstantText::fromJsonText(InstantText::toJsonText(berlinSummer)), berlinSummer);
}

TEST(InstantTextTest, RowTextPadsEveryFieldAndMatchesTheFullFormatter) {
    // Chosen for padding: single-digit fields, a three-digit year, the last millisecond of a year,
    // the largest four-digit year and a row of tens.
    for (const QDateTime& instant : {utc(2024, 1, 2, 3, 4, 5, 6), utc(987, 12, 31, 23, 59, 59, 999),
                                     utc(9999, 12, 31, 0, 0, 0), utc(2024, 10, 10, 10, 10, 10, 100)}) {
        const QString text = InstantText::toRowText(instant);
        // Qt's own formatter serves as the reference. The instants are already in UTC, so both
        // print the same clock fields.
        EXPECT_EQ(text, instant.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
        EXPECT_EQ(InstantText::fromRowText(text), instant) << text.toStdString();
    }
    EXPECT_EQ(InstantText::toRowText(utc(987, 1, 2, 3, 4, 5, 6)), QStringLiteral("0987-01-02 03:04:05.006"));
}

TEST(InstantTextTest, ReadsJsonFormsAndRefusesOthers) {
    struct Case {
        QString text;
        std::optional<QDateTime> instant;
    };
    // Offsets are taken off to reach UTC: 11:30+02:00 gives 09:30, and 00:30-01:30 gives 02:00.
    // Six fraction digits come back as 123 ms. With a T separator the zone is required, and a
    // trailing newline or an impossible day such as 30 February is refused.
    const std::vector<Case> cases = {
        {"2024-05-06T09:30:00.123Z", utc(2024, 5, 6, 9, 30, 0, 123)},
        {"2024-05-06T09:30:00Z", utc(2024, 5, 6, 9, 30, 0)},
        {"2024-05-06T09:30:00.123456Z", utc(2024, 5, 6, 9, 30, 0, 123)},
        {"2024-05-06T11:30:00+02:00", utc(2024, 5, 6, 9, 30, 0)},
        {"2024-05-06T00:30:00-01:30", utc(2024, 5, 6, 2, 0, 0)},
        {"2024-05-06T09:30:00", std::nullopt},
        {"2024-05-06 09:30:00Z", std::nullopt},
        {"2024-05-06T09:30:00Z\n", std::nullopt},
        {"2024-02-30T09:30:00Z", std::nullopt},
        {"2024-05-06", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstantText::fromJsonText(c.text), c.instant) << c.text.toStdString();
    }
    // A bare day means midnight UTC here, though fromJsonText refuses the same text in the table
    // above.
    EXPECT_EQ(InstantText::fromJsonTextOrDay(u"2024-05-06"), utc(2024, 5, 6, 0, 0, 0));
    EXPECT_FALSE(InstantText::fromJsonTextOrDay(u"May 6"));
}

TEST(InstantTextTest, ReadsRowFormsAndRefusesOthers) {
    struct Case {
        QString text;
        std::optional<QDateTime> instant;
    };
    // Out-of-range fields are refused, not rolled over: 24:00 does not become the next day, and 29
    // February needs a leap year. Only ASCII digits count, so the text ending in U+0663, a digit
    // in Unicode terms, fails. A short fraction is a decimal one, so .5 means 500 ms, not 5.
    // Missing seconds or a missing time read as zero.
    const std::vector<Case> cases = {
        // The written form, and the near misses of its quick reader.
        {"2024-05-06 09:30:00.123", utc(2024, 5, 6, 9, 30, 0, 123)},
        {"2024-12-31 23:59:59.999", utc(2024, 12, 31, 23, 59, 59, 999)},
        {"2024-02-29 00:00:00.000", utc(2024, 2, 29, 0, 0, 0)},
        {"2023-02-29 00:00:00.000", std::nullopt},
        {"2024-13-01 00:00:00.000", std::nullopt},
        {"2024-05-06 24:00:00.000", std::nullopt},
        {"2024-05-06 09:60:00.000", std::nullopt},
        {"0000-05-06 09:30:00.000", std::nullopt},
        {"2024-05-06 09:30:00.12x", std::nullopt},
        {"2024-05-06 09:30:00,123", std::nullopt},
        {"2024-05-06 09:3a:00.123", std::nullopt},
        {QStringLiteral("2024-05-06 09:30:00.12") + QChar(0x0663), std::nullopt},
        {"2024-05-06 09:30:00.123 ", std::nullopt},
        // Older and hand-written forms.
        {"2024-05-06T09:30:00.123", utc(2024, 5, 6, 9, 30, 0, 123)},
        {"2024-05-06 09:30:00.5", utc(2024, 5, 6, 9, 30, 0, 500)},
        {"2024-05-06 09:30:00.123456", utc(2024, 5, 6, 9, 30, 0, 123)},
        {"2024-05-06T09:30:00", utc(2024, 5, 6, 9, 30, 0)},
        {"2024-05-06 09:30", utc(2024, 5, 6, 9, 30, 0)},
        {"2024-05-06", utc(2024, 5, 6, 0, 0, 0)},
        {"2024-05-06 25:00:00", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstantText::fromRowText(c.text), c.instant) << c.text.toStdString();
    }
}

TEST(InstantTextTest, InstantsReadAreUtcWithTheInstantInline) {
    // Whatever the text's form, each is the same instant in UTC, kept by time spec (no zone of its own).
    const QDateTime expected(QDate(2024, 5, 6), QTime(9, 30), Qt::UTC);
    // Covers the full row form, a shortened row form, a JSON text with an offset and the blank
    // JSON form, all for the same 09:30 UTC.
    const std::vector<std::optional<QDateTime>> read = {
        InstantText::fromRowText(u"2024-05-06 09:30:00.000"), InstantText::fromRowText(u"2024-05-06 09:30"),
        InstantText::fromJsonText(u"2024-05-06T11:30:00+02:00"),
        InstantText::fromJsonText(u"2024-05-06 09:30:00")};
    for (const std::optional<QDateTime>& instant : read) {
        // Must be an ASSERT, since the lines below dereference the optional.
        ASSERT_TRUE(instant);
        EXPECT_EQ(*instant, expected);
        // Equality of instants would also hold for a local or offset value, so the time spec and
        // offset are checked on their own.
        EXPECT_EQ(instant->timeSpec(), Qt::UTC);
        EXPECT_EQ(instant->offsetFromUtc(), 0);
        EXPECT_EQ(instant->timeZone(), QTimeZone::utc());
    }
    const std::optional<QDateTime> day = InstantText::fromJsonTextOrDay(u"2024-05-06");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->timeSpec(), Qt::UTC);
}

TEST(InstantTextTest, JsonCodecNamesTheBadValue) {
    try {
        JsonCodec<QDateTime>::decode(JsonValue(QStringLiteral("soon")), QStringLiteral("createdAt"));
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_EQ(error.kind(), JsonError::Kind::invalidValue);
        // The message joins the path and the refused text, so a log line alone shows which field
        // was wrong and what it held.
        EXPECT_EQ(error.message(), QStringLiteral("createdAt: Invalid instant 'soon'"));
    }
}

TEST(InstantTextTest, ReadsTheServersThreeFormsAndTheBlankFormAsUtc) {
    // The suite runs in a zone with daylight saving; the blank form must not be read in it.
    ASSERT_NE(QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30)).offsetFromUtc(), 0);
    struct Case {
        QString text;
        std::optional<QDateTime> instant;
    };
    // The blank form is read as UTC and accepted in exactly one shape: one space, seconds present,
    // no fraction, no offset. The row reader takes "2024-05-06" and "2024-05-06 09:30", but the
    // JSON reader refuses such texts. The offset cases all meet at 10:20:30 UTC, for example
    // 05:20:30-05:00 plus five hours.
    const std::vector<Case> cases = {
        {"2024-05-01T10:20:30.123Z", utc(2024, 5, 1, 10, 20, 30, 123)},
        {"2024-05-01T12:20:30.000+02:00", utc(2024, 5, 1, 10, 20, 30)},
        {"2024-05-01T10:20:30Z", utc(2024, 5, 1, 10, 20, 30)},
        {"2024-05-01T05:20:30-05:00", utc(2024, 5, 1, 10, 20, 30)},
        {"2024-05-01 10:20:30", utc(2024, 5, 1, 10, 20, 30)},
        {"2024-12-31 23:59:59", utc(2024, 12, 31, 23, 59, 59)},
        {"2024-02-29 00:00:00", utc(2024, 2, 29, 0, 0, 0)},
        {"2023-02-29 00:00:00", std::nullopt},
        {"2024-05-01 24:00:00", std::nullopt},
        {"2024-05-01 10:20:30.123", std::nullopt},
        {"2024-05-01 10:20:30+02:00", std::nullopt},
        {"2024-05-01 10:20", std::nullopt},
        {"2024-05-01  10:20:30", std::nullopt},
        {" 2024-05-01 10:20:30", std::nullopt},
        {"2024-05-01", std::nullopt},
        {"2024-05-01T10:20Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstantText::fromJsonText(c.text), c.instant) << c.text.toStdString();
        // The codec is tried only with readable texts, because it throws on a bad one instead of
        // returning nullopt.
        if (c.instant) {
            EXPECT_EQ(JsonCodec<QDateTime>::decode(JsonValue(c.text), QStringLiteral("at")), *c.instant);
        }
    }
    // Written and read again, to the millisecond.
    const QDateTime instant = utc(2024, 5, 1, 10, 20, 30, 123);
    EXPECT_EQ(InstantText::fromJsonText(InstantText::toJsonText(instant)), instant);
}
