/*
 * Checks easing curves, the timed legs built on them, the keyframes sampled from a leg, and how
 * openness maps to opacity and height. Times are passed in as plain numbers, so no clock or event
 * loop is involved. The tests share only the two constant curves below.
 */
#include "VorlenkUI/TaskEditor/RevealLeg.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vorlenk::test {
namespace {

const MotionCurve openingCurve{0.25, 1, 0.5, 1};
const MotionCurve closingCurve = MotionCurve::easeOut();

TEST(RevealLegTest, CurvesAtTheirProgress) {
    struct Case {
        MotionCurve curve;
        double progress;
        double value;
        double tolerance;
    };
    // Progress outside 0 to 1 is clamped and NaN counts as 0. Those rows use a tolerance of 0, and
    // a NaN result would fail the comparison too.
    const std::vector<Case> cases{
        {MotionCurve::linear(), 0.25, 0.25, 1e-7},
        {MotionCurve::linear(), 0.5, 0.5, 1e-7},
        {openingCurve, 0.25, 0.6886, 1e-4},
        {openingCurve, 0.5, 0.9341, 1e-4},
        {openingCurve, 0.75, 0.9939, 1e-4},
        {openingCurve, 1, 1, 0},
        {closingCurve, 0.25, 0.3781, 1e-4},
        {closingCurve, 0.5, 0.6846, 1e-4},
        {closingCurve, 0.75, 0.9065, 1e-4},
        {closingCurve, -3, closingCurve.value(0), 0},
        {closingCurve, 7, closingCurve.value(1), 0},
        {closingCurve, std::numeric_limits<double>::quiet_NaN(), closingCurve.value(0), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.value(c.progress), c.value, c.tolerance) << c.progress;
}

TEST(RevealLegTest, ALegsValueOverTime) {
    const RevealTimeline open = RevealLeg::opening(0, 10, false);
    EXPECT_EQ(open.duration, 0.55);
    // A leg holds its first value before its start at 10 and its last value past 10.55. Halfway,
    // at 10.275, progress is 0.5, hence 0.9341 as in the curve table.
    EXPECT_NEAR(RevealLeg::value(open, 9), 0, 1e-6);
    EXPECT_NEAR(RevealLeg::value(open, 10 + 0.55 / 2), 0.9341, 1e-4);
    EXPECT_EQ(RevealLeg::value(open, 11), 1);
    const RevealTimeline close = RevealLeg::closing(0.4, 10, false);
    EXPECT_EQ(close.duration, 0.36);
    EXPECT_NEAR(RevealLeg::value(close, 0), 0.4, 1e-12);
    EXPECT_NEAR(RevealLeg::value(close, 20), 0, 1e-12);
    // Reduced motion: both legs complete at once.
    EXPECT_EQ(RevealLeg::opening(0.3, 10, true).duration, 0);
    // Time 0 lies before the start at 10, yet the end value shows already: a zero duration does
    // not wait for the start.
    EXPECT_EQ(RevealLeg::value(RevealLeg::opening(0.3, 10, true), 0), 1);
    EXPECT_NEAR(RevealLeg::value(RevealLeg::closing(0.3, 10, true), 0), 0, 1e-12);
}

TEST(RevealLegTest, KeyframesAreSampled240TimesASecond) {
    struct Case {
        double duration;
        int count;
        double animation;
    };
    // 0.55 * 240 gives 132 steps, so 133 samples with both ends; 0.36 * 240 = 86.4 gives 86 steps
    // and 87 samples. Zero and negative durations still get two samples, one step of 1/240 apart.
    const std::vector<Case> cases{{0.55, 133, 0.55}, {0.36, 87, 0.36}, {0, 2, 1 / 240.0}, {-1, 2, 1 / 240.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        const RevealTimeline leg{0, 1, 0, c.duration, openingCurve};
        EXPECT_EQ(RevealLeg::sampleCount(c.duration), c.count);
        const auto frames = RevealLeg::keyframes(leg, [](double v) { return v; });
        ASSERT_EQ(int(frames.size()), c.count);
        EXPECT_EQ(frames.front().first, 0);
        EXPECT_EQ(frames.back().first, 1);
        EXPECT_EQ(frames.back().second, 1);
        EXPECT_DOUBLE_EQ(RevealLeg::animationDuration(leg), c.animation);
    }
    const auto frames =
        RevealLeg::keyframes(RevealTimeline{0, 1, 0, 0.55, openingCurve}, [](double v) { return 2 * v + 5; });
    EXPECT_DOUBLE_EQ(frames[1].first, 1 / 132.0);
    EXPECT_NEAR(frames.back().second, 7, 1e-12);
}

TEST(RevealLegTest, WhatTheOpennessShows) {
    // The fade runs between 0.35 and 0.8, so 0.575 is its middle: (0.575 - 0.35) / 0.45 = 0.5.
    const std::vector<std::pair<double, double>> detail{{0, 0}, {0.35, 0}, {0.575, 0.5}, {0.8, 1}, {1, 1}};
    for (const auto& [openness, opacity] : detail)
        EXPECT_NEAR(RevealLeg::detailOpacity(openness), opacity, 1e-12) << openness;
    EXPECT_DOUBLE_EQ(RevealLeg::cardOpacity(0.5), 0.75);
    EXPECT_DOUBLE_EQ(RevealLeg::cardOpacity(0.9), 1);
    EXPECT_DOUBLE_EQ(RevealLeg::revealedHeight(0, 38, 238), 38);
    EXPECT_DOUBLE_EQ(RevealLeg::revealedHeight(0.5, 38, 238), 138);
    // Openness above 1 is capped at the full height.
    EXPECT_DOUBLE_EQ(RevealLeg::revealedHeight(2, 38, 238), 238);
}

} // namespace
} // namespace vorlenk::test
