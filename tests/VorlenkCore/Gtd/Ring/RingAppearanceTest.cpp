/*
 * Checks how a task is turned into the look of its ring, and how that look is stored as JSON. The
 * state comes from completion, due date and window, the badge from the status flags, and
 * RingAppearance::of joins them with the flag marks and a completion fraction. The JSON tests
 * cover the round trip, the exact text and the error raised for refused input. Tasks come from
 * dueIn(), which places the due date relative to a day, so cases read as offsets.
 */
#include "VorlenkCore/Gtd/Ring/RingAppearance.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const DayDate today{2024, 3, 10};

// Negative offsets lie in the past: dueIn(-1) is due on 9 March. With nullopt the task has no due
// date, which is different from 0, due on the day itself. Pass as from the same day the task is
// later judged against, or the offset loses its meaning.
TaskItem dueIn(std::optional<qint64> days, bool completed = false, const DayDate& from = today) {
    TaskItem t;
    t.id = ID<TaskItem>("t");
    t.isCompleted = completed;
    if (days)
        t.dueDate = from.addingDays(*days);
    return t;
}

TEST(RingAppearanceTest, RingStateAroundTheDueSoonWindow) {
    struct Case {
        const char* name;
        // Each row carries its own day, used both to place the due date and to judge it.
        DayDate today;
        qint64 window;
        std::optional<qint64> due;
        bool completed;
        RingState expected;
    };
    // 2024 is a leap year, so two days on is 1 March, still inside a window of 2, and three days
    // on is 2 March, outside it.
    const DayDate endOfFebruary{2024, 2, 28};
    // The window includes its last day: with 2 from 10 March, 12 March is due soon and 13 March is
    // plain. Being overdue does not depend on the window, and completion outranks every due date.
    const std::vector<Case> cases{
        {"no due date", today, 2, std::nullopt, false, RingState::plain},
        {"due yesterday", today, 2, -1, false, RingState::overdue},
        {"due long ago", today, 2, -400, false, RingState::overdue},
        {"due today", today, 2, 0, false, RingState::dueSoon},
        {"due on the window's last day", today, 2, 2, false, RingState::dueSoon},
        {"due the day after the window", today, 2, 3, false, RingState::plain},
        {"window 0, due today", today, 0, 0, false, RingState::dueSoon},
        {"window 0, due tomorrow", today, 0, 1, false, RingState::plain},
        {"window 0, due yesterday", today, 0, -1, false, RingState::overdue},
        {"window over a leap day, last day", endOfFebruary, 2, 2, false, RingState::dueSoon},
        {"window over a leap day, after", endOfFebruary, 2, 3, false, RingState::plain},
        {"completed and overdue", today, 2, -1, true, RingState::done},
        {"completed and due soon", today, 2, 0, true, RingState::done},
        {"completed without due date", today, 2, std::nullopt, true, RingState::done},
    };
    for (const Case& c : cases) {
        const TaskItem task = dueIn(c.due, c.completed, c.today);
        EXPECT_EQ(ListMembership::ringState(task, c.today, c.window), c.expected) << c.name;
        // An open ring is urgent exactly when its due date alone puts the task in Today.
        if (!c.completed) {
            // The two answers match because these tasks have no flags and no start date; a Today
            // flag, for instance, would make the due date no longer the only reason.
            const bool urgent = c.expected == RingState::overdue || c.expected == RingState::dueSoon;
            EXPECT_EQ(ListMembership::isTodayDueOnly(task, c.today, c.window), urgent) << c.name;
        }
    }
}

TEST(RingAppearanceTest, BadgePrecedence) {
    struct Case {
        bool today;
        bool waiting;
        bool delegated;
        std::optional<RingBadge> expected;
    };
    // Where several flags are set, Today wins over Waiting For, which wins over Delegated.
    const std::vector<Case> cases{
        {false, false, false, std::nullopt},      {true, false, false, RingBadge::today},
        {false, true, false, RingBadge::waiting}, {false, false, true, RingBadge::delegated},
        {true, true, true, RingBadge::today},     {false, true, true, RingBadge::waiting},
        {true, false, true, RingBadge::today},
    };
    for (const Case& c : cases) {
        TaskItem task = dueIn(std::nullopt);
        task.isInToday = c.today;
        task.isWaitingFor = c.waiting;
        task.isDelegated = c.delegated;
        task.isInSomedayMaybe = true; // no badge of its own
        // The failure message shows the three inputs as digits, so 011 means waiting and delegated
        // without today.
        EXPECT_EQ(RingAppearance::badgeOf(task), c.expected) << c.today << c.waiting << c.delegated;
    }
}

