/*
 * Checks the motion presets, the geometry of folding rows and the work put off to the event loop.
 * Presets are optional values that become empty under reduced motion, so a caller has to handle
 * having no animation. That setting is shared by the whole process, which is why the tests run in
 * a fixture that restores it.
 */
#include "VorlenkUI/Design/Motion.h"

#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

class MotionTest : public ::testing::Test {
protected:
    // GoogleTest runs this after a failed test too, so reduced motion never leaks into the next
    // one.
    void TearDown() override { DisplayAccessibility::setCurrent({}); }
};

TEST_F(MotionTest, PresetsAndTheirSilenceUnderReducedMotion) {
    struct Case {
        // A pointer to the function, not its result, so that the same rows can be asked again once
        // the setting has changed.
        std::optional<MotionPreset> (*preset)();
        MotionCurve curve;
        double duration;
    };
    const Case cases[] = {
        {&Motion::quick, MotionCurve::easeOut(), 0.15},
        {&Motion::standard, MotionCurve::easeOut(), 0.22},
        {&Motion::standardInOut, Motion::easeInOut(), 0.22},
        {&Motion::dropLanding, MotionCurve::easeOut(), 0.26},
        {&Motion::editorClose, MotionCurve::easeOut(), 0.36},
        {&Motion::editorOpen, {0.25, 1, 0.5, 1}, 0.55},
        {&Motion::editorOpenFade, MotionCurve::easeOut(), 0.18333333333333335},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.preset(), (MotionPreset{c.curve, c.duration}));
    }
    // The fade takes a third of the opening, 0.55 / 3, so changing one duration means changing the
    // other.
    EXPECT_EQ(Motion::editorOpenFade()->duration, Motion::editorOpen()->duration / 3);
    EXPECT_EQ(Motion::preset(Motion::Curve::easeInOut), Motion::standardInOut());
    EXPECT_EQ(Motion::quick()->durationMs(), 150);
    EXPECT_EQ(FoldMotion::duration(), 0.22);
    EXPECT_EQ(Motion::emptyHintFade(), (MotionPreset{Motion::easeInOut(), 0.18}));

    DisplayAccessibility::setCurrent({.reduceMotion = true});
    for (const Case& c : cases)
        EXPECT_FALSE(c.preset());
    EXPECT_FALSE(Motion::preset(Motion::Curve::easeOut));
    // A plain number cannot be empty, so zero stands for no animation here.
    EXPECT_EQ(FoldMotion::duration(), 0);
    // The empty hint still fades, only quicker.
    EXPECT_EQ(Motion::emptyHintFade(), (MotionPreset{Motion::easeInOut(), 0.15}));
}

TEST_F(MotionTest, FoldedRowsFadeAndRiseFourPoints) {
    // Opacity equals progress and the offset is -4 * (1 - progress): half way, -4 * 0.5 = -2.
    const std::tuple<double, double, double> cases[] = {{1, 1, 0}, {0, 0, -4}, {0.5, 0.5, -2}};
    for (const auto& [progress, opacity, offset] : cases) {
        EXPECT_EQ(FoldMotion::opacity(progress), opacity);
        EXPECT_EQ(FoldMotion::offsetY(progress), offset);
    }
}

TEST_F(MotionTest, DeferredWorkRunsOnceAfterTheCallerReturns) {
    int turns = 0;
    int commits = 0;
    Motion::nextRunLoopTurn([&] { ++turns; });
    Motion::afterCommit([&] { ++commits; });
    // Neither call may run its work on the spot; both counts stay at zero until events are
    // processed.
    EXPECT_EQ(turns, 0);
    EXPECT_EQ(commits, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(turns, 1);
    // The loop waits once for the timer below: the commit observer fires before it and never again.
    QEventLoop loop;
    // The outer timer only starts the inner one, so the loop cannot quit in its first pass.
    QTimer::singleShot(0, &loop, [&] { QTimer::singleShot(1, &loop, &QEventLoop::quit); });
    loop.exec();
    EXPECT_EQ(commits, 1);
    // A second loop gives repeated work the chance to show itself; both counts must stay at 1.
    QEventLoop again;
    QTimer::singleShot(1, &again, &QEventLoop::quit);
    again.exec();
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(turns, 1);
}

} // namespace
} // namespace vorlenk
