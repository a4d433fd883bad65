/*
 * Checks how RankResolver turns a requested place into rank texts. A RankPosition or an index
 * becomes a RankSlot naming neighbour ids, the slot becomes a lower and an upper bound, and new
 * ranks are made between them. planMove does this for whole subtrees, and the write guard replaces
 * ranks that another row already holds. Exact texts are asserted with the splay off; seeded tests
 * check bounds and order instead. RankLog captures messages through a process-wide Qt handler, so
 * it lives in a narrow scope that restores the previous handler.
 */
#include "VorlenkCore/Ranks/RankResolver.h"

#include "VorlenkCore/Ranks/RankContractFault.h"
#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Ranks/RankGenerationError.h"
#include "VorlenkCore/Ranks/RankText.h"

#include <QMutex>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace vorlenk {
// gtest finds this by argument-dependent lookup, so it has to stand in the namespace of LexoRank.
// A failed comparison then prints the rank text.
inline void PrintTo(const LexoRank& rank, std::ostream* out) {
    *out << rank.rawValue().toStdString();
}
} // namespace vorlenk

using namespace vorlenk;
using Slot = RankSlot<QString>;

namespace {

struct Task {
    ID<Task> id;
    std::optional<LexoRank> order;
    QDateTime createdAt;
    std::optional<ID<Task>> parentId;
};

const QDateTime resolverT0(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC);

Task resolverTask(const char* id, const char* order, const char* parent = nullptr) {
    return Task{ID<Task>(id), order ? LexoRank::fromRaw(QString::fromLatin1(order)) : std::nullopt,
                resolverT0, parent ? std::optional(ID<Task>(parent)) : std::nullopt};
}

// The rank is stored as given, without passing through LexoRank, so a test can put a malformed
// text such as 0|B into a row. Rows made here share one creation key, which leaves equal ranks to
// be ordered by id.
RankRow resolverRow(const char* id, std::optional<QString> rank,
                    std::optional<QString> parent = std::nullopt) {
    return RankRow{QString::fromLatin1(id), std::move(rank), std::move(parent),
                   RankRow::createdAtKey(resolverT0)};
}

// Each call builds a new source that starts again from the seed. A test that wants one continuing
// sequence must keep the returned splay.
RankSplay resolverSeeded(std::uint64_t seed) {
    return RankSplayRandom{std::make_shared<SeededRankRandomSource>(seed)};
}
const RankSplay resolverOff = RankSplayOff{};

// Collects what the resolver writes to its log category while alive.
class RankLog {
public:
    // The list is static and outlives the object, so lines from an earlier block are cleared
    // before the handler goes in.
    RankLog() {
        lines().clear();
        m_previous = qInstallMessageHandler(&RankLog::handle);
    }
    ~RankLog() { qInstallMessageHandler(m_previous); }
    // Qt takes a plain function pointer as handler, with no object attached, so the lines have to
    // sit in static storage.
    static QStringList& lines() {
        static QStringList collected;
        return collected;
    }

private:
    // Messages of other categories are dropped, not passed on to the previous handler, so they
    // stay invisible while a RankLog is alive.
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (QByteArrayView(context.category) == "vorlenk.rank")
            lines().append(message);
    }
    QtMessageHandler m_previous;
};

// Demands lower < ranks[0] < ranks[1] < ... < upper, with no equality allowed. An absent bound is
// not checked and an empty list passes, so callers also have to check how many ranks they got.
void expectStrictlyInside(const QList<LexoRank>& ranks, const std::optional<QString>& lower,
                          const std::optional<QString>& upper) {
    for (qsizetype i = 0; i < ranks.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(ranks[i - 1], ranks[i]);
        }
        if (lower) {
            EXPECT_EQ(compareRankTexts(*lower, ranks[i].rawValue()), -1);
        }
        if (upper) {
            EXPECT_EQ(compareRankTexts(ranks[i].rawValue(), *upper), -1);
        }
    }
}

} // namespace

