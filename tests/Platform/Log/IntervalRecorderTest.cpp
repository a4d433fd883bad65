/*
 * Checks that a SignpostInterval is recorded when its scope ends, and that the recorder keeps a
 * bounded number of intervals, dropping the oldest first. The tests share the one recorder
 * returned by IntervalRecorder::shared(), so each clears it before recording. Results are then
 * read back as a whole list or by name.
 */
#include "Platform/Log/IntervalRecorder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vorlenk {
namespace {

TEST(IntervalRecorderTest, IntervalEndsWhenBodyReturnsOrThrows) {
    auto& recorder = IntervalRecorder::shared();
    recorder.clear();
    { SignpostInterval interval("test.returns"); }
    // Unwinding destroys the interval before the exception reaches the macro, which is what ends
    // and records it.
    EXPECT_THROW(
        {
            SignpostInterval interval("test.throws");
            throw std::runtime_error("boom");
        },
        std::runtime_error);

    EXPECT_EQ(recorder.intervalsNamed("test.returns").size(), 1u);
    EXPECT_EQ(recorder.intervalsNamed("test.throws").size(), 1u);
    EXPECT_TRUE(recorder.intervalsNamed("test.other").empty());
}

TEST(IntervalRecorderTest, KeepsOnlyTheNewestIntervalsUpToCapacityOldestFirst) {
    auto& recorder = IntervalRecorder::shared();
    // Below capacity, just at it, and past it once, twice and by a whole round.
    constexpr std::size_t capacity = IntervalRecorder::capacity;
    for (const std::size_t recorded :
         {std::size_t(3), capacity, capacity + 5, 2 * capacity + 7, 3 * capacity}) {
        SCOPED_TRACE(recorded);
        recorder.clear();
        // Name and duration both carry the index, so every interval kept can be traced to its
        // place in the sequence.
        for (std::size_t i = 0; i < recorded; ++i)
            recorder.record({QString::number(i), {}, std::chrono::nanoseconds(i)});
        const auto all = recorder.intervals();
        ASSERT_EQ(all.size(), std::min(recorded, capacity));
        // The number of intervals dropped, and so the index of the oldest one kept. After capacity
        // + 5 records it is 5, and the list must run from 5 to capacity + 4.
        const std::size_t first = recorded - all.size();
        for (std::size_t i = 0; i < all.size(); ++i)
            ASSERT_EQ(all[i].duration.count(), qint64(first + i)) << i;
        const auto named = recorder.intervalsNamed(QString::number(recorded - 1));
        ASSERT_EQ(named.size(), 1u);
        EXPECT_EQ(named.front().duration.count(), qint64(recorded - 1));
        // Below or at capacity nothing was dropped, and first - 1 would wrap around. Otherwise
        // that is the newest interval dropped, and looking it up by name must find nothing.
        if (first > 0) {
            EXPECT_TRUE(recorder.intervalsNamed(QString::number(first - 1)).empty());
        }
    }
    // The last round went past capacity, so this also shows that a recorder which has dropped
    // intervals starts afresh.
    recorder.clear();
    EXPECT_TRUE(recorder.intervals().empty());
    recorder.record({QStringLiteral("after"), {}, {}});
    ASSERT_EQ(recorder.intervals().size(), 1u);
    EXPECT_EQ(recorder.intervals().front().name, QStringLiteral("after"));
}

TEST(IntervalRecorderTest, IntervalsOfOneFixedNameShareOneText) {
    auto& recorder = IntervalRecorder::shared();
    recorder.clear();
    for (int i = 0; i < 3; ++i) {
        const SignpostInterval interval(QLatin1StringView("test.fixed"));
    }
    { const SignpostInterval other(QLatin1StringView("test.other-fixed")); }
    const auto fixed = recorder.intervalsNamed(QStringLiteral("test.fixed"));
    ASSERT_EQ(fixed.size(), 3u);
    // Compares the addresses of the characters, not the characters: equal names in separate
    // buffers would fail here.
    EXPECT_EQ(fixed[0].name.constData(), fixed[1].name.constData());
    EXPECT_EQ(fixed[1].name.constData(), fixed[2].name.constData());
    const auto other = recorder.intervalsNamed(QStringLiteral("test.other-fixed"));
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NE(other.front().name.constData(), fixed.front().name.constData());
}

} // namespace
} // namespace vorlenk
