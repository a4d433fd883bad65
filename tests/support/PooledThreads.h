#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

namespace vorlenk::test {

// True while a system thread of Qt's shared pool still runs in this process: the pool names its threads
// so, and the kernel keeps that name until the thread has ended.
inline bool pooledThreadRuns() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)")
            return true;
    }
    return false;
}

// Ends the shared pool's threads before the suite exits. The pool deletes a thread once it has finished
// its work, but the system thread then still runs its last clean-up, which holds the only reference to
// the thread's Qt data; the leak check at exit, run in that moment, took that data for leaked now and
// then. Bounded, so a thread that never ends leaves the check to tell.
inline void endPooledThreads() {
    QThreadPool::globalInstance()->waitForDone();
    const QDeadlineTimer deadline(10000);
    while (pooledThreadRuns() && !deadline.hasExpired())
        QThread::msleep(1);
}

} // namespace vorlenk::test