TEST(RankResolverTest, RootSlotsFromPositionsAndIndexes) {
    using Position = RankPosition<ID<Task>>;
    using TaskSlot = RankSlot<ID<Task>>;
    // Listed out of order on purpose: the ranked order is a, b, c, and u takes no part because it
    // has no rank.
    const std::vector<Task> siblings{resolverTask("c", "0|c"), resolverTask("a", "0|a"),
                                     resolverTask("u", nullptr), resolverTask("b", "0|b")};
    const QSet<ID<Task>> none;
    EXPECT_EQ(RankResolver::rootSlot(Position::start(), siblings, none), TaskSlot::root(std::nullopt, "a"));
    EXPECT_EQ(RankResolver::rootSlot(Position::end(), siblings, none), TaskSlot::root("c", std::nullopt));
    EXPECT_EQ(RankResolver::rootSlot(Position::after("a"), siblings, none), TaskSlot::root("a", "b"));
    EXPECT_EQ(RankResolver::rootSlot(Position::before("a"), siblings, QSet<ID<Task>>{"b"}),
              TaskSlot::root(std::nullopt, "a"));
    // Indexes outside the list are clamped, so -1 acts as 0 and 9 acts as the end.
    EXPECT_EQ(RankResolver::rootSlot(-1, siblings, none), RankResolver::rootSlot(0, siblings, none));
    EXPECT_EQ(RankResolver::rootSlot(9, siblings, none),
              RankResolver::rootSlot(Position::end(), siblings, none));
    // An unranked sibling cannot serve as a neighbour, so a list holding no other kind gives the
    // same slot as an empty one.
    EXPECT_EQ(RankResolver::rootSlot(Position::start(), std::vector<Task>{resolverTask("u", nullptr)}, none),
              TaskSlot::tail());
    EXPECT_EQ(RankResolver::rootSlot(1, siblings, QSet<ID<Task>>{"a", "b", "c"}), TaskSlot::tail());
}

// The slot of a position is found without sorting the siblings; it must be the one the sorted list
// names, ties in rank and creation (kept in list order), repeated ids, unranked and excluded rows included.
TEST(RankResolverTest, RootSlotsAtPositionsMatchTheSortedSiblings) {
    using Position = RankPosition<ID<Task>>;
    std::mt19937 random(61);
    const auto pick = [&](int count) {
        return int(std::uniform_int_distribution<int>(0, count - 1)(random));
    };
    for (int round = 0; round < 400; ++round) {
        std::vector<Task> siblings;
        const int count = pick(12);
        for (int i = 0; i < count; ++i) {
            const QString rank = QStringLiteral("0|%1").arg(QChar(u'a' + pick(4)));
            // At most 11 siblings draw from 8 ids, 4 ranks and 2 creation times, so repeated ids
            // and full ties are common. About one in six has no rank.
            Task sibling{ID<Task>(QStringLiteral("t%1").arg(pick(8))),
                         pick(6) == 0 ? std::nullopt : std::optional(LexoRank::fromRaw(rank)),
                         resolverT0.addSecs(pick(2)), std::nullopt};
            siblings.push_back(std::move(sibling));
        }
        QSet<ID<Task>> excluded;
        if (pick(3) == 0)
            excluded.insert(ID<Task>(QStringLiteral("t%1").arg(pick(8))));
        // Siblings use t0 to t7, so t8 stands for an anchor that is not in the list.
        const ID<Task> id(QStringLiteral("t%1").arg(pick(9)));
        for (const Position& position :
             {Position::start(), Position::end(), Position::before(id), Position::after(id)}) {
            const std::vector<Task> sorted = RankOrder::rankedSorted(siblings, excluded);
            std::vector<ID<Task>> ids;
            for (const Task& each : sorted)
                ids.push_back(each.id);
            // The reference answer: k is the insertion index, and the slot names the rows at k - 1
            // and k where they exist. With a, b, c and "after a", k is 1 and the slot is (a, b).
            // In an empty list k is 0 and both sides stay empty.
            const qsizetype k = position.index(ids);
            const RankSlot<ID<Task>> expected = RankSlot<ID<Task>>::root(
                k >= 1 ? std::optional(sorted[size_t(k - 1)].id) : std::nullopt,
                k < qsizetype(sorted.size()) ? std::optional(sorted[size_t(k)].id) : std::nullopt);
            EXPECT_EQ(RankResolver::rootSlot(position, siblings, excluded), expected)
                << "round " << round << ", position " << position.value.index();
        }
    }
}

