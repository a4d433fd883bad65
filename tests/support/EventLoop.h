#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <functional>

namespace vorlenk::test {

// Spins the event loop until `done` holds or the deadline passes; returns whether it held. The deadline is
// long by default: a wait that holds returns as soon as it does, and a busy machine must not fail one that
// would.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 120000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Runs the loop as the application's own loop runs it, waiting for events between its turns, until `done`
// holds or two minutes pass; returns whether it held. The work a list leaves for the moment the loop would
// wait runs then, which a spin of processEvents never reaches.
inline bool runLoopUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

// Spins the event loop for a while, to let anything that is going to arrive arrive.
inline void settle(int ms = 200) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

} // namespace vorlenk::test
