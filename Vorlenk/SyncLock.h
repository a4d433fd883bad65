#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace vorlenk {

// The lock that keeps the window's sync and a background run apart: whoever syncs holds it. The window
// does not wait for it: the lock is taken on a thread of its own, and what must not overlap a background
// run (the first sync) runs once it is held, or once a background run has held it too long (a minute),
// as a stuck holder must not keep sync off for good. One per process; main thread only.
class SyncLock : public QObject {
    Q_OBJECT

public:
    // The longest wait for a background run to let go, in milliseconds.
    static constexpr int waitMs = 60000;

    // `path` empty: nothing to wait for (a throw-away workspace), and whenReady runs at once.
    explicit SyncLock(QString path, QObject* parent = nullptr);
    ~SyncLock() override;

    // Starts taking the lock.
    void acquire();
    // Runs `action` once the wait is over (at once when it already is), on this thread, unless
    // `context` has gone by then.
    void whenReady(QObject* context, std::function<void()> action);
    bool isReady() const { return ready_; }
    bool isHeld() const { return held_; }

private:
    void finish(bool held);

    QString path_;
    QLockFile lock_;
    std::thread taker_;
    std::atomic<bool> stopping_ = false;
    bool ready_ = false;
    bool held_ = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting_;
};

} // namespace vorlenk
