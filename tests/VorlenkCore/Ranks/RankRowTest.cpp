/*
 * Checks the row level of ranking: creation keys, the order of rows, the filtered sequence of
 * ranked rows, and the bounds a slot gives. The keys are texts that sort like their instants, and
 * RankRow::compare uses them to break rank ties before it looks at the id. RankedRow::sequence
 * drops rows that cannot serve as neighbours, and RankResolver::bounds finds the lower and upper
 * rank around a slot. Unlike resolvedBounds, bounds throws when the slot names a row without a
 * usable rank.
 */
#include "VorlenkCore/Ranks/RankRow.h"

#include "VorlenkCore/Ranks/RankBounds.h"
#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/Ranks/RankSlot.h"
#include "VorlenkCore/Ranks/RankedRow.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace vorlenk;

namespace {

const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// The default creation key is that of the reference date, so a row given "7" or "0" sorts before
// it and one given "9" after it.
RankRow row(const char* id, std::optional<QString> rank, std::optional<QString> parent = std::nullopt,
            std::optional<QString> created = QStringLiteral("8000000000000000")) {
    return RankRow{QString::fromLatin1(id), std::move(rank), std::move(parent), std::move(created)};
}

using Slot = RankSlot<QString>;

} // namespace

TEST(RankRowTest, CreatedAtKeyExamples) {
    // The keys match the seconds since the reference as IEEE 754 double bits, changed so that text
    // order equals time order. From zero up the top bit is flipped: 1.0 is 3ff0000000000000 and
    // becomes bff0000000000000. Below zero every bit is inverted: -1.0 is bff0000000000000 and
    // becomes 400fffffffffffff.
    EXPECT_EQ(RankRow::createdAtKey(reference), QStringLiteral("8000000000000000"));
    EXPECT_EQ(RankRow::createdAtKey(reference.addSecs(1)), QStringLiteral("bff0000000000000"));
    EXPECT_EQ(RankRow::createdAtKey(reference.addSecs(-1)), QStringLiteral("400fffffffffffff"));
}

TEST(RankRowTest, CreatedAtKeysSortLikeTheirInstants) {
    std::mt19937_64 engine(11);
    // Milliseconds around the reference date: far before (1970 and earlier), near it, and far after.
    std::uniform_int_distribution<qint64> offset(-40LL * 365 * 86400 * 1000, 60LL * 365 * 86400 * 1000);
    std::vector<QDateTime> instants{reference, reference.addMSecs(1), reference.addMSecs(-1),
                                    QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)};
    // Every third offset is divided by a million, which shrinks 40 years to about 21 minutes, so
    // instants close to the reference are covered too.
    for (int i = 0; i < 500; ++i)
        instants.push_back(reference.addMSecs(offset(engine) / (i % 3 == 0 ? 1000000 : 1)));
    for (const QDateTime& a : instants) {
        const QString key = RankRow::createdAtKey(a);
        // Text comparison matches the order of the encoded values because the keys share one
        // width.
        ASSERT_EQ(key.size(), 16);
        for (int k = 0; k < 8; ++k) {
            const QDateTime& b = instants[std::size_t(engine() % instants.size())];
            const QString other = RankRow::createdAtKey(b);
            EXPECT_EQ(a < b, key < other) << a.toString(Qt::ISODateWithMs).toStdString();
            EXPECT_EQ(a == b, key == other);
        }
    }
}

