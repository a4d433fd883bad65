/*
 * Checks the TaskPatch that MoveResolution builds for each kind of move: nesting under a parent,
 * dropping at the top level, filing into a project or area, changing status and detaching.
 * Expected patches are put together from flags() and moveWith() and compared as a whole, so a
 * field the move should leave alone has to be unset in the result too. A few tests also apply the
 * patch to a task and look at which old values survive. The sample tasks and field changes at the
 * top are shared constants, and tests copy a task before altering it.
 */
#include "VorlenkCore/Gtd/MoveResolution.h"

#include "VorlenkCore/Records/TaskItem.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const DayDate moveToday{2024, 3, 10};
// Derived from moveToday, giving 11 March and 9 March. Constants in one source file are
// initialised in the order they are written, so these must stay below it and above the tasks that
// use them.
const DayDate moveTomorrow = moveToday.addingDays(1);
const DayDate moveYesterday = moveToday.addingDays(-1);

const ID<Project> projectP("P");
const ID<Area> areaA("A");
const ID<Area> areaB("B");

// Setting a field to nullopt is a change in its own right: it clears the field when applied. A
// field the patch does not mention keeps its old value, so the two are not interchangeable in an
// expected patch.
const auto topLevel = FieldChange<ID<TaskItem>>::set(std::nullopt);
const auto moveNoProject = FieldChange<ID<Project>>::set(std::nullopt);
const auto moveNoArea = FieldChange<ID<Area>>::set(std::nullopt);
const auto intoP = FieldChange<ID<Project>>::set(projectP);
const auto intoA = FieldChange<ID<Area>>::set(areaA);

using View = GtdTransitions::ViewContext;

// The six flag members in declaration order: inbox, today, anytime, someday, waiting, delegated.
TaskPatch flags(std::optional<bool> inbox, std::optional<bool> inToday, std::optional<bool> anytime,
                std::optional<bool> someday, std::optional<bool> waiting, std::optional<bool> delegated) {
    // For each flag, false switches it off, true switches it on and nullopt leaves it out of the
    // patch.
    return TaskPatch{.isInInbox = inbox,
                     .isInToday = inToday,
                     .isAnytime = anytime,
                     .isInSomedayMaybe = someday,
                     .isWaitingFor = waiting,
                     .isDelegated = delegated};
}

// Makes "not touched" readable in flag lists: flags(false, keep, true, keep, keep, keep) clears
// Inbox, sets Anytime and says nothing of the other four.
const std::nullopt_t keep = std::nullopt;

// Takes the patch by value, so a shared base such as the all-cleared patch can be reused by
// several rows without one row's change leaking into the next.
TaskPatch moveWith(TaskPatch patch, auto change) {
    change(patch);
    return patch;
}

// The edit runs last and so can override the id and title set here.
TaskItem makeTask(const char* id, auto edit) {
    TaskItem task{.id = ID<TaskItem>(id), .title = QString::fromUtf8(id)};
    edit(task);
    return task;
}

// Has no parent, so it serves as the top-level task in the drop tests; its Inbox flag shows
// whether a move touches flags.
const TaskItem inboxTask = makeTask("inbox", [](TaskItem& t) { t.isInInbox = true; });
// Starts with an old project, an old area and a start of 11 March, so that a move which replaces,
// clears or keeps any of them gives a visibly different result.
const TaskItem subtask = makeTask("sub", [](TaskItem& t) {
    t.parentId = ID<TaskItem>("parent");
    t.projectId = ID<Project>("Old");
    t.areaId = ID<Area>("OldArea");
    t.startDate = moveTomorrow;
});

} // namespace

TEST(MoveResolutionTest, NestTakesTheParentsContainerAndDropsTheStatus) {
    struct Case {
        const char* name;
        std::optional<ID<Project>> project;
        std::optional<ID<Area>> area;
        TaskPatch expected;
    };
    // All six are false and not keep, since nesting must switch off whatever status the moved task
    // had.
    const TaskPatch cleared = flags(false, false, false, false, false, false);
    const auto under = FieldChange<ID<TaskItem>>::set(ID<TaskItem>("parent"));
    const std::vector<Case> cases = {
        {"project and area", projectP, areaA,
         moveWith(cleared,
                  [&](TaskPatch& p) {
                      p.projectId = intoP;
                      p.areaId = intoA;
                      p.parentId = under;
                  })},
        {"project without area", projectP, std::nullopt,
         moveWith(cleared,
                  [&](TaskPatch& p) {
                      p.projectId = intoP;
                      // An area the parent lacks is cleared explicitly. Left unset, the moved task
                      // would keep its previous area beside the new project.
                      p.areaId = moveNoArea;
                      p.parentId = under;
                  })},
        {"area only", std::nullopt, areaA,
         moveWith(cleared,
                  [&](TaskPatch& p) {
                      p.projectId = moveNoProject;
                      p.areaId = intoA;
                      p.parentId = under;
                  })},
        {"loose parent", std::nullopt, std::nullopt,
         moveWith(cleared,
                  [&](TaskPatch& p) {
                      p.projectId = moveNoProject;
                      p.areaId = moveNoArea;
                      p.parentId = under;
                  })},
    };
    for (const Case& c : cases) {
        const TaskItem parent = makeTask("parent", [&](TaskItem& t) {
            t.projectId = c.project;
            t.areaId = c.area;
            // The parent's own status must not reach the child, so the expected patch still has
            // this flag as false.
            t.isInToday = true;
        });
        EXPECT_EQ(MoveResolution::nest(parent), c.expected) << c.name;
    }
}

