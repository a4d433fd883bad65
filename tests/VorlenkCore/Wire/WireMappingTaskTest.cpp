/*
 * Checks how a task reply from the wire is laid over an optional local task. Each test writes the
 * reply as JSON text and passes it to mapped(), which decodes it and hands it to WireMapping::task
 * with the local task and a fixed fallback time. existingTask() supplies a fully filled local
 * side, so a member that is kept, cleared or replaced can be told apart. The outcome depends on
 * which keys the text leaves out, so a key added to a text can change what the test proves.
 */
#include "VorlenkCore/Wire/WireMapping.h"
#include "WireText.h"
#include "WireTimes.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vorlenk;
using wiretest::t0;

namespace {

// 1000 seconds after the base instant, so 10:37:10.123. It differs from the stamps existingTask()
// sets (t0(3) and t0(4)), so a result shows whether a stamp came from the fallback or from the
// local task.
const QDateTime fallback = t0(1000);

// The text has to decode: a JsonError is not caught here and fails the test before the mapping
// runs. Leaving out existing stands for a task with no local record.
TaskItem mapped(const char* text, const std::optional<TaskItem>& existing = std::nullopt) {
    return WireMapping::task(wiretest::decode<TaskWire>(text), existing, fallback);
}

// Sets just the rule text and the mark and leaves the other members at their defaults. The tests
// compare such a rule with one read from a wire rule whose repeatMode is "schedule".
RecurrenceRule rule(const char* rrule, std::optional<DayDate> materialisedThrough = std::nullopt) {
    RecurrenceRule result;
    result.rruleString = QString::fromUtf8(rrule);
    result.materialisedThrough = materialisedThrough;
    return result;
}

// A local task with something in every member the wire can leave out.
TaskItem existingTask() {
    TaskItem task;
    task.id = "t1";
    task.title = QStringLiteral("Local");
    task.notes = QStringLiteral("local notes");
    task.isCompleted = true;
    task.completion = 0.5;
    task.completedAt = t0(1);
    task.startDate = DayDate{2024, 1, 1};
    task.dueDate = DayDate{2024, 1, 2};
    task.isFlagged = true;
    task.isInToday = true;
    task.isTrashed = true;
    // The trash time and batch go with isTrashed being true above; the table below shows both
    // dropped once the wire says the task is not trashed.
    task.rare.set(&TaskRareFields::trashedAt, t0(2));
    task.rare.set(&TaskRareFields::trashedBatchId, QStringLiteral("b"));
    task.rare.set(&TaskRareFields::templateId, "T0");
    task.rare.set(&TaskRareFields::instanceNumber, 4);
    task.rare.set(&TaskRareFields::occurrenceDate, DayDate{2024, 1, 3});
    // The mark of 1 February differs from the 1 March that a wire rule carries further down, so a
    // merged rule shows which side its mark came from.
    task.rare.set(&TaskRareFields::recurrence, rule("FREQ=DAILY", DayDate{2024, 2, 1}));
    task.areaId = "a1";
    task.projectId = "p1";
    task.parentId = "t0";
    task.tagIds = {"g1", "g2"};
    task.order = LexoRank::fromRaw(QStringLiteral("0|i"));
    task.type = TaskType::header;
    task.rare.set(&TaskRareFields::optionsJSON, QStringLiteral("{}"));
    // Equal revisions mean that no local rule change is waiting. Raising ruleRev to 3 while
    // ruleAckedRev stays at 2 is how the series test makes one pending.
    task.rare.set(&TaskRareFields::ruleRev, 2);
    task.rare.set(&TaskRareFields::ruleAckedRev, 2);
    task.createdAt = t0(3);
    task.updatedAt = t0(4);
    return task;
}

} // namespace

TEST(WireMappingTaskTest, AnIdAloneGivesDefaultsWithoutARecord) {
    TaskItem expected;
    expected.id = "t1";
    // With neither a wire stamp nor a local record, both stamps take the fallback time.
    expected.createdAt = fallback;
    expected.updatedAt = fallback;
    EXPECT_EQ(mapped(R"({"id":"t1"})"), expected);
}

