/*
 * Checks how WireMapping::payload turns local records into request bodies, mostly by encoding the
 * payload and comparing the exact JSON text. The task overload also takes a flag that lets the
 * series members through and a calendar that decides which day a completion falls on. The
 * remaining kinds take the record alone. Local state that has no place in a body is set on purpose
 * in several records, so that the expected text shows it being left out.
 */
#include "VorlenkCore/Wire/WireMapping.h"
#include "WireText.h"
#include "WireTimes.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;
using wiretest::t0;

namespace {

// Shared by cases where the zone should not matter; the zone rule itself is checked in
// TaskMemberRules with a different calendar.
const Calendar utc = Calendar::utc();

// The smallest task the cases start from: id, title and two times, none of which except the title
// appears in the body.
TaskItem plainTask() {
    TaskItem task;
    task.id = "t1";
    task.title = QStringLiteral("Call");
    task.createdAt = t0();
    task.updatedAt = t0();
    return task;
}

} // namespace

// The first body shows that passing true for the flag adds no series keys by itself; the task must
// hold a templateId or occurrenceDate for them to appear.
TEST(WireMappingPayloadTest, TaskRoundTripsToItsBody) {
    EXPECT_EQ(wiretest::encode(WireMapping::payload(plainTask(), true, utc)),
              QStringLiteral(
                  R"({"areaId":null,"completion":0,"dueDate":null,"isCompleted":false,"isDelegated":false,)"
                  R"("isFlagged":false,"isInSomedayMaybe":false,"isInToday":false,"isLogged":false,)"
                  R"("isTrashed":false,"isWaitingFor":false,"notes":"","parentId":null,"projectId":null,)"
                  R"("startDate":null,"tagIds":[],"title":"Call","trashedBatchId":null,"type":"task"})"));
    TaskItem task = plainTask();
    task.notes = QStringLiteral("n");
    task.isCompleted = true;
    task.completion = 1;
    // The body carries no completion time, only the day, as completedOn. In UTC 23:30 is still 1
    // May.
    task.completedAt = QDateTime(QDate(2024, 5, 1), QTime(23, 30), QTimeZone::utc());
    task.startDate = DayDate{987, 3, 7};
    // isInInbox, isAnytime, trashedAt and instanceNumber are set here and have no key in the
    // expected body.
    task.isInInbox = true;
    task.isAnytime = true;
    task.rare.set(&TaskRareFields::trashedAt, t0());
    // The template id goes out in lower case, ABC-1 as abc-1, while areaId and the tag ids here
    // are already lower case and pass unchanged.
    task.rare.set(&TaskRareFields::templateId, "ABC-1");
    task.rare.set(&TaskRareFields::occurrenceDate, DayDate{2024, 5, 3});
    task.rare.set(&TaskRareFields::instanceNumber, 2);
    task.areaId = "a1";
    task.tagIds = {"g2", "g1"};
    task.order = LexoRank::fromRaw(QStringLiteral("0|i"));
    task.type = TaskType::header;
    task.rare.set(&TaskRareFields::copyAttachmentsFrom, AttachmentCopySource::project("p0"));
    // The stored text is parsed and written again, so its keys come out sorted. The null under a
    // is content of the options and must survive.
    task.rare.set(&TaskRareFields::optionsJSON, QStringLiteral(R"({"z":1,"a":null})"));
    EXPECT_EQ(wiretest::encode(WireMapping::payload(task, true, utc)),
              QStringLiteral(
                  R"({"areaId":"a1","completedOn":"2024-05-01","completion":1,)"
                  R"("copyAttachmentsFrom":{"id":"p0","type":"project"},"dueDate":null,"isCompleted":true,)"
                  R"("isDelegated":false,"isFlagged":false,"isInSomedayMaybe":false,"isInToday":false,)"
                  R"("isLogged":false,"isTrashed":false,"isWaitingFor":false,"notes":"n",)"
                  R"("occurrenceDate":"2024-05-03","options":{"a":null,"z":1},"order":"0|i","parentId":null,)"
                  R"("projectId":null,"startDate":"0987-03-07","tagIds":["g2","g1"],"templateId":"abc-1",)"
                  R"("title":"Call","trashedBatchId":null,"type":"header"})"));
}

