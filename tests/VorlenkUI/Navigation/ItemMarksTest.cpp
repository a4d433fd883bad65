/*
 * Checks that ItemMarks hands out one lasting mark per identifier and notifies just those whose
 * state flips when the set of marked identifiers is updated.
 */
#include "VorlenkUI/Navigation/Marks/ItemMarks.h"

#include "support/SignalCount.h"

#include <QString>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(ItemMarks, OnlyFlippedMarksNotify) {
    ItemMarks<QString> marks;
    marks.update(QSet<QString>{"a", "b"});
    ItemMark& a = marks.mark("a");
    ItemMark& b = marks.mark("b");
    ItemMark& c = marks.mark("c");
    EXPECT_TRUE(a.isOn());
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(c.isOn());
    test::SignalCount aSpy(&a, &ItemMark::isOnChanged);
    test::SignalCount bSpy(&b, &ItemMark::isOnChanged);
    test::SignalCount cSpy(&c, &ItemMark::isOnChanged);

    marks.update(QSet<QString>{"b", "c"});
    EXPECT_FALSE(a.isOn());
    EXPECT_TRUE(c.isOn());
    EXPECT_EQ(aSpy.count(), 1);
    EXPECT_EQ(bSpy.count(), 0);
    EXPECT_EQ(cSpy.count(), 1);

    marks.update(QSet<QString>{"b", "c"});
    // The same set again flips nothing, so the total stays at 1 + 0 + 1 = 2.
    EXPECT_EQ(aSpy.count() + bSpy.count() + cSpy.count(), 2);
    EXPECT_EQ(&marks.mark("a"), &a);
}

TEST(ItemMarks, IdentifiersNobodyAskedAboutGetNoMark) {
    ItemMarks<QString> marks;
    marks.update(QSet<QString>{"x"});
    marks.update(std::optional<QString>());
    // An update creates no mark, not even for an identifier it turns on; the empty optional then
    // clears the set.
    EXPECT_FALSE(marks.hasMark("x"));
    marks.update(std::optional<QString>("y"));
    EXPECT_EQ(marks.ids(), QSet<QString>{"y"});
    EXPECT_TRUE(marks.mark("y").isOn());
}

} // namespace
} // namespace vorlenk