TEST(MoveResolutionTest, NestedTaskKeepsItsStartDateAndLosesItsFlags) {
    const TaskItem parent = makeTask("parent", [](TaskItem& t) { t.projectId = ID<Project>("P"); });
    // Area A is set here while the parent has only project P, so the area has to come out empty
    // after the patch is applied.
    TaskItem moved = makeTask("moved", [](TaskItem& t) {
        t.isInToday = true;
        t.isWaitingFor = true;
        t.areaId = ID<Area>("A");
        t.startDate = moveTomorrow;
    });
    MoveResolution::nest(parent).apply(moved);
    EXPECT_FALSE(moved.statusFlags().hasAnyStatusFlag());
    // Nesting clears status but not dates, so the start of 11 March is still there.
    EXPECT_EQ(moved.startDate, moveTomorrow);
    EXPECT_EQ(moved.projectId, projectP);
    EXPECT_EQ(moved.areaId, std::nullopt);
    EXPECT_EQ(moved.parentId, ID<TaskItem>("parent"));
}

// Where a task lands comes from the container, and a subtask's new status comes from the page in
// view. In these rows only a task that had a parent gets flags; a top-level one keeps those it
// has.
TEST(MoveResolutionTest, RootDrop) {
    struct Case {
        const char* name;
        TaskItem task;
        ContainerKey into;
        // The area belonging to the target project. It matters only for a drop into a project: the
        // row that drops into area A passes area B here and still expects A.
        std::optional<ID<Area>> projectArea;
        View view;
        TaskPatch expected;
    };
    // For containers that are neither a project nor an area, the old project and area are left as
    // they are.
    const auto onlyParent = [](TaskPatch& p) { p.parentId = topLevel; };
    const auto intoProject = [](std::optional<ID<Area>> area) {
        // Captures the area by value, because the returned lambda is called after this function's
        // parameter is gone.
        return [area](TaskPatch& p) {
            p.projectId = intoP;
            // A project without an area yields an explicit clear, so an area left from before does
            // not remain.
            p.areaId = FieldChange<ID<Area>>::set(area);
            p.parentId = topLevel;
        };
    };
    const auto intoArea = [](TaskPatch& p) {
        // Filing directly under an area also removes the old project.
        p.projectId = moveNoProject;
        p.areaId = intoA;
        p.parentId = topLevel;
    };
    const View somedayPage{.activeList = GtdList::someday};
    const View todayPage{.activeList = GtdList::today};
    const View projectPage{.selectedProjectId = projectP};
    const View upcomingPage{.activeList = GtdList::upcoming};
    // The first four rows show the page deciding a subtask's status: Someday gives someday, Today
    // gives today, a project page gives anytime, and Upcoming with nothing selected falls back to
    // inbox. The other rows start from the Inbox task and expect no flag changes.
    const std::vector<Case> cases = {
        {"subtask onto the Someday page", subtask, ContainerKey::uncategorized(), std::nullopt, somedayPage,
         moveWith(flags(false, false, false, true, false, false), onlyParent)},
        {"subtask into the due part of Today", subtask, ContainerKey::todayDue(), std::nullopt, todayPage,
         moveWith(flags(false, true, false, false, false, false), onlyParent)},
        {"subtask onto a project page", subtask, ContainerKey::project(projectP), areaA, projectPage,
         moveWith(flags(false, false, true, false, false, false), intoProject(areaA))},
        {"subtask onto Upcoming with nothing selected", subtask, ContainerKey::dateGroup(2), std::nullopt,
         upcomingPage, moveWith(flags(true, false, false, false, false, false), onlyParent)},
        {"top-level Inbox task into a project with an area", inboxTask, ContainerKey::project(projectP),
         areaA, projectPage, moveWith(TaskPatch{}, intoProject(areaA))},
        {"top-level task into a project without an area", inboxTask, ContainerKey::project(projectP),
         std::nullopt, projectPage, moveWith(TaskPatch{}, intoProject(std::nullopt))},
        {"top-level task into an area; the project area is not read", inboxTask, ContainerKey::area(areaA),
         areaB, View{.selectedAreaId = areaA}, moveWith(TaskPatch{}, intoArea)},
        {"top-level task keeps its flags on another page", inboxTask, ContainerKey::uncategorized(), areaB,
         somedayPage, moveWith(TaskPatch{}, onlyParent)},
        {"status group",
         inboxTask,
         ContainerKey::statusGroup(StatusGroupID::someday),
         std::nullopt,
         {},
         moveWith(TaskPatch{}, onlyParent)},
        {"subtask group",
         inboxTask,
         ContainerKey::subtasks(ID<TaskItem>("other")),
         std::nullopt,
         {},
         moveWith(TaskPatch{}, onlyParent)},
    };
    for (const Case& c : cases) {
        const TaskPatch patch = MoveResolution::rootDrop(c.task, c.into, c.projectArea, c.view);
        EXPECT_EQ(patch, c.expected) << c.name;
        // Checked on its own so that a failure names the field: even a subtask starting on 11
        // March that is dropped on Today keeps its start.
        EXPECT_FALSE(patch.startDate.isSet()) << c.name;
    }
}

