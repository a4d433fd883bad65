/*
 * Checks both directions of a project: the record decoded from the server's JSON and the payload
 * encoded for writing. Decoding is lenient about absent, null and unknown members but refuses the
 * whole record when a member it reads has the wrong type. Encoding has two modes for unset values,
 * null or no key at all, and the exact texts fix which member uses which. The instants come from
 * t0, whose argument moves the base time of 10:20:30.123 UTC by that many seconds.
 */
#include "VorlenkCore/Wire/Records/ProjectWire.h"

#include "VorlenkCore/Wire/Records/ProjectWritePayload.h"
#include "WireText.h"
#include "WireTimes.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using wiretest::t0;

TEST(ProjectWireTest, DecodesEveryMemberMinimalAndNullObjects) {
    // The values are positional, so they must follow the member order of ProjectWire; inserting a
    // member there shifts the ones behind it. dueDate and startDate are kept as text, which is why
    // startDate still carries its time part.
    ProjectWire full{"p1",
                     QStringLiteral("Name"),
                     QStringLiteral("Desc"),
                     QStringLiteral("Notes"),
                     QStringLiteral("a1"),
                     QStringLiteral("0|hzzzzz"),
                     14,
                     t0(),
                     true,
                     QStringLiteral("2024-05-03"),
                     QStringLiteral("2024-05-02T00:00:00Z"),
                     false,
                     t0(1),
                     true,
                     true,
                     t0(2),
                     QStringLiteral("b1"),
                     false,
                     std::vector<AttachmentWire>{{"r1"}},
                     t0(3),
                     t0(4)};
    // The plain form carries no fraction.
    full.updatedAt = t0(4).addMSecs(-123);
    // In the full row trashedAt is 12:20:32.123+02:00, the same instant as 10:20:32.123 UTC or
    // t0(2). updatedAt uses the form with a space and no fraction, so its expected value is t0(4)
    // less 123 ms, 10:20:34.000. The unknown "color" key is ignored.
    const struct {
        const char* text;
        ProjectWire expected;
    } cases[] = {
        {R"({"id":"p1","name":"Name","description":"Desc","notes":"Notes","areaId":"a1","order":"0|hzzzzz",
            "reviewInterval":14,"lastReviewedAt":"2024-05-01T10:20:30.123Z","isFlagged":true,"dueDate":"2024-05-03",
            "startDate":"2024-05-02T00:00:00Z","isCompleted":false,"completedAt":"2024-05-01T10:20:31.123Z",
            "isLogged":true,"isTrashed":true,"trashedAt":"2024-05-01T12:20:32.123+02:00","trashedBatchId":"b1",
            "isSomedayMaybe":false,"attachments":[{"id":"r1"}],"createdAt":"2024-05-01T10:20:33.123Z",
            "updatedAt":"2024-05-01 10:20:34","color":"red"})",
         full},
        {R"({"id":"p1"})", ProjectWire{"p1"}},
        {R"({"id":"p1","isFlagged":null,"attachments":null,"reviewInterval":null,"completedAt":null})",
         ProjectWire{"p1"}},
        {R"({"id":"p1","attachments":[],"reviewInterval":7.0})",
         [] {
             // An empty array must give a present but empty list, unlike the null and absent
             // cases, which leave attachments unset. 7.0 has no fractional part and is read as the
             // integer 7.
             ProjectWire wire{"p1"};
             wire.attachments = std::vector<AttachmentWire>{};
             wire.reviewInterval = 7;
             return wire;
         }()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::decode<ProjectWire>(c.text), c.expected) << c.text;
    }
}

// A null id is reported just like a missing one, while a number as id is a type error. 2.5 is
// refused for reviewInterval because it is not whole, and the text "true" does not pass as a
// boolean. For a bad attachment the path names its zero-based index, so the second one is
// attachments[1].
TEST(ProjectWireTest, RefusesAWholeProjectForOneBadMember) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"name":"x"})", "id: required key is missing or null"},
        {R"({"id":null})", "id: required key is missing or null"},
        {R"({"id":5})", "id: expected a string"},
        {R"({"id":"p","reviewInterval":2.5})", "reviewInterval: expected an integer"},
        {R"({"id":"p","isCompleted":"true"})", "isCompleted: expected a boolean"},
        {R"({"id":"p","notes":7})", "notes: expected a string"},
        {R"({"id":"p","attachments":{}})", "attachments: expected an array"},
        {R"({"id":"p","attachments":[{"id":"r"},{"size":1}]})",
         "attachments[1].id: attachment id is neither a string nor a uuid object"},
        {R"({"id":"p","lastReviewedAt":"2024-05-01"})", "lastReviewedAt: Unrecognised timestamp 2024-05-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::failure<ProjectWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
}

// The two lists hold the same attachments, so the records differ by order alone.
TEST(ProjectWireTest, AttachmentOrderCounts) {
    EXPECT_NE(wiretest::decode<ProjectWire>(R"({"id":"p","attachments":[{"id":"a"},{"id":"b"}]})"),
              wiretest::decode<ProjectWire>(R"({"id":"p","attachments":[{"id":"b"},{"id":"a"}]})"));
}

// With just a name set, description, order, reviewInterval and copyAttachmentsFrom are left out,
// while areaId, the dates and trashedBatchId are written as null. notes becomes an empty string
// and the flags become false. Moving a member from one mode to another changes what the server
// receives, even though the struct looks the same.
TEST(ProjectWritePayloadTest, WritesEachMemberInItsFixedMode) {
    EXPECT_EQ(wiretest::encode(ProjectWritePayload{.name = QStringLiteral("P")}),
              QStringLiteral(R"({"areaId":null,"completedAt":null,"dueDate":null,"isCompleted":false,)"
                             R"("isFlagged":false,"isLogged":false,"isTrashed":false,"lastReviewedAt":null,)"
                             R"("name":"P","notes":"","startDate":null,"trashedBatchId":null})"));
    // With everything set, the four keys left out above appear as well. t0(60) is one minute after
    // the base time, hence 10:21:30.123. CopyAttachmentsFromWire takes the type before the id,
    // although the JSON lists id first.
    const ProjectWritePayload full{QStringLiteral("P"),
                                   QStringLiteral("D"),
                                   QStringLiteral("N"),
                                   QStringLiteral("a1"),
                                   QStringLiteral("0|i"),
                                   14,
                                   t0(),
                                   true,
                                   QStringLiteral("2024-05-03"),
                                   QStringLiteral("2024-05-02"),
                                   true,
                                   t0(60),
                                   false,
                                   true,
                                   QStringLiteral("b1"),
                                   CopyAttachmentsFromWire{QStringLiteral("project"), QStringLiteral("p0")}};
    EXPECT_EQ(wiretest::encode(full),
              QStringLiteral(R"({"areaId":"a1","completedAt":"2024-05-01T10:21:30.123Z",)"
                             R"("copyAttachmentsFrom":{"id":"p0","type":"project"},"description":"D",)"
                             R"("dueDate":"2024-05-03","isCompleted":true,"isFlagged":true,"isLogged":false,)"
                             R"("isTrashed":true,"lastReviewedAt":"2024-05-01T10:20:30.123Z","name":"P",)"
                             R"("notes":"N","order":"0|i","reviewInterval":14,"startDate":"2024-05-02",)"
                             R"("trashedBatchId":"b1"})"));
    // Only a field inside the nested struct changes, so equality has to compare the contents of
    // copyAttachmentsFrom and not just whether it is set.
    ProjectWritePayload other = full;
    other.copyAttachmentsFrom->type = QStringLiteral("task");
    EXPECT_NE(other, full);
}
