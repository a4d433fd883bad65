/*
 * Checks that the rows RankNeighbourhood reads from the database lead RankResolver to the same
 * answer as the whole table does. The fixture fills a temporary database with random tasks,
 * projects and areas; each round then draws a slot, a guard and a move, runs the resolver once on
 * the neighbourhood and once on the full list, and compares the two results as text. Errors become
 * text too, so both sides have to fail alike. The draws share one generator seeded by the test
 * parameter, so adding or removing a draw changes the data after it. A separate test pins exact
 * ranks for one fixed layout.
 */
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Queries/AreaQueries.h"
#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/RankNeighbourhood.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"
#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "support/TempDir.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <random>

namespace vorlenk {
namespace {

using RankNeighbourhood::RankTable;

// Rows are created at this instant or up to two seconds later, so many of them tie on createdAt as
// well as on rank.
const QDateTime taskRankNeighbourhoodCreated(QDate(2024, 3, 1), QTime(9, 0), QTimeZone::utc());
// Goes into the resolver calls that hand out ranks. The literal ranks expected further down, such
// as 0|li, hold for this setting.
const RankSplay exact = RankSplayOff{};

// What resolving gives: the ranks, or the error's text.
template <class F> QString outcome(F&& resolve) {
    // An exception would otherwise end the comparison. As text, a failure on the neighbourhood
    // matches only the same failure, with the same message, on the full list.
    try {
        return resolve();
    } catch (const RankError& error) {
        return QStringLiteral("error ") + error.description();
    } catch (const std::exception& error) {
        return QStringLiteral("error ") + QString::fromUtf8(error.what());
    }
}

// A missing bound prints as "-", so it can't be mistaken for a bound with empty text. The two
// bounds go into one arg() call, which fills both places in a single pass and so never treats a
// percent sign in the first as a marker.
QString text(const RankBounds& bounds) {
    return QStringLiteral("%1 %2 %3")
        .arg(int(bounds.kind))
        .arg(bounds.lower.value_or(QStringLiteral("-")), bounds.upper.value_or(QStringLiteral("-")));
}

QString text(const RankSlot<QString>& slot) {
    // An absent neighbour becomes "-", which keeps "no id given" apart from an id such as
    // "missing" that was given but has no row.
    const auto id = [](const std::optional<QString>& value) { return value.value_or(QStringLiteral("-")); };
    if (const auto* root = std::get_if<RankSlot<QString>::Root>(&slot.value))
        return QStringLiteral("root %1 %2").arg(id(root->beforeId), id(root->afterId));
    if (const auto* append = std::get_if<RankSlot<QString>::NestAppend>(&slot.value))
        return QStringLiteral("append ") + append->parentId;
    // Reached once Root and NestAppend are ruled out. std::get throws for any other alternative,
    // so a new kind of slot needs a branch of its own above.
    const auto& at = std::get<RankSlot<QString>::NestAt>(slot.value);
    return QStringLiteral("at %1 %2 %3").arg(at.parentId, id(at.beforeId), id(at.afterId));
}

// The gap a slot resolves to and the first rank placed there.
QString placed(const RankSlot<QString>& slot, const QList<RankRow>& rows, const QStringList& excluding) {
    // Both resolver calls run inside one outcome(), so an error from either replaces the whole
    // text. Three ranks are asked for and the first is kept; its value depends on both bounds, so
    // a wrong upper bound shows up here as well.
    return outcome([&] {
        return text(RankResolver::resolvedBounds(slot, rows, excluding)) + u' ' +
               RankResolver::ranksFor(slot, 3, rows, excluding, exact).front().rawValue();
    });
}

// A move's plan: the rows in their new order with their ranks, carried rows marked.
QString planned(const QStringList& ids, const RankSlot<QString>& slot, const QList<RankRow>& rows,
                const QSet<QString>& detach) {
    // A row prints as id=rank, and a carried one as id+=rank, for instance "t4=0|q t7+=0|t".
    // Joining in plan.order makes a different order fail the comparison even when the ranks agree.
    return outcome([&] {
        const RankResolver::MovePlan plan = RankResolver::planMove(ids, slot, rows, detach, exact);
        QStringList parts;
        for (const QString& id : plan.order)
            parts.append(id + (plan.carried.contains(id) ? QStringLiteral("+") : QString()) + u'=' +
                         plan.ranks.value(id).rawValue());
        return parts.join(u' ');
    });
}

// The guarded rank for `id`, or the error.
QString guarded(const QString& id, const LexoRank& proposed, const QList<RankRow>& rows) {
    return outcome([&] { return RankResolver::guardRank(id, proposed, rows, exact).rawValue(); });
}

// Builds the full list that projects and areas are checked against, by turning each row
// fetchVisible returns into a RankRow. Tasks get theirs from TaskQueries::fetchRankRows instead.
template <class Model> QList<RankRow> everyRow(Connection& db) {
    QList<RankRow> rows;
    for (const Model& model : SyncedTable::fetchVisible<Model>(db))
        rows.append(rankRow(model));
    return rows;
}

// Random workspaces with the awkward cases in numbers: runs of equal ranks (also stored with trailing
// zeros), unranked and malformed orders, other buckets, subtasks ranked away from their parents, missing
// parents and tombstones.
class TaskRankNeighbourhoodTest : public ::testing::TestWithParam<int> {
protected:
    // Declared before the database because the database's initializer asks it for a path, and
    // because members are destroyed in reverse order, so the database goes first.
    test::TempDir dir;
    std::shared_ptr<AppDatabase> database =
        AppDatabase::atPath(dir.file(QStringLiteral("w.sqlite")), APIEnvironment::prod);
    // Seeded from the test parameter alone, so running one seed again repeats its draws.
    std::mt19937 random{std::mt19937::result_type(GetParam())};