TEST(RingAppearanceTest, AppearanceOfOpenAndDoneTasks) {
    // Overdue, in Today and in Someday, yet the expected ring has no badge and no Someday mark: a
    // finished task keeps only its flag and its completion fraction.
    TaskItem done = dueIn(-1, true);
    done.isFlagged = true;
    done.isInToday = true;
    done.isInSomedayMaybe = true;
    // Fields left out of the expected value take their defaults, so each omission is also a check
    // that the mark is off.
    EXPECT_EQ(RingAppearance::of(done, 0.4, today, 2),
              (RingAppearance{.state = RingState::done, .isFlagged = true, .completion = 0.4}));

    TaskItem open = dueIn(0);
    open.isInToday = true;
    // Competes with the Today flag for the badge and loses, while the Someday mark is shown beside
    // the badge.
    open.isWaitingFor = true;
    open.isInSomedayMaybe = true;
    EXPECT_EQ(
        RingAppearance::of(open, 0.75, today, 2),
        (RingAppearance{
            .state = RingState::dueSoon, .isSomeday = true, .badge = RingBadge::today, .completion = 0.75}));

    // Five days ahead is beyond the window of 2, so the state is plain. Someday appears as a mark
    // of its own and does not become a badge.
    TaskItem someday = dueIn(5);
    someday.isInSomedayMaybe = true;
    someday.isFlagged = true;
    EXPECT_EQ(RingAppearance::of(someday, 0, today, 2),
              (RingAppearance{.state = RingState::plain, .isFlagged = true, .isSomeday = true}));
}

TEST(RingAppearanceTest, JsonRoundTripAndCanonicalText) {
    // The fractions 0.1 and 2/3 have no exact binary form, so they test that the number text is
    // precise enough to read back the same double. Entries 0 and 3 are used by index below, so
    // keep their places.
    const std::vector<RingAppearance> rings{
        {},
        {.state = RingState::done, .isFlagged = true, .completion = 1},
        {.state = RingState::overdue, .badge = RingBadge::today, .completion = 0.1},
        {.state = RingState::dueSoon, .isSomeday = true, .badge = RingBadge::waiting, .completion = 0.25},
        {.state = RingState::plain, .isFlagged = true, .badge = RingBadge::delegated, .completion = 2.0 / 3},
    };
    for (const RingAppearance& ring : rings) {
        const QString text = CanonicalJson::writeText(ring.toJson());
        EXPECT_EQ(RingAppearance::fromJson(CanonicalJson::parseObject(text)), ring) << text.toStdString();
        // Without a badge the key is omitted, not written as null, although reading accepts both.
        EXPECT_EQ(ring.toJson().contains(QStringLiteral("badge")), ring.badge.has_value())
            << text.toStdString();
    }
    // Pins the stored text: keys in alphabetical order, no spaces, and zero written as 0.
    EXPECT_EQ(CanonicalJson::writeText(rings[0].toJson()),
              QStringLiteral(R"({"completion":0,"isFlagged":false,"isSomeday":false,"state":"plain"})"));
    EXPECT_EQ(
        CanonicalJson::writeText(rings[3].toJson()),
        QStringLiteral(
            R"({"badge":"waiting","completion":0.25,"isFlagged":false,"isSomeday":true,"state":"dueSoon"})"));

    // Null or absent badge is no badge; unknown keys are ignored.
    EXPECT_EQ(
        RingAppearance::fromJson(CanonicalJson::parseObject(QStringLiteral(
            R"({"badge":null,"completion":1,"isFlagged":true,"isSomeday":false,"state":"done","x":3})"))),
        (RingAppearance{.state = RingState::done, .isFlagged = true, .completion = 1}));
}