TEST(WireMappingTaskTest, AnIdAloneKeepsStickyMembersAndClearsTheWiresOwn) {
    const TaskItem existing = existingTask();
    // Starting from a copy means that what is not reset below has to come back unchanged: title,
    // flags, completion, tags, type, trash and series members, and the local stamps instead of the
    // fallback.
    TaskItem expected = existing;
    expected.notes.reset();
    expected.startDate.reset();
    expected.dueDate.reset();
    // The completion time is cleared although isCompleted stays true: the flag is sticky when its
    // key is absent, the time is not.
    expected.completedAt.reset();
    expected.areaId.reset();
    expected.projectId.reset();
    expected.parentId.reset();
    expected.order.reset();
    expected.rare.set(&TaskRareFields::optionsJSON, std::nullopt);
    EXPECT_EQ(mapped(R"({"id":"t1"})", existing), expected);
}

TEST(WireMappingTaskTest, MapsEveryWireMember) {
    const TaskItem task = mapped(
        R"({"id":"t1","title":"Call","notes":" ","isCompleted":true,"completion":1,"completedAt":"2024-05-01T10:20:30.123Z",
            "startDate":"2024-05-02","dueDate":"2024-05-03T23:30:00Z","isFlagged":true,"isInInbox":true,"isAnytime":true,
            "isInSomedayMaybe":true,"isWaitingFor":true,"isDelegated":true,"isLogged":true,"isTrashed":true,
            "trashedAt":"2024-05-01T10:20:31.123Z","trashedBatchId":"b2","isTemplate":true,"instanceNumber":2,
            "occurrenceDate":"2024-05-04","recurrence":{"repeatMode":"schedule","rruleString":"FREQ=WEEKLY"},
            "areaId":"a2","projectId":"p2","parentId":"t9","tags":[{"id":"g3"},{"id":"g1","name":"x"}],"order":"1|abc0",
            "type":"header","loggedAreaName":"A","loggedProjectName":"P","loggedParentTitle":"Q",
            "options":{"b":1.0,"a":"x/y"},"createdAt":"2024-05-01T10:20:32.123Z","updatedAt":"2024-05-01T10:20:33.123Z"})");
    EXPECT_EQ(task.title, QStringLiteral("Call"));
    // A single space is kept as notes; the table below shows that an empty text becomes no notes.
    EXPECT_EQ(task.notes, QStringLiteral(" "));
    EXPECT_EQ(task.completion, 1.0);
    EXPECT_EQ(task.completedAt, t0());
    EXPECT_EQ(task.startDate, (DayDate{2024, 5, 2}));
    // The due date arrives with a time of day, and just its day is kept: 23:30 UTC on 3 May stays
    // 3 May.
    EXPECT_EQ(task.dueDate, (DayDate{2024, 5, 3}));
    EXPECT_TRUE(task.isInInbox && task.isAnytime && task.isInSomedayMaybe && task.isWaitingFor &&
                task.isDelegated && task.isLogged && task.isTrashed && task.isTemplate);
    // isInToday is the one list flag left out of the text, so it shows that the flags set beside
    // it do not spill over.
    EXPECT_FALSE(task.isInToday);
    EXPECT_EQ(task.rare->trashedAt, t0(1));
    EXPECT_EQ(task.rare->trashedBatchId, QStringLiteral("b2"));
    // The text marks the task as a template and has no templateId. The mark alone is enough for
    // the wire's instance number, occurrence date and rule to be taken.
    EXPECT_EQ(task.rare->templateId, std::nullopt);
    EXPECT_EQ(task.rare->instanceNumber, 2);
    EXPECT_EQ(task.rare->occurrenceDate, (DayDate{2024, 5, 4}));
    EXPECT_EQ(task.rare->recurrence, rule("FREQ=WEEKLY"));
    EXPECT_EQ(task.parentId, ID<TaskItem>("t9"));
    // Tags keep the order of the wire, g3 before g1, and a name beside the id makes no difference.
    EXPECT_EQ(task.tagIds, (std::vector<ID<Tag>>{"g3", "g1"}));
    // The wire sent "1|abc0"; the trailing zero makes no difference to the rank.
    EXPECT_EQ(task.order, LexoRank::fromRaw(QStringLiteral("1|abc")));
    EXPECT_EQ(task.type, TaskType::header);
    EXPECT_EQ(task.rare->loggedParentTitle, QStringLiteral("Q"));
    // The options are stored as canonical text: the keys are sorted, so a comes before b, 1.0 is
    // written as 1, and the slash stays unescaped.
    EXPECT_EQ(task.rare->optionsJSON, QStringLiteral(R"({"a":"x/y","b":1})"));
    EXPECT_EQ(task.rare->copyAttachmentsFrom, std::nullopt);
    EXPECT_EQ(task.createdAt, t0(2));
    EXPECT_EQ(task.updatedAt, t0(3));
}

