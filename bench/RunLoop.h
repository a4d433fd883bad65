#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>

namespace vorlenk::bench {

// Runs the event loop as the application's own loop runs it, its moments before it would block included
// (a list's full build after its first frame waits for one), until `done` holds or `ms` have passed. The
// timed overload of processEvents never comes to such a moment.
inline void runLoop(int ms, const std::function<bool()>& done = {}) {
    QEventLoop loop;
    // Only a wait for a state looks for it, every millisecond: a loop that only lets time pass wakes for
    // nothing of its own, so the program's CPU over it is the program's alone.
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    if (done)
        check.start(1);
    // A timer of the loop's own: a single shot outlives the loop it would have ended, and a wait that
    // ended early left one pending behind for as long as it was set, a reading of memory counting them.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(ms);
    if (!done || !done())
        loop.exec();
}

} // namespace vorlenk::bench
