/*
 * Checks that a patch writes the members it defines and no others. Each case applies a patch to a
 * filled task and compares the result with a second copy edited by hand, so a stray write to
 * another field shows as well. The remaining tests cover what a patch itself has to keep apart: a
 * field left unchanged, one set to none and one set to a value, both in comparison and in a hash
 * set.
 */
#include "VorlenkCore/Gtd/TaskPatch.h"

#include "VorlenkCore/Records/TaskItem.h"

#include <QSet>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// The fields that the cases clear one by one start out filled, since clearing an empty one would
// pass without any work being done.
TaskItem placedTask() {
    TaskItem task;
    task.id = "t";
    task.title = QStringLiteral("Call");
    task.isInToday = true;
    task.isAnytime = true;
    task.isWaitingFor = true;
    task.startDate = DayDate{2024, 3, 1};
    task.projectId = "p";
    task.areaId = "a";
    task.parentId = "parent";
    task.order = LexoRank::fromRaw(QStringLiteral("0|h"));
    task.createdAt = QDateTime(QDate(2024, 1, 1), QTime(9, 0), QTimeZone::utc());
    task.updatedAt = task.createdAt;
    return task;
}

} // namespace

TEST(TaskPatchTest, ApplyChangesOnlyTheDefinedMembers) {
    struct Case {
        const char* name;
        TaskPatch patch;
        std::function<void(TaskItem&)> expectedChange;
    };
    const std::vector<Case> cases = {
        {"empty patch", TaskPatch{}, [](TaskItem&) {}},
        {"one flag cleared", TaskPatch{.isAnytime = false}, [](TaskItem& t) { t.isAnytime = false; }},
        {"one flag set", TaskPatch{.isDelegated = true}, [](TaskItem& t) { t.isDelegated = true; }},
        {"start date cleared", TaskPatch{.startDate = FieldChange<DayDate>::set(std::nullopt)},
         [](TaskItem& t) { t.startDate.reset(); }},
        {"start date replaced", TaskPatch{.startDate = FieldChange<DayDate>::set(DayDate{2024, 4, 2})},
         [](TaskItem& t) {
             t.startDate = DayDate{2024, 4, 2};
         }},
        {"out of the project, area kept", TaskPatch{.projectId = FieldChange<ID<Project>>::set(std::nullopt)},
         [](TaskItem& t) { t.projectId.reset(); }},
        {"new area", TaskPatch{.areaId = FieldChange<ID<Area>>::set(ID<Area>("b"))},
         [](TaskItem& t) { t.areaId = "b"; }},
        {"to the top level", TaskPatch{.parentId = FieldChange<ID<TaskItem>>::set(std::nullopt)},
         [](TaskItem& t) { t.parentId.reset(); }},
        {"all flags false clears every status", TaskPatch::fromFlags(GtdStatusFlags{}),
         [](TaskItem& t) { t.setStatusFlags(GtdStatusFlags{}); }},
        {"flags of a status", TaskPatch::fromFlags(GtdStatusFlags::only(GtdStatus::inbox)),
         [](TaskItem& t) { t.setStatusFlags(GtdStatusFlags{.isInInbox = true}); }},
    };
    for (const Case& c : cases) {
        TaskItem task = placedTask();
        c.patch.apply(task);
        TaskItem expected = placedTask();
        c.expectedChange(expected);
        EXPECT_EQ(task, expected) << c.name;
    }
}

TEST(TaskPatchTest, SetToNoneDiffersFromUnchanged) {
    const TaskPatch unchanged;
    // A bare optional could not tell "clear the parent" from "don't touch it"; FieldChange carries
    // that extra state.
    const TaskPatch cleared{.parentId = FieldChange<ID<TaskItem>>::set(std::nullopt)};
    const TaskPatch reparented{.parentId = FieldChange<ID<TaskItem>>::set(ID<TaskItem>("x"))};
    // Flags make the same distinction: false clears the flag, while an undefined one leaves it as
    // it was.
    const TaskPatch flagFalse{.isInInbox = false};
    EXPECT_NE(unchanged, cleared);
    EXPECT_NE(cleared, reparented);
    EXPECT_NE(unchanged, flagFalse);
    EXPECT_EQ(cleared, (TaskPatch{.parentId = FieldChange<ID<TaskItem>>::set(std::nullopt)}));
    EXPECT_EQ(FieldChange<DayDate>::unchanged(), FieldChange<DayDate>{});
    EXPECT_NE(FieldChange<DayDate>::set(std::nullopt), FieldChange<DayDate>::unchanged());

    // Five patches go in and the default-constructed one equals unchanged, so four remain. That
    // also needs equal patches to hash alike.
    const QSet<TaskPatch> patches{unchanged, cleared, reparented, flagFalse, TaskPatch{}};
    EXPECT_EQ(patches.size(), 4);
}

TEST(TaskPatchTest, FromFlagsDefinesAllSixAndLeavesTheRest) {
    const TaskPatch patch = TaskPatch::fromFlags(GtdStatusFlags{.isInToday = true});
    // Flags the caller left false are defined as false, not skipped, so applying the patch also
    // takes the task out of its earlier statuses.
    EXPECT_EQ(patch, (TaskPatch{.isInInbox = false,
                                .isInToday = true,
                                .isAnytime = false,
                                .isInSomedayMaybe = false,
                                .isWaitingFor = false,
                                .isDelegated = false}));
    // Start date and placement aren't part of the status flags, so a change of status must not
    // disturb them.
    EXPECT_FALSE(patch.startDate.isSet());
    EXPECT_FALSE(patch.projectId.isSet());
    EXPECT_FALSE(patch.areaId.isSet());
    EXPECT_FALSE(patch.parentId.isSet());
}
