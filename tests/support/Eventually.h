#pragma once

#include "support/EventLoop.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace vorlenk::test {

// Runs the event loop until every event posted before this call at normal priority has been delivered
// (the queued calls and posted events of the main thread): a check that something did not happen then
// stands after whatever those events did. False when they did not run in time.
inline bool postedEventsRun(int timeoutMs = 120000) {
    const auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [ran] { *ran = true; }, Qt::QueuedConnection);
    return waitUntil([&] { return *ran; }, timeoutMs);
}

} // namespace vorlenk::test

// Checks `actual == expected` once it holds, or once waitUntil gives up, with gtest's report of both
// sides: for a state that is on its way (a layout, a move, a published change), checked as soon as it
// arrives. Both are read again at each step.
#define EXPECT_EVENTUALLY_EQ(actual, expected)                                                               \
    do {                                                                                                     \
        ::vorlenk::test::waitUntil([&] { return bool((actual) == (expected)); });                            \
        EXPECT_EQ(actual, expected);                                                                         \
    } while (false)
#define ASSERT_EVENTUALLY_EQ(actual, expected)                                                               \
    do {                                                                                                     \
        ::vorlenk::test::waitUntil([&] { return bool((actual) == (expected)); });                            \
        ASSERT_EQ(actual, expected);                                                                         \
    } while (false)
