/*
 * Checks the wrappers that hold one of several entity kinds, for writing and for reading, together
 * with the kind list and a few sync replies. Most tests run a table of rows through
 * wiretest::encode or wiretest::decode and compare the result with exact JSON text or a whole
 * expected value, so a changed key, default or null shows up as a failing row. Keys in the
 * expected texts stand in alphabetical order, so a new key has to be added at its sorted place.
 */
#include "VorlenkCore/Wire/Sync/EntityPayload.h"

#include "VorlenkCore/Wire/Sync/EmptyTrashWire.h"
#include "VorlenkCore/Wire/Sync/EntityWire.h"
#include "VorlenkCore/Wire/Sync/SyncPageWire.h"
#include "VorlenkCore/Wire/Sync/SyncStatusWire.h"
#include "WireText.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// Supplies the recurrences row of the payload table. The rule also sets timezone and
// materialisedThrough, yet the expected text has no key for either, so that row fails if one of
// them starts to be sent. count, until and dateOffsetDays stay unset and come out as null.
RecurrenceWriteBody ruleBody() {
    RecurrenceRule rule;
    rule.rruleString = QStringLiteral("FREQ=WEEKLY");
    rule.dtstart = DayDate{2024, 5, 1};
    rule.dateAnchor = RecurrenceRule::DateAnchor::startDate;
    rule.exdates = {DayDate{2024, 5, 8}};
    rule.timezone = QStringLiteral("Europe/Berlin");
    rule.materialisedThrough = DayDate{2024, 6, 1};
    // The id goes in as "ABC-1" and the expected body holds "abc-1", so the capitals are what
    // proves the lower-casing.
    return RecurrenceWriteBody::make(rule, ID<TaskItem>("ABC-1"));
}

} // namespace

// The wrapper adds no envelope: its text must equal that of the struct it holds, with no kind
// inside the JSON. That is why kind() is checked beside the text.
TEST(EntityPayloadTest, EncodesAsTheHeldPayloadAloneWithItsKind) {
    const struct {
        EntityPayload payload;
        EntityKind kind;
        // Rows that fill this by encoding the bare struct follow any change in that struct's own
        // keys. The rows with literal text are the ones that pin keys, nulls and defaults.
        QString body;
    } cases[] = {
        {{TaskWritePayload{.title = QStringLiteral("T"), .type = QStringLiteral("task")}},
         EntityKind::tasks,
         wiretest::encode(TaskWritePayload{.title = QStringLiteral("T"), .type = QStringLiteral("task")})},
        {{ProjectWritePayload{.name = QStringLiteral("P")}},
         EntityKind::projects,
         wiretest::encode(ProjectWritePayload{.name = QStringLiteral("P")})},
        {{AreaWritePayload{.name = QStringLiteral("A"), .areaType = QStringLiteral("normal")}},
         EntityKind::areas,
         QStringLiteral(R"({"areaType":"normal","cueColor":null,"name":"A","notes":""})")},
        {{TagWritePayload{.name = QStringLiteral("G")}},
         EntityKind::tags,
         wiretest::encode(TagWritePayload{.name = QStringLiteral("G")})},
        {{CollectionWritePayload{.name = QStringLiteral("C"), .matchLogic = QStringLiteral("all")}},
         EntityKind::collections,
         QStringLiteral(R"({"filterRules":null,"matchLogic":"all","name":"C","sortOrder":0})")},
        {{ReminderWritePayload{"r1", "x", std::nullopt, false}},
         EntityKind::reminders,
         QStringLiteral(R"({"id":"r1","isSent":false,"message":null,"scheduledAt":"x"})")},
        {{ruleBody()},
         EntityKind::recurrences,
         QStringLiteral(
             R"({"count":null,"dateAnchor":"start_date","dateOffsetDays":null,"dtstart":"2024-05-01",)"
             R"("exdates":["2024-05-08"],"repeatMode":"schedule","rruleString":"FREQ=WEEKLY",)"
             R"("templateId":"abc-1","until":null})")},
        {{PlanWritePayload{.name = QStringLiteral("L")}},
         EntityKind::plans,
         wiretest::encode(PlanWritePayload{.name = QStringLiteral("L")})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.payload.kind(), c.kind);
        EXPECT_EQ(wiretest::encode(c.payload), c.body) << c.body.toStdString();
    }
}

// Missing values are not treated alike. Without a template the templateId key is left out, an
// unset dtstart or rruleString is written as null, and empty exdates stay an empty array. The
// untouched dateAnchor shows its default, "due_date".
TEST(EntityPayloadTest, RecurrenceBodyWithoutTemplateAndEmptyExdates) {
    RecurrenceRule rule;
    rule.repeatMode = RecurrenceRule::RepeatMode::onCompletion;
    rule.dateOffsetDays = 2;
    rule.count = 5;
    rule.until = DayDate{2025, 1, 1};
    EXPECT_EQ(
        wiretest::encode(RecurrenceWriteBody::make(rule, std::nullopt)),
        QStringLiteral(R"({"count":5,"dateAnchor":"due_date","dateOffsetDays":2,"dtstart":null,"exdates":[],)"
                       R"("repeatMode":"on_completion","rruleString":null,"until":"2025-01-01"})"));
}

