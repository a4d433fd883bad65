/*
 * Checks the replies to recurrence requests, which are read leniently so that one unreadable part
 * does not cost the whole reply. templateId is the exception: without it, or with a wrong type,
 * decoding fails. Other parts fall back to an empty value, and the tables show how far each loss
 * reaches.
 */
#include "VorlenkCore/Wire/Sync/RecurrenceReply.h"

#include "VorlenkCore/Wire/Sync/RecurrenceStopReply.h"
#include "WireText.h"
#include "WireTimes.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using wiretest::t0;

TEST(RecurrenceReplyTest, ReadsForgivinglyAroundItsTemplateId) {
    const RecurrenceReply minimal{"T1"};
    const struct {
        const char* text;
        RecurrenceReply expected;
    } cases[] = {
        {R"({"templateId":"T1"})", minimal},
        {R"({"templateId":"T1","rule":{"repeatMode":"schedule","rruleString":"FREQ=DAILY"},"template":{"id":"T1"},
            "checklist":[{"id":"c1"}],"instances":[{"id":"i1"},{"id":"i2"}],"instanceChecklist":[{"id":"ic1"}]})",
         [] {
             RecurrenceReply reply{"T1"};
             // The optional needs a rule in it before its members can be set through the arrow.
             // repeatMode is left at its default, which must match the "schedule" in the text.
             reply.rule = RecurrenceRule();
             reply.rule->rruleString = QStringLiteral("FREQ=DAILY");
             reply.templateTask = TaskWire{"T1"};
             reply.checklist = {TaskWire{"c1"}};
             reply.instances = {TaskWire{"i1"}, TaskWire{"i2"}};
             reply.instanceChecklist = {TaskWire{"ic1"}};
             return reply;
         }()},
        // An unreadable rule or template is absent; one bad element empties only its own list.
        {R"({"templateId":"T1","rule":{"repeatMode":"weekly"},"template":{"title":"no id"},
            "checklist":[{"id":"c1"}],"instances":[{"id":"i1"},{"id":7},{"id":"i3"}],"instanceChecklist":{"id":"x"}})",
         [] {
             // The number 7 among the instances empties that whole list, so the readable i1 and i3
             // are lost too. instanceChecklist is an object instead of an array and also ends up
             // empty. The intact checklist survives, which shows that the lists are judged
             // separately.
             RecurrenceReply reply{"T1"};
             reply.checklist = {TaskWire{"c1"}};
             return reply;
         }()},
        {R"({"templateId":"T1","rule":null,"template":null,"checklist":null,"instances":null})", minimal},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::decode<RecurrenceReply>(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(wiretest::failure<RecurrenceReply>(R"({"rule":null})"),
              QStringLiteral("templateId: required key is missing or null"));
    EXPECT_EQ(wiretest::failure<RecurrenceReply>(R"({"templateId":5})"),
              QStringLiteral("templateId: expected a string"));
    EXPECT_TRUE(wiretest::failure<RecurrenceReply>(R"("T1")"));
    // Instances keep the order of the text, and equality takes that order into account.
    EXPECT_NE(wiretest::decode<RecurrenceReply>(R"({"templateId":"T","instances":[{"id":"a"},{"id":"b"}]})"),
              wiretest::decode<RecurrenceReply>(R"({"templateId":"T","instances":[{"id":"b"},{"id":"a"}]})"));
}

// A date without a time, a number, null and an absent key give the same empty stoppedAt, so a
// caller cannot tell from the reply which one it was.
TEST(RecurrenceReplyTest, StopReplyDropsAnUnreadableTime) {
    const struct {
        const char* text;
        std::optional<QDateTime> stoppedAt;
    } cases[] = {
        {R"({"templateId":"T1","stoppedAt":"2024-05-01T10:20:30.123Z"})", t0()},
        {R"({"templateId":"T1","stoppedAt":"2024-05-01"})", std::nullopt},
        {R"({"templateId":"T1","stoppedAt":1714558830})", std::nullopt},
        {R"({"templateId":"T1","stoppedAt":null})", std::nullopt},
        {R"({"templateId":"T1"})", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::decode<RecurrenceStopReply>(c.text), (RecurrenceStopReply{"T1", c.stoppedAt}))
            << c.text;
    }
    // A readable time does not make up for a missing template id.
    EXPECT_TRUE(wiretest::failure<RecurrenceStopReply>(R"({"stoppedAt":"2024-05-01T10:20:30Z"})"));
    EXPECT_TRUE(wiretest::failure<RecurrenceStopReply>(R"({"templateId":1})"));
}
