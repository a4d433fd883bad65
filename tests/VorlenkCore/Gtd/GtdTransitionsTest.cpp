#include "VorlenkCore/Gtd/GtdTransitions.h"

#include "VorlenkCore/Records/TaskItem.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const DayDate today{2024, 3, 10};
const DayDate tomorrow{2024, 3, 11};
const DayDate yesterday{2024, 3, 9};

const auto clearDate = FieldChange<DayDate>::set(std::nullopt);
const auto noProject = FieldChange<ID<Project>>::set(std::nullopt);
const auto noArea = FieldChange<ID<Area>>::set(std::nullopt);

TaskPatch flagsOf(GtdStatus status) {
    return TaskPatch::fromFlags(GtdStatusFlags::only(status));
}

TaskPatch with(TaskPatch patch, auto change) {
    change(patch);
    return patch;
}

} // namespace

TEST(GtdTransitionsTest, MovingToAStatus) {
    struct Case {
        const char* name;
        GtdStatus status;
        std::optional<DayDate> start;
        TaskPatch expected;
    };
    const auto leaveContainers = [](TaskPatch& p) {
        p.projectId = noProject;
        p.areaId = noArea;
    };
    const auto dropDate = [](TaskPatch& p) { p.startDate = clearDate; };
    const std::vector<Case> cases = {
        {"inbox, future start kept", GtdStatus::inbox, tomorrow,
         with(flagsOf(GtdStatus::inbox), leaveContainers)},
        {"inbox, no start", GtdStatus::inbox, std::nullopt, with(flagsOf(GtdStatus::inbox), leaveContainers)},
        {"today drops a future start", GtdStatus::today, tomorrow, with(flagsOf(GtdStatus::today), dropDate)},
        {"today keeps today", GtdStatus::today, today, flagsOf(GtdStatus::today)},
        {"today keeps yesterday", GtdStatus::today, yesterday, flagsOf(GtdStatus::today)},
        {"today without start", GtdStatus::today, std::nullopt, flagsOf(GtdStatus::today)},
        {"anytime drops a future start", GtdStatus::anytime, tomorrow,
         with(flagsOf(GtdStatus::anytime), dropDate)},
        {"anytime keeps a past start", GtdStatus::anytime, yesterday, flagsOf(GtdStatus::anytime)},
        {"someday keeps a future start", GtdStatus::somedayMaybe, tomorrow, flagsOf(GtdStatus::somedayMaybe)},
        {"waiting keeps a future start", GtdStatus::waitingFor, tomorrow, flagsOf(GtdStatus::waitingFor)},
        {"delegated keeps a future start", GtdStatus::delegated, tomorrow, flagsOf(GtdStatus::delegated)},
    };
    for (const Case& c : cases) {
        const TaskPatch patch = GtdTransitions::applyStatus(c.status, c.start, today);
        EXPECT_EQ(patch, c.expected) << c.name;
        EXPECT_FALSE(patch.parentId.isSet()) << c.name;
    }
}

TEST(GtdTransitionsTest, ApplyingAStatusToATask) {
    TaskItem task;
    task.id = "t";
    task.isInInbox = true;
    task.isWaitingFor = true;
    task.projectId = "p";
    task.parentId = "parent";
    task.startDate = DayDate{2024, 3, 17};
    const TaskItem moved = applyingStatus(task, GtdStatus::anytime, today);
    EXPECT_EQ(moved.statusFlags(), GtdStatusFlags{.isAnytime = true});
    EXPECT_EQ(moved.startDate, std::nullopt);
    EXPECT_EQ(moved.projectId, ID<Project>("p"));
    EXPECT_EQ(moved.parentId, ID<TaskItem>("parent"));
    EXPECT_TRUE(task.isInInbox) << "the original stays as it was";
}

TEST(GtdTransitionsTest, Deferring) {
    struct Case {
        const char* name;
        std::optional<DayDate> start;
        TaskPatch expected;
    };
    const std::vector<Case> cases = {
        {"to none clears the date only", std::nullopt, TaskPatch{.startDate = clearDate}},
        {"to today keeps the today flag", today, TaskPatch{.startDate = FieldChange<DayDate>::set(today)}},
        {"to yesterday keeps the today flag", yesterday,
         TaskPatch{.startDate = FieldChange<DayDate>::set(yesterday)}},
        {"to tomorrow leaves today", tomorrow,
         TaskPatch{.isInToday = false, .startDate = FieldChange<DayDate>::set(tomorrow)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GtdTransitions::applyDeferDate(c.start, today), c.expected) << c.name;
}

TEST(GtdTransitionsTest, StatusOfANewTaskOnAPage) {
    using Context = GtdTransitions::ViewContext;
    struct Case {
        const char* name;
        Context context;
        GtdStatus expected;
    };
    const std::vector<Case> cases = {
        {"inbox", {.activeList = GtdList::inbox}, GtdStatus::inbox},
        {"today with a project", {.activeList = GtdList::today, .selectedProjectId = "p"}, GtdStatus::today},
        {"anytime", {.activeList = GtdList::anytime}, GtdStatus::anytime},
        {"someday", {.activeList = GtdList::someday}, GtdStatus::somedayMaybe},
        {"waiting for", {.activeList = GtdList::waitingFor}, GtdStatus::waitingFor},
        {"delegated with an area",
         {.activeList = GtdList::delegated, .selectedAreaId = "a"},
         GtdStatus::delegated},
        {"upcoming alone", {.activeList = GtdList::upcoming}, GtdStatus::inbox},
        {"upcoming with an area",
         {.activeList = GtdList::upcoming, .selectedAreaId = "a"},
         GtdStatus::anytime},
        {"project page", {.selectedProjectId = "p"}, GtdStatus::anytime},
        {"no page", {}, GtdStatus::inbox},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GtdTransitions::statusForView(c.context), c.expected) << c.name;
}

TEST(GtdTransitionsTest, FilingIntoAContainerLeavesTheInbox) {
    struct Case {
        const char* name;
        GtdStatusFlags flags;
        TaskPatch expected;
    };
    const std::vector<Case> cases = {
        {"inbox only becomes anytime", {.isInInbox = true}, TaskPatch{.isInInbox = false, .isAnytime = true}},
        {"nothing becomes anytime", {}, TaskPatch{.isInInbox = false, .isAnytime = true}},
        {"waiting keeps its status", {.isWaitingFor = true}, TaskPatch{.isInInbox = false}},
        {"inbox and today keeps today",
         {.isInInbox = true, .isInToday = true},
         TaskPatch{.isInInbox = false}},
        {"anytime stays", {.isAnytime = true}, TaskPatch{.isInInbox = false}},
    };
    for (const Case& c : cases) {
        const TaskPatch patch = GtdTransitions::applyContainerAssignment(c.flags);
        EXPECT_EQ(patch, c.expected) << c.name;
        EXPECT_FALSE(patch.projectId.isSet() || patch.areaId.isSet() || patch.startDate.isSet());
    }
}