    // Gives 0 to n - 1. n must be at least 1, since an empty range isn't valid for the
    // distribution; callers therefore test for an empty list before picking an index.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    QString storedRank() {
        // Of twelve draws, one leaves the row unranked, one is malformed, one falls in bucket 1,
        // and the other nine fall in bucket 0.
        switch (below(12)) {
        case 0:
            return {};
        case 1:
            return QStringLiteral("x|bad");
        case 2:
            return QStringLiteral("1|") + QString(QChar(u"abc"[below(3)]));
        default: {
            QString digits;
            // One to three digits from an alphabet of four give only 4 + 16 + 64 = 84 different
            // texts, so the larger fills are bound to repeat ranks.
            const int length = 1 + below(3);
            for (int i = 0; i < length; ++i)
                digits += QChar(u"0ahz"[below(4)]);
            // Makes pairs such as 0|h and 0|h00, which are equal as ranks but differ as stored
            // text. A lookup that compares the text alone would miss one of them.
            if (below(5) == 0)
                digits += QStringLiteral("00");
            return QStringLiteral("0|") + digits;
        }
        }
    }

    SyncMeta someMeta() {
        SyncMeta meta = SyncMeta::fresh(taskRankNeighbourhoodCreated);
        // About one row in ten is a tombstone. Its id still goes into the id lists, so slots and
        // moves can name a deleted row.
        if (below(10) == 0)
            meta.syncState = SyncState::deleted;
        return meta;
    }

    void storeRank(Connection& db, const char* table, const QString& id) {
        // The text goes straight into the column, past the model, which is how malformed ranks and
        // trailing zeros get stored. An empty draw skips the update and leaves the order that
        // save() wrote. The table name is spliced in because SQL can't bind an identifier; callers
        // pass literals.
        const QString rank = storedRank();
        if (!rank.isEmpty())
            db.execute(
                QStringLiteral(R"(UPDATE "%1" SET "order" = ? WHERE "id" = ?)").arg(QLatin1String(table)),
                {rank, id});
    }

    std::vector<QString> fill(int count) {
        std::vector<QString> ids;
        database->writer().write([&](Connection& db) {
            // Clears the rows of the previous size, because one fixture serves all the counts in a
            // test and the ids start again at t0.
            db.execute(QStringLiteral(R"(DELETE FROM "task")"));
            for (int i = 0; i < count; ++i) {
                TaskItem task;
                task.id = ID<TaskItem>(QStringLiteral("t%1").arg(i));
                task.title = QStringLiteral("Task");
                // A parent is picked from the rows already made, so a row can't be its own
                // ancestor. About a third of the rows after the first get one, and one in six of
                // those points at "gone", an id that no row has.
                if (!ids.empty() && below(3) == 0)
                    task.parentId =
                        ID<TaskItem>(below(6) == 0 ? QStringLiteral("gone") : ids[below(int(ids.size()))]);
                task.createdAt = taskRankNeighbourhoodCreated.addSecs(below(3));
                task.updatedAt = taskRankNeighbourhoodCreated;
                TableRows::save(db, Synced<TaskItem>{task, someMeta()});
                // Has to follow save(), as the UPDATE needs the row to exist.
                storeRank(db, "task", task.id.rawValue);
                ids.push_back(task.id.rawValue);
            }
        });
        return ids;
    }

