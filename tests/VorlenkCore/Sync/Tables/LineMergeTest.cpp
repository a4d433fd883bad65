/*
 * Runs LineMerge::merge on a base text and two edited copies of it, and checks both halves of the
 * result: the merged text and the server's lines that had to give way. The first test uses short
 * checklists whose edits fall on different, adjacent or the same lines. The second uses 3000 lines
 * to show when the merge declines and gives no result, and that long texts still merge when they
 * differ only near their ends.
 */
#include "VorlenkCore/Sync/Tables/LineMerge.h"

#include <gtest/gtest.h>

namespace vorlenk {

// Notes two computers changed, merged by line against the notes both last had: this computer's lines win
// only where both changed the same lines, and the server's lines there are given back to be kept.
TEST(LineMergeTest, ChangesToDifferentLinesBothStandAndALineBothChangedKeepsThisComputers) {
    // All cases but the last start from these three lines, so a case differs from the others only
    // in what the two sides did to them.
    const QString list = QStringLiteral("- [ ] Milk\n- [ ] Eggs\n- [ ] Bread");
    const struct {
        const char* what;
        QString base;
        QString mine;
        QString theirs;
        QString merged;
        QStringList replaced;
    } cases[] = {
        {"apart",
         list,
         QStringLiteral("- [x] Milk\n- [ ] Eggs\n- [ ] Bread"),
         QStringLiteral("- [ ] Milk\n- [ ] Eggs\n- [x] Bread"),
         QStringLiteral("- [x] Milk\n- [ ] Eggs\n- [x] Bread"),
         {}},
        {"next to each other",
         list,
         QStringLiteral("- [x] Milk\n- [ ] Eggs\n- [ ] Bread"),
         QStringLiteral("- [ ] Milk\n- [x] Eggs\n- [ ] Bread"),
         QStringLiteral("- [x] Milk\n- [x] Eggs\n- [ ] Bread"),
         {}},
        {"a tick beside an added item",
         list,
         QStringLiteral("- [ ] Milk\n- [ ] Eggs\n- [ ] Bread\n- [ ] Butter"),
         QStringLiteral("- [ ] Milk\n- [ ] Eggs\n- [x] Bread"),
         QStringLiteral("- [ ] Milk\n- [ ] Eggs\n- [x] Bread\n- [ ] Butter"),
         {}},
        {"an item removed beside a tick",
         list,
         QStringLiteral("- [ ] Milk\n- [ ] Bread"),
         QStringLiteral("- [x] Milk\n- [ ] Eggs\n- [ ] Bread"),
         QStringLiteral("- [x] Milk\n- [ ] Bread"),
         {}},
        {"both added at the end",
         list,
         list + QStringLiteral("\n- [ ] Tea"),
         list + QStringLiteral("\n- [ ] Jam"),
         list + QStringLiteral("\n- [ ] Jam\n- [ ] Tea"),
         {}},
        {"the same change on both",
         list,
         QStringLiteral("- [x] Milk\n- [ ] Eggs\n- [ ] Bread"),
         QStringLiteral("- [x] Milk\n- [ ] Eggs\n- [ ] Bread"),
         QStringLiteral("- [x] Milk\n- [ ] Eggs\n- [ ] Bread"),
         {}},
        {"one line changed on both",
         list,
         QStringLiteral("- [ ] Oat milk\n- [ ] Eggs\n- [ ] Bread"),
         QStringLiteral("- [x] Milk\n- [ ] Eggs\n- [ ] Bread"),
         QStringLiteral("- [ ] Oat milk\n- [ ] Eggs\n- [ ] Bread"),
         {QStringLiteral("- [x] Milk")}},
        {"a line changed here that the server removed",
         list,
         QStringLiteral("- [ ] Milk\n- [x] Eggs\n- [ ] Bread"),
         QStringLiteral("- [ ] Milk\n- [ ] Bread"),
         QStringLiteral("- [ ] Milk\n- [x] Eggs\n- [ ] Bread"),
         {}},
        {"no notes before",
         QString(),
         QStringLiteral("Flights to Rome"),
         QStringLiteral("Flights to Oslo"),
         QStringLiteral("Flights to Rome"),
         {QStringLiteral("Flights to Oslo")}},
    };
    // Two additions at the same place are no conflict: with Tea added here and Jam by the server,
    // both stay, the server's first, and nothing counts as replaced.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = LineMerge::merge(c.base, c.mine, c.theirs);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->merged.toStdString(), c.merged.toStdString());
        // A line the server removed leaves no text to give back, so keeping the edited Eggs line
        // over that removal still expects an empty list.
        EXPECT_EQ(outcome->replaced, c.replaced);
    }
}

// Notes too long to compare line by line are left to the whole-field rule.
TEST(LineMergeTest, TextsTooLongToCompareAreNotMergedByLine) {
    // The lines are the numbers 0 to 2999, no two alike, so a line can match only itself.
    QStringList lines;
    for (int i = 0; i < 3000; ++i)
        lines << QString::number(i);
    const QString base = lines.join(QLatin1Char('\n'));
    QStringList mine = lines;
    QStringList theirs = lines;
    for (int i = 0; i < 3000; i += 2) {
        mine[i] += QLatin1Char('m');
        theirs[i + 1] += QLatin1Char('t');
    }
    EXPECT_FALSE(LineMerge::merge(base, mine.join(QLatin1Char('\n')), theirs.join(QLatin1Char('\n'))));
    // The same length with changes at the ends only compares the short middle.
    mine = lines;
    theirs = lines;
    // Now each copy differs from the base in a single line, the first here and the last on the
    // server.
    mine.front() += QLatin1Char('m');
    theirs.back() += QLatin1Char('t');
    const auto ends = LineMerge::merge(base, mine.join(QLatin1Char('\n')), theirs.join(QLatin1Char('\n')));
    ASSERT_TRUE(ends);
    EXPECT_TRUE(ends->merged.startsWith(QStringLiteral("0m\n1\n")));
    EXPECT_TRUE(ends->merged.endsWith(QStringLiteral("\n2998\n2999t")));
}

} // namespace vorlenk
