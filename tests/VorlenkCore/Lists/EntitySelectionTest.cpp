/*
 * Builds selections from row ids or from raw text ids and checks what is kept and in which order.
 * Tasks and projects land in separate lists without duplicates, other row kinds are dropped, and
 * rowIds puts projects before tasks.
 */
#include "VorlenkCore/Lists/EntitySelection.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(EntitySelectionTest, FromRowIdsKeepsTasksAndProjectsOnce) {
    const EntitySelection selection = EntitySelection::fromRowIds({
        RowID(RowKind::task, QStringLiteral("a")),
        RowID(RowKind::area, QStringLiteral("b")),
        RowID(RowKind::project, QStringLiteral("c")),
        RowID(RowKind::task, QStringLiteral("a")),
        RowID(RowKind::logged, QStringLiteral("d")),
        RowID(RowKind::trashedProject, QStringLiteral("e")),
    });
    EXPECT_EQ(selection.tasks, std::vector<ID<TaskItem>>{ID<TaskItem>("a")});
    EXPECT_EQ(selection.projects, std::vector<ID<Project>>{ID<Project>("c")});
    EXPECT_EQ(selection.count(), 2);
    EXPECT_EQ(selection.rowIds(), (std::vector<RowID>{RowID(RowKind::project, QStringLiteral("c")),
                                                      RowID(RowKind::task, QStringLiteral("a"))}));
    EXPECT_EQ(EntitySelection::empty().count(), 0);
}

TEST(EntitySelectionTest, FromRawIdsFollowsTheOrderList) {
    const QSet<QString> raw = {QStringLiteral("task:b"), QStringLiteral("task:a"),
                               QStringLiteral("project:p")};
    // An id must be both in the set and in the order list. Project p is selected but not listed,
    // and task c is listed but not selected, so both drop out; the repeated a counts once, at its
    // first place.
    const EntitySelection selection = EntitySelection::fromRawIds(
        raw, {QStringLiteral("task:a"), QStringLiteral("nonsense"), QStringLiteral("task:b"),
              QStringLiteral("task:a"), QStringLiteral("task:c")});
    EXPECT_EQ(selection.tasks, (std::vector<ID<TaskItem>>{ID<TaskItem>("a"), ID<TaskItem>("b")}));
    EXPECT_TRUE(selection.projects.empty());

    const EntitySelection ab = EntitySelection::fromRowIds(
        {RowID(RowKind::task, QStringLiteral("a")), RowID(RowKind::task, QStringLiteral("b"))});
    const EntitySelection ba = EntitySelection::fromRowIds(
        {RowID(RowKind::task, QStringLiteral("b")), RowID(RowKind::task, QStringLiteral("a"))});
    // Equality takes order into account, so the same two tasks selected in reverse differ.
    EXPECT_NE(ab, ba);
}