TEST(RankResolverTest, NestSlots) {
    using Position = RankPosition<ID<Task>>;
    using TaskSlot = RankSlot<ID<Task>>;
    const std::vector<Task> subtasks{resolverTask("y", "0|o", "p"), resolverTask("x", "0|n", "p")};
    // The parent's one child has no rank and cannot be named, so the slot falls to appending under
    // the parent.
    EXPECT_EQ(RankResolver::nestSlot(ID<Task>("p"), Position::start(),
                                     std::vector<Task>{resolverTask("u", nullptr, "p")}, {}),
              TaskSlot::nestAppend("p"));
    EXPECT_EQ(RankResolver::nestSlot(ID<Task>("p"), Position::after("y"), subtasks, {}),
              TaskSlot::nestAt("p", "y", std::nullopt));
    EXPECT_EQ(RankResolver::nestSlot(ID<Task>("p"), Position::start(), subtasks, {}),
              TaskSlot::nestAt("p", std::nullopt, "x"));
    EXPECT_EQ(RankResolver::nestSlot(ID<Task>("p"), Position::before("y"), subtasks, {}),
              TaskSlot::nestAt("p", "x", "y"));
}

TEST(RankResolverTest, ResolvedBoundsFallBackWithOneLogLine) {
    const QList<RankRow> rows{resolverRow("P", "0|m"), resolverRow("X", "0|n", "P"),
                              resolverRow("Y", "0|o", "P"), resolverRow("Q", "0|p")};
    {
        RankLog log;
        // The named neighbour is being moved: land after the parent's remaining children.
        EXPECT_EQ(RankResolver::resolvedBounds(Slot::nestAt("P", "X", std::nullopt), rows, {"X"}),
                  (RankBounds{RankGap::closed, "0|o", "0|p"}));
        // X is excluded, so the slot becomes "append under P": the lower bound is the remaining
        // child Y at 0|o, the upper bound the next row, Q at 0|p.
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(
            log.lines().front().startsWith("Rank slot names an unranked row — falling back: No ranked row X"))
            << log.lines().front().toStdString();
    }
    {
        RankLog log;
        EXPECT_EQ(RankResolver::resolvedBounds(Slot::root(std::nullopt, "gone"), rows, {}),
                  (RankBounds{RankGap::tail, "0|p", std::nullopt}));
        EXPECT_EQ(log.lines().size(), 1);
    }
    {
        RankLog log;
        // Neighbour and parent both missing: two lines, then the tail.
        EXPECT_EQ(RankResolver::resolvedBounds(Slot::nestAt("gone", "X", std::nullopt), rows, {"X"}),
                  (RankBounds{RankGap::tail, "0|p", std::nullopt}));
        // Each step down logs its own line: first from the named child to appending under the
        // parent, then from the missing parent to the tail.
        EXPECT_EQ(log.lines().size(), 2);
    }
    {
        RankLog log;
        // Nothing falls back here. The lower bound is 0|o and not P's own 0|m, because a place
        // after P lies after its last child.
        EXPECT_EQ(RankResolver::resolvedBounds(Slot::root("P", "Q"), rows, {}),
                  (RankBounds{RankGap::closed, "0|o", "0|p"}));
        EXPECT_TRUE(log.lines().isEmpty());
    }
}

TEST(RankResolverTest, FreshRanksForInserts) {
    const QList<RankRow> rows{resolverRow("A", "0|a"), resolverRow("B", "0|b"), resolverRow("C", "0|c")};
    struct Case {
        const char* name;
        Slot slot;
        qsizetype count;
        std::optional<QString> lower;
        std::optional<QString> upper;
    };
    // The last case names a row that does not exist. ranksFor falls back to the tail instead of
    // throwing, so its lower bound is C's 0|c.
    const std::vector<Case> cases{
        {"between", Slot::root("A", "B"), 3, "0|a", "0|b"},
        {"front", Slot::root(std::nullopt, "A"), 2, std::nullopt, "0|a"},
        {"end", Slot::tail(), 4, "0|c", std::nullopt},
        {"after a missing row", Slot::root("gone", std::nullopt), 1, "0|c", std::nullopt},
    };
    for (const auto& c : cases) {
        const QList<LexoRank> ranks = RankResolver::ranksFor(c.slot, c.count, rows, {}, resolverSeeded(1));
        ASSERT_EQ(ranks.size(), c.count) << c.name;
        expectStrictlyInside(ranks, c.lower, c.upper);
    }
    // An empty space starts in the middle.
    EXPECT_EQ(RankResolver::ranksFor(Slot::tail(), 1, {}, {}, resolverOff).front().rawValue(),
              QStringLiteral("0|hz"));
}

