/*
 * Checks a task in both directions: decoding the JSON of a received task into TaskWire, and
 * encoding TaskWritePayload into the exact text of a request body. Decoding is strict for the
 * task's own members, but recurrence and spawnedInstance are held as raw JSON and interpreted only
 * when recurrenceRule() or spawnedInstanceWire() is called. Bad content there therefore surfaces
 * after a successful decode, either as an empty result or as a JsonError. On the writing side each
 * member has a fixed rule for what happens when it is not set.
 */
#include "VorlenkCore/Wire/Records/TaskWire.h"

#include "VorlenkCore/Wire/Records/TaskWritePayload.h"
#include "WireText.h"
#include "WireTimes.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using wiretest::t0;

namespace {

// The parse result is dereferenced without a check, so the argument must be a literal that is
// valid JSON.
AnyJSON json(const char* text) {
    return *AnyJSON::fromJsonString(QString::fromUtf8(text));
}

} // namespace

// Gives every member a value and compares the whole struct, so a member that is dropped or read
// into the wrong place fails the comparison. The unknown server key at the end must be ignored.
TEST(TaskWireTest, DecodesEveryMember) {
    const auto wire = wiretest::decode<TaskWire>(
        R"({"id":"t1","title":"Call","notes":"n","isCompleted":true,"completion":0.5,
            "completedAt":"2024-05-01T10:20:30.123Z","startDate":"2024-05-02","dueDate":"2024-05-03T00:00:00Z",
            "isFlagged":true,"isInInbox":false,"isInToday":true,"isAnytime":false,"isInSomedayMaybe":false,
            "isWaitingFor":true,"isDelegated":false,"isLogged":false,"isTrashed":true,
            "trashedAt":"2024-05-01T10:20:31.123Z","trashedBatchId":"b1","isTemplate":false,"isRecurring":true,
            "templateId":"T0","instanceNumber":3,"occurrenceDate":"2024-05-04","recurrence":{"repeatMode":"schedule"},
            "areaId":"a1","projectId":"p1","parentId":"t0","tags":[{"id":"g1","name":"Home"},{"id":"g2"}],
            "subtasks":["s1"],"order":"0|i","type":"header","loggedAreaName":"A","loggedProjectName":"P",
            "loggedParentTitle":"Q","options":{"followUp":null},"reminders":[{"id":"r1","isSent":false}],
            "attachments":[{"id":"f1"}],"createdAt":"2024-05-01T10:20:32.123Z","updatedAt":"2024-05-01T10:20:33.123Z",
            "spawnedInstance":{"id":"t2"},"removedInstanceId":"t3","server":"ignored"})");
    TaskWire expected{"t1"};
    expected.title = QStringLiteral("Call");
    expected.notes = QStringLiteral("n");
    expected.isCompleted = true;
    expected.completion = 0.5;
    expected.completedAt = t0();
    // Day members stay as the received text. dueDate keeps its T00:00:00Z suffix here and is not
    // cut down to a day, whereas completedAt and the other time stamps are parsed into date-times
    // during the decode.
    expected.startDate = QStringLiteral("2024-05-02");
    expected.dueDate = QStringLiteral("2024-05-03T00:00:00Z");
    expected.isFlagged = true;
    expected.isInInbox = false;
    expected.isInToday = true;
    expected.isAnytime = false;
    expected.isInSomedayMaybe = false;
    expected.isWaitingFor = true;
    expected.isDelegated = false;
    expected.isLogged = false;
    expected.isTrashed = true;
    expected.trashedAt = t0(1);
    expected.trashedBatchId = QStringLiteral("b1");
    expected.isTemplate = false;
    expected.isRecurring = true;
    expected.templateId = QStringLiteral("T0");
    expected.instanceNumber = 3;
    expected.occurrenceDate = QStringLiteral("2024-05-04");
    // Held as raw JSON, so an odd rule cannot fail the decode of the task. The options and
    // spawnedInstance members work the same way.
    expected.recurrence = json(R"({"repeatMode":"schedule"})");
    expected.areaId = QStringLiteral("a1");
    expected.projectId = QStringLiteral("p1");
    expected.parentId = QStringLiteral("t0");
    // A tag needs only its id; g2 has no name in the text and so expects an absent one.
    expected.tags = std::vector<TagEmbedWire>{{"g1", QStringLiteral("Home")}, {"g2"}};
    expected.subtasks = std::vector<QString>{QStringLiteral("s1")};
    expected.order = QStringLiteral("0|i");
    expected.type = QStringLiteral("header");
    expected.loggedAreaName = QStringLiteral("A");
    expected.loggedProjectName = QStringLiteral("P");
    expected.loggedParentTitle = QStringLiteral("Q");
    expected.options = json(R"({"followUp":null})");
    // Filled by position: the three members between the id and isSent are absent, and isSent is
    // present with the value false.
    expected.reminders = std::vector<ReminderWire>{{"r1", std::nullopt, std::nullopt, std::nullopt, false}};
    expected.attachments = std::vector<AttachmentWire>{{"f1"}};
    expected.createdAt = t0(2);
    expected.updatedAt = t0(3);
    expected.spawnedInstance = json(R"({"id":"t2"})");
    expected.removedInstanceId = QStringLiteral("t3");
    EXPECT_EQ(wire, expected);
    EXPECT_TRUE(wire.carriesSeriesBlock());
    // A rule that gives only repeatMode "schedule" equals a default-constructed RecurrenceRule, so
    // the other parts of the rule fall back to their defaults.
    EXPECT_EQ(wire.recurrenceRule(), RecurrenceRule());
    EXPECT_EQ(wire.spawnedInstanceWire(), TaskWire{"t2"});
}