TEST(MoveResolutionTest, DroppedSubtaskBecomesATopLevelTaskOfThePage) {
    TaskItem moved = subtask;
    // An extra flag that the drop has to clear; otherwise the task would end up with both Anytime
    // and Today.
    moved.isAnytime = true;
    // Container and page point to different things on purpose: the area must come from the first
    // and the Today status from the second.
    MoveResolution::rootDrop(moved, ContainerKey::area(areaA), std::nullopt,
                             View{.activeList = GtdList::today})
        .apply(moved);
    EXPECT_EQ(moved.parentId, std::nullopt);
    EXPECT_EQ(moved.statusFlags(), GtdStatusFlags::only(GtdStatus::today));
    EXPECT_EQ(moved.projectId, std::nullopt);
    EXPECT_EQ(moved.areaId, areaA);
    EXPECT_EQ(moved.startDate, moveTomorrow);
}

// Filing takes a task out of the Inbox and makes it Anytime only if no other status is left. Inbox
// plus Today therefore just loses Inbox, while Inbox alone becomes Anytime.
TEST(MoveResolutionTest, FilingIntoAProjectOrArea) {
    struct Case {
        const char* name;
        GtdStatusFlags current;
        TaskPatch expectedFlags;
    };
    const std::vector<Case> cases = {
        {"Inbox becomes Anytime", GtdStatusFlags::only(GtdStatus::inbox),
         flags(false, keep, true, keep, keep, keep)},
        {"no status becomes Anytime", GtdStatusFlags{}, flags(false, keep, true, keep, keep, keep)},
        {"Waiting For stays", GtdStatusFlags::only(GtdStatus::waitingFor),
         flags(false, keep, keep, keep, keep, keep)},
        {"Inbox and Today leaves the Inbox only", GtdStatusFlags{.isInInbox = true, .isInToday = true},
         flags(false, keep, keep, keep, keep, keep)},
        {"Someday stays", GtdStatusFlags::only(GtdStatus::somedayMaybe),
         flags(false, keep, keep, keep, keep, keep)},
    };
    for (const Case& c : cases) {
        // The copy still has its parent, and none of the expected patches mentions parentId, so
        // filing does not detach a subtask.
        TaskItem task = subtask;
        task.isInInbox = c.current.isInInbox;
        task.isInToday = c.current.isInToday;
        task.isAnytime = c.current.isAnytime;
        task.isInSomedayMaybe = c.current.isInSomedayMaybe;
        task.isWaitingFor = c.current.isWaitingFor;
        task.isDelegated = c.current.isDelegated;

        // The same flag changes are expected from all three ways of filing below; only the project
        // and area parts differ.
        EXPECT_EQ(MoveResolution::assign(task, projectP, areaA), moveWith(c.expectedFlags,
                                                                          [](TaskPatch& p) {
                                                                              p.projectId = intoP;
                                                                              p.areaId = intoA;
                                                                          }))
            << c.name;
        EXPECT_EQ(MoveResolution::assign(task, projectP, std::nullopt), moveWith(c.expectedFlags,
                                                                                 [](TaskPatch& p) {
                                                                                     p.projectId = intoP;
                                                                                     // No area given means the old one is cleared, not
                                                                                     // kept.
                                                                                     p.areaId = moveNoArea;
                                                                                 }))
            << c.name << ", project without area";
        EXPECT_EQ(MoveResolution::assign(task, areaA), moveWith(c.expectedFlags,
                                                                [](TaskPatch& p) {
                                                                    // The overload that takes only an area drops the
                                                                    // project, so the task cannot stay in a project from
                                                                    // before.
                                                                    p.projectId = moveNoProject;
                                                                    p.areaId = intoA;
                                                                }))
            << c.name << ", area";
    }
}

