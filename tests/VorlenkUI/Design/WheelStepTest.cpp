/*
 * Wheel events become scroll distances, and a distance becomes a new position held within the
 * content. Pixels from a trackpad are taken as they are; otherwise the angle divided by 120 is
 * multiplied by the lines per notch and the line height. The position then moves against the sign
 * of the distance, so a negative one scrolls forward.
 */
#include "VorlenkUI/Design/WheelStep.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(WheelStep, ANotchMovesTheDesktopsLinesAndATrackpadItsPixels) {
    struct Case {
        const char* name;
        QPoint angleDelta;
        QPoint pixelDelta;
        int scrollLines;
        QPointF expected;
    };
    const Case cases[] = {
        {"one notch down is three lines down", {0, -120}, {}, 3, {0, -60}},
        {"one notch up is three lines up", {0, 120}, {}, 3, {0, 60}},
        {"the desktop's own lines a notch", {0, -120}, {}, 5, {0, -100}},
        {"a high-resolution wheel's part of a notch", {0, -40}, {}, 3, {0, -20}},
        {"two notches in one event", {0, -240}, {}, 3, {0, -120}},
        {"a sideways wheel", {-120, 0}, {}, 3, {-60, 0}},
        {"a trackpad's pixels stand as they are", {0, -120}, {0, -7}, 3, {0, -7}},
        {"a desktop set to no lines does not scroll", {0, -120}, {}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WheelStep::distance(c.angleDelta, c.pixelDelta, c.scrollLines, 20), c.expected);
    }
}

TEST(WheelStep, AMoveStopsAtTheContentsEnds) {
    // 100 - (-60) is 160, within the bounds 0 and 500.
    EXPECT_EQ(WheelStep::moved(100, -60, 0, 500), 160);
    EXPECT_EQ(WheelStep::moved(100, 60, 0, 500), 40);
    EXPECT_EQ(WheelStep::moved(30, 60, 0, 500), 0);
    EXPECT_EQ(WheelStep::moved(480, -60, 0, 500), 500);
    // Content shorter than the view stays at its start.
    EXPECT_EQ(WheelStep::moved(0, -60, 0, -40), 0);
    // A list whose content starts above zero (its header or an origin moved by rows above).
    EXPECT_EQ(WheelStep::moved(-30, 60, -50, 400), -50);
}

} // namespace
} // namespace vorlenk::test
