/*
 * Checks that values handed over for release are destroyed on a pool thread. Freed records the
 * destroying thread in a shared mark that outlives it; each test keeps the mark, waits for the
 * global thread pool to finish and then compares the mark with its own thread.
 */
#include "Platform/Concurrency/ReleaseInBackground.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vorlenk::test {
namespace {

// Notes which thread freed it, once: moved-from copies free nothing.
struct Freed {
    std::shared_ptr<std::atomic<QThread*>> by = std::make_shared<std::atomic<QThread*>>(nullptr);
    bool owns = true;

    Freed() = default;
    // by is copied, not moved, so both objects keep a valid mark, while owns passes to the new
    // one. Only the last owner writes to the mark.
    Freed(Freed&& other) noexcept : by(other.by), owns(std::exchange(other.owns, false)) {}
    Freed(const Freed&) = delete;
    ~Freed() {
        if (owns)
            by->store(QThread::currentThread());
    }
};

TEST(ReleaseInBackground, TheValueIsFreedOnAWorkerAndNotBeforeItIsHandedOver) {
    std::vector<Freed> values(3);
    std::vector<std::shared_ptr<std::atomic<QThread*>>> marks;
    for (const Freed& value : values)
        marks.push_back(value.by);
    releaseInBackground(std::move(values));
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    for (const auto& mark : marks) {
        ASSERT_NE(mark->load(), nullptr);
        EXPECT_NE(mark->load(), QThread::currentThread());
    }
}

TEST(ReleaseInBackground, ASharedValueIsFreedOnAWorkerOnlyFromItsLastHold) {
    auto shared = std::make_shared<Freed>();
    // Copied before shared is moved away, since the mark could not be reached through it
    // afterwards.
    const auto mark = shared->by;
    std::shared_ptr<Freed> other = shared;
    releaseLastHoldInBackground(std::move(shared));
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    EXPECT_EQ(mark->load(), nullptr) << "another hold keeps it";
    releaseLastHoldInBackground(std::move(other));
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    ASSERT_NE(mark->load(), nullptr);
    EXPECT_NE(mark->load(), QThread::currentThread());
}

} // namespace
} // namespace vorlenk::test
