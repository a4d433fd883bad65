#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

namespace vorlenk::test {

// True while a system thread that ends within a run still runs in this process: one of Qt's shared pool
// or of the program's own executors, told by the names they give their threads, which the kernel keeps
// until the thread has ended.
inline bool endingThreadRuns() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/comm")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = file.readAll().trimmed();
        if (name == "Thread (pooled)" || name.startsWith("vorlenk."))
            return true;
    }
    return false;
}

// Ends the shared pool's threads and waits for every ended thread to be gone before the suite exits. A
// thread's owner deletes it once it has finished its work, but the system thread then still runs its last
// clean-up, which holds the only reference to the thread's Qt data; the leak check at exit, run in that
// moment on a busy machine, took that data for leaked. Bounded, so a thread that never ends leaves the
// check to tell.
inline void endPooledThreads() {
    QThreadPool::globalInstance()->waitForDone();
    const QDeadlineTimer deadline(10000);
    while (endingThreadRuns() && !deadline.hasExpired())
        QThread::msleep(1);
}

} // namespace vorlenk::test
