#include "VorlenkUI/TaskRow/RowDecorationsArrival.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using Step = RowDecorationsArrival::Step;

TEST(RowDecorationsArrivalTest, EachEventSaysWhatBecomesOfTheHeldBackDecorations) {
    struct Case {
        const char* name;
        bool arrives;
        bool landed;
        Step onAppear;
        Step onArrives;
        Step onLanded;
    };
    const Case cases[] = {
        // Not arriving: shown at once, never animated; turning false needs nothing.
        {"not arriving", false, true, Step::showNow, Step::none, Step::none},
        {"not arriving, not landed", false, false, Step::showNow, Step::none, Step::none},
        // Arriving, still moving: held back until it lands.
        {"arriving", true, false, Step::none, Step::hideNow, Step::none},
        // Arriving and at rest: hidden, then faded in one run-loop turn later.
        {"arrived", true, true, Step::fadeInNextTurn, Step::fadeInNextTurn, Step::fadeInNextTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((RowDecorationsArrival{c.arrives, c.landed, false}.appear()), c.onAppear);
        EXPECT_EQ(RowDecorationsArrival::arrivesChanged(c.arrives, c.landed), c.onArrives);
        EXPECT_EQ(RowDecorationsArrival::landedChanged(c.arrives, c.landed), c.onLanded);
        EXPECT_EQ(RowDecorationsArrival::disappear(), Step::hideNow);
    }
}

TEST(RowDecorationsArrivalTest, DecorationsShowUnlessTheRowArrivesAndHasNotShownThemYet) {
    struct Case {
        bool arrives;
        bool shown;
        bool decorations;
    };
    const Case cases[] = {
        {false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases)
        EXPECT_EQ((RowDecorationsArrival{c.arrives, true, c.shown}.decorationsShown()), c.decorations)
            << c.arrives << c.shown;
    // A row nobody holds back shows its decorations.
    EXPECT_TRUE(RowDecorationsArrival{}.decorationsShown());
}

} // namespace
} // namespace vorlenk