TEST(RankResolverTest, BoundsInDifferentBucketsRetryFromTheLowerAlone) {
    // No rank is generated between buckets 0 and 1, so the upper bound is dropped and ranks are
    // made above 0|y. They still sort below 1|b, since the bucket is compared first.
    const QList<LexoRank> ranks =
        RankResolver::ranksBetween(QStringLiteral("0|y"), QStringLiteral("1|b"), 2, resolverOff);
    EXPECT_EQ(ranks, (QList<LexoRank>{LexoRank{"0|y000i"}, LexoRank{"0|y001i"}}));
    // The retry does not cover malformed bounds: the upper case letter makes 0|B no rank, and that
    // is thrown.
    EXPECT_THROW(RankResolver::ranksBetween(std::nullopt, QStringLiteral("0|B"), 1, resolverOff), RankError);
}

TEST(RankResolverTest, ExhaustedOpenSideIsLoggedButServed) {
    RankLog log;
    EXPECT_EQ(RankResolver::ranksBetween(QStringLiteral("0|zzzz"), std::nullopt, 1, resolverOff).size(), 1);
    EXPECT_TRUE(log.lines().isEmpty());
    // One rank above 0|zzzz is served silently, two are served with a log line. Both extend the
    // text by a digit and so sort after it, as a prefix comes first.
    EXPECT_EQ(RankResolver::ranksBetween(QStringLiteral("0|zzzz"), std::nullopt, 2, resolverOff),
              (QList<LexoRank>{LexoRank{"0|zzzzc"}, LexoRank{"0|zzzzo"}}));
    EXPECT_EQ(log.lines(), QStringList{"Rank space exhausted at an open side — a server rebalance is due"});
}

TEST(RankResolverTest, WriteGuardKeepsFreeRanksAndReplacesDuplicates) {
    const QList<RankRow> rows{resolverRow("A", "0|a"), resolverRow("B", "0|b"), resolverRow("C", "0|c"),
                              resolverRow("bad", "0|B"), resolverRow("none", std::nullopt)};
    {
        RankLog log;
        // A row asking for the rank it already holds is no duplicate; the guard compares with the
        // other rows.
        EXPECT_EQ(RankResolver::guardRank("A", LexoRank{"0|a"}, rows, resolverOff), LexoRank{"0|a"});
        EXPECT_EQ(RankResolver::guardRank("new", LexoRank{"0|bb"}, rows, resolverOff), LexoRank{"0|bb"});
        EXPECT_TRUE(log.lines().isEmpty());
    }
    {
        RankLog log;
        // B holds 0|b, so the new row gets a rank between B and the next row C.
        const LexoRank fresh = RankResolver::guardRank("new", LexoRank{"0|b"}, rows, resolverSeeded(3));
        expectStrictlyInside({fresh}, "0|b", "0|c");
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_EQ(log.lines().front(), "Write guard re-resolved a duplicate rank 0|b → " + fresh.rawValue());
    }
    // Later writes of one pass see the results of earlier ones, so two rows asking for one taken rank
    // end up with two different ranks above it.
    const QList<RankWrite> writes = RankResolver::guardWrites(
        {{"n1", "0|c"}, {"n2", "0|c"}, {"A", "0|a"}, {"C", "0|c0"}}, rows, resolverOff);
    ASSERT_EQ(writes.size(), 4);
    EXPECT_EQ(writes[0].id, QStringLiteral("n1"));
    // n1 is moved above C's 0|c. n2 asks for the same rank and has to avoid both C and the new
    // rank of n1.
    EXPECT_EQ(compareRankTexts("0|c", writes[0].rank), -1);
    EXPECT_EQ(compareRankTexts("0|c", writes[1].rank), -1);
    EXPECT_NE(writes[0].rank, writes[1].rank);
    EXPECT_EQ(writes[2].rank, QStringLiteral("0|a"));
    // 0|c0 and 0|c are one rank, as trailing zeros do not count. The earlier writes moved away
    // from it, so C keeps it.
    EXPECT_EQ(writes[3].rank, QStringLiteral("0|c")); // its own rank, normalised
}

