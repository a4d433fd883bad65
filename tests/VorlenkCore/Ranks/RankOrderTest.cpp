/*
 * Checks how records are put in order by rank, and that RankRow::compare puts their rows in the
 * same order. Two local record types, one with a parent id and one without, go through the same
 * RankOrder and rankRow templates, so both shapes stay supported. The tests go from hand-written
 * pairs to small lists to every pair of a random set with a fixed seed, and end with the index
 * that a RankPosition gives in a list. They share nothing but the helpers and the constant t0.
 */
#include "VorlenkCore/Ranks/RankOrder.h"

#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Ranks/RankedEntity.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace vorlenk;

namespace {

// Shaped like a task (with a parent) and like a project (without one).
struct Subtaskable {
    ID<Subtaskable> id;
    std::optional<LexoRank> order;
    QDateTime createdAt;
    std::optional<ID<Subtaskable>> parentId;
};
struct TopLevel {
    ID<TopLevel> id;
    std::optional<LexoRank> order;
    QDateTime createdAt;
};
static_assert(RankedEntity<Subtaskable>);
static_assert(RankedEntity<TopLevel>);

const QDateTime t0(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC);

std::optional<LexoRank> rank(const char* text) {
    return LexoRank::fromRaw(QString::fromLatin1(text));
}

// Leaves parentId empty; a test that needs a parent sets it afterwards. With the default creation
// time, two tasks of equal rank differ by id alone.
Subtaskable task(const char* id, std::optional<LexoRank> order, QDateTime created = t0) {
    return Subtaskable{ID<Subtaskable>(id), std::move(order), std::move(created), std::nullopt};
}

} // namespace

TEST(RankOrderTest, Precedes) {
    // Both directions are stated because a tie shows as two false answers, which one direction
    // alone cannot tell from "b first".
    struct Case {
        const char* name;
        Subtaskable a;
        Subtaskable b;
        bool aFirst;
        bool bFirst;
    };
    const std::vector<Case> cases{
        {"a prefix first", task("x", rank("0|hh")), task("y", rank("0|h")), false, true},
        {"ranked before unranked, whatever the creation", task("x", std::nullopt, t0.addYears(-5)),
         task("y", rank("0|z"), t0.addYears(5)), false, true},
        {"equal ranks: earlier creation", task("b", rank("0|m"), t0), task("a", rank("0|m"), t0.addMSecs(1)),
         true, false},
        {"equal ranks and creation: id bytes", task("b", rank("0|m")), task("a", rank("0|m")), false, true},
        {"unranked, same creation: id bytes, upper case first", task("a", std::nullopt),
         task("Z", std::nullopt), false, true},
        {"identical: neither", task("a", rank("0|m")), task("a", rank("0|m")), false, false},
        {"bucket first", task("a", rank("1|0001")), task("b", rank("0|zzzz")), false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RankOrder::precedes(c.a, c.b), c.aFirst) << c.name;
        EXPECT_EQ(RankOrder::precedes(c.b, c.a), c.bFirst) << c.name;
    }
}

TEST(RankOrderTest, SortedAndRankedSorted) {
    const std::vector<TopLevel> projects{
        {"u", std::nullopt, t0},
        {"c", rank("0|c"), t0},
        {"a", rank("0|a"), t0},
        {"b", rank("0|b"), t0},
    };
    std::vector<QString> ids;
    for (const auto& p : RankOrder::sorted(projects))
        ids.push_back(p.id.rawValue);
    EXPECT_EQ(ids, (std::vector<QString>{"a", "b", "c", "u"}));

    ids.clear();
    // rankedSorted drops the excluded b and also u, which has no rank, so a and c are left.
    for (const auto& p : RankOrder::rankedSorted(projects, QSet<ID<TopLevel>>{"b"}))
        ids.push_back(p.id.rawValue);
    EXPECT_EQ(ids, (std::vector<QString>{"a", "c"}));

    // u is not excluded here, but it has no rank, so nothing remains.
    EXPECT_TRUE(RankOrder::rankedSorted(projects, QSet<ID<TopLevel>>{"a", "b", "c"}).empty());
}

// The order of records and the order of their rank rows are one order.
TEST(RankOrderTest, RecordOrderEqualsRowOrder) {
    std::mt19937_64 engine(5);
    // The null entry yields unranked records. Listing 0|a twice makes it twice as likely, so
    // creation and id have to decide more often.
    const std::vector<const char*> ranks{nullptr, "0|a", "0|a1", "0|b", "1|a", "0|a"};
    const std::vector<const char*> ids{"a", "b", "B", "ab", "\xc3\xa9"};
    std::vector<Subtaskable> records;
    for (int i = 0; i < 120; ++i) {
        const char* r = ranks[engine() % ranks.size()];
        // The offset is 0 to 4 days minus 29200 days, which puts the instants in 1944, before the
        // Unix epoch. Five possible days among 120 records also make equal creation times
        // frequent.
        records.push_back(task(ids[engine() % ids.size()], r ? rank(r) : std::nullopt,
                               t0.addMSecs(qint64(engine() % 5) * 86400000LL - 2LL * 86400000LL * 365 * 40)));
    }
    for (const auto& a : records) {
        for (const auto& b : records) {
            const int byRows = RankRow::compare(rankRow(a), rankRow(b));
            // The pairs include each record with itself, where precedes must be false and both
            // compare results must be the same.
            ASSERT_EQ(RankOrder::precedes(a, b), byRows < 0);
            ASSERT_EQ(RankOrder::compare(a, b), byRows);
        }
    }
}

TEST(RankOrderTest, RankRowsOfRecords) {
    Subtaskable child = task("c", rank("0|b"));
    child.parentId = ID<Subtaskable>("p");
    const RankRow childRow = rankRow(child);
    EXPECT_EQ(childRow.id, QStringLiteral("c"));
    EXPECT_EQ(childRow.rank, QStringLiteral("0|b"));
    EXPECT_EQ(childRow.parentId, QStringLiteral("p"));
    EXPECT_EQ(childRow.createdAt, RankRow::createdAtKey(t0));

    const RankRow projectRow = rankRow(TopLevel{"x", std::nullopt, t0});
    EXPECT_FALSE(projectRow.parentId.has_value());
    EXPECT_FALSE(projectRow.rank.has_value());
}

TEST(RankOrderTest, PositionIndexes) {
    using Position = RankPosition<QString>;
    const QStringList list{"a", "b", "c"};
    struct Case {
        Position position;
        QStringList ids;
        qsizetype expected;
    };
    // An anchor that is not in the list gives the end index: 3 for zz here, 0 in an empty list.
    const std::vector<Case> cases{
        {Position::start(), list, 0},     {Position::end(), list, 3},      {Position::before("b"), list, 1},
        {Position::after("b"), list, 2},  {Position::after("c"), list, 3}, {Position::before("zz"), list, 3},
        {Position::after("zz"), list, 3}, {Position::start(), {}, 0},      {Position::end(), {}, 0},
        {Position::before("a"), {}, 0},   {Position::after("a"), {}, 0},   {Position::before("a"), list, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.position.index(c.ids), c.expected) << c.position.value.index();
    // Both positions carry the same id, so the hash has to depend on the side as well.
    EXPECT_NE(qHash(Position::before("a")), qHash(Position::after("a")));
    EXPECT_EQ(Position::after("a"), Position::after("a"));
}
