/*
 * Tests the rules for moving a task between lists. The functions of GtdTransitions don't change a
 * task; they return a patch, or a status for a new task, from the data and the current day passed
 * in. The tests compare whole patches, so a field that is touched without need fails as surely as
 * one that is missed. applyingStatus() is the step that puts such a patch onto a copy of a task.
 */
#include "VorlenkCore/Gtd/GtdTransitions.h"

#include "VorlenkCore/Records/TaskItem.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const DayDate transitionToday{2024, 3, 10};
const DayDate transitionTomorrow{2024, 3, 11};
const DayDate transitionYesterday{2024, 3, 9};

// Setting a field to nothing is a change that clears it, which is different from a FieldChange
// that was never set and leaves the field alone. The expected patches depend on this difference.
const auto clearDate = FieldChange<DayDate>::set(std::nullopt);
const auto transitionNoProject = FieldChange<ID<Project>>::set(std::nullopt);
const auto transitionNoArea = FieldChange<ID<Area>>::set(std::nullopt);

// The patch covers the status flags as a group, so the chosen one is switched on and the others
// off.
TaskPatch flagsOf(GtdStatus status) {
    return TaskPatch::fromFlags(GtdStatusFlags::only(status));
}

// Takes the patch by value and returns the changed copy, which lets an expected patch be written
// as one expression inside a table.
TaskPatch transitionWith(TaskPatch patch, auto change) {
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
    // Moving to the inbox means the task is unsorted again, so both project and area are cleared.
    // The start date is left out of the patch even when it lies ahead.
    const auto leaveContainers = [](TaskPatch& p) {
        p.projectId = transitionNoProject;
        p.areaId = transitionNoArea;
    };
    // A future start contradicts being in today or anytime, so those two drop it. Starts of today
    // or earlier stay, and someday, waiting for and delegated keep even a future one.
    const auto dropDate = [](TaskPatch& p) { p.startDate = clearDate; };
    const std::vector<Case> cases = {
        {"inbox, future start kept", GtdStatus::inbox, transitionTomorrow,
         transitionWith(flagsOf(GtdStatus::inbox), leaveContainers)},
        {"inbox, no start", GtdStatus::inbox, std::nullopt,
         transitionWith(flagsOf(GtdStatus::inbox), leaveContainers)},
        {"today drops a future start", GtdStatus::today, transitionTomorrow,
         transitionWith(flagsOf(GtdStatus::today), dropDate)},
        {"today keeps today", GtdStatus::today, transitionToday, flagsOf(GtdStatus::today)},
        {"today keeps yesterday", GtdStatus::today, transitionYesterday, flagsOf(GtdStatus::today)},
        {"today without start", GtdStatus::today, std::nullopt, flagsOf(GtdStatus::today)},
        {"anytime drops a future start", GtdStatus::anytime, transitionTomorrow,
         transitionWith(flagsOf(GtdStatus::anytime), dropDate)},
        {"anytime keeps a past start", GtdStatus::anytime, transitionYesterday, flagsOf(GtdStatus::anytime)},
        {"someday keeps a future start", GtdStatus::somedayMaybe, transitionTomorrow,
         flagsOf(GtdStatus::somedayMaybe)},
        {"waiting keeps a future start", GtdStatus::waitingFor, transitionTomorrow,
         flagsOf(GtdStatus::waitingFor)},
        {"delegated keeps a future start", GtdStatus::delegated, transitionTomorrow,
         flagsOf(GtdStatus::delegated)},
    };
    for (const Case& c : cases) {
        const TaskPatch patch = GtdTransitions::applyStatus(c.status, c.start, transitionToday);
        EXPECT_EQ(patch, c.expected) << c.name;
        // Moving to another list must not detach a subtask from its parent, whichever status is
        // chosen.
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
    // 17 March is after the 10 March used as today, so the move to anytime has to clear it.
    task.startDate = DayDate{2024, 3, 17};
    const TaskItem moved = applyingStatus(task, GtdStatus::anytime, transitionToday);
    // Inbox and waiting for were both set before and are gone now: a status replaces all earlier
    // flags and is not added to them.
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
    // Tomorrow is the one case that also switches off the today flag, because the task would
    // otherwise show in today before it starts. In the others isInToday is missing from the patch,
    // so a flag that is set remains. Clearing the date leaves the flag alone too.
    const std::vector<Case> cases = {
        {"to none clears the date only", std::nullopt, TaskPatch{.startDate = clearDate}},
        {"to today keeps the today flag", transitionToday,
         TaskPatch{.startDate = FieldChange<DayDate>::set(transitionToday)}},
        {"to yesterday keeps the today flag", transitionYesterday,
         TaskPatch{.startDate = FieldChange<DayDate>::set(transitionYesterday)}},
        {"to tomorrow leaves today", transitionTomorrow,
         TaskPatch{.isInToday = false, .startDate = FieldChange<DayDate>::set(transitionTomorrow)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GtdTransitions::applyDeferDate(c.start, transitionToday), c.expected) << c.name;
}

TEST(GtdTransitionsTest, StatusOfANewTaskOnAPage) {
    using Context = GtdTransitions::ViewContext;
    struct Case {
        const char* name;
        Context context;
        GtdStatus expected;
    };
    // The active list decides when it has a matching status, so today with a project still gives
    // today. Upcoming has none, since it comes from a date, and there a selected project or area
    // gives anytime. Without any of them a new task goes to the inbox.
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
    // The inbox flag is switched off in every case, even where it was not set. Anytime is added
    // when no other status would remain, so inbox alone becomes anytime while inbox with today
    // keeps today. A task with no flags is treated like one in the inbox.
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
        // The patch deals with the flags alone. The caller sets the project or area itself, and
        // the start date is not affected by filing.
        EXPECT_FALSE(patch.projectId.isSet() || patch.areaId.isSet() || patch.startDate.isSet());
    }
}
