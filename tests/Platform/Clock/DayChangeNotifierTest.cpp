/*
 * Runs a day-change notifier against a clock whose time does not move, so that real timers bring
 * its midnight signal within seconds, and counts the signals while the event loop turns.
 */
#include "Platform/Clock/DayChangeNotifier.h"

#include "support/EventLoop.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// A clock held just before local midnight makes every armed wait about one second long.
std::shared_ptr<ManualClock> justBeforeMidnight() {
    const QTimeZone berlin("Europe/Berlin");
    return std::make_shared<ManualClock>(QDateTime(QDate(2026, 12, 16), QTime(23, 59, 59, 900), berlin),
                                         berlin);
}

TEST(DayChangeNotifierTest, KeepsSignallingEveryMidnightWhileStarted) {
    DayChangeNotifier notifier(justBeforeMidnight());
    int changes = 0;
    QObject::connect(&notifier, &DayChangeNotifier::dayChanged, [&] { ++changes; });
    notifier.start();
    EXPECT_TRUE(test::waitUntil([&] { return changes >= 2; })) << "changes: " << changes;
}

TEST(DayChangeNotifierTest, ToldChangesSignalButDoNotStartTheTimer) {
    DayChangeNotifier notifier(justBeforeMidnight());
    int changes = 0;
    QObject::connect(&notifier, &DayChangeNotifier::dayChanged, [&] { ++changes; });
    notifier.notifyDayChanged();
    EXPECT_EQ(changes, 1);
    notifier.start();
    notifier.stop();
    notifier.notifyDayChanged();
    // This wait is longer than two of the roughly one-second waits, so a timer left armed after
    // stop would raise the count above 2 here.
    test::settle(2500);
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace vorlenk