// For a task member null means the same as a missing key. Keys must match exactly: completed_at
// and CompletedAt hold text that completedAt would refuse as a timestamp, and they pass only
// because they are not recognised.
TEST(TaskWireTest, MinimalAndNullMembersAreAbsent) {
    const auto minimal = wiretest::decode<TaskWire>(R"({"id":"t1"})");
    EXPECT_EQ(minimal, TaskWire{"t1"});
    EXPECT_FALSE(minimal.carriesSeriesBlock());
    EXPECT_EQ(minimal.recurrenceRule(), std::nullopt);
    EXPECT_EQ(minimal.spawnedInstanceWire(), std::nullopt);
    EXPECT_EQ(wiretest::decode<TaskWire>(R"({"id":"t1","title":null,"tags":null,"recurrence":null,
        "spawnedInstance":null,"options":null,"completed_at":"x","CompletedAt":"y"})"),
              TaskWire{"t1"});
    // isTemplate false and isTemplate absent are different wires.
    EXPECT_NE(wiretest::decode<TaskWire>(R"({"id":"t1","isTemplate":false})"), minimal);
}

// The block counts as carried when isTemplate, templateId or instanceNumber is present and not
// null. Presence decides, not the value, so isTemplate false is enough. isRecurring,
// occurrenceDate and recurrence do not count even when all three are given, as the first case
// shows.
TEST(TaskWireTest, SeriesBlockNeedsATemplateMember) {
    const struct {
        const char* text;
        bool carries;
    } cases[] = {
        {R"({"id":"t","isRecurring":true,"occurrenceDate":"2024-05-01","recurrence":{"repeatMode":"schedule"}})",
         false},
        {R"({"id":"t","isRecurring":true,"occurrenceDate":"2024-05-01","instanceNumber":1})", true},
        {R"({"id":"t","isTemplate":false})", true},
        {R"({"id":"t","templateId":"x"})", true},
        {R"({"id":"t","isTemplate":null,"templateId":null,"instanceNumber":null})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::decode<TaskWire>(c.text).carriesSeriesBlock(), c.carries) << c.text;
    }
}

// The two derived readers treat bad content differently. recurrenceRule() returns nothing for an
// unknown repeatMode or for a recurrence that is a string, the same answer as for no recurrence at
// all. spawnedInstanceWire() throws, so its callers must be ready for a JsonError.
TEST(TaskWireTest, DerivedMembersHideOrReportTheirFailures) {
    EXPECT_EQ(
        wiretest::decode<TaskWire>(R"({"id":"t","recurrence":{"repeatMode":"hourly"}})").recurrenceRule(),
        std::nullopt);
    EXPECT_EQ(wiretest::decode<TaskWire>(R"({"id":"t","recurrence":"FREQ=DAILY"})").recurrenceRule(),
              std::nullopt);
    // This decode succeeds although the nested task has no id, because the nested JSON is not
    // examined until spawnedInstanceWire() is called.
    const auto spawned = wiretest::decode<TaskWire>(R"({"id":"t","spawnedInstance":{"title":"no id"}})");
    // The exception is caught by hand because its message matters: the path must start with
    // spawnedInstance, so that the error points into the outer task. FAIL() is reached only if
    // nothing was thrown.
    try {
        spawned.spawnedInstanceWire();
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("spawnedInstance.id: required key is missing or null"));
    }
    // A timestamp inside the nested task is read by the same rule as at the top.
    EXPECT_THROW(
        wiretest::decode<TaskWire>(R"({"id":"t","spawnedInstance":{"id":"s","createdAt":"2024-05-01"}})")
            .spawnedInstanceWire(),
        JsonError);
}