TEST(WireMappingPayloadTest, TaskMemberRules) {
    TaskItem task = plainTask();
    // The body holds at most 200 tags. From 250 the first 200 are kept in order, g0 to g199, and
    // the rest are dropped without an error.
    for (int i = 0; i < 250; ++i) {
        task.tagIds.emplace_back(QStringLiteral("g%1").arg(i));
    }
    const TaskWritePayload many = WireMapping::payload(task, false, utc);
    ASSERT_EQ(many.tagIds.size(), 200u);
    EXPECT_EQ(many.tagIds.front(), QStringLiteral("g0"));
    EXPECT_EQ(many.tagIds.back(), QStringLiteral("g199"));

    TaskItem completed = plainTask();
    completed.isCompleted = true;
    completed.completedAt = QDateTime(QDate(2024, 5, 1), QTime(23, 30), QTimeZone::utc());
    // The completion day is taken in the calendar's zone. At 7200 seconds east of UTC, 23:30 on 1
    // May is 01:30 on 2 May, so the same instant gives a different day than the UTC call that
    // follows.
    EXPECT_EQ(WireMapping::payload(completed, false, Calendar::gregorian(QTimeZone(7200))).completedOn,
              QStringLiteral("2024-05-02"));
    EXPECT_EQ(WireMapping::payload(completed, false, utc).completedOn, QStringLiteral("2024-05-01"));
    // completedAt is still set at this point; isCompleted being false is enough to leave
    // completedOn out.
    completed.isCompleted = false;
    EXPECT_EQ(WireMapping::payload(completed, false, utc).completedOn, std::nullopt);

    TaskItem occurrence = plainTask();
    occurrence.rare.set(&TaskRareFields::templateId, "ABC-1");
    occurrence.rare.set(&TaskRareFields::occurrenceDate, DayDate{2024, 5, 3});
    EXPECT_EQ(WireMapping::payload(occurrence, true, utc).templateId, QStringLiteral("abc-1"));
    // With the flag false both series members are held back, although the task has them.
    EXPECT_EQ(WireMapping::payload(occurrence, false, utc).templateId, std::nullopt);
    EXPECT_EQ(WireMapping::payload(occurrence, false, utc).occurrenceDate, std::nullopt);
    // A template is not itself an occurrence, so its occurrenceDate is left out even when the flag
    // is true.
    occurrence.isTemplate = true;
    EXPECT_EQ(WireMapping::payload(occurrence, true, utc).occurrenceDate, std::nullopt);

    // Options text that does not parse is dropped from the body and the rest of the task is still
    // written. A plan handles the same situation differently and sends an empty object.
    task.rare.set(&TaskRareFields::optionsJSON, QStringLiteral("{not json"));
    EXPECT_EQ(WireMapping::payload(task, false, utc).options, std::nullopt);

    // The source is split at its first colon, so project:a:b keeps a:b as the id. The prefix is
    // case-sensitive: Project:P1 is not taken as a project but falls back to type task, still with
    // P1 as the id. Text without a prefix also counts as a task.
    const struct {
        const char* source;
        const char* type;
        const char* id;
    } sources[] = {
        {"project:P1", "project", "P1"}, {"task:T1", "task", "T1"},         {"P1", "task", "P1"},
        {"Project:P1", "task", "P1"},    {"project:a:b", "project", "a:b"}, {"project:", "project", ""}};
    for (const auto& s : sources) {
        TaskItem copying = plainTask();
        copying.rare.set(&TaskRareFields::copyAttachmentsFrom,
                         AttachmentCopySource{QString::fromUtf8(s.source)});
        EXPECT_EQ(WireMapping::payload(copying, true, utc).copyAttachmentsFrom,
                  (CopyAttachmentsFromWire{QString::fromUtf8(s.type), QString::fromUtf8(s.id)}))
            << s.source;
    }
}

