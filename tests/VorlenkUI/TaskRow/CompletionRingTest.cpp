/*
 * Pins down the numbers, outlines, words and colours behind the completion ring without painting
 * anything. Each test builds its own values and shares no state with the others, so order does not
 * matter. Most walk a table of cases and put the row's size, name or input in the trace, so a
 * failure tells which row broke. The geometry tests take a ring made from its side length alone,
 * while the text and colour tests call static functions with a ring's appearance or state.
 */
#include "VorlenkUI/TaskRow/CompletionRingColors.h"
#include "VorlenkUI/TaskRow/CompletionRingGeometry.h"
#include "VorlenkUI/TaskRow/CompletionRingText.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// An absolute allowance in the ring's own units. It has to cover table entries cut to four
// decimals, such as 2.0833 for 2.5 * 20 / 24.
constexpr double tolerance = 1e-3;

TEST(CompletionRingGeometryTest, MeasuresScaleWithTheRingOnATwentyFourUnitGrid) {
    struct Case {
        double size;
        double track, dashOn, dashOff, arc, arcInset, checkmark, flagSide, flagX, flagY, badgeSide, badgeX,
            badgeY, starSide, timerSide;
    };
    // An expected measure is its grid units times size / 24, and flagX, badgeX and badgeY count
    // back from the far edge. At 18 the factor is 0.75: the track is 2.5 * 0.75 = 1.875 and badgeX
    // is 18 - 10 * 0.75 = 10.5. The badge therefore reaches past the ring's square, to 10.5 + 13.5
    // = 24. At 24 the track is 3 instead of 2.5, which also moves arcInset from 5 to 5.5.
    const Case cases[] = {
        {18, 1.875, 3, 1.5, 1.5, 3.75, 9, 9.75, 9, -0.75, 13.5, 10.5, 7.5, 10.5, 9.75},
        {20, 2.0833, 3.3333, 1.6667, 1.6667, 4.1667, 10, 10.8333, 10, -0.8333, 15, 11.6667, 8.3333, 11.6667,
         10.8333},
        // From 24 points on the track is three units wide.
        {24, 3, 4, 2, 2, 1 + 1.5 + 3, 12, 13, 12, -1, 18, 14, 10, 14, 13},
        {14, 2.5 * 14 / 24, 14.0 / 6, 14.0 / 12, 14.0 / 12, 5 * 14.0 / 24, 7, 13 * 14.0 / 24,
         14 - 12 * 14.0 / 24, -14.0 / 24, 18 * 14.0 / 24, 14 - 10 * 14.0 / 24, 14 - 14 * 14.0 / 24,
         14 * 14.0 / 24, 13 * 14.0 / 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const CompletionRingGeometry ring{c.size};
        EXPECT_NEAR(ring.trackWidth(), c.track, tolerance);
        EXPECT_NEAR(ring.dashOn(), c.dashOn, tolerance);
        EXPECT_NEAR(ring.dashOff(), c.dashOff, tolerance);
        EXPECT_NEAR(ring.arcWidth(), c.arc, tolerance);
        EXPECT_NEAR(ring.arcInset(), c.arcInset, tolerance);
        EXPECT_NEAR(ring.checkmarkPointSize(), c.checkmark, tolerance);
        EXPECT_NEAR(ring.flagFrame().width(), c.flagSide, tolerance);
        EXPECT_NEAR(ring.flagFrame().x(), c.flagX, tolerance);
        EXPECT_NEAR(ring.flagFrame().y(), c.flagY, tolerance);
        EXPECT_NEAR(ring.badgeFrame().width(), c.badgeSide, tolerance);
        EXPECT_NEAR(ring.badgeFrame().x(), c.badgeX, tolerance);
        EXPECT_NEAR(ring.badgeFrame().y(), c.badgeY, tolerance);
        EXPECT_NEAR(ring.badgeGlyph(RingBadge::today).width(), c.starSide, tolerance);
        EXPECT_NEAR(ring.badgeGlyph(RingBadge::delegated).width(), c.starSide, tolerance);
        EXPECT_NEAR(ring.badgeGlyph(RingBadge::waiting).width(), c.timerSide, tolerance);
        EXPECT_EQ(ring.badgeGlyph(RingBadge::waiting).center(), ring.badgeFrame().center());
        // The track's stroke stays inside the square.
        EXPECT_NEAR(ring.trackCircle().x() - ring.trackWidth() / 2, 0, tolerance);
        // The disc's inset is 2 at each size in the table, so unlike the measures above it does
        // not scale with the ring.
        EXPECT_NEAR(ring.doneDisc().x(), 2, tolerance);
    }
}

TEST(CompletionRingGeometryTest, TheDefaultRingIsHitInItsCircleAndALargerOneOverItsWholeSquare) {
    struct Case {
        double size;
        RowDensity density;
        QPointF point;
        bool hits;
    };
    // The circle counts up to and including the density's default diameter, the square beyond it.
    // In a ring of 20, (1, 1) lies about 12.7 from the centre, outside the radius of 10, while
    // (10, 0.5) lies 9.5 away and hits. At 22 the same corner point hits.
    const Case cases[] = {
        {20, RowDensity::normal, {10, 10}, true},
        {20, RowDensity::normal, {1, 1}, false},
        {20, RowDensity::normal, {10, 0.5}, true},
        {20, RowDensity::normal, {21, 10}, false},
        {22, RowDensity::normal, {1, 1}, true},
        {22, RowDensity::normal, {23, 1}, false},
        {18, RowDensity::compact, {1, 1}, false},
        {18, RowDensity::compact, {9, 9}, true},
        // Larger than the compact ring: the whole square.
        {20, RowDensity::compact, {1, 1}, true},
        {14, RowDensity::normal, {0.5, 13.5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " at " << c.point.x() << "," << c.point.y());
        EXPECT_EQ(CompletionRingGeometry{c.size}.hits(c.point, c.density), c.hits);
    }
    // These diameters are where hits() changes from circle to square, so changing one also changes
    // the answers expected above.
    EXPECT_EQ(CompletionRingGeometry::defaultDiameter(RowDensity::compact), 18);
    EXPECT_EQ(CompletionRingGeometry::defaultDiameter(RowDensity::normal), 20);
}

TEST(CompletionRingGeometryTest, TheArcStartsAtTwelveAndGrowsClockwise) {
    const CompletionRingGeometry ring{20};
    const QRectF circle = ring.arcCircle();
    struct Case {
        double fraction;
        QPointF end;
    };
    // y grows downwards, so a clockwise quarter turn from the top ends at the right and a half
    // turn at the bottom. Without the limit at one turn, 1.5 would end at the bottom too.
    const Case cases[] = {
        {0.25, {circle.right(), circle.center().y()}},
        {0.5, {circle.center().x(), circle.bottom()}},
        {0.75, {circle.left(), circle.center().y()}},
        {1, {circle.center().x(), circle.top()}},
        // Beyond full the arc stays one turn.
        {1.5, {circle.center().x(), circle.top()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        const QPainterPath arc = ring.progressArc(c.fraction);
        // Stops the test here, because elementAt(0) below needs a path that has an element.
        ASSERT_FALSE(arc.isEmpty());
        EXPECT_NEAR(arc.elementAt(0).x, circle.center().x(), tolerance);
        EXPECT_NEAR(arc.elementAt(0).y, circle.top(), tolerance);
        EXPECT_NEAR(arc.currentPosition().x(), c.end.x(), tolerance);
        EXPECT_NEAR(arc.currentPosition().y(), c.end.y(), tolerance);
    }
    // Nothing done, or a negative fraction, gives an empty path and not a dot at twelve.
    EXPECT_TRUE(ring.progressArc(0).isEmpty());
    EXPECT_TRUE(ring.progressArc(-0.1).isEmpty());
}

TEST(CompletionRingGeometryTest, TheBadgeNotchCutsACircleAroundTheBadgeOnly) {
    const CompletionRingGeometry ring{20};
    // The mask holds what stays drawn, so a point inside the notch is one it does not contain. It
    // also covers the square's corners outside the ring's circle, as (1, 1) shows.
    const QPainterPath mask = ring.notchMask();
    EXPECT_FALSE(mask.contains(ring.badgeFrame().center()));
    EXPECT_TRUE(mask.contains(QPointF(10, 10)));
    EXPECT_TRUE(mask.contains(QPointF(1, 1)));
    // The notch is a circle: its frame's corner stays drawn.
    EXPECT_TRUE(mask.contains(ring.badgeFrame().topLeft() + QPointF(0.5, 0.5)));
}

TEST(CompletionRingGeometryTest, TheFlagWedgeBowsTowardsTheCorner) {
    // 13 is the flag's side in a ring of 24, so one unit here is one grid unit and the wedge
    // starts one unit in from the left.
    const QRectF frame(0, 0, 13, 13);
    const QPainterPath wedge = CompletionRingGeometry::flagWedge(frame);
    EXPECT_NEAR(wedge.elementAt(0).x, 1, tolerance);
    EXPECT_NEAR(wedge.elementAt(0).y, 0, tolerance);
    EXPECT_TRUE(wedge.contains(QPointF(12.5, 0.5)));
    EXPECT_FALSE(wedge.contains(QPointF(1, 12)));
    // Even the frame's centre stays outside, so an edge that bulged towards the bottom left would
    // fail.
    EXPECT_FALSE(wedge.contains(QPointF(6.5, 6.5)));
}

TEST(CompletionRingTextTest, TheLabelFollowsTheStateAndTheValueNamesWhatTheRingShows) {
    struct Case {
        const char* name;
        RingAppearance ring;
        const char* label;
        const char* value;
    };
    // The flag comes before someday in the arguments, both plain bools that are easy to swap.
    const auto make = [](RingState state, double completion, bool flagged = false, bool someday = false,
                         std::optional<RingBadge> badge = std::nullopt) {
        RingAppearance ring;
        ring.state = state;
        ring.completion = completion;
        ring.isFlagged = flagged;
        ring.isSomeday = someday;
        ring.badge = badge;
        return ring;
    };
    // The value lists state, share, someday or badge, then flag. The share is left out at exactly
    // 0, at exactly 1 and when the state is done, but not when it merely rounds there: 0.004 still
    // reads "0% done" and 0.999 "100% done". The label turns on the done state and not on the
    // share, so a full but open ring still offers "Mark complete".
    const Case cases[] = {
        {"plain and empty", make(RingState::plain, 0), "Mark complete", ""},
        {"rounds down to 0", make(RingState::plain, 0.004), "Mark complete", "0% done"},
        {"half rounds away from 0", make(RingState::plain, 0.005), "Mark complete", "1% done"},
        {"almost full", make(RingState::plain, 0.999), "Mark complete", "100% done"},
        {"full but open", make(RingState::dueSoon, 1), "Mark complete", "Due soon"},
        {"done", make(RingState::done, 0.5, true), "Mark incomplete", "Completed, Flagged"},
        {"everything", make(RingState::overdue, 0.4, true, false, RingBadge::waiting), "Mark complete",
         "Overdue, 40% done, Waiting for, Flagged"},
        {"someday today", make(RingState::plain, 0, false, true, RingBadge::today), "Mark complete",
         "Someday, Today"},
        {"delegated", make(RingState::plain, 0, false, false, RingBadge::delegated), "Mark complete",
         "Delegated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompletionRingText::label(c.ring), QString::fromUtf8(c.label));
        // QString treats null and empty as equal, so the first row accepts either.
        EXPECT_EQ(CompletionRingText::value(c.ring), QString::fromUtf8(c.value));
    }
}

TEST(CompletionRingColorsTest, StatesHaveTheirTrackColours) {
    const QColor text(Qt::black);
    EXPECT_EQ(CompletionRingColors::track(RingState::done, text), QColor(16, 185, 129));
    // Overdue and due soon are compared with their own accessors, so retinting them passes here,
    // whereas the done colour is fixed by number.
    EXPECT_EQ(CompletionRingColors::track(RingState::overdue, text), CompletionRingColors::overdue());
    EXPECT_EQ(CompletionRingColors::track(RingState::dueSoon, text), CompletionRingColors::dueSoon());
    // The plain track is see-through, with an alpha of 0.55 * 0.6 = 0.33. The allowance of 0.01 is
    // wider than one step of 1 / 255, so rounding of the stored alpha does not matter.
    EXPECT_NEAR(CompletionRingColors::track(RingState::plain, text).alphaF(), 0.55 * 0.6, 0.01);
    EXPECT_NEAR(CompletionRingColors::badgeOutline(Qt::white).alphaF(), 0.26, 0.01);
}

} // namespace
} // namespace vorlenk::test