    // Areas "a0"… of both kinds, and projects "p0"… in them or in none.
    std::pair<std::vector<QString>, std::vector<QString>> fillProjects(int count) {
        std::vector<QString> areas;
        std::vector<QString> projects;
        database->writer().write([&](Connection& db) {
            // Projects go before the areas that their areaId refers to.
            db.execute(QStringLiteral(R"(DELETE FROM "project")"));
            db.execute(QStringLiteral(R"(DELETE FROM "area")"));
            // Makes at least one area even for a count of 0, and 1 + 120 / 4 = 31 for the largest.
            // The project loop below relies on that when it picks an area by index.
            for (int i = 0; i < 1 + count / 4; ++i) {
                Area area;
                area.id = ID<Area>(QStringLiteral("a%1").arg(i));
                area.name = QStringLiteral("Area");
                area.areaType = below(8) == 0 ? AreaType::trash : AreaType::normal;
                area.createdAt = taskRankNeighbourhoodCreated.addSecs(below(3));
                area.updatedAt = taskRankNeighbourhoodCreated;
                TableRows::save(db, Synced<Area>{area, someMeta()});
                storeRank(db, "area", area.id.rawValue);
                areas.push_back(area.id.rawValue);
            }
            for (int i = 0; i < count; ++i) {
                Project project;
                project.id = ID<Project>(QStringLiteral("p%1").arg(i));
                project.name = QStringLiteral("Project");
                // One project in three stays without an area. The area picked for the others may
                // be a trash area or a tombstone.
                if (below(3) != 0)
                    project.areaId = ID<Area>(areas[below(int(areas.size()))]);
                project.createdAt = taskRankNeighbourhoodCreated.addSecs(below(3));
                project.updatedAt = taskRankNeighbourhoodCreated;
                TableRows::save(db, Synced<Project>{project, someMeta()});
                storeRank(db, "project", project.id.rawValue);
                projects.push_back(project.id.rawValue);
            }
        });
        return {areas, projects};
    }

    std::optional<QString> someId(const std::vector<QString>& ids) {
        // With an empty list, or one time in six, the answer is evenly either no id or "missing",
        // an id no row has. Testing for empty first also keeps below() from being called with 0.
        if (ids.empty() || below(6) == 0)
            return below(2) == 0 ? std::nullopt : std::optional(QStringLiteral("missing"));
        return ids[below(int(ids.size()))];
    }

    RankSlot<QString> someSlot(const std::vector<QString>& ids) {
        switch (below(4)) {
        case 0:
            return RankSlot<QString>::root(someId(ids), someId(ids));
        case 1:
            // Nesting needs a parent id, so where someId gives none the unknown id "missing"
            // stands in for it.
            return RankSlot<QString>::nestAppend(someId(ids).value_or(QStringLiteral("missing")));
        case 2:
            return RankSlot<QString>::nestAt(someId(ids).value_or(QStringLiteral("missing")), someId(ids),
                                             someId(ids));
        default:
            return RankSlot<QString>::tail();
        }
    }

    RankSlot<QString> someRootSlot(const std::vector<QString>& ids) {
        // Projects and areas are tested with top-level slots only, so the nested kinds are left
        // out here.
        return below(5) == 0 ? RankSlot<QString>::tail() : RankSlot<QString>::root(someId(ids), someId(ids));
    }

    // One to three ids to move (now and then a missing one), and the moved rows that go top level.
    std::pair<QStringList, QSet<QString>> someMove(const std::vector<QString>& ids) {
        QStringList moved;
        QSet<QString> detach;
        // The ids are drawn independently, so the same one can turn up twice in a move, and
        // "missing" can be among them.
        const int count = 1 + below(3);
        for (int i = 0; i < count; ++i) {
            const QString id = someId(ids).value_or(QStringLiteral("missing"));
            moved.append(id);
            if (below(2) == 0)
                detach.insert(id);
        }
        return {moved, detach};
    }