TEST(WireMappingPayloadTest, OtherKindsRoundTripToTheirBodies) {
    // isSomedayMaybe and trashedAt are set but do not appear in the project body. Unlike a task, a
    // project sends its full completion time: t0(60) is one minute after 10:20:30.123, hence
    // 10:21:30.123Z.
    const Project project{.id = "p1",
                          .name = QStringLiteral("P"),
                          .description = QStringLiteral("d"),
                          .areaId = "a1",
                          .reviewInterval = 14,
                          .lastReviewedAt = t0(),
                          .dueDate = DayDate{2024, 5, 3},
                          .isCompleted = true,
                          .completedAt = t0(60),
                          .trashedAt = t0(),
                          .isSomedayMaybe = true,
                          .createdAt = t0(),
                          .updatedAt = t0()};
    EXPECT_EQ(wiretest::encode(WireMapping::payload(project)),
              QStringLiteral(
                  R"({"areaId":"a1","completedAt":"2024-05-01T10:21:30.123Z","description":"d",)"
                  R"("dueDate":"2024-05-03","isCompleted":true,"isFlagged":false,"isLogged":false,)"
                  R"("isTrashed":false,"lastReviewedAt":"2024-05-01T10:20:30.123Z","name":"P","notes":"",)"
                  R"("reviewInterval":14,"startDate":null,"trashedBatchId":null})"));
    EXPECT_EQ(wiretest::encode(WireMapping::payload(
                  Area{.id = "a1", .name = QStringLiteral("A"), .areaType = AreaType::trash})),
              QStringLiteral(R"({"areaType":"trash","cueColor":null,"name":"A","notes":""})"));
    // textColor is set and has no key in the tag body, whereas the unset colours and shortcut are
    // written as null.
    EXPECT_EQ(
        wiretest::encode(WireMapping::payload(Tag{
            .id = "g1", .name = QStringLiteral("T"), .textColor = QStringLiteral("#fff"), .parentId = "g0"})),
        QStringLiteral(
            R"({"colorStyleClass":null,"customColor":null,"name":"T","parentId":"g0","shortcutKey":null})"));
    // Without stored rules the body still carries a filterRules object with an empty rule list.
    // The unset icon leaves no key, unlike the null members of a tag.
    EXPECT_EQ(wiretest::encode(WireMapping::payload(TaskCollection{.id = "c1",
                                                                   .name = QStringLiteral("C"),
                                                                   .filterRulesJSON = QString(),
                                                                   .matchLogic = CollectionMatchLogic::any})),
              QStringLiteral(R"({"filterRules":{"rules":[]},"matchLogic":"any","name":"C","sortOrder":0})"));
    // The rules are parsed and rewritten, which sorts their keys and turns 2.0 into 2. matchLogic
    // is not set here, so the body shows its default, all.
    EXPECT_EQ(wiretest::encode(WireMapping::payload(TaskCollection{
                  .id = "c1",
                  .name = QStringLiteral("C"),
                  .icon = QStringLiteral("star"),
                  .filterRulesJSON = QStringLiteral(R"({"rules":[{"value":2.0,"field":"due"}]})"),
                  .sortOrder = 5})),
              QStringLiteral(
                  R"({"filterRules":{"rules":[{"field":"due","value":2}]},"icon":"star","matchLogic":"all",)"
                  R"("name":"C","sortOrder":5})"));
    // Broken options text becomes an empty object, so the key is always there for a plan. taskIds
    // keeps its order, since t2 before t1 is meaningful to the comparison.
    EXPECT_EQ(
        wiretest::encode(WireMapping::payload(Plan{.id = "l1",
                                                   .name = QStringLiteral("W"),
                                                   .optionsJSON = QStringLiteral("{oops"),
                                                   .sortOrder = 2,
                                                   .taskIds = {"t2", "t1"}})),
        QStringLiteral(
            R"({"isActive":false,"name":"W","options":{},"projectIds":[],"sortOrder":2,"taskIds":["t2","t1"]})"));
    // A reminder body does include its own id, but not its taskId. scheduledAt is written in whole
    // seconds with a +00:00 offset, so the .123 of t0() is lost, while project times keep
    // milliseconds and end in Z.
    EXPECT_EQ(wiretest::encode(WireMapping::payload(Reminder{.id = "r1",
                                                             .taskId = "t1",
                                                             .scheduledAt = t0(),
                                                             .isSent = true,
                                                             .createdAt = t0(),
                                                             .updatedAt = t0()})),
              QStringLiteral(
                  R"({"id":"r1","isSent":true,"message":null,"scheduledAt":"2024-05-01T10:20:30+00:00"})"));
}
