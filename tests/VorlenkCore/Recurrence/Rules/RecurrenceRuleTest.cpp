/*
 * Checks how a RecurrenceRule is read from JSON and written back. Most tests go through decode and
 * encode and compare the output as exact text, which works because the canonical writer sorts keys
 * and adds no spaces. Together they draw a line between damaged content, such as an unreadable
 * date, which is dropped or replaced by a default, and a wrong JSON type, which is refused with a
 * JsonError. The last test builds a rule through its constructor and looks at the plain-date
 * accessors.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

#include "Platform/Json/CanonicalJson.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// Errors are left to escape, which the refusal test relies on to inspect them.
RecurrenceRule decode(const char* json) {
    return RecurrenceRule::fromJson(CanonicalJson::parseObject(QString::fromUtf8(json)));
}
QString encode(const RecurrenceRule& rule) {
    return CanonicalJson::writeText(rule.toJson());
}

} // namespace

// Absent optional fields leave no key behind, but the anchor and the exclusion list are always
// present in the expected text, here as "due_date" and an empty array.
TEST(RecurrenceRuleTest, MinimalObjectDecodesToTheBlankRule) {
    const RecurrenceRule rule = decode(R"({"repeatMode":"schedule"})");
    EXPECT_EQ(rule, RecurrenceRule());
    EXPECT_EQ(encode(rule),
              QStringLiteral(R"({"dateAnchor":"due_date","exdates":[],"repeatMode":"schedule"})"));
}

// Each odd value is settled on its own without failing the object. An unknown anchor becomes
// dueDate, "bad" vanishes from the exclusions and the repeated 9 May is merged. "2024-5-1" lacks
// its padding and gives no start, while the blank before the until date is forgiven. A stop given
// as a bare day means midnight UTC.
TEST(RecurrenceRuleTest, NormalisesDaysExdatesAnchorAndTimestamp) {
    const RecurrenceRule rule = decode(R"({"repeatMode":"on_completion","dateAnchor":"nonsense",
        "exdates":["2024-05-09","2024-05-01","2024-05-09","bad"],"dtstart":"2024-5-1","until":" 2024-06-01",
        "stoppedAt":"2024-05-01","materialisedThrough":null})");
    EXPECT_EQ(rule.repeatMode, RecurrenceRule::RepeatMode::onCompletion);
    EXPECT_FALSE(rule.isFixed());
    EXPECT_EQ(rule.dateAnchor, RecurrenceRule::DateAnchor::dueDate);
    EXPECT_EQ(rule.exdates, (std::vector<DayDate>{{2024, 5, 1}, {2024, 5, 9}}));
    EXPECT_FALSE(rule.dtstart);
    EXPECT_EQ(rule.until, (DayDate{2024, 6, 1}));
    EXPECT_EQ(rule.stoppedAt, QDateTime(QDate(2024, 5, 1), QTime(0, 0), QTimeZone::utc()));
    // The text shows the normalised values, not the input: dtstart and the null
    // materialisedThrough are gone, and the stop has gained milliseconds and a Z.
    EXPECT_EQ(encode(rule),
              QStringLiteral(R"({"dateAnchor":"due_date","exdates":["2024-05-01","2024-05-09"],)"
                             R"("repeatMode":"on_completion","stoppedAt":"2024-05-01T00:00:00.000Z",)"
                             R"("until":"2024-06-01"})"));
    EXPECT_EQ(decode(R"({"repeatMode":"schedule","dateAnchor":"start_date"})").dateAnchor,
              RecurrenceRule::DateAnchor::startDate);
    EXPECT_EQ(decode(R"({"repeatMode":"schedule","stoppedAt":"2024-05-01T10:00:00Z"})").stoppedAt,
              QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()));
    EXPECT_FALSE(decode(R"({"repeatMode":"schedule","stoppedAt":"yesterday"})").stoppedAt);
}

// Days and the stop are read as the rule's own forms: the plain "yyyy-MM-dd HH:mm:ss" instant form is
// not one of them, so such a text names the day of its first ten characters, never a time.
TEST(RecurrenceRuleTest, APlainDateTimeTextNamesItsDay) {
    const RecurrenceRule rule = decode(R"({"repeatMode":"schedule","dtstart":"2024-05-01 23:30:00",
        "until":"2024-06-01 00:15:00","stoppedAt":"2024-05-20 23:30:00",
        "materialisedThrough":"2024-05-10 12:00:00"})");
    EXPECT_EQ(rule.dtstart, (DayDate{2024, 5, 1}));
    EXPECT_EQ(rule.until, (DayDate{2024, 6, 1}));
    EXPECT_EQ(rule.materialisedThrough, (DayDate{2024, 5, 10}));
    EXPECT_EQ(rule.stoppedAt, QDateTime(QDate(2024, 5, 20), QTime(0, 0), QTimeZone::utc()));
    // With a "T" and an offset the same clock time does count as an instant: 23:30 at +02:00 is
    // 21:30 UTC.
    EXPECT_EQ(decode(R"({"repeatMode":"schedule","stoppedAt":"2024-05-20T23:30:00+02:00"})").stoppedAt,
              QDateTime(QDate(2024, 5, 20), QTime(21, 30), QTimeZone::utc()));
}

TEST(RecurrenceRuleTest, KeepsUnknownKeysAndWritesThemBack) {
    const RecurrenceRule rule =
        decode(R"({"repeatMode":"schedule","zNested":{"b":[1,2],"a":"x"},"aNull":null,"count":3})");
    // A known key must not land in extras as well, so three non-mode keys leave two extras.
    EXPECT_EQ(rule.count, 3);
    ASSERT_EQ(rule.extras.size(), 2u);
    // A null under an unknown key is kept as a value, unlike a null under a known key, which reads
    // as absent.
    EXPECT_TRUE(rule.extras.at(QStringLiteral("aNull")).isNull());
    const QString written = encode(rule);
    // Sorting reaches into nested objects, so "a" now precedes "b", while array order is left
    // alone.
    EXPECT_EQ(written, QStringLiteral(R"({"aNull":null,"count":3,"dateAnchor":"due_date","exdates":[],)"
                                      R"("repeatMode":"schedule","zNested":{"a":"x","b":[1,2]}})"));
    EXPECT_EQ(decode(written.toUtf8().constData()), rule);
}

TEST(RecurrenceRuleTest, RefusesWrongTypesAndUnknownModes) {
    struct Case {
        const char* json;
        JsonError::Kind kind;
        QString path;
    };
    // A null mode counts as missing, and modes match by exact case, so "Schedule" is refused. The
    // path leads to the faulty element: the number inside the exclusions is reported as
    // "exdates[0]", whereas an unreadable string there would merely be dropped.
    const std::vector<Case> cases = {
        {R"({})", JsonError::Kind::missingKey, "repeatMode"},
        {R"({"repeatMode":null})", JsonError::Kind::missingKey, "repeatMode"},
        {R"({"repeatMode":"Schedule"})", JsonError::Kind::invalidValue, "repeatMode"},
        {R"({"repeatMode":"schedule","count":"5"})", JsonError::Kind::wrongType, "count"},
        {R"({"repeatMode":"schedule","dtstart":20240501})", JsonError::Kind::wrongType, "dtstart"},
        {R"({"repeatMode":"schedule","exdates":"2024-05-01"})", JsonError::Kind::wrongType, "exdates"},
        {R"({"repeatMode":"schedule","exdates":[1]})", JsonError::Kind::wrongType, "exdates[0]"},
        {R"({"repeatMode":"schedule","dateAnchor":1})", JsonError::Kind::wrongType, "dateAnchor"},
    };
    for (const Case& c : cases) {
        try {
            decode(c.json);
            // Reached only when decoding succeeded; without it a wrongly accepted object would
            // pass unnoticed.
            ADD_FAILURE() << "decoded " << c.json;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.json;
            EXPECT_EQ(error.path(), c.path) << c.json;
        }
    }
}

TEST(RecurrenceRuleTest, MemberwiseRuleKeepsExdatesUniqueAndPlainAccessorsSkipBadDays) {
    // 2023 was no leap year, so 29 February 2023 can be held as a DayDate but has no PlainDate.
    const RecurrenceRule rule(
        RecurrenceRule::RepeatMode::schedule, QStringLiteral("FREQ=DAILY"), std::nullopt,
        RecurrenceRule::DateAnchor::dueDate, std::nullopt, DayDate{2023, 2, 29}, std::nullopt, std::nullopt,
        std::nullopt, {{2024, 1, 2}, {2023, 2, 29}, {2024, 1, 2}}, std::nullopt, DayDate{2024, 1, 1}, {});
    // The constructor sorts and removes repeats but keeps the impossible day; leaving it out is up
    // to plainExdates().
    EXPECT_EQ(rule.exdates, (std::vector<DayDate>{{2023, 2, 29}, {2024, 1, 2}}));
    EXPECT_EQ(rule.plainExdates(), (std::vector<PlainDate>{PlainDate(2024, 1, 2)}));
    EXPECT_FALSE(rule.plainDtstart());
    EXPECT_EQ(rule.plainMaterialisedThrough(), PlainDate(2024, 1, 1));
}
