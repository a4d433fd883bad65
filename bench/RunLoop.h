#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>

namespace vorlenk::bench {

// Runs the event loop as the application's own loop runs it, its moments before it would block included
// (a list's full build after its first frame waits for one), until `done` holds or `ms` have passed. The
// timed overload of processEvents never comes to such a moment.
inline void runLoop(
    int ms, const std::function<bool()>& done = [] { return false; }) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(1);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
}

} // namespace vorlenk::bench