TEST(RankRowTest, RowOrder) {
    struct Case {
        RankRow a;
        RankRow b;
        int expected;
    };
    // 0|a and 0|a0 are equal ranks since trailing zeros do not count, so the keys decide:
    // "8000000000000000" is below "9" although id z is above a. With 0|Z both rows are unranked,
    // and "7" comes first.
    const std::vector<Case> cases{
        {row("a", "0|z"), row("b", std::nullopt), -1},
        {row("a", "0|Z"), row("b", std::nullopt, std::nullopt, "7"), 1},    // malformed counts as unranked
        {row("a", "0|a"), row("b", "0|a1"), -1},                            // a prefix first
        {row("z", "0|a"), row("a", "0|a0", std::nullopt, "9"), -1},         // equal ranks: creation key
        {row("z", "0|a", std::nullopt, std::nullopt), row("a", "0|a"), -1}, // an absent key first
        {row("b", std::nullopt), row("a", std::nullopt), 1},                // then id bytes
        {row("B", "0|c"), row("a", "0|c"), -1},                             // upper case before lower
        {row("a", std::nullopt), row("a", std::nullopt), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RankRow::compare(c.a, c.b), c.expected)
            << c.a.id.toStdString() << " vs " << c.b.id.toStdString();
        // Swapping the rows must flip the sign, and a tie must stay 0.
        EXPECT_EQ(RankRow::compare(c.b, c.a), -c.expected);
    }
}

TEST(RankRowTest, SequenceKeepsValidNonExcludedRowsInOrder) {
    const QList<RankRow> rows{row("c", "0|c"),   row("bad", "0|C"), row("none", std::nullopt),
                              row("a", "0|a00"), row("x", "0|b"),   row("tie", "0|c", std::nullopt, "0")};
    // x is excluded, 0|C is malformed and "none" has no rank. c and tie share 0|c, and tie comes
    // first by its lower creation key.
    const QList<RankedRow> sequence = RankedRow::sequence(rows, {"x"});
    QStringList ids;
    for (const auto& r : sequence)
        ids << r.id;
    EXPECT_EQ(ids, (QStringList{"a", "tie", "c"}));
    EXPECT_EQ(sequence.front().rank, QStringLiteral("0|a"));
    EXPECT_EQ(RankedRow::firstAbove("0|a", sequence)->id, QStringLiteral("tie"));
    // Both searches are strict: tie and c sit at 0|c itself, so the last row below it is a.
    EXPECT_EQ(RankedRow::lastBelow("0|c", sequence)->id, QStringLiteral("a"));
    EXPECT_FALSE(RankedRow::lastBelow("0|a", sequence).has_value());
    EXPECT_FALSE(RankedRow::firstAbove("0|c", sequence).has_value());
}