TEST(MoveResolutionTest, StatusMoves) {
    struct Case {
        const char* name;
        TaskItem task;
        GtdStatus status;
        TaskPatch expected;
    };
    // Has a project and a future start, so both leaving the containers and dropping the start can
    // be seen on it.
    const TaskItem topLevelTask = makeTask("top", [](TaskItem& t) {
        t.projectId = projectP;
        t.startDate = moveTomorrow;
    });
    // Counterpart with a start of 9 March, which is already past on moveToday and must survive a
    // move to Anytime.
    const TaskItem pastStart = makeTask("past", [](TaskItem& t) { t.startDate = moveYesterday; });
    // Expected for Inbox moves only; the other statuses leave project and area alone.
    const auto leaveContainers = [](TaskPatch& p) {
        p.projectId = moveNoProject;
        p.areaId = moveNoArea;
    };
    // Expected where a future start would contradict the new status, in the Today and Anytime
    // rows. Someday, Delegated and Inbox leave the start date unset in the patch.
    const auto clearStart = [](TaskPatch& p) { p.startDate = FieldChange<DayDate>::set(std::nullopt); };
    const std::vector<Case> cases = {
        {"subtask to the Inbox is detached", subtask, GtdStatus::inbox,
         moveWith(flags(true, false, false, false, false, false),
                  [&](TaskPatch& p) {
                      leaveContainers(p);
                      // Only the Inbox move detaches a subtask. The row for the top-level task has
                      // no parent change at all, so the patch must not include a needless one.
                      p.parentId = topLevel;
                  })},
        {"top-level task to the Inbox", topLevelTask, GtdStatus::inbox,
         moveWith(flags(true, false, false, false, false, false), leaveContainers)},
        {"subtask to Today keeps its parent, drops the future start", subtask, GtdStatus::today,
         moveWith(flags(false, true, false, false, false, false), clearStart)},
        {"subtask to Someday keeps parent and start", subtask, GtdStatus::somedayMaybe,
         flags(false, false, false, true, false, false)},
        {"Anytime drops a future start", topLevelTask, GtdStatus::anytime,
         moveWith(flags(false, false, true, false, false, false), clearStart)},
        {"Anytime keeps a past start", pastStart, GtdStatus::anytime,
         flags(false, false, true, false, false, false)},
        {"Delegated keeps a future start", topLevelTask, GtdStatus::delegated,
         flags(false, false, false, false, false, true)},
    };
    for (const Case& c : cases) {
        // The day is passed in because it decides whether a start counts as future: 11 March does,
        // 9 March does not.
        EXPECT_EQ(MoveResolution::status(c.task, c.status, moveToday), c.expected) << c.name;
    }
}

TEST(MoveResolutionTest, DetachSetsExactlyTheStatusFlag) {
    for (const GtdStatus status : {GtdStatus::inbox, GtdStatus::today, GtdStatus::anytime,
                                   GtdStatus::somedayMaybe, GtdStatus::waitingFor, GtdStatus::delegated}) {
        // Switches one flag on and the other five off, so a status held before the move does not
        // linger.
        TaskPatch expected = TaskPatch::fromFlags(GtdStatusFlags::only(status));
        expected.parentId = topLevel;
        EXPECT_EQ(MoveResolution::detach(status), expected) << toRaw(status).toStdString();
    }
    const TaskPatch delegated = MoveResolution::detach(GtdStatus::delegated);
    // Written out flag by flag, because the loop builds its expectation with fromFlags and only; a
    // mistake in those helpers could otherwise go unnoticed on both sides.
    EXPECT_EQ(delegated, moveWith(flags(false, false, false, false, false, true),
                                  [](TaskPatch& p) { p.parentId = topLevel; }));

    TaskItem moved = subtask;
    delegated.apply(moved);
    EXPECT_EQ(moved.parentId, std::nullopt);
    EXPECT_EQ(moved.startDate, moveTomorrow);
    // Unlike a status move to the Inbox, detaching leaves the project and area where they were,
    // and the start date too.
    EXPECT_EQ(moved.projectId, ID<Project>("Old"));
    EXPECT_EQ(moved.areaId, ID<Area>("OldArea"));
}
