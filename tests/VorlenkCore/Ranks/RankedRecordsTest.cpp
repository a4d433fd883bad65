/*
 * Checks that tasks, projects and areas can be ranked, and that a list of them can be sorted and
 * given a new rank. Each record is turned into a RankRow, where only the task carries a parent.
 * The project test then follows one chain: sort the list, find the slot after a row, and compute a
 * rank for that slot.
 */
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <gtest/gtest.h>
#include <vector>

using namespace vorlenk;

static_assert(RankedEntity<TaskItem>);
static_assert(RankedEntity<Project>);
static_assert(RankedEntity<Area>);

namespace {

const QDateTime recordsT0(QDate(2024, 5, 2), QTime(8, 30), Qt::UTC);

} // namespace

TEST(RankedRecordsTest, TasksCarryTheirParentProjectsAndAreasDoNot) {
    TaskItem child;
    child.id = ID<TaskItem>("child");
    child.parentId = ID<TaskItem>("parent");
    child.order = LexoRank::fromRaw(QStringLiteral("0|b"));
    child.createdAt = recordsT0;
    const RankRow childRow = rankRow(child);
    EXPECT_EQ(childRow, (RankRow{"child", "0|b", "parent", RankRow::createdAtKey(recordsT0)}));

    Project project;
    project.id = ID<Project>("p");
    project.createdAt = recordsT0;
    EXPECT_EQ(rankRow(project), (RankRow{"p", std::nullopt, std::nullopt, RankRow::createdAtKey(recordsT0)}));

    Area area;
    area.id = ID<Area>("a");
    area.order = LexoRank::fromRaw(QStringLiteral("0|a"));
    area.createdAt = recordsT0;
    EXPECT_FALSE(rankRow(area).parentId.has_value());
}

TEST(RankedRecordsTest, ProjectsListInManualOrderAndPlaceBetweenNeighbours) {
    std::vector<Project> projects(3);
    const char* ids[] = {"late", "first", "unranked"};
    const char* orders[] = {"0|m", "0|c", nullptr};
    for (int i = 0; i < 3; ++i) {
        projects[std::size_t(i)].id = ID<Project>(ids[i]);
        // A null entry in orders leaves the project without a rank, and such a row sorts last.
        projects[std::size_t(i)].order =
            orders[i] ? LexoRank::fromRaw(QString::fromLatin1(orders[i])) : std::nullopt;
        // Equal creation times keep the date from deciding the order.
        projects[std::size_t(i)].createdAt = recordsT0;
    }
    const std::vector<Project> sorted = RankOrder::sorted(projects);
    EXPECT_EQ(sorted[0].id, ID<Project>("first"));
    EXPECT_EQ(sorted[1].id, ID<Project>("late"));
    EXPECT_EQ(sorted[2].id, ID<Project>("unranked"));

    // The neighbour comes from rank order, not vector order: "late" stands before "first" in
    // projects.
    const auto slot = RankResolver::rootSlot(RankPosition<ID<Project>>::after("first"), projects, {});
    EXPECT_EQ(slot, RankSlot<ID<Project>>::root(ID<Project>("first"), ID<Project>("late")));
    const QList<LexoRank> ranks =
        RankResolver::ranksFor(slot.raw(), 1, RankResolver::rankSet(projects), {}, RankSplayOff{});
    // Counting a as 10, c is 12 and m is 22, so the midpoint 17 is h.
    EXPECT_EQ(ranks, QList<LexoRank>{LexoRank{"0|h"}});
}
