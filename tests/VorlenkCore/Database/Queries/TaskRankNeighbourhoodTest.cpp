#include "VorlenkCore/Database/Queries/TaskRankNeighbourhood.h"

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "support/TempDir.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <random>

namespace vorlenk {
namespace {

const QDateTime created(QDate(2024, 3, 1), QTime(9, 0), QTimeZone::utc());

// What resolving gives: the ranks, or the error's text.
template <class F> QString outcome(F&& resolve) {
    try {
        return resolve();
    } catch (const RankError& error) {
        return QStringLiteral("error ") + error.description();
    } catch (const std::exception& error) {
        return QStringLiteral("error ") + QString::fromUtf8(error.what());
    }
}

QString text(const RankBounds& bounds) {
    return QStringLiteral("%1 %2 %3")
        .arg(int(bounds.kind))
        .arg(bounds.lower.value_or(QStringLiteral("-")), bounds.upper.value_or(QStringLiteral("-")));
}

// Random workspaces with the awkward cases in numbers: runs of equal ranks (also stored with trailing
// zeros), unranked and malformed orders, other buckets, subtasks ranked away from their parents, missing
// parents and tombstones.
class TaskRankNeighbourhoodTest : public ::testing::TestWithParam<int> {
protected:
    test::TempDir dir;
    std::shared_ptr<AppDatabase> database =
        AppDatabase::atPath(dir.file(QStringLiteral("w.sqlite")), APIEnvironment::prod);
    std::mt19937 random{std::mt19937::result_type(GetParam())};

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    QString storedRank() {
        switch (below(12)) {
        case 0:
            return {};
        case 1:
            return QStringLiteral("x|bad");
        case 2:
            return QStringLiteral("1|") + QString(QChar(u"abc"[below(3)]));
        default: {
            QString digits;
            const int length = 1 + below(3);
            for (int i = 0; i < length; ++i)
                digits += QChar(u"0ahz"[below(4)]);
            if (below(5) == 0)
                digits += QStringLiteral("00");
            return QStringLiteral("0|") + digits;
        }
        }
    }

    std::vector<QString> fill(int count) {
        std::vector<QString> ids;
        database->writer().write([&](Connection& db) {
            for (int i = 0; i < count; ++i) {
                TaskItem task;
                task.id = ID<TaskItem>(QStringLiteral("t%1").arg(i));
                task.title = QStringLiteral("Task");
                if (!ids.empty() && below(3) == 0)
                    task.parentId =
                        ID<TaskItem>(below(6) == 0 ? QStringLiteral("gone") : ids[below(int(ids.size()))]);
                task.createdAt = created.addSecs(below(3));
                task.updatedAt = created;
                SyncMeta meta = SyncMeta::fresh(created);
                if (below(10) == 0)
                    meta.syncState = SyncState::deleted;
                TableRows::save(db, Synced<TaskItem>{task, meta});
                const QString rank = storedRank();
                if (!rank.isEmpty())
                    db.execute(QStringLiteral(R"(UPDATE "task" SET "order" = ? WHERE "id" = ?)"),
                               {rank, task.id.rawValue});
                ids.push_back(task.id.rawValue);
            }
        });
        return ids;
    }

    std::optional<QString> someId(const std::vector<QString>& ids) {
        if (ids.empty() || below(6) == 0)
            return below(2) == 0 ? std::nullopt : std::optional(QStringLiteral("missing"));
        return ids[below(int(ids.size()))];
    }

    RankSlot<QString> someSlot(const std::vector<QString>& ids) {
        switch (below(4)) {
        case 0:
            return RankSlot<QString>::root(someId(ids), someId(ids));
        case 1:
            return RankSlot<QString>::nestAppend(someId(ids).value_or(QStringLiteral("missing")));
        case 2:
            return RankSlot<QString>::nestAt(someId(ids).value_or(QStringLiteral("missing")), someId(ids),
                                             someId(ids));
        default:
            return RankSlot<QString>::tail();
        }
    }
};

TEST_P(TaskRankNeighbourhoodTest, ResolvesAsEveryRowDoes) {
    const RankSplay exact = RankSplayOff{};
    for (const int count : {0, 1, 3, 12, 60, 250}) {
        SCOPED_TRACE(count);
        database->writer().write([](Connection& db) { db.execute(QStringLiteral(R"(DELETE FROM "task")")); });
        const std::vector<QString> ids = fill(count);
        database->reader().read([&](Connection& db) {
            const std::vector<RankRow> everyRow = TaskQueries::fetchRankRows(db);
            const QList<RankRow> all(everyRow.begin(), everyRow.end());
            for (int round = 0; round < 40; ++round) {
                const RankSlot<QString> slot = someSlot(ids);
                QStringList excluding;
                if (!ids.empty() && below(4) == 0)
                    excluding.append(ids[below(int(ids.size()))]);
                const QList<RankRow> near = TaskRankNeighbourhood::rowsForSlot(db, slot, excluding);
                const auto ranks = [&](const QList<RankRow>& rows) {
                    return outcome([&] {
                        return text(RankResolver::resolvedBounds(slot, rows, excluding)) + u' ' +
                               RankResolver::ranksFor(slot, 3, rows, excluding, exact).front().rawValue;
                    });
                };
                const QString expected = ranks(all);
                EXPECT_EQ(ranks(near).toStdString(), expected.toStdString())
                    << near.size() << " of " << all.size();

                // Guarding a rank: one already held (often) or a fresh one.
                const auto held =
                    all.isEmpty() || below(3) == 0 ? std::nullopt : all[below(int(all.size()))].rank;
                const LexoRank proposed = held ? LexoRank{*held} : LexoRank{QStringLiteral("0|h")};
                const auto guarded = [&](const QList<RankRow>& rows) {
                    return outcome([&] {
                        return RankResolver::guardRank(QStringLiteral("new"), proposed, rows, exact).rawValue;
                    });
                };
                EXPECT_EQ(guarded(TaskRankNeighbourhood::rowsForGuard(db, proposed)).toStdString(),
                          guarded(all).toStdString());
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TaskRankNeighbourhoodTest, testing::Range(1, 13));

} // namespace
} // namespace vorlenk