TEST(WireMappingTaskTest, MemberRulesTable) {
    const TaskItem existing = existingTask();
    // Unusable values do not all end the same way. A malformed rank or day clears the member
    // although the local task has one, while an unknown type word keeps the local type and becomes
    // task when there is no local record.
    const struct {
        const char* text;
        // Chooses between existingTask() and no record. The local type is header, so the two rows
        // with the word "Header" give different answers for the same text.
        bool withExisting;
        std::function<bool(const TaskItem&)> check;
        const char* what;
    } cases[] = {
        {R"({"id":"t1","isTrashed":false})", true,
         [](const TaskItem& t) { return !t.rare->trashedAt && !t.rare->trashedBatchId; },
         "untrashed drops trash time and batch"},
        {R"({"id":"t1","isTrashed":true})", true,
         [](const TaskItem& t) {
             // The text has no trash time or batch of its own, so these can come just from the
             // local task.
             return t.rare->trashedAt == t0(2) && t.rare->trashedBatchId == QStringLiteral("b");
         },
         "trashed keeps the local trash time"},
        {R"({"id":"t1","trashedAt":"2024-05-01T10:20:30.123Z","trashedBatchId":"x"})", false,
         [](const TaskItem& t) { return !t.rare->trashedAt && !t.rare->trashedBatchId; },
         "not trashed never keeps a trash time"},
        {R"({"id":"t1","order":"1|abc"})", true,
         [](const TaskItem& t) { return t.order == LexoRank::fromRaw(QStringLiteral("1|abc")); }, "a rank"},
        {R"({"id":"t1","order":"3|abc"})", true, [](const TaskItem& t) { return !t.order; }, "bad bucket"},
        {R"({"id":"t1","order":"1|ABC"})", true, [](const TaskItem& t) { return !t.order; }, "upper case"},
        {R"({"id":"t1","order":"1abc"})", true, [](const TaskItem& t) { return !t.order; }, "no bar"},
        {R"({"id":"t1","type":"Header"})", true, [](const TaskItem& t) { return t.type == TaskType::header; },
         "unknown word keeps the local type"},
        {R"({"id":"t1","type":"Header"})", false, [](const TaskItem& t) { return t.type == TaskType::task; },
         "unknown word defaults to task"},
        {R"({"id":"t1","type":"task"})", true, [](const TaskItem& t) { return t.type == TaskType::task; },
         "exact word"},
        {R"({"id":"t1","notes":""})", true, [](const TaskItem& t) { return !t.notes; }, "empty notes"},
        {R"({"id":"t1","tags":[]})", true, [](const TaskItem& t) { return t.tagIds.empty(); },
         "empty tags clear"},
        {R"({"id":"t1","startDate":"2024-5-2"})", true, [](const TaskItem& t) { return !t.startDate; },
         "bad day"},
        {R"({"id":"t1","options":null})", true, [](const TaskItem& t) { return !t.rare->optionsJSON; },
         "null options"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.check(mapped(c.text, c.withExisting ? std::optional(existing) : std::nullopt)))
            << c.what;
    }
}