// Payloads are used as QSet elements, so two that compare equal must also hash alike; each
// equality check on equal values is therefore paired with one on qHash.
TEST(EntityPayloadTest, EqualityAndHashingFollowCaseAndBody) {
    const EntityPayload tag{TagWritePayload{.name = QStringLiteral("G")}};
    const EntityPayload same{TagWritePayload{.name = QStringLiteral("G")}};
    const EntityPayload other{TagWritePayload{.name = QStringLiteral("H")}};
    EXPECT_EQ(tag, same);
    EXPECT_EQ(qHash(tag), qHash(same));
    EXPECT_NE(tag, other);
    // Two kinds are never equal, whatever they hold.
    EXPECT_NE(EntityPayload{CollectionWritePayload{}}, EntityPayload{TagWritePayload{}});
    // Canonically equivalent free-form texts are equal and hash alike.
    const EntityPayload composed{
        PlanWritePayload{.name = QStringLiteral("L"),
                         .options = AnyJSON(AnyJSON::Object{{"k", AnyJSON(QStringLiteral("\u00e9"))}})}};
    // Here the same letter is two code points, "e" plus a combining accent, against the single
    // U+00E9 above. QString's own comparison goes by code units and would call them different.
    const EntityPayload decomposed{
        PlanWritePayload{.name = QStringLiteral("L"),
                         .options = AnyJSON(AnyJSON::Object{{"k", AnyJSON(QStringLiteral("e\u0301"))}})}};
    EXPECT_EQ(composed, decomposed);
    // The hash has to level out the two spellings as equality does, or a set could hold both.
    EXPECT_EQ(qHash(composed), qHash(decomposed));
    // Three values go in, but tag and same collapse into one element, which leaves 2.
    EXPECT_EQ((QSet<EntityPayload>{tag, same, other}).size(), 2);
}

// Kind and id are both answered by whichever record the wrapper holds, without the caller having
// to unwrap it.
TEST(EntityPayloadTest, EntityWireNamesKindAndId) {
    const struct {
        EntityWire wire;
        EntityKind kind;
        const char* id;
    } cases[] = {
        {{TaskWire{"t"}}, EntityKind::tasks, "t"},
        {{ProjectWire{"p"}}, EntityKind::projects, "p"},
        {{AreaWire{"a"}}, EntityKind::areas, "a"},
        {{TagWire{"g"}}, EntityKind::tags, "g"},
        {{CollectionWire{"c"}}, EntityKind::collections, "c"},
        {{ReminderWire{"r"}}, EntityKind::reminders, "r"},
        {{PlanWire{"l"}}, EntityKind::plans, "l"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.wire.kind(), c.kind);
        EXPECT_EQ(c.wire.id(), QString::fromUtf8(c.id));
    }
    // An id does not identify a record by itself: "x" as a task and "x" as a project must stay
    // distinct.
    EXPECT_NE(EntityWire{TaskWire{"x"}}, EntityWire{ProjectWire{"x"}});
    EXPECT_EQ(qHash(EntityWire{TaskWire{"x"}}), qHash(EntityWire{TaskWire{"x"}}));
}

// The joined text pins the spelling and the order of allEntityKinds at once, so adding, renaming
// or moving a kind fails here.
TEST(EntityPayloadTest, KindsKeepTheirPushOrderAndRawText) {
    QStringList raw;
    for (const EntityKind kind : allEntityKinds) {
        raw << toRaw(kind);
        EXPECT_EQ(entityKindFromRaw(toRaw(kind)), kind);
    }
    EXPECT_EQ(raw.join(QLatin1Char(',')),
              QStringLiteral("areas,projects,tags,collections,tasks,reminders,recurrences,plans"));
    // Matching is case-sensitive, and an unknown text gives no kind. When decoding JSON, the same
    // situation is a failure, as "task" without its "s" shows.
    EXPECT_EQ(entityKindFromRaw(u"Tasks"), std::nullopt);
    EXPECT_TRUE(wiretest::failure<EntityKind>(R"("task")"));
    EXPECT_EQ(wiretest::decode<EntityKind>(R"("plans")"), EntityKind::plans);
}

// Members of the trash reply may be absent or null, and an unknown key such as "other" is ignored.
// The number 2.0 counts as the integer 2, while the string "3" is refused.
TEST(EntityPayloadTest, EmptyTrashAndStatusWires) {
    const struct {
        const char* text;
        EmptyTrashWire expected;
    } cases[] = {
        {"{}", {}},
        {R"({"success":true,"tasks":3})", {true, 3, std::nullopt}},
        {R"({"success":false,"tasks":null,"projects":2.0,"other":"x"})", {false, std::nullopt, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::decode<EmptyTrashWire>(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(wiretest::failure<EmptyTrashWire>(R"({"tasks":"3"})"),
              QStringLiteral("tasks: expected an integer"));
    EXPECT_EQ(wiretest::failure<EmptyTrashWire>(R"({"success":1})"),
              QStringLiteral("success: expected a boolean"));
    EXPECT_TRUE(wiretest::failure<EmptyTrashWire>("[]"));
    EXPECT_EQ(SyncStatusWire{},
              (SyncStatusWire{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    // A generation of 0 is a value of its own and must not be mistaken for an absent one.
    EXPECT_NE(SyncStatusWire{.dataGeneration = 0}, SyncStatusWire{});
}

// The ids are gathered from the reminders nested in the page's tasks: two from t1, none from t2,
// which lacks the key, and one from t3. The result is a set, so their order is not checked.
TEST(EntityPayloadTest, PageListsTheRemindersItCarries) {
    const auto page = wiretest::decode<SyncPageWire>(R"({"serverTime":"2024-05-01T10:20:30Z","tasks":[
        {"id":"t1","reminders":[{"id":"r1"},{"id":"r2"}]},{"id":"t2"},{"id":"t3","reminders":[{"id":"r3"}]}]})");
    EXPECT_EQ(page.reminderIds(),
              (QSet<QString>{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3")}));
}
