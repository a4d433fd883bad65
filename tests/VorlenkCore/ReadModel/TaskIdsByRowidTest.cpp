#include "VorlenkCore/ReadModel/TaskIdsByRowid.h"

#include <QHash>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace vorlenk {
namespace {

using Entries = std::vector<TaskIdsByRowid::Entry>;

// Every rowid of `expected` gives its id, and no other of the rowids asked does.
void expectHolds(const TaskIdsByRowid& map, const QHash<qint64, QString>& expected,
                 const std::vector<qint64>& asked) {
    EXPECT_EQ(map.size(), expected.size());
    EXPECT_EQ(map.inRun() + map.outsideRun(), map.size());
    for (const qint64 rowid : asked) {
        const IdText* found = map.find(rowid);
        const auto it = expected.constFind(rowid);
        if (it == expected.cend()) {
            EXPECT_EQ(found, nullptr) << rowid;
        } else {
            ASSERT_NE(found, nullptr) << rowid;
            EXPECT_EQ(*found, *it) << rowid;
            EXPECT_EQ(found->isNull(), it->isNull()) << rowid;
        }
    }
}

QString idOf(qint64 rowid, int version = 0) {
    return QStringLiteral("t-%1-%2").arg(rowid).arg(version);
}

struct ShapeCase {
    const char* name;
    std::vector<qint64> rowids;
    // How many of them the map keeps beside its run.
    qsizetype outside;
};

class TaskIdsByRowidShapes : public ::testing::TestWithParam<ShapeCase> {};

// However the rowids lie, the map read in parts holds every id at its rowid; only rowids far past the
// run of near ones are kept beside it, and a run never spans mostly gaps.
TEST_P(TaskIdsByRowidShapes, HoldsEveryRowReadInParts) {
    const ShapeCase& shape = GetParam();
    std::vector<Entries> parts(3);
    QHash<qint64, QString> expected;
    std::vector<qint64> asked;
    for (std::size_t at = 0; at < shape.rowids.size(); ++at) {
        const qint64 rowid = shape.rowids[at];
        parts[at % parts.size()].emplace_back(rowid, idOf(rowid));
        expected.insert(rowid, idOf(rowid));
        asked.push_back(rowid);
        if (rowid > std::numeric_limits<qint64>::min())
            asked.push_back(rowid - 1);
        if (rowid < std::numeric_limits<qint64>::max())
            asked.push_back(rowid + 1);
    }
    const TaskIdsByRowid map = TaskIdsByRowid::of(std::move(parts));
    expectHolds(map, expected, asked);
    EXPECT_EQ(map.outsideRun(), shape.outside);
    EXPECT_LE(map.runBytes(), (std::size_t(map.inRun()) * 2 + 1) * sizeof(QString) + 256);
}

std::vector<qint64> span(qint64 first, qint64 last, qint64 step = 1) {
    std::vector<qint64> result;
    for (qint64 rowid = first; rowid <= last; rowid += step)
        result.push_back(rowid);
    return result;
}

std::vector<qint64> joined(std::vector<qint64> a, const std::vector<qint64>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Rowids, TaskIdsByRowidShapes,
    ::testing::Values(ShapeCase{"None", {}, 0}, ShapeCase{"One", {7}, 0}, ShapeCase{"Dense", span(1, 500), 0},
                      ShapeCase{"EveryOther", span(1, 999, 2), 0},
                      ShapeCase{"FarOnesAfterARun", joined(span(1, 300), {100000, 2000000}), 2},
                      ShapeCase{"ExtremeRowids",
                                joined(span(-20, 20), {std::numeric_limits<qint64>::max(),
                                                       std::numeric_limits<qint64>::max() - 1}),
                                2},
                      ShapeCase{"NegativeFirst", joined({std::numeric_limits<qint64>::min()}, span(1, 50)),
                                50},
                      ShapeCase{"Scattered", span(0, 100000, 997), 100}),
    [](const auto& info) { return info.param.name; });

// Fed random inserts, replacements and removals, near its run, inside its gaps, below it and far past it,
// the map answers as a hash table fed the same does; rowids far past the run that it later grows to reach
// are taken into it.
TEST(TaskIdsByRowid, FollowsRandomChangesAsAHashTableDoes) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const auto pick = [&](qint64 count) { return qint64(random() % quint64(count)); };
        std::vector<Entries> parts(2);
        QHash<qint64, QString> expected;
        for (qint64 rowid = 100; rowid < 400; ++rowid) {
            if (pick(5) == 0)
                continue;
            parts[std::size_t(pick(2))].emplace_back(rowid, idOf(rowid));
            expected.insert(rowid, idOf(rowid));
        }
        TaskIdsByRowid map = seed == 4 ? TaskIdsByRowid() : TaskIdsByRowid::of(std::move(parts));
        if (seed == 4)
            expected.clear();
        std::vector<qint64> asked = span(-5, 1000);
        asked.push_back(std::numeric_limits<qint64>::max());
        asked.push_back(std::numeric_limits<qint64>::min());
        qint64 top = 400;
        for (int step = 0; step < 3000; ++step) {
            const int kind = int(pick(10));
            qint64 rowid = 0;
            switch (kind) {
            case 0:
            case 1:
                // One past the highest, as the table hands out.
                rowid = ++top;
                break;
            case 2:
                rowid = top + 1 + pick(60);
                break;
            case 3:
                rowid = pick(2) ? std::numeric_limits<qint64>::max() - pick(3)
                                : std::numeric_limits<qint64>::min() + pick(3);
                break;
            default:
                rowid = pick(1000) - 5;
                break;
            }
            if (kind < 3)
                top = std::max(top, rowid);
            asked.push_back(rowid);
            if (kind < 4 || pick(3) == 0) {
                // An empty id and a null one are held as such.
                QString id = pick(20) == 0 ? (pick(2) ? QString() : QStringLiteral("")) : idOf(rowid, step);
                map.insert(rowid, id);
                expected.insert(rowid, id);
            } else {
                const std::optional<QString> taken = map.take(rowid);
                const auto it = expected.find(rowid);
                ASSERT_EQ(taken.has_value(), it != expected.end()) << "step " << step << " rowid " << rowid;
                if (taken) {
                    EXPECT_EQ(*taken, *it);
                    expected.erase(it);
                }
            }
            if (step % 100 == 0)
                expectHolds(map, expected, asked);
        }
        expectHolds(map, expected, asked);
        map.clear();
        expectHolds(map, {}, asked);
    }
}

} // namespace
} // namespace vorlenk