TEST(WireMappingTaskTest, SeriesMembersAndTheMergedRule) {
    const TaskItem existing = existingTask();
    // Without a template member the local series members stay, whatever else the wire says.
    const TaskItem kept = mapped(
        R"({"id":"t1","occurrenceDate":"2024-06-01","recurrence":{"repeatMode":"schedule"}})", existing);
    // The text has neither templateId nor isTemplate, so its occurrence date of 1 June and its
    // rule are ignored and the local values stand.
    EXPECT_EQ(kept.rare->templateId, existing.rare->templateId);
    EXPECT_EQ(kept.rare->instanceNumber, 4);
    EXPECT_EQ(kept.rare->occurrenceDate, existing.rare->occurrenceDate);
    EXPECT_EQ(kept.rare->recurrence, existing.rare->recurrence);

    // Revision 3 against an acknowledged 2 is a local rule change still on its way, so the wire's
    // yearly rule must not overwrite the local daily one.
    TaskItem pending = existing;
    pending.rare.set(&TaskRareFields::ruleRev, 3);
    EXPECT_EQ(
        mapped(
            R"({"id":"t1","templateId":"T0","recurrence":{"repeatMode":"schedule","rruleString":"FREQ=YEARLY"}})",
            pending)
            .rare->recurrence,
        existing.rare->recurrence);
    // A rule still waiting to be created is protected in the same way: a template reply without a
    // rule does not remove it.
    TaskItem createPending = existing;
    createPending.ruleCreatePending = true;
    EXPECT_EQ(mapped(R"({"id":"t1","isTemplate":true})", createPending).rare->recurrence,
              existing.rare->recurrence);

    // The same text with nothing pending does clear the local rule.
    EXPECT_EQ(mapped(R"({"id":"t1","isTemplate":true})", existing).rare->recurrence, std::nullopt);
    // The incoming rule keeps the local materialisation mark, or its own when the local rule has none.
    EXPECT_EQ(
        mapped(
            R"({"id":"t1","isTemplate":true,"recurrence":{"repeatMode":"schedule","rruleString":"FREQ=YEARLY"}})",
            existing)
            .rare->recurrence,
        rule("FREQ=YEARLY", DayDate{2024, 2, 1}));
    // Without a local mark, the 1 March mark sent with the rule is used.
    TaskItem unmarked = existing;
    unmarked.rare.set(&TaskRareFields::recurrence, rule("FREQ=DAILY"));
    EXPECT_EQ(
        mapped(
            R"({"id":"t1","isTemplate":true,"recurrence":{"repeatMode":"schedule","rruleString":"FREQ=YEARLY",
        "materialisedThrough":"2024-03-01"}})",
            unmarked)
            .rare->recurrence,
        rule("FREQ=YEARLY", DayDate{2024, 3, 1}));
    // An unreadable incoming rule counts as none.
    EXPECT_EQ(mapped(R"({"id":"t1","templateId":"T0","recurrence":{"repeatMode":"monthly"}})", existing)
                  .rare->recurrence,
              std::nullopt);
    // A templateId opens the series members to the wire: the new template and date replace the
    // local ones, and the absent instance number clears the local 4. The local rule revision stays
    // at 2.
    const TaskItem occurrence =
        mapped(R"({"id":"t1","templateId":"T7","occurrenceDate":"2024-06-01"})", existing);
    EXPECT_EQ(occurrence.rare->templateId, ID<TaskItem>("T7"));
    EXPECT_EQ(occurrence.rare->instanceNumber, std::nullopt);
    EXPECT_EQ(occurrence.rare->occurrenceDate, (DayDate{2024, 6, 1}));
    EXPECT_EQ(occurrence.rare->ruleRev, 2);
}