// One bad member, at whatever depth, refuses the task, and the message gives the path with a
// zero-based index: the 2 in ["a",2] is subtasks[1]. Nothing is coerced, so "true" is no boolean,
// "1" is no number and 1.5 is no integer. Inside a sync page the same failure costs only that row.
TEST(TaskWireTest, RefusesTheWholeTaskForOneBadMember) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"title":"x"})", "id: required key is missing or null"},
        {R"({"id":null})", "id: required key is missing or null"},
        {R"({"id":"t","completedAt":"2024-05-01"})", "completedAt: Unrecognised timestamp 2024-05-01"},
        {R"({"id":"t","instanceNumber":1.5})", "instanceNumber: expected an integer"},
        {R"({"id":"t","subtasks":["a",2]})", "subtasks[1]: expected a string"},
        {R"({"id":"t","tags":[{"name":"x"}]})", "tags[0].id: required key is missing or null"},
        {R"({"id":"t","reminders":[{"id":"r","scheduledAt":"soon"}]})",
         "reminders[0].scheduledAt: Unrecognised timestamp soon"},
        {R"({"id":"t","isFlagged":"true"})", "isFlagged: expected a boolean"},
        {R"({"id":"t","completion":"1"})", "completion: expected a number"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::failure<TaskWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
}

// Members fall into two groups when unset. Ids and days such as areaId and dueDate are written as
// null, while completedOn, copyAttachmentsFrom, occurrenceDate, options, order and templateId
// leave no key at all. Moving a member between the groups changes the request body, which the
// exact text comparison catches.
TEST(TaskWritePayloadTest, WritesEachMemberInItsFixedMode) {
    EXPECT_EQ(
        wiretest::encode(TaskWritePayload{.title = QStringLiteral("T"), .type = QStringLiteral("task")}),
        QStringLiteral(
            R"({"areaId":null,"completion":0,"dueDate":null,"isCompleted":false,"isDelegated":false,)"
            R"("isFlagged":false,"isInSomedayMaybe":false,"isInToday":false,"isLogged":false,)"
            R"("isTrashed":false,"isWaitingFor":false,"notes":"","parentId":null,"projectId":null,)"
            R"("startDate":null,"tagIds":[],"title":"T","trashedBatchId":null,"type":"task"})"));
    // Values are given by position, so adding or moving a member of TaskWritePayload shifts
    // everything after it. The run of booleans is the easiest place to miss such a shift, since
    // the compiler accepts it.
    const TaskWritePayload full{QStringLiteral("T"),
                                QStringLiteral("n"),
                                true,
                                0.25,
                                QStringLiteral("2024-05-02"),
                                QStringLiteral("2024-05-03"),
                                true,
                                true,
                                false,
                                true,
                                false,
                                true,
                                false,
                                QStringLiteral("b"),
                                QStringLiteral("a1"),
                                QStringLiteral("p1"),
                                QStringLiteral("t0"),
                                {QStringLiteral("g2"), QStringLiteral("g1")},
                                QStringLiteral("0|i"),
                                QStringLiteral("header"),
                                CopyAttachmentsFromWire{QStringLiteral("task"), QStringLiteral("t9")},
                                QStringLiteral("2024-05-01"),
                                QStringLiteral("abc-1"),
                                QStringLiteral("2024-05-04"),
                                json(R"({"b":1,"a":[true]})")};
    // Object keys come out in alphabetical order at each level, which is why options goes in as b,
    // a and comes out as a, b. Arrays keep their order: tagIds stays g2, g1.
    EXPECT_EQ(wiretest::encode(full),
              QStringLiteral(
                  R"({"areaId":"a1","completedOn":"2024-05-01","completion":0.25,)"
                  R"("copyAttachmentsFrom":{"id":"t9","type":"task"},"dueDate":"2024-05-03",)"
                  R"("isCompleted":true,"isDelegated":false,"isFlagged":true,"isInSomedayMaybe":false,)"
                  R"("isInToday":true,"isLogged":true,"isTrashed":false,"isWaitingFor":true,"notes":"n",)"
                  R"("occurrenceDate":"2024-05-04","options":{"a":[true],"b":1},"order":"0|i",)"
                  R"("parentId":"t0","projectId":"p1","startDate":"2024-05-02","tagIds":["g2","g1"],)"
                  R"("templateId":"abc-1","title":"T","trashedBatchId":"b","type":"header"})"));
    // Equality must take the options JSON into account, otherwise a payload that differs only
    // there would pass as unchanged.
    TaskWritePayload withoutOptions = full;
    withoutOptions.options.reset();
    EXPECT_NE(withoutOptions, full);
}
