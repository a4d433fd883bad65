/*
 * Checks the timing state behind folding rows and closing editors. RowMotionStore starts a fold or
 * a close, lets a timer end it, and keeps short-lived marks and shifts for views to read; with
 * reduced motion it skips the waiting and ends at once. Starting a new fold or close replaces the
 * one in progress, and a replaced or cancelled close must not run its completion. Tests that
 * depend on timers wait on a condition, or let time pass to show that nothing more fires.
 */
#include "VorlenkUI/Navigation/Motion/RowMotionStore.h"

#include "support/EventLoop.h"
#include "support/SignalCount.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::waitUntil;

TEST(RowFold, Progress) {
    using Fold = RowFold<ID<Area>>;
    const Fold folding{ID<Area>("a"), Fold::Phase::folding, 1, 10.0};
    const Fold unfolding{ID<Area>("a"), Fold::Phase::unfolding, 1, 10.0};
    struct Case {
        const Fold& fold;
        double now;
        double duration;
        double expected;
    };
    // Progress says how far the rows are unfolded: folding runs from 1 to 0, unfolding from 0 to
    // 1. With a start at 10.0 and a duration of 0.22 the end is 10.22. A time before the start
    // (9.0) gives the start value, a time after the end (11.0) the end value, and a duration of 0
    // is at its end at once.
    const std::vector<Case> cases{
        {folding, 10.0, 0, 0},      {unfolding, 10.0, 0, 1},   {folding, 10.0, 0.22, 1},
        {unfolding, 10.0, 0.22, 0}, {folding, 10.22, 0.22, 0}, {unfolding, 11.0, 0.22, 1},
        {folding, 9.0, 0.22, 1},    {unfolding, 9.0, 0.22, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.fold.progress(c.now, c.duration), c.expected, 1e-6);
    const double half = unfolding.progress(10.11, 0.22);
    EXPECT_GT(half, 0.5); // eased out: more than half way at half time
    EXPECT_LT(half, 1.0);
}

TEST(MotionCurve, LinearAndEaseOut) {
    for (double x : {0.0, 0.25, 0.5, 1.0})
        EXPECT_NEAR(MotionCurve::linear().value(x), x, 1e-6);
    // Input outside 0 to 1 is clamped: -1 gives 0 and 2 gives 1.
    EXPECT_NEAR(MotionCurve::easeOut().value(-1), 0, 1e-6);
    EXPECT_NEAR(MotionCurve::easeOut().value(2), 1, 1e-6);
}

class RowMotion : public ::testing::Test {
protected:
    RowMotionStore store;
    bool reduce = false;
    int transient = 0;
    void SetUp() override {
        // The value is read through the fixture at the time of each call, so a test can turn
        // reduced motion on after SetUp().
        store.setReducesMotion([this] { return reduce; });
        store.setTransientDidChange([this] { ++transient; });
    }
};

TEST_F(RowMotion, ReducedMotionFoldsAtOnce) {
    reduce = true;
    store.foldArea(ID<Area>("home"), true);
    EXPECT_FALSE(store.areaFold());
    EXPECT_FALSE(store.hasAreaFoldTimer());
    EXPECT_FALSE(store.isFoldTickerRunning());
    // The generation counts up even though no fold was kept.
    EXPECT_EQ(store.areaFoldGeneration(), 1);
}

TEST_F(RowMotion, ANewerFoldReplacesTheOlderAndIsClearedByItsOwnTimer) {
    store.foldArea(ID<Area>("home"), true);
    ASSERT_TRUE(store.areaFold());
    EXPECT_EQ(store.areaFold()->generation, 1);
    store.foldArea(ID<Area>("home"), false);
    ASSERT_TRUE(store.areaFold());
    // Same area, but a new generation: the fold is a fresh one and not the first turned round.
    EXPECT_EQ(store.areaFold()->generation, 2);
    EXPECT_EQ(store.areaFold()->phase, RowMotionStore::AreaFold::Phase::unfolding);
    store.foldTask(ID<TaskItem>("t"), true);
    EXPECT_TRUE(store.taskFold());
    EXPECT_TRUE(store.isFoldTickerRunning());
    // The area fold and the task fold run side by side. The ticker has to stop by itself once both
    // are gone.
    EXPECT_TRUE(waitUntil([&] { return !store.areaFold() && !store.taskFold(); }));
    EXPECT_TRUE(waitUntil([&] { return !store.isFoldTickerRunning(); }));
    EXPECT_GT(store.foldFrame(), 0);
}

TEST_F(RowMotion, EditorCloseRunsItsCompletionOnceAndMarksTheRow) {
    const ID<TaskItem> id("t");
    // Taken before the close begins and kept by reference: the same object has to be switched on
    // and off later.
    ItemMark& mark = store.closedMarks().mark(id);
    int done = 0;
    store.beginEditorClose(id, [&] { ++done; });
    EXPECT_EQ(store.closingEditorId(), id);
    EXPECT_EQ(transient, 1);
    ASSERT_TRUE(waitUntil([&] { return done == 1; }));
    EXPECT_FALSE(store.closingEditorId());
    // When the close completes, the id moves from closing to closed and the row's mark goes on. A
    // later step clears both without a second completion.
    EXPECT_EQ(store.editorClosedId(), id);
    EXPECT_TRUE(mark.isOn());
    ASSERT_TRUE(waitUntil([&] { return !store.editorClosedId(); }));
    EXPECT_FALSE(mark.isOn());
    EXPECT_EQ(done, 1);
}

TEST_F(RowMotion, SettleEndsAtOnceAndAbandonNeverCompletes) {
    int settled = 0;
    store.settlePendingEditorClose(); // nothing in progress
    store.beginEditorClose(ID<TaskItem>("a"), [&] { ++settled; });
    RowsBelowShift& shift = store.rowsBelowShift(ID<TaskItem>("a"));
    // Puts the shift by hand in the middle of closing, 0.7 open, so that settling has something to
    // bring to its end.
    shift.setPhase(RowsBelowShift::Phase::closing);
    shift.clock().setOpenness(0.7);
    store.settlePendingEditorClose();
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(store.editorClosedId(), ID<TaskItem>("a"));
    EXPECT_EQ(shift.clock().openness(), 0);
    // Without a list to move, the settled close finishes the shift at once.
    EXPECT_EQ(shift.phase(), RowsBelowShift::Phase::finished);
    EXPECT_TRUE(shift.clock().landed());

    int abandoned = 0;
    store.beginEditorClose(ID<TaskItem>("b"), [&] { ++abandoned; });
    store.cancelEditorClose();
    EXPECT_FALSE(store.closingEditorId());
    // Gives a timer left over from the cancelled or settled close time to fire. Neither count may
    // move.
    test::settle(500);
    EXPECT_EQ(abandoned, 0);
    EXPECT_EQ(settled, 1);
}

TEST_F(RowMotion, ANewCloseDropsTheOlderCompletion) {
    int first = 0;
    int second = 0;
    store.beginEditorClose(ID<TaskItem>("a"), [&] { ++first; });
    store.beginEditorClose(ID<TaskItem>("b"), [&] { ++second; });
    ASSERT_TRUE(waitUntil([&] { return second == 1; }));
    // The first close could still fire late, so its count is read only after a further wait.
    test::settle(100);
    EXPECT_EQ(first, 0);
}

TEST_F(RowMotion, ReducedMotionClosesAtOnceWithoutMarker) {
    reduce = true;
    int done = 0;
    store.beginEditorClose(ID<TaskItem>("a"), [&] { ++done; });
    // Checked without waiting: the completion has already run when beginEditorClose() returns.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(store.closingEditorId());
    EXPECT_FALSE(store.editorClosedId());
}

TEST_F(RowMotion, RowsBelowShiftIsKeptUntilFinished) {
    const ID<TaskItem> id("t");
    // An id without a shift counts as landed, so a row that never moved holds nothing back.
    EXPECT_TRUE(store.revealLanded(id));
    RowsBelowShift& first = store.rowsBelowShift(id);
    EXPECT_EQ(first.key, QStringLiteral("vorlenk.rowsBelowShift.t"));
    EXPECT_EQ(&store.rowsBelowShift(id), &first);
    first.clock().setLanded(false);
    EXPECT_FALSE(store.revealLanded(id));
    first.setPhase(RowsBelowShift::Phase::finished);
    const QPointer<RowsBelowShift> finished(&first);
    // Asking again after the finish creates a new shift. The old one is deleted later, not within
    // this call, so a reference still held stays valid for the moment; the QPointer turns null
    // when it goes.
    RowsBelowShift& second = store.rowsBelowShift(id);
    EXPECT_FALSE(finished.isNull()) << "kept while a view may still read it";
    EXPECT_TRUE(waitUntil([&] { return finished.isNull(); })) << "then dropped";
    EXPECT_EQ(second.phase(), RowsBelowShift::Phase::idle);
}

TEST(RevealClock, IgnoresTinyMovesExceptToTheEnds) {
    RevealClock clock;
    test::SignalCount spy(&clock, &RevealClock::opennessChanged);
    // A move of 0.0004 is too small to count, so 0.0004 and 0.5004 are dropped. The last step,
    // from 0.9996 to 1, is just as small but reaches an end and is taken. That leaves three
    // signals: 0.5, 0.9996 and 1.
    clock.setOpenness(0.0004);
    EXPECT_EQ(clock.openness(), 0);
    clock.setOpenness(0.5);
    clock.setOpenness(0.5004);
    EXPECT_EQ(clock.openness(), 0.5);
    clock.setOpenness(0.9996);
    clock.setOpenness(1);
    EXPECT_EQ(clock.openness(), 1);
    EXPECT_EQ(spy.count(), 3);
}

} // namespace
} // namespace vorlenk