    // Guarding a rank: one already held (often) or a fresh one, for a new row or a stored one.
    void expectSameGuard(Connection& db, RankTable table, const QList<RankRow>& all,
                         const std::vector<QString>& ids) {
        // A row without a rank gives no value either, and then 0|h is proposed, as it is when the
        // list is empty. A rank taken from the list is already in use, which is the case where
        // guarding has work to do.
        const auto held = all.isEmpty() || below(3) == 0 ? std::nullopt : all[below(int(all.size()))].rank;
        const LexoRank proposed = held ? LexoRank{*held} : LexoRank{QStringLiteral("0|h")};
        // "new" is never a stored id, since those are a letter and a number. A stored id tests
        // that a row isn't taken for its own rival.
        const QString id = ids.empty() || below(2) == 0 ? QStringLiteral("new") : ids[below(int(ids.size()))];
        EXPECT_EQ(
            guarded(id, proposed, RankNeighbourhood::rowsForGuard(db, table, id, proposed)).toStdString(),
            guarded(id, proposed, all).toStdString())
            << id.toStdString() << " at " << proposed.rawValue().toStdString();
    }
};

TEST_P(TaskRankNeighbourhoodTest, ResolvesGuardsAndPlansMovesAsEveryRowDoes) {
    // Starts from an empty table, where each neighbour id is absent or unknown, and goes up to 250
    // rows, where long runs of equal ranks are likely.
    for (const int count : {0, 1, 3, 12, 60, 250}) {
        SCOPED_TRACE(count);
        const std::vector<QString> ids = fill(count);
        database->reader().read([&](Connection& db) {
            // Read once per size, in the same read block as the neighbourhoods, so both sides see
            // the same rows.
            const std::vector<RankRow> stored = TaskQueries::fetchRankRows(db);
            const QList<RankRow> all(stored.begin(), stored.end());
            for (int round = 0; round < 40; ++round) {
                const RankSlot<QString> slot = someSlot(ids);
                SCOPED_TRACE(text(slot).toStdString());
                QStringList excluding;
                if (!ids.empty() && below(4) == 0)
                    excluding.append(ids[below(int(ids.size()))]);
                // The slot and the exclusions have to match those given to the resolver in the
                // next statement, as the rows are chosen for just that question.
                const QList<RankRow> near =
                    RankNeighbourhood::rowsForSlot(db, RankTable::task, slot, excluding);
                EXPECT_EQ(placed(slot, near, excluding).toStdString(),
                          placed(slot, all, excluding).toStdString())
                    << near.size() << " of " << all.size();

                expectSameGuard(db, RankTable::task, all, ids);

                const auto [moved, detach] = someMove(ids);
                SCOPED_TRACE(moved.join(u',').toStdString());
                // The detach set goes into the query as well as the plan, since it decides which
                // moved rows count as top level.
                const QList<RankRow> forMove =
                    RankNeighbourhood::rowsForMove(db, RankTable::task, moved, slot, detach);
                EXPECT_EQ(planned(moved, slot, forMove, detach).toStdString(),
                          planned(moved, slot, all, detach).toStdString())
                    << forMove.size() << " of " << all.size();
            }
        });
    }
}

TEST_P(TaskRankNeighbourhoodTest, ProjectsAndAreasResolveGuardAndMoveAsEveryRowDoes) {
    for (const int count : {0, 1, 5, 40, 120}) {
        SCOPED_TRACE(count);
        const auto filled = fillProjects(count);
        const std::vector<QString>& areaIds = filled.first;
        const std::vector<QString>& projectIds = filled.second;
        database->reader().read([&](Connection& db) {
            const QList<RankRow> projects = everyRow<Project>(db);
            const QList<RankRow> areas = everyRow<Area>(db);
            for (int round = 0; round < 20; ++round) {
                // The end of an area's projects, and of the normal areas, as a new row takes it.
                const std::optional<QString> areaId = below(3) == 0 ? std::nullopt : someId(areaIds);
                const RankSlot<QString> projectEnd =
                    RankResolver::rootSlot(RankPosition<ID<Project>>::end(),
                                           ProjectQueries::fetchOrdered(
                                               db, areaId ? std::optional(ID<Area>(*areaId)) : std::nullopt),
                                           QSet<ID<Project>>{})
                        .raw();
                // IS rather than = in the condition, because the bound value is NULL when no area
                // is chosen, and = is never true for NULL in SQL.
                const std::optional<QString> lastProject = RankNeighbourhood::lastRankedId(
                    db, RankTable::project, QStringLiteral(R"("areaId" IS ?)"),
                    {areaId ? DatabaseValue(*areaId) : DatabaseValue()});
                EXPECT_EQ(text(RankSlot<QString>::root(lastProject, std::nullopt)).toStdString(),
                          text(projectEnd).toStdString());

                std::vector<Area> normal = AreaQueries::fetchVisible(db);
                // Filters in memory what the query below filters with its areaType condition, so
                // both look for the last among the same areas.
                std::erase_if(normal, [](const Area& area) { return area.areaType != AreaType::normal; });
                const RankSlot<QString> areaEnd =
                    RankResolver::rootSlot(RankPosition<ID<Area>>::end(), normal, QSet<ID<Area>>{}).raw();
                const std::optional<QString> lastArea = RankNeighbourhood::lastRankedId(
                    db, RankTable::area, QStringLiteral(R"("areaType" = ?)"), {toRaw(AreaType::normal)});
                EXPECT_EQ(text(RankSlot<QString>::root(lastArea, std::nullopt)).toStdString(),
                          text(areaEnd).toStdString());

                for (const auto& [table, ids, all] : {std::tuple{RankTable::project, projectIds, projects},
                                                      std::tuple{RankTable::area, areaIds, areas}}) {
                    const RankSlot<QString> slot = someRootSlot(ids);
                    SCOPED_TRACE(text(slot).toStdString());
                    // Leaves out the id of the row being placed. No stored row has it, so the full
                    // list loses nothing by it.
                    const QStringList self{QStringLiteral("new")};
                    EXPECT_EQ(placed(slot, RankNeighbourhood::rowsForSlot(db, table, slot, self), self)
                                  .toStdString(),
                              placed(slot, all, self).toStdString());
                    expectSameGuard(db, table, all, ids);
                    const auto [moved, detach] = someMove(ids);
                    EXPECT_EQ(planned(moved, slot, RankNeighbourhood::rowsForMove(db, table, moved, slot), {})
                                  .toStdString(),
                              planned(moved, slot, all, {}).toStdString());
                }
            }
        });
    }
}

// The rank right above a slot's lower bound may be held only by rows left out (the row being placed or
// moved), after a second row sharing the bound's rank: the next rank is the one past them, not whatever
// else was read.
TEST(TaskRankNeighbourhoodShapeTest, LooksPastRanksHeldOnlyByLeftOutRows) {
    test::TempDir dir;
    const auto database = AppDatabase::atPath(dir.file(QStringLiteral("w.sqlite")), APIEnvironment::prod);
    database->writer().write([](Connection& db) {
        for (const auto& [id, rank, second] :
             {std::tuple{"before", "0|h", 0}, std::tuple{"twin", "0|h", 1}, std::tuple{"moved", "0|hz", 0},
              std::tuple{"next", "0|z", 0}, std::tuple{"last", "1|c", 0}}) {
            TaskItem task;
            task.id = ID<TaskItem>(QString::fromLatin1(id));
            task.title = QStringLiteral("Task");
            task.order = LexoRank::fromRaw(QString::fromLatin1(rank));
            task.createdAt = taskRankNeighbourhoodCreated.addSecs(second);
            task.updatedAt = taskRankNeighbourhoodCreated;
            TableRows::save(db, Synced<TaskItem>{task, SyncMeta::fresh(taskRankNeighbourhoodCreated)});
        }
    });
    database->reader().read([](Connection& db) {
        // The slot starts after "twin", the later of two rows at 0|h, and names no row after it.
        // The upper bound must then be found by stepping over 0|hz, which only the moved row
        // holds, to 0|z.
        const RankSlot<QString> slot = RankSlot<QString>::root(QStringLiteral("twin"), std::nullopt);
        const QStringList moved{QStringLiteral("moved")};
        // With digits running 0-9 then a-z, h is 17 and z is 35, a gap of 18. Three ranks split it
        // in four steps of 4.5, so the first is 21.5: digit l (21), then half of 36, digit i (18).
        const QString expected = QStringLiteral("%1 0|h 0|z 0|li").arg(int(RankGap::closed));
        EXPECT_EQ(placed(slot, RankNeighbourhood::rowsForSlot(db, RankTable::task, slot, moved), moved)
                      .toStdString(),
                  expected.toStdString());
        // A single row takes the middle of the same gap: 17 + 9 = 26, digit q.
        EXPECT_EQ(planned(moved, slot, RankNeighbourhood::rowsForMove(db, RankTable::task, moved, slot), {})
                      .toStdString(),
                  "moved=0|q");
        // Guarding the moved row's new rank looks past the row itself to the next one.
        const LexoRank held{QStringLiteral("0|h")};
        EXPECT_EQ(guarded(QStringLiteral("moved"), held,
                          RankNeighbourhood::rowsForGuard(db, RankTable::task, QStringLiteral("moved"), held))
                      .toStdString(),
                  "0|q");
    });
}

// The end of Range is exclusive, so the seeds are 1 to 119. They apply to the two TEST_P tests;
// the fixed layout above runs once.
INSTANTIATE_TEST_SUITE_P(Seeds, TaskRankNeighbourhoodTest, testing::Range(1, 120));

} // namespace
} // namespace vorlenk
