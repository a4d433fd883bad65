/*
 * Exercises a value type for short ASCII strings that has an inline capacity, a total comparison
 * with itself and a separate state for no text. The same set of lengths feeds construction,
 * copying, moving and assignment, so texts on both sides of the capacity replace one another.
 * Ordering is checked against QString's comparison, and the no-text state against the empty text.
 */
#include "Platform/Text/ShortAsciiText.h"

#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace vorlenk;

namespace {

// Around the inline limit, and far past it.
std::vector<QString> texts() {
    // The lengths are 0, 1, one below the capacity, the capacity itself, one above it, and 252 (2
    // + 250).
    return {QString(),
            QStringLiteral("a"),
            QString(ShortAsciiText::inlineCapacity - 1, u'x'),
            QString(ShortAsciiText::inlineCapacity, u'y'),
            QString(ShortAsciiText::inlineCapacity + 1, u'z'),
            QStringLiteral("0|") + QString(250, u'5')};
}

} // namespace

TEST(ShortAsciiTextTest, HoldsItsTextThroughCopiesMovesAndAssignments) {
    for (const QString& text : texts()) {
        const ShortAsciiText original(text);
        EXPECT_EQ(original.toString(), text);
        EXPECT_EQ(original.size(), text.size());
        EXPECT_FALSE(original.isNone());
        ShortAsciiText copy = original;
        EXPECT_EQ(copy, original);
        ShortAsciiText moved = std::move(copy);
        EXPECT_EQ(moved.toString(), text);
        // Each target length meets each source length, 36 pairs in all, so assignment crosses the
        // inline limit in both directions.
        for (const QString& other : texts()) {
            ShortAsciiText assigned(other);
            assigned = original;
            EXPECT_EQ(assigned.toString(), text) << other.size() << " <- " << text.size();
            ShortAsciiText taken(other);
            ShortAsciiText source = original;
            taken = std::move(source);
            EXPECT_EQ(taken.toString(), text) << other.size() << " <- " << text.size();
            // The const reference selects copy assignment, here from the object to itself, which
            // must not lose the text before it is read.
            assigned = std::as_const(assigned);
            EXPECT_EQ(assigned.toString(), text);
        }
        EXPECT_EQ(original.toString(), text) << "the original keeps its text";
    }
}

TEST(ShortAsciiTextTest, OrdersByBytesAProperPrefixFirst) {
    const std::vector<QString> all = {QString(),
                                      QStringLiteral("0"),
                                      QStringLiteral("0|a"),
                                      QStringLiteral("0|a1"),
                                      QStringLiteral("0|b"),
                                      QStringLiteral("0|") + QString(30, u'a'),
                                      QStringLiteral("0|") + QString(30, u'a') + u'1',
                                      QStringLiteral("1|0")};
    for (const QString& a : all) {
        for (const QString& b : all) {
            // For ASCII, comparing UTF-16 units gives the same order as comparing bytes, so
            // QString can supply the expected sign. The list itself is not sorted: "0|b" stands
            // before the longer "0|aa...", which orders below it.
            const int byText = QString::compare(a, b, Qt::CaseSensitive);
            const auto order = ShortAsciiText(a) <=> ShortAsciiText(b);
            EXPECT_EQ(order < 0, byText < 0) << a.toStdString() << " " << b.toStdString();
            EXPECT_EQ(order == 0, byText == 0) << a.toStdString() << " " << b.toStdString();
        }
    }
}

TEST(ShortAsciiTextTest, NoneIsNoTextAndStaysApartFromTheEmptyText) {
    const ShortAsciiText none = ShortAsciiText::none();
    EXPECT_TRUE(none.isNone());
    EXPECT_EQ(none.size(), 0);
    // Both states have size 0, so only isNone() tells them apart.
    EXPECT_FALSE(ShortAsciiText().isNone());
    const ShortAsciiText copy = none;
    EXPECT_TRUE(copy.isNone());
    ShortAsciiText assigned(QString(40, u'q'));
    assigned = none;
    EXPECT_TRUE(assigned.isNone());
}
