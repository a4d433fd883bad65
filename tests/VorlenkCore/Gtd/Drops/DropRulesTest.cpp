/*
 * Checks the steps that turn a pointer position over a row into a place to drop. DropZones picks
 * before, nest or after from the height within the row, BlockDropRule turns that zone into a
 * target task among parents and subtasks, and DropSlot names the gap and the row edge that shows
 * it. The tests call these steps separately with hand-made input, so a failure in one does not
 * hide the others. Boundary values and NaN are listed because every position must still give a
 * defined zone.
 */
#include "VorlenkCore/Gtd/Drops/BlockDropRule.h"
#include "VorlenkCore/Gtd/Drops/DropSlot.h"
#include "VorlenkCore/Gtd/Drops/DropZone.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vorlenk;

namespace {

using TaskID = ID<TaskItem>;
// NaN compares false with everything, so the result for it depends on how the comparisons are
// written. Turning a comparison around can change that result, which is what the NaN rows guard.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// A boundary belongs to the zone that starts there: 0.3 is already nest and 0.7 already after.
// Without nesting the row splits at 0.5, and NaN falls to before.
TEST(DropZoneTest, RatioBandsStartAtTheirBoundary) {
    const struct {
        double ratio;
        bool nestable;
        DropZone zone;
    } cases[]{
        {0.29, true, DropZone::before},       {0.3, true, DropZone::nest},
        {0.6999, true, DropZone::nest},       {0.7, true, DropZone::after},
        {0.4999, false, DropZone::before},    {0.5, false, DropZone::after},
        {notANumber, true, DropZone::before},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DropZones::resolve(c.ratio, c.nestable), c.zone) << c.ratio;
}

// With height 40 the mouse bands meet at 12 and 28, and the touch bands at 16 and 24. A previous
// zone moves its own boundary outward by 2 here: from nest, 10 is still nest and 9.9 is before.
// The hold works between neighbours alone, so 29 coming from before goes straight to after. A
// previous nest is ignored on a row that can't nest, and a height of zero, below zero or NaN gives
// after whatever came before.
TEST(DropZoneTest, PositionBandsHoldThePreviousZoneNearTheSharedBoundaryOnly) {
    const double mouse = DropZones::edgeBandRatio;
    const struct {
        double y;
        double height;
        bool nestable;
        std::optional<DropZone> previous;
        double edgeBand;
        DropZone zone;
    } cases[]{
        {11.9, 40, true, std::nullopt, mouse, DropZone::before},
        {12, 40, true, std::nullopt, mouse, DropZone::nest},
        {27.9, 40, true, std::nullopt, mouse, DropZone::nest},
        {28, 40, true, std::nullopt, mouse, DropZone::after},
        {19.9, 40, false, std::nullopt, mouse, DropZone::before},
        {20, 40, false, std::nullopt, mouse, DropZone::after},
        {15.9, 40, true, std::nullopt, DropZones::touchEdgeBandRatio, DropZone::before},
        {24, 40, true, std::nullopt, DropZones::touchEdgeBandRatio, DropZone::after},
        {10.5, 40, true, DropZone::nest, mouse, DropZone::nest},
        {10, 40, true, DropZone::nest, mouse, DropZone::nest},
        {9.9, 40, true, DropZone::nest, mouse, DropZone::before},
        {29.5, 40, true, DropZone::nest, mouse, DropZone::nest},
        {13, 40, true, DropZone::before, mouse, DropZone::before},
        {29, 40, true, DropZone::before, mouse, DropZone::after},
        {19, 40, false, DropZone::nest, mouse, DropZone::before},
        {21, 40, false, DropZone::nest, mouse, DropZone::after},
        {21, 40, false, DropZone::before, mouse, DropZone::before},
        {5, 0, true, DropZone::before, mouse, DropZone::after},
        {5, -3, false, std::nullopt, mouse, DropZone::after},
        {5, notANumber, true, std::nullopt, mouse, DropZone::after},
        {notANumber, 40, true, DropZone::nest, mouse, DropZone::before},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            DropZones::resolve(c.y, c.height, c.nestable, c.previous, DropZones::hysteresis, c.edgeBand),
            c.zone)
            << c.y << " of " << c.height;
}

TEST(DropZoneTest, ZonesReadOnlyTheirExactText) {
    EXPECT_EQ(dropZoneFromRaw(u"before"), DropZone::before);
    EXPECT_EQ(dropZoneFromRaw(u"nest"), DropZone::nest);
    EXPECT_EQ(dropZoneFromRaw(u"after"), DropZone::after);
    EXPECT_EQ(dropZoneFromRaw(u"Before"), std::nullopt);
    EXPECT_EQ(dropZoneFromRaw(u""), std::nullopt);
    EXPECT_THROW(JsonCodec<DropZone>::decode(QStringLiteral("up"), QStringLiteral("zone")), JsonError);
}

// In the block, the three values are the first subtask below the hovered row, its parent, and the
// next subtask of that parent. The last value of the target is true when the drop lands inside a
// family and false when it lands at the top level.
TEST(BlockDropRuleTest, LandingAroundParentsAndSubtasks) {
    const TaskID hovered("h"), child("c"), parent("p"), next("n");
    const struct {
        DropZone zone;
        BlockDropRule::Row block;
        bool outdented;
        bool nextTravels;
        BlockDropRule::Target target;
        // Counts calls of the predicate. It is expected to run once when the zone is after and the
        // row has a parent and a next sibling but no subtask of its own, and not at all in the
        // other rows.
        int asked;
    } cases[]{
        {DropZone::before, {}, false, false, {hovered, DropZone::before, false}, 0},
        {DropZone::before, {std::nullopt, parent, next}, false, false, {hovered, DropZone::before, true}, 0},
        {DropZone::nest, {child, parent, next}, true, false, {hovered, DropZone::nest, true}, 0},
        {DropZone::after,
         {child, std::nullopt, std::nullopt},
         false,
         false,
         {child, DropZone::before, true},
         0},
        {DropZone::after, {}, true, false, {hovered, DropZone::after, false}, 0},
        {DropZone::after,
         {std::nullopt, parent, std::nullopt},
         true,
         false,
         {parent, DropZone::after, false},
         0},
        // Below the last subtask the gap stands between two families: the drop goes to the top level.
        {DropZone::after,
         {std::nullopt, parent, std::nullopt},
         false,
         false,
         {parent, DropZone::after, false},
         0},
        {DropZone::after, {std::nullopt, parent, next}, true, true, {parent, DropZone::after, false}, 1},
        {DropZone::after, {std::nullopt, parent, next}, true, false, {hovered, DropZone::after, true}, 1},
        {DropZone::after, {std::nullopt, parent, next}, false, true, {hovered, DropZone::after, true}, 1},
    };
    for (const auto& c : cases) {
        int asked = 0;
        // Stands in for the question whether a task moves along with the drag. If the next sibling
        // travels, the hovered row is effectively the last one, so an outdented drop may leave the
        // family. Without the outdent it stays inside, though the question is still asked.
        const auto travels = [&](const TaskID& id) {
            ++asked;
            EXPECT_EQ(id, next);
            return c.nextTravels;
        };
        EXPECT_EQ(BlockDropRule::target(c.zone, hovered, c.block, c.outdented, travels), c.target);
        EXPECT_EQ(asked, c.asked);
    }
    // The limit is inclusive: with 20 as the second argument, -15 counts as outdented and -14.9
    // does not. A move to the right never does, and neither does NaN.
    EXPECT_TRUE(BlockDropRule::isOutdented(-15, 20));
    EXPECT_FALSE(BlockDropRule::isOutdented(-14.9, 20));
    EXPECT_FALSE(BlockDropRule::isOutdented(30, 20));
    EXPECT_FALSE(BlockDropRule::isOutdented(notANumber, 20));
}

// A gap between two rows has one preferred name, the row above it: before a row that has one above
// becomes After{above}, even when the last argument is true. With nothing above, that flag decides
// between the top of the section and no slot. Nest has no slot of its own and lands after the row.
TEST(DropSlotTest, SlotsAndTheRowThatShowsTheGap) {
    const TaskID row("r"), above("a");
    const QString section = QStringLiteral("s1");
    EXPECT_EQ(DropSlot::resolve(DropZone::after, row, above, section, false), DropSlot{DropSlot::After{row}});
    EXPECT_EQ(DropSlot::resolve(DropZone::nest, row, std::nullopt, section, true),
              DropSlot{DropSlot::After{row}});
    EXPECT_EQ(DropSlot::resolve(DropZone::before, row, above, section, true),
              DropSlot{DropSlot::After{above}});
    EXPECT_EQ(DropSlot::resolve(DropZone::before, row, std::nullopt, section, true),
              DropSlot{DropSlot::Top{section}});
    EXPECT_EQ(DropSlot::resolve(DropZone::before, row, std::nullopt, section, false), std::nullopt);

    // After and Before are bound to a row, so the section and the flag don't matter to them. Top
    // names no row and therefore needs both the matching section and the flag to show its gap.
    const DropSlot after{DropSlot::After{row}};
    EXPECT_EQ(after.gapEdge(row, QStringLiteral("other"), false), DropGapEdge::bottom);
    EXPECT_EQ(after.gapEdge(above, section, true), std::nullopt);
    const DropSlot before{DropSlot::Before{row}};
    EXPECT_EQ(before.gapEdge(row, section, false), DropGapEdge::top);
    const DropSlot top{DropSlot::Top{section}};
    EXPECT_EQ(top.gapEdge(row, section, true), DropGapEdge::top);
    EXPECT_EQ(top.gapEdge(row, section, false), std::nullopt);
    EXPECT_EQ(top.gapEdge(row, QStringLiteral("s2"), true), std::nullopt);
    // Both slots hold the same row, so the hash has to take in the kind of slot as well as the
    // identifier.
    EXPECT_NE(qHash(DropSlot{DropSlot::After{row}}), qHash(DropSlot{DropSlot::Before{row}}));
}
