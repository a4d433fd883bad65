#include "Platform/Log/IntervalRecorder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vorlenk {
namespace {

TEST(IntervalRecorderTest, IntervalEndsWhenBodyReturnsOrThrows) {
    auto& recorder = IntervalRecorder::shared();
    recorder.clear();
    { SignpostInterval interval("test.returns"); }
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

TEST(IntervalRecorderTest, KeepsOnlyTheNewestIntervalsUpToCapacity) {
    auto& recorder = IntervalRecorder::shared();
    recorder.clear();
    for (std::size_t i = 0; i < IntervalRecorder::capacity + 5; ++i)
        recorder.record({QString::number(i), {}, {}});
    const auto all = recorder.intervals();
    ASSERT_EQ(all.size(), IntervalRecorder::capacity);
    EXPECT_EQ(all.front().name, QStringLiteral("5"));
    EXPECT_EQ(all.back().name, QString::number(IntervalRecorder::capacity + 4));
}

} // namespace
} // namespace vorlenk
