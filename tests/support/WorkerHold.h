#pragma once

#include <QThreadPool>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace vorlenk::test {

// Holds work on a worker thread where it calls `wait` for as long as the test holds it, and tells how
// often work got there. Let go when it goes, so no worker is left waiting after a failed test.
class WorkerHold {
public:
    WorkerHold() = default;
    WorkerHold(const WorkerHold&) = delete;
    WorkerHold& operator=(const WorkerHold&) = delete;
    ~WorkerHold() {
        release();
        QThreadPool::globalInstance()->waitForDone();
    }

    void hold() {
        const std::lock_guard locked(lock_);
        held_ = true;
    }
    void release() {
        {
            const std::lock_guard locked(lock_);
            held_ = false;
        }
        released_.notify_all();
    }
    // How many times work reached the hold.
    int reached() {
        const std::lock_guard locked(lock_);
        return reached_;
    }
    // Called on the worker. A held worker of the shared pool lends its place there while it waits: the
    // work it is held behind (the store reads the next commit on that pool) must still run on a machine
    // whose pool has no more threads than it holds workers.
    void wait() {
        QThreadPool::globalInstance()->releaseThread();
        {
            std::unique_lock locked(lock_);
            ++reached_;
            released_.wait(locked, [&] { return !held_; });
        }
        QThreadPool::globalInstance()->reserveThread();
    }
    // The hook a worker calls.
    std::function<void()> hook() {
        return [this] { wait(); };
    }

private:
    std::mutex lock_;
    std::condition_variable released_;
    bool held_ = false;
    int reached_ = 0;
};

} // namespace vorlenk::test