TEST(RankRowTest, BoundsOfSlots) {
    const QList<RankRow> flat{row("A", "0|a"), row("B", "0|b"), row("C", "0|c")};
    const QList<RankRow> nested{row("P", "0|m"), row("X", "0|n", "P"), row("Y", "0|o", "P"), row("Q", "0|p")};
    struct Case {
        const char* name;
        QList<RankRow> rows;
        Slot slot;
        QStringList excluding;
        RankBounds expected;
    };
    // When the named neighbours are in the wrong order, the lower one wins and the upper bound is
    // searched again: (B, A) gives 0|b to 0|c. A root slot naming a child stands for its top-level
    // parent, so "before Y" means below P's 0|m, and "after X" means after P's last child at 0|o.
    // The first child of P is bounded below by P's own 0|m.
    const std::vector<Case> cases{
        {"between A and B", flat, Slot::root("A", "B"), {}, {RankGap::closed, "0|a", "0|b"}},
        {"after A", flat, Slot::root("A", std::nullopt), {}, {RankGap::closed, "0|a", "0|b"}},
        {"tail", flat, Slot::tail(), {}, {RankGap::tail, "0|c", std::nullopt}},
        {"before A", flat, Slot::root(std::nullopt, "A"), {}, {RankGap::head, std::nullopt, "0|a"}},
        {"before B, A excluded",
         flat,
         Slot::root(std::nullopt, "B"),
         {"A"},
         {RankGap::head, std::nullopt, "0|b"}},
        {"wrong order repaired", flat, Slot::root("C", "A"), {}, {RankGap::tail, "0|c", std::nullopt}},
        {"wrong order, a rank above", flat, Slot::root("B", "A"), {}, {RankGap::closed, "0|b", "0|c"}},
        {"after P goes after its children",
         nested,
         Slot::root("P", "Q"),
         {},
         {RankGap::closed, "0|o", "0|p"}},
        {"after X stands for P", nested, Slot::root("X", std::nullopt), {}, {RankGap::closed, "0|o", "0|p"}},
        {"before Y stands for P",
         nested,
         Slot::root(std::nullopt, "Y"),
         {},
         {RankGap::head, std::nullopt, "0|m"}},
        {"append under P", nested, Slot::nestAppend("P"), {}, {RankGap::closed, "0|o", "0|p"}},
        {"first child of P",
         nested,
         Slot::nestAt("P", std::nullopt, "X"),
         {},
         {RankGap::closed, "0|m", "0|n"}},
        {"between children", nested, Slot::nestAt("P", "X", "Y"), {}, {RankGap::closed, "0|n", "0|o"}},
        {"empty list", {}, Slot::tail(), {}, {RankGap::empty, std::nullopt, std::nullopt}},
        {"all excluded", flat, Slot::tail(), {"A", "B", "C"}, {RankGap::empty, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RankResolver::bounds(c.slot, c.rows, c.excluding), c.expected) << c.name;
}

TEST(RankRowTest, BoundsRefuseUnknownRows) {
    const QList<RankRow> rows{row("A", "0|a"), row("U", std::nullopt), row("M", "bad")};
    for (const Slot& slot :
         {Slot::root("missing", std::nullopt), Slot::root(std::nullopt, "U"), Slot::nestAppend("M"),
          Slot::nestAt("A", std::nullopt, "U"), Slot::root("A", std::nullopt)}) {
        // A has a valid rank, so the last slot is refused just because A is excluded; the other
        // slots run without exclusions.
        const QStringList excluding =
            slot == Slot::root("A", std::nullopt) ? QStringList{"A"} : QStringList{};
        try {
            RankResolver::bounds(slot, rows, excluding);
            // Does not end the test, unlike FAIL, so the remaining slots are still tried.
            ADD_FAILURE() << "resolved a slot naming an unranked row";
        } catch (const RankError& error) {
            EXPECT_EQ(error.code, RankError::Code::unknownRow);
            EXPECT_TRUE(error.message.startsWith("No ranked row ")) << error.what();
        }
    }
}

TEST(RankRowTest, BetweenRefusesMalformedBoundsUnquoted) {
    try {
        RankBounds::between(QStringLiteral("0|A"), std::nullopt, {});
        FAIL();
    } catch (const RankError& error) {
        EXPECT_EQ(error.code, RankError::Code::invalidRank);
        // The text stands without quotes here, while the write guard's message for a malformed
        // rank puts it in quotes.
        EXPECT_EQ(error.message, QStringLiteral("Not a rank: 0|A"));
    }
}

TEST(RankRowTest, SlotsMapAndTurnRaw) {
    struct Thing {};
    const auto slot = RankSlot<ID<Thing>>::nestAt(ID<Thing>("p"), std::nullopt, ID<Thing>("a"));
    EXPECT_EQ(slot.raw(), Slot::nestAt("p", std::nullopt, "a"));
    EXPECT_EQ(Slot::root("x", std::nullopt).map([](const QString& id) { return id.toUpper(); }),
              Slot::root("X", std::nullopt));
    // map keeps the shape of the slot but may change the id type: "p" becomes its length, 1.
    EXPECT_EQ(Slot::nestAppend("p").map([](const QString& id) { return id.size(); }),
              RankSlot<qsizetype>::nestAppend(1));
    // The same id on the other side is a different place, so equality and hash must both see the
    // side.
    EXPECT_NE(Slot::root("a", std::nullopt), Slot::root(std::nullopt, "a"));
    EXPECT_NE(qHash(Slot::root("a", std::nullopt)), qHash(Slot::root(std::nullopt, "a")));
}