TEST(RingAppearanceTest, RefusedJsonNamesTheKey) {
    struct Case {
        const char* json;
        JsonError::Kind kind;
        const char* path;
    };
    // Each row has a single fault, so the expected error does not depend on the order in which
    // keys are read. A required key that is null counts as missing, text outside the known names
    // is an invalid value, and matching is case-sensitive: "Done" and "Today" are refused.
    const std::vector<Case> cases{
        {R"({"completion":0,"isFlagged":false,"isSomeday":false})", JsonError::Kind::missingKey,
         "ring.state"},
        {R"({"completion":0,"isFlagged":false,"isSomeday":false,"state":null})", JsonError::Kind::missingKey,
         "ring.state"},
        {R"({"completion":0,"isFlagged":false,"isSomeday":false,"state":"Done"})",
         JsonError::Kind::invalidValue, "ring.state"},
        {R"({"completion":0,"isFlagged":false,"isSomeday":false,"state":"upcoming"})",
         JsonError::Kind::invalidValue, "ring.state"},
        {R"({"completion":0,"isFlagged":false,"isSomeday":false,"state":3})", JsonError::Kind::wrongType,
         "ring.state"},
        {R"({"completion":0,"isSomeday":false,"state":"plain"})", JsonError::Kind::missingKey,
         "ring.isFlagged"},
        {R"({"completion":0,"isFlagged":"true","isSomeday":false,"state":"plain"})",
         JsonError::Kind::wrongType, "ring.isFlagged"},
        {R"({"completion":0,"isFlagged":false,"state":"plain"})", JsonError::Kind::missingKey,
         "ring.isSomeday"},
        {R"({"isFlagged":false,"isSomeday":false,"state":"plain"})", JsonError::Kind::missingKey,
         "ring.completion"},
        {R"({"completion":"0.5","isFlagged":false,"isSomeday":false,"state":"plain"})",
         JsonError::Kind::wrongType, "ring.completion"},
        {R"({"badge":"someday","completion":0,"isFlagged":false,"isSomeday":false,"state":"plain"})",
         JsonError::Kind::invalidValue, "ring.badge"},
        {R"({"badge":"Today","completion":0,"isFlagged":false,"isSomeday":false,"state":"plain"})",
         JsonError::Kind::invalidValue, "ring.badge"},
        {R"({"badge":0,"completion":0,"isFlagged":false,"isSomeday":false,"state":"plain"})",
         JsonError::Kind::wrongType, "ring.badge"},
        {R"("plain")", JsonError::Kind::wrongType, "ring"},
    };
    for (const Case& c : cases) {
        // Nested the way a widget task carries its ring.
        const JsonObject holder{{QStringLiteral("ring"), CanonicalJson::parse(QString::fromUtf8(c.json))}};
        try {
            // Only the exception matters, so the result is dropped; reaching the next line means
            // the bad input was accepted.
            jsonRequired<RingAppearance>(holder, QStringLiteral("ring"));
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.json;
            EXPECT_EQ(error.path(), QString::fromUtf8(c.path)) << c.json;
        }
    }
}

TEST(RingAppearanceTest, RawTextsAreTheCaseNames) {
    // Confirms that text and value convert back to each other for all listed states, but would
    // pass with any consistent spelling. The literal check below ties down the actual text.
    for (const RingState state : allRingStates)
        EXPECT_EQ(ringStateFromRaw(toRaw(state)), state);
    for (const RingBadge badge : allRingBadges)
        EXPECT_EQ(ringBadgeFromRaw(toRaw(badge)), badge);
    EXPECT_EQ(toRaw(RingState::dueSoon), QStringLiteral("dueSoon"));
    // Unknown or empty text gives nullopt, not a default state or badge, which lets the caller
    // tell bad input from a real value.
    EXPECT_EQ(ringStateFromRaw(u"due_soon"), std::nullopt);
    EXPECT_EQ(ringBadgeFromRaw(u""), std::nullopt);
}

} // namespace
