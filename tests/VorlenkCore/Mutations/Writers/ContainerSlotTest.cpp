#include "VorlenkCore/Lists/Grouping/ContainerRows.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskPlacementWriter.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "WriterFixture.h"

#include <algorithm>
#include <random>

namespace vorlenk::test {
namespace {

class ContainerSlotTest : public WriterFixture {};

// The slot read from the rows beside it equals the slot over every row of the container, on workspaces
// where ranks tie, some do not parse, some rows have none, and rows of other containers, trashed, logged
// and subtask rows lie between, with more rows than one page of the read; with a reach too short for the
// neighbour, it puts the moved rows at the same place of the container.
TEST_F(ContainerSlotTest, EqualsTheSlotOverTheWholeContainer) {
    std::mt19937 random(34);
    const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    seed(project("p"));
    seed(area("a"));
    const DayDate today{2024, 3, 10};
    constexpr int taskCount = 160;
    std::vector<ID<TaskItem>> ids;
    for (int i = 0; i < taskCount; ++i) {
        const QByteArray id = QStringLiteral("t%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
        TaskItem item = task(id.constData());
        item.isInInbox = false;
        switch (pick(5)) {
        case 0:
            item.isInInbox = true;
            break;
        case 1:
            item.isInToday = true;
            break;
        case 2:
            item.projectId = ID<Project>("p");
            item.isAnytime = true;
            break;
        case 3:
            item.areaId = ID<Area>("a");
            item.isAnytime = true;
            break;
        default:
            item.isAnytime = true;
            if (pick(2) == 0)
                item.dueDate = DayDate{2024, 3, 8 + pick(5)};
        }
        if (i > 0 && pick(8) == 0)
            item.parentId = ids[size_t(pick(i))];
        item.isTrashed = pick(20) == 0;
        item.isLogged = item.isCompleted = pick(20) == 0;
        // Few rank texts, so runs of equal ranks are long and pages end inside them.
        if (pick(12) != 0)
            item.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(QChar(u'a' + pick(6))));
        item.createdAt = at(1 + pick(3));
        seed(item);
        ids.push_back(item.id);
    }
    database->writer().write([&](Connection& db) {
        for (int i = 0; i < taskCount; i += 17)
            db.execute(QStringLiteral(R"(UPDATE "task" SET "order" = 'not a rank' WHERE "id" = ?)"),
                       {ids[size_t(i)].rawValue});
    });

    struct Container {
        ContainerKey key;
        GtdTransitions::ViewContext view;
    };
    const std::vector<Container> containers{
        {ContainerKey::project(ID<Project>("p")), {}},
        {ContainerKey::area(ID<Area>("a")), {}},
        {ContainerKey::uncategorized(), {GtdList::inbox}},
        {ContainerKey::uncategorized(), {GtdList::today}},
        {ContainerKey::todayDue(), {GtdList::today}},
        {ContainerKey::uncategorized(), {GtdList::anytime}},
        {ContainerKey::uncategorized(), {}},
    };
    using Position = RankPosition<ID<TaskItem>>;
    database->writer().write([&](Connection& db) {
        for (int round = 0; round < 400; ++round) {
            const Container& container = containers[size_t(pick(int(containers.size())))];
            const ID<TaskItem> named = ids[size_t(pick(taskCount))];
            const std::vector<Position> positions{Position::start(), Position::end(), Position::before(named),
                                                  Position::after(named)};
            const Position position = positions[size_t(pick(4))];
            QSet<ID<TaskItem>> excluded;
            for (int e = pick(4); e > 0; --e)
                excluded.insert(ids[size_t(pick(taskCount))]);
            if (pick(4) == 0)
                excluded.insert(named);
            const Mutation::ReorderTasks mutation{
                {excluded.begin(), excluded.end()}, container.key, position, container.view};
            const std::vector<TaskItem> rows = ContainerRows::rows(
                container.key, TaskQueries::fetchSiblings(db, container.key, container.view.activeList),
                container.view, today, 1);
            SCOPED_TRACE(::testing::Message()
                         << "round " << round << ", container " << container.key.description().toStdString());
            const RankSlot<ID<TaskItem>> exact = RankResolver::rootSlot(position, rows, excluded);
            EXPECT_EQ(MutationWriter::containerSlot(db, mutation, excluded, today), exact);
            // With a short reach the slot may name other rows, but the moved rows land at the same place
            // of the container: after the same rows of it.
            QList<RankRow> ranks;
            for (const RankRow& row : TaskQueries::fetchRankRows(db))
                ranks.append(row);
            QStringList excludedTexts;
            for (const ID<TaskItem>& id : excluded)
                excludedTexts.append(id.rawValue);
            const std::vector<TaskItem> ranked = RankOrder::rankedSorted(rows, excluded);
            const auto rowsBefore = [&](const RankSlot<ID<TaskItem>>& slot) {
                const RankBounds gap = RankResolver::resolvedBounds(slot.raw(), ranks, excludedTexts);
                return std::ranges::count_if(ranked, [&](const TaskItem& row) {
                    return gap.lower && row.order->rawValue().toUtf8() <= gap.lower->toUtf8();
                });
            };
            EXPECT_EQ(rowsBefore(MutationWriter::containerSlot(db, mutation, excluded, today, 16)),
                      rowsBefore(exact));
        }
    });
}

} // namespace
} // namespace vorlenk::test