TEST(RankResolverTest, WriteGuardRefusesMalformedRanks) {
    // Caught by hand because the code and the text are both checked. The inner quote is expected
    // in escaped form in the message.
    try {
        RankResolver::guardWrites({{"x", "0|\"A"}}, {}, resolverOff);
        FAIL();
    } catch (const RankError& error) {
        EXPECT_EQ(error.code, RankError::Code::invalidRank);
        EXPECT_EQ(error.message, QStringLiteral("Not a rank: \"0|\\\"A\""));
    }
}

TEST(RankResolverTest, DuplicateBelowAHigherBucketStillGetsARank) {
    const QList<RankRow> rows{resolverRow("A", "0|z"), resolverRow("B", "1|a")};
    const LexoRank fresh = RankResolver::guardRank("new", LexoRank{"0|z"}, rows, resolverOff);
    // The replacement has to lie above the duplicate and still below B, although the two bounds
    // are in different buckets.
    EXPECT_LT(LexoRank{"0|z"}, fresh);
    EXPECT_LT(fresh, LexoRank{"1|a"});
}

TEST(RankResolverTest, MovePlansCarrySubtasks) {
    // P with children X (and X's child Z) and Y; R and S elsewhere; T has no rank.
    const QList<RankRow> rows{resolverRow("P", "0|m"),       resolverRow("X", "0|n", "P"),
                              resolverRow("Z", "0|n5", "X"), resolverRow("Y", "0|o", "P"),
                              resolverRow("R", "0|r"),       resolverRow("S", "0|s"),
                              resolverRow("T", std::nullopt)};
    // order lists the moved rows in their new sequence; carried holds those of them that were not
    // asked for but came along under a moved parent.
    struct Case {
        const char* name;
        QStringList ids;
        Slot slot;
        QSet<QString> detach;
        QStringList order;
        QSet<QString> carried;
        std::optional<QString> lower;
        std::optional<QString> upper;
    };
    // The order follows the tree and the ranks, not the request: asking for X and P gives P, X,
    // X's child Z, then Y. A repeated R counts once, and the unknown id comes last but still gets
    // a rank. A detached row leaves its parent's subtree, so moving P with X detached takes Y but
    // neither X nor Z. A slot after R cannot use R while R itself moves, so the plan lands after S
    // at 0|s.
    const std::vector<Case> cases{
        {"parent with a listed subtask",
         {"X", "P"},
         Slot::root("R", "S"),
         {},
         {"P", "X", "Z", "Y"},
         {"Z", "Y"},
         "0|r",
         "0|s"},
        {"subtask alone", {"X"}, Slot::tail(), {}, {"X", "Z"}, {"Z"}, "0|s", std::nullopt},
        {"detached subtasks",
         {"Y", "X"},
         Slot::root("R", "S"),
         {"X", "Y"},
         {"X", "Z", "Y"},
         {"Z"},
         "0|r",
         "0|s"},
        {"duplicates and a missing id",
         {"gone", "R", "R"},
         Slot::root(std::nullopt, "P"),
         {},
         {"R", "gone"},
         {},
         std::nullopt,
         "0|m"},
        {"a detached descendant stays", {"P"}, Slot::tail(), {"X"}, {"P", "Y"}, {"Y"}, "0|s", std::nullopt},
        {"slot next to a moved row falls back",
         {"R"},
         Slot::root("R", std::nullopt),
         {},
         {"R"},
         {},
         "0|s",
         std::nullopt},
        {"unranked row moves too", {"T"}, Slot::root(std::nullopt, "P"), {}, {"T"}, {}, std::nullopt, "0|m"},
    };
    for (const auto& c : cases) {
        const RankResolver::MovePlan plan =
            RankResolver::planMove(c.ids, c.slot, rows, c.detach, resolverSeeded(9));
        EXPECT_EQ(plan.order, c.order) << c.name;
        EXPECT_EQ(plan.carried, c.carried) << c.name;
        QList<LexoRank> ranks;
        // Collecting the ranks in plan order makes the strict check below prove that the rows will
        // sort as plan.order says.
        for (const QString& id : plan.order)
            ranks.append(plan.ranks.value(id));
        EXPECT_EQ(plan.ranks.size(), plan.order.size()) << c.name;
        expectStrictlyInside(ranks, c.lower, c.upper);
    }
}

