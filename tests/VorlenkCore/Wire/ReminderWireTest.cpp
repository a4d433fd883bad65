/*
 * Checks reminders in both directions and the small tag record embedded in other data. Reading
 * needs just an id but refuses members of the wrong type. Writing takes scheduledAt as ready-made
 * text, so the caller has to build it with ReminderWritePayload::timestamp first; the payload
 * passes on whatever it is given.
 */
#include "VorlenkCore/Wire/Records/ReminderWire.h"

#include "VorlenkCore/Wire/Records/ReminderWritePayload.h"
#include "VorlenkCore/Wire/Records/TagEmbedWire.h"
#include "WireText.h"
#include "WireTimes.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;
using wiretest::t0;

// The "x" under updatedAt does not fail the decode, and the expected reminder has no value for it.
// scheduledAt is read strictly: a number of seconds is refused because a string is expected, and 0
// does not stand for false in isSent.
TEST(ReminderWireTest, DecodesFullMinimalAndBadReminders) {
    EXPECT_EQ(
        wiretest::decode<ReminderWire>(R"({"id":"r1","taskId":"t1","scheduledAt":"2024-05-01T10:20:30.123Z",
        "message":"Go","isSent":true,"createdAt":"2024-05-01T10:20:31.123Z","updatedAt":"x"})"),
        (ReminderWire{"r1", QStringLiteral("t1"), t0(), QStringLiteral("Go"), true, t0(1)}));
    EXPECT_EQ(wiretest::decode<ReminderWire>(R"({"id":"r1","message":null,"isSent":null})"),
              ReminderWire{"r1"});
    const struct {
        const char* text;
        const char* error;
    } failures[] = {
        {R"({"taskId":"t"})", "id: required key is missing or null"},
        {R"({"id":"r","isSent":0})", "isSent: expected a boolean"},
        {R"({"id":"r","scheduledAt":1714558830})", "scheduledAt: expected a string"},
    };
    for (const auto& c : failures) {
        EXPECT_EQ(wiretest::failure<ReminderWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
}

// A null name equals an absent one, but a name without an id is refused.
TEST(ReminderWireTest, TagEmbedNeedsOnlyItsId) {
    EXPECT_EQ(wiretest::decode<TagEmbedWire>(R"({"id":"g","name":null})"), TagEmbedWire{"g"});
    EXPECT_EQ(wiretest::decode<TagEmbedWire>(R"({"id":"g","name":"Home"})"),
              (TagEmbedWire{"g", QStringLiteral("Home")}));
    EXPECT_TRUE(wiretest::failure<TagEmbedWire>(R"({"name":"Home"})"));
}

// This form differs from RFC3339::string: no milliseconds, and "+00:00" in place of "Z". Tokyo is
// nine hours ahead, so 01:30:05.999 on 2 May becomes 16:30:05 on 1 May, with the fraction cut off
// and not rounded up to 06.
TEST(ReminderWritePayloadTest, WritesWholeSecondsWithAZeroOffset) {
    const struct {
        QDateTime instant;
        const char* text;
    } cases[] = {
        {t0(), "2024-05-01T10:20:30+00:00"},
        {QDateTime(QDate(2024, 5, 2), QTime(0, 0), QTimeZone::utc()), "2024-05-02T00:00:00+00:00"},
        {QDateTime(QDate(2024, 5, 2), QTime(1, 30, 5, 999), QTimeZone("Asia/Tokyo")),
         "2024-05-01T16:30:05+00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReminderWritePayload::timestamp(c.instant), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(wiretest::encode(ReminderWritePayload{"r1", "2024-05-01T10:20:30+00:00", std::nullopt, false}),
              QStringLiteral(
                  R"({"id":"r1","isSent":false,"message":null,"scheduledAt":"2024-05-01T10:20:30+00:00"})"));
    // The text "x" comes out unchanged, so encoding does not check that scheduledAt is a
    // timestamp.
    EXPECT_EQ(wiretest::encode(ReminderWritePayload{"r1", "x", QStringLiteral("Go"), true}),
              QStringLiteral(R"({"id":"r1","isSent":true,"message":"Go","scheduledAt":"x"})"));
}
