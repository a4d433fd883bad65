/*
 * Checks the intervals measured around a navigation: one under the navigation's own name, and
 * "nav.settle", which stays open one idle turn longer. Tests open them directly or through the
 * navigation store, advance the event loop turn by turn and count what the shared recorder holds.
 * The open intervals and the recorder are shared between tests, so the fixture drains and clears
 * them before each one.
 */
#include "VorlenkUI/Navigation/NavigationSettle.h"

#include "NavigationFixture.h"
#include "Platform/Log/IntervalRecorder.h"

#include <QCoreApplication>

namespace vorlenk {
namespace {

// Counts finished intervals. One that is still open is not included, which the counts after two
// begins in a row rely on.
size_t recorded(const char* name) {
    return IntervalRecorder::shared().intervalsNamed(QString::fromUtf8(name)).size();
}

// One idle turn of the event loop.
void idleTurn() {
    QCoreApplication::processEvents();
}

class NavigationSettleTest : public test::NavigationFixture {
protected:
    void SetUp() override {
        // Let intervals of earlier tests run out first.
        test::settle(20);
        // Must come after the wait. An interval that ended after the clearing would be counted in
        // the new test.
        IntervalRecorder::shared().clear();
    }
};

TEST_F(NavigationSettleTest, TheNavigationEndsAtTheFirstIdleTurnAndTheSettleAtTheSecond) {
    NavigationSettle::begin(QStringLiteral("nav.list"));
    EXPECT_EQ(NavigationSettle::openNavigation(), QStringLiteral("nav.list"));
    EXPECT_TRUE(NavigationSettle::isSettleOpen());
    idleTurn();
    EXPECT_FALSE(NavigationSettle::openNavigation());
    EXPECT_TRUE(NavigationSettle::isSettleOpen());
    EXPECT_EQ(recorded("nav.list"), 1u);
    idleTurn();
    EXPECT_FALSE(NavigationSettle::isSettleOpen());
    EXPECT_EQ(recorded("nav.settle"), 1u);
}

// The settle count goes 1, 2, 3: the second and third begin each close the settle before them, and
// the last one ends in the idle turns.
TEST_F(NavigationSettleTest, ANewNavigationEndsBothOpenIntervalsAtOnce) {
    NavigationSettle::begin(QStringLiteral("nav.switch"));
    NavigationSettle::begin(QStringLiteral("nav.list"));
    EXPECT_EQ(recorded("nav.switch"), 1u);
    EXPECT_EQ(recorded("nav.settle"), 1u);
    idleTurn();
    // Between the two idle turns: the old settle observer changes nothing of the new one.
    NavigationSettle::begin(QStringLiteral("nav.push"));
    EXPECT_EQ(recorded("nav.settle"), 2u);
    // Two turns are enough to end both intervals. The third would reveal one that is recorded
    // twice.
    idleTurn();
    idleTurn();
    idleTurn();
    EXPECT_FALSE(NavigationSettle::isSettleOpen());
    EXPECT_EQ(recorded("nav.push"), 1u);
    EXPECT_EQ(recorded("nav.settle"), 3u);
}

TEST_F(NavigationSettleTest, WhichNavigationBeginsWhichInterval) {
    nav().select(project("p"));
    EXPECT_EQ(NavigationSettle::openNavigation(), QStringLiteral("nav.list"));
    nav().show(AppView::tags);
    EXPECT_EQ(NavigationSettle::openNavigation(), QStringLiteral("nav.switch"));
    test::settle(20);
    // The narrow layout selects without "nav.list" but pushes with "nav.push".
    nav().show(AppView::lists);
    test::settle(20);
    nav().setCollapsesColumns(true);
    // An unchanged generation shows that the selection below began no navigation.
    const qint64 generation = NavigationSettle::generation();
    nav().select(project("q"));
    EXPECT_EQ(NavigationSettle::generation(), generation);
    nav().push(project("r"));
    EXPECT_EQ(NavigationSettle::openNavigation(), QStringLiteral("nav.push"));
}

} // namespace
} // namespace vorlenk
