/*
 * Checks how a sync page is decoded from JSON text, and where the line runs between a failure that
 * costs the whole page and one that costs a single row. A bad member of the page itself, such as
 * its time or a list that is not an array, fails the decode with a message naming the key. A bad
 * row inside a list is left out and reported in the page's unreadable list. Cases feed literal
 * JSON through the wiretest helpers and compare with a hand-built value or the exact error text.
 */
#include "VorlenkCore/Wire/Sync/SyncPageWire.h"

#include "WireText.h"
#include "WireTimes.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using wiretest::t0;

TEST(SyncPageWireTest, DecodesFullAndMinimalPages) {
    const auto full = wiretest::decode<SyncPageWire>(
        R"({"tasks":[{"id":"t1"},{"id":"t2","reminders":[]}],"projects":[{"id":"p1"}],"areas":[{"id":"a1"}],
            "tags":[{"id":"g1"}],"collections":[{"id":"c1"}],"plans":[{"id":"l1","deletedAt":"2024-05-01T10:20:31.123Z"}],
            "tagMirrors":[{"id":"m1","tagId":"g1","parentId":"g0"}],"serverTime":"2024-05-01T10:20:30.123Z",
            "truncated":true,"nextSince":"2024-05-01T10:20:32.123Z","reminders":"not ours"})");
    TaskWire second{"t2"};
    // On a task an empty array is not the same as a missing key: t2 expects a present but empty
    // list, t1 expects none.
    second.reminders = std::vector<ReminderWire>{};
    PlanWire plan{"l1"};
    // t0(n) lies n seconds after 10:20:30.123, so deletedAt at 10:20:31.123Z is t0(1) and
    // nextSince is t0(2). The page's reminders key is not one it reads, so its string value is
    // skipped without an error.
    plan.deletedAt = t0(1);
    EXPECT_EQ(full, (SyncPageWire{{TaskWire{"t1"}, second},
                                  {ProjectWire{"p1"}},
                                  {AreaWire{"a1"}},
                                  {TagWire{"g1"}},
                                  {CollectionWire{"c1"}},
                                  {plan},
                                  {TagMirrorWire{"m1", "g1", "g0"}},
                                  t0(),
                                  true,
                                  t0(2)}));

    // serverTime alone makes a valid page. For the page's own lists and flags a missing key, a
    // null and an empty or false value all give the same result, unlike the lists of a task.
    const SyncPageWire empty{.serverTime = t0()};
    const char* minimal[] = {
        R"({"serverTime":"2024-05-01T10:20:30.123Z"})",
        R"({"serverTime":"2024-05-01T10:20:30.123Z","tasks":null,"projects":null,"areas":null,"tags":null,
            "collections":null,"plans":null,"tagMirrors":null,"truncated":null,"nextSince":null})",
        R"({"serverTime":"2024-05-01T10:20:30.123Z","tasks":[],"truncated":false})",
    };
    for (const char* text : minimal) {
        EXPECT_EQ(wiretest::decode<SyncPageWire>(text), empty) << text;
    }
}

TEST(SyncPageWireTest, APageWhoseOwnMembersDoNotReadFailsWhole) {
    // The first case supplies every list and still fails, because serverTime has no fallback. The
    // others show that present members are not coerced: a numeric time, a date without a time of
    // day and an object in place of an array are all refused.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"tasks":[],"projects":[],"areas":[],"tags":[],"collections":[],"plans":[],"tagMirrors":[]})",
         "serverTime: required key is missing or null"},
        {R"({"serverTime":"2024-05-01"})", "serverTime: Unrecognised timestamp 2024-05-01"},
        {R"({"serverTime":1714558830})", "serverTime: expected a string"},
        {R"({"serverTime":"2024-05-01T10:20:30Z","truncated":"yes"})", "truncated: expected a boolean"},
        {R"({"serverTime":"2024-05-01T10:20:30Z","nextSince":"2024-05-01"})",
         "nextSince: Unrecognised timestamp 2024-05-01"},
        {R"({"serverTime":"2024-05-01T10:20:30Z","tasks":{}})", "tasks: expected an array"},
        {R"([])", "expected an object"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::failure<SyncPageWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
}

// A row that does not read holds back no other: it is set aside with its kind, its id when that reads, and
// where it fails, and the rest of the page reads.
TEST(SyncPageWireTest, ARowThatDoesNotReadIsSetAsideAndTheRestOfThePageReads) {
    const auto page = wiretest::decode<SyncPageWire>(
        R"({"serverTime":"2024-05-01T10:20:30.123Z",
            "tasks":[{"id":"t","tags":[{"id":1}]},{"id":"u","title":42},{"id":"v","isCompleted":"yes"},7,{"id":"w"}],
            "projects":[{"id":"p1"},{"id":"p2","order":{}},{"name":"no id"}],
            "tagMirrors":[{"id":"m","tagId":null,"parentId":"p"}]})");
    // Of the five task rows only the last one reads. The four failures before it neither stop the
    // loop nor leave placeholders in the list.
    EXPECT_EQ(page.tasks, std::vector<TaskWire>{TaskWire{"w"}});
    EXPECT_EQ(page.projects, std::vector<ProjectWire>{ProjectWire{"p1"}});
    EXPECT_TRUE(page.tagMirrors.empty());
    EXPECT_EQ(page.serverTime, t0());
    // Entries follow list order, then row order. The index in the path is the row's position in
    // the received array, not among the rows kept, so the bare 7 is tasks[3]. It has no id to
    // report, while the first row still reports t although the failure lies deeper, in its tag.
    const std::vector<SyncPageWire::UnreadableRow> expected = {
        {QStringLiteral("tasks"), QStringLiteral("t"),
         QStringLiteral("tasks[0].tags[0].id: expected a string")},
        {QStringLiteral("tasks"), QStringLiteral("u"), QStringLiteral("tasks[1].title: expected a string")},
        {QStringLiteral("tasks"), QStringLiteral("v"),
         QStringLiteral("tasks[2].isCompleted: expected a boolean")},
        {QStringLiteral("tasks"), std::nullopt, QStringLiteral("tasks[3]: expected an object")},
        {QStringLiteral("projects"), QStringLiteral("p2"),
         QStringLiteral("projects[1].order: expected a string")},
        {QStringLiteral("projects"), std::nullopt,
         QStringLiteral("projects[2].id: required key is missing or null")},
        {QStringLiteral("tagMirrors"), QStringLiteral("m"),
         QStringLiteral("tagMirrors[0].tagId: required key is missing or null")},
    };
    EXPECT_EQ(page.unreadable, expected);
}
