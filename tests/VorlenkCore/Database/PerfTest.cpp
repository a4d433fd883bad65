#include "VorlenkCore/Database/Perf.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace vorlenk {
namespace {

class PerfTest : public ::testing::Test {
protected:
    void SetUp() override { IntervalRecorder::shared().clear(); }
    void TearDown() override { IntervalRecorder::shared().clear(); }
};

TEST_F(PerfTest, ReturnsTheBodysValueAndRecordsOneInterval) {
    auto owned = Perf::interval(QLatin1StringView("test.value"), [] { return std::make_unique<int>(42); });
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(*owned, 42);
    EXPECT_EQ(IntervalRecorder::shared().intervalsNamed(QStringLiteral("test.value")).size(), 1u);
}

TEST_F(PerfTest, PassesReferencesThroughUnchanged) {
    int target = 1;
    int& same = Perf::interval(QLatin1StringView("test.ref"), [&]() -> int& { return target; });
    same = 7;
    EXPECT_EQ(target, 7);
}

TEST_F(PerfTest, EndsTheIntervalWhenTheBodyThrowsAndRethrowsItsError) {
    bool ran = false;
    try {
        Perf::interval(QLatin1StringView("test.throw"), [&] {
            ran = true;
            throw std::invalid_argument("body failed");
        });
        FAIL() << "the body's error should pass through";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "body failed");
    }
    EXPECT_TRUE(ran);
    EXPECT_EQ(IntervalRecorder::shared().intervalsNamed(QStringLiteral("test.throw")).size(), 1u);
}

TEST_F(PerfTest, RunsAVoidBodyOnce) {
    int runs = 0;
    Perf::interval(QLatin1StringView("test.void"), [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(IntervalRecorder::shared().intervalsNamed(QStringLiteral("test.void")).size(), 1u);
}

} // namespace
} // namespace vorlenk
