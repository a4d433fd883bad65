#pragma once

#include <QThreadPool>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

namespace vorlenk::test {

// True while a system thread of this process carries a name `ending` takes, read from what the kernel
// keeps of it until the thread has ended. Plain system calls: it also runs as the process exits, when
// Qt's own state may already be gone.
template <typename Ending> bool endingThreadRuns(Ending ending) {
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr)
        return false;
    bool runs = false;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        std::ifstream comm(std::string("/proc/self/task/") + task->d_name + "/comm");
        std::string name;
        if (std::getline(comm, name) && ending(std::string_view(name))) {
            runs = true;
            break;
        }
    }
    closedir(tasks);
    return runs;
}

// Waits until no such thread is left; bounded, so a thread that never ends leaves the leak check to tell.
template <typename Ending> void awaitEndingThreads(Ending ending) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (endingThreadRuns(ending) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Ends the shared pool's threads and waits for them, and for the program's own executor threads, to be
// gone before the suite exits. A thread's owner deletes it once it has finished its work, but the system
// thread then still runs its last clean-up, which holds the only reference to the thread's Qt data; the
// leak check at exit, run in that moment on a busy machine, took that data for leaked.
inline void endPooledThreads() {
    QThreadPool::globalInstance()->waitForDone();
    awaitEndingThreads(
        [](std::string_view name) { return name == "Thread (pooled)" || name.starts_with("vorlenk."); });
}

// The same for the thread Qt runs the session bus on, which it ends only as the process exits, after
// `main`. Called before the bus is first used, so that the wait is registered before Qt's clean-up and
// runs after it, and before the leak check, which the sanitizer registered first of all.
inline void awaitBusThreadAtExit() {
    std::atexit([] { awaitEndingThreads([](std::string_view name) { return name == "QDBusConnection"; }); });
}

} // namespace vorlenk::test