TEST(RankResolverTest, ParentCycleIsVisitedOnce) {
    const QList<RankRow> rows{resolverRow("A", "0|a", "B"), resolverRow("B", "0|b", "A"),
                              resolverRow("C", "0|c")};
    // B is reached as a child of A, and A, as a child of B, is not visited again.
    EXPECT_EQ(RankResolver::moveOrder({"A"}, rows), (QStringList{"A", "B"}));
    // Both rows of the cycle asked to move: each still gets exactly one rank.
    const auto plan = RankResolver::planMove({"B", "A"}, Slot::tail(), rows, {}, resolverOff);
    EXPECT_EQ(plan.order, (QStringList{"A", "B"}));
    EXPECT_TRUE(plan.carried.isEmpty());
}

TEST(RankResolverTest, MovePlanRefusals) {
    const QList<RankRow> rows{resolverRow("A", "0|a"), resolverRow("B", "0|b")};
    try {
        RankResolver::planMove({}, Slot::tail(), rows, {}, resolverOff);
        FAIL();
    } catch (const RankContractFault& fault) {
        EXPECT_EQ(fault.message, QStringLiteral("Cannot generate 0 ranks"));
    }
    // A gap too narrow for another digit is refused before any rank is handed out.
    const QString narrowLow = "0|" + QString(252, u'a') + u'1';
    // Both texts have 2 + 252 + 1 = 255 characters and end in the neighbouring digits 1 and 2.
    // Nothing of that length fits between them, so a rank there would need a 256th character.
    const QString narrowHigh = "0|" + QString(252, u'a') + u'2';
    const QList<RankRow> crowded{resolverRow("L", narrowLow), resolverRow("H", narrowHigh),
                                 resolverRow("M", "0|z")};
    EXPECT_THROW(RankResolver::planMove({"M"}, Slot::root("L", "H"), crowded, {}, resolverOff),
                 RankGenerationError);
    EXPECT_THROW(RankResolver::ranksFor(Slot::root("L", "H"), 1, crowded, {}, resolverOff),
                 RankGenerationError);
    // The guard meets the same gap from the other side: the wanted rank belongs to L, and the
    // replacement would have to fit below H.
    EXPECT_THROW(RankResolver::guardRank("new", LexoRank{narrowLow}, crowded, resolverOff),
                 RankGenerationError);
}

// Placing again and again into one spot keeps every row in a strict order.
TEST(RankResolverTest, RepeatedPlacementKeepsAStrictOrder) {
    QList<RankRow> rows{resolverRow("first", "0|a"), resolverRow("last", "0|b")};
    // Made once outside the loop, so the random sequence goes on from one placement to the next.
    const RankSplay splay = resolverSeeded(77);
    for (int i = 0; i < 200; ++i) {
        const QString id = QStringLiteral("n%1").arg(i);
        // The slot names no upper neighbour, so the bound comes from the rows: 0|b for n0, then
        // the rank of n0 for n1, and so on. The gap above "first" shrinks with each round.
        const LexoRank rank =
            RankResolver::ranksFor(Slot::root("first", std::nullopt), 1, rows, {}, splay).front();
        rows.append(RankRow{id, rank.rawValue(), std::nullopt, RankRow::createdAtKey(resolverT0)});
    }
    QList<RankRow> sorted = rows;
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return RankRow::compare(a, b) < 0; });
    EXPECT_EQ(sorted.front().id, QStringLiteral("first"));
    EXPECT_EQ(sorted[1].id, QStringLiteral("n199")); // the newest sits right after "first"
    EXPECT_EQ(sorted.back().id, QStringLiteral("last"));
    // Rows of equal rank would still sort, by creation key and id, so distinct ranks are checked
    // separately.
    for (qsizetype i = 1; i < sorted.size(); ++i)
        ASSERT_NE(sorted[i - 1].rank, sorted[i].rank);
}
