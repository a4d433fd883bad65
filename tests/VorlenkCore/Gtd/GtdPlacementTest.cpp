/*
 * Tests which list a task belongs to by its own data. ownList() looks at the status flags first,
 * in a fixed order, and turns to the start date when no flag is set; the current day is passed in,
 * so the results don't depend on the clock. hasOwnStatus() and hasOwnPlacement() answer the
 * simpler question of whether there is anything to go by, and differ on a task that has a date
 * alone.
 */
#include "VorlenkCore/Gtd/GtdPlacement.h"

#include "VorlenkCore/Records/TaskItem.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// The three days are adjacent, so the start date is tested right at the boundary on both sides of
// today.
const DayDate today{2024, 3, 10};
const DayDate tomorrow{2024, 3, 11};
const DayDate yesterday{2024, 3, 9};

} // namespace

// The flag cases form a chain, each setting two neighbours in the order of precedence: today,
// someday, waiting, delegated, anytime, inbox. Together they fix the whole order, so a new flag
// needs a case against the neighbour on either side.
TEST(GtdPlacementTest, OwnListFollowsFlagPrecedenceThenStartDate) {
    struct Case {
        const char* name;
        // Changes a fresh task, so a case states just the fields it is about and the rest keep
        // their defaults.
        std::function<void(TaskItem&)> shape;
        std::optional<GtdList> expected;
    };
    const std::vector<Case> cases = {
        {"today beats someday",
         [](TaskItem& t) {
             t.isInToday = true;
             t.isInSomedayMaybe = true;
         },
         GtdList::today},
        {"someday beats waiting",
         [](TaskItem& t) {
             t.isInSomedayMaybe = true;
             t.isWaitingFor = true;
         },
         GtdList::someday},
        {"waiting beats delegated",
         [](TaskItem& t) {
             t.isWaitingFor = true;
             t.isDelegated = true;
         },
         GtdList::waitingFor},
        {"delegated beats anytime",
         [](TaskItem& t) {
             t.isDelegated = true;
             t.isAnytime = true;
         },
         GtdList::delegated},
        {"anytime beats inbox",
         [](TaskItem& t) {
             t.isAnytime = true;
             t.isInInbox = true;
         },
         GtdList::anytime},
        {"inbox beats a future start",
         [](TaskItem& t) {
             // Even the weakest flag wins over a date: the task stays in the inbox and does not
             // move to upcoming.
             t.isInInbox = true;
             t.startDate = tomorrow;
         },
         GtdList::inbox},
        {"nothing at all", [](TaskItem&) {}, std::nullopt},
        {"start tomorrow", [](TaskItem& t) { t.startDate = tomorrow; }, GtdList::upcoming},
        {"start today", [](TaskItem& t) { t.startDate = today; }, GtdList::today},
        {"start yesterday in a project",
         [](TaskItem& t) {
             // Once the start day has passed, the date no longer names a list. An open task in a
             // project or an area then counts as anytime, while one without either has no list.
             t.startDate = yesterday;
             t.projectId = "p";
         },
         GtdList::anytime},
        {"start yesterday in an area",
         [](TaskItem& t) {
             t.startDate = yesterday;
             t.areaId = "a";
         },
         GtdList::anytime},
        {"start yesterday, completed, in a project",
         [](TaskItem& t) {
             // Differs from the earlier project case by the completed mark alone, which takes away
             // the anytime list.
             t.startDate = yesterday;
             t.projectId = "p";
             t.isCompleted = true;
         },
         std::nullopt},
        {"start yesterday, no container", [](TaskItem& t) { t.startDate = yesterday; }, std::nullopt},
        {"template starting tomorrow",
         [](TaskItem& t) {
             // A template is kept out of upcoming, yet the next case shows that one starting today
             // still appears in today.
             t.isTemplate = true;
             t.startDate = tomorrow;
         },
         std::nullopt},
        {"template starting today",
         [](TaskItem& t) {
             t.isTemplate = true;
             t.startDate = today;
         },
         GtdList::today},
        {"start next year",
         [](TaskItem& t) {
             // 1 January has a smaller month and day than 10 March, so this fails if days are
             // compared without the year coming first.
             t.startDate = DayDate{2025, 1, 1};
         },
         GtdList::upcoming},
    };
    for (const Case& c : cases) {
        TaskItem task;
        c.shape(task);
        EXPECT_EQ(GtdPlacement::ownList(task, today), c.expected) << c.name;
    }
}

TEST(GtdPlacementTest, OwnPlacementCountsAStartDateOwnStatusDoesNot) {
    TaskItem dated;
    // A start date places a task without giving it a status, so the two answers part here. Code
    // that needs a real flag must ask for the status.
    dated.startDate = tomorrow;
    EXPECT_TRUE(GtdPlacement::hasOwnPlacement(dated));
    EXPECT_FALSE(GtdPlacement::hasOwnStatus(dated));

    TaskItem bare;
    EXPECT_FALSE(GtdPlacement::hasOwnPlacement(bare));
    EXPECT_FALSE(GtdPlacement::hasOwnStatus(bare));

    // Goes through the full list of statuses, so one that is added there but not recognised by
    // either function fails here.
    for (const GtdStatus status : allGtdStatuses) {
        TaskItem flagged;
        flagged.setStatusFlags(GtdStatusFlags::only(status));
        EXPECT_TRUE(GtdPlacement::hasOwnPlacement(flagged));
        EXPECT_TRUE(GtdPlacement::hasOwnStatus(flagged));
    }
}
