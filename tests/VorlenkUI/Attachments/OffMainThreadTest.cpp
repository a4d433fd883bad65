#include "VorlenkUI/Attachments/OffMainThread.h"

#include "support/LogCapture.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Work handed to the pool runs at the priority asked for and gives its value back; the pool's threads,
// which never had a priority of their own, are put back without a word in the log, however often.
TEST(OffMainThreadTest, RunsAtThePriorityAskedForAndPutsThePoolThreadBackQuietly) {
    LogCapture log;
    for (const QThread::Priority priority :
         {QThread::LowPriority, QThread::LowestPriority, QThread::InheritPriority, QThread::LowPriority}) {
        SCOPED_TRACE(int(priority));
        const auto seen = runTask(offMainThread(
            [main = QThread::currentThread()] {
                return std::make_pair(QThread::currentThread()->priority(), QThread::currentThread() == main);
            },
            priority));
        EXPECT_FALSE(seen.second);
        if (priority != QThread::InheritPriority) {
            EXPECT_EQ(seen.first, priority);
        }
    }
    EXPECT_EQ(log.containing(QStringLiteral("setPriority")), QStringList());
}

} // namespace
} // namespace vorlenk::test
