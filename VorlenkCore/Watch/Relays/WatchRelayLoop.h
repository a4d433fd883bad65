#pragma once

#include "Platform/Concurrency/Debounce.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <qcoro/qcorotask.h>

namespace vorlenk {

class WorkspaceStore;

// The send loop of a relay: follows the store's snapshot and runs the owner's send a quiet interval after
// the last change, so a burst of changes sends once. It also tells whether there is a watch to send to,
// logging a missing watch app once until the owner resends. Main thread only.
class WatchRelayLoop {
public:
    // `what` names the payload in the log line ("snapshot", "workspace").
    WatchRelayLoop(WorkspaceStore& store, std::chrono::milliseconds interval, QString what);
    ~WatchRelayLoop() { QObject::disconnect(observation_); }
    WatchRelayLoop(const WatchRelayLoop&) = delete;
    WatchRelayLoop& operator=(const WatchRelayLoop&) = delete;

    // The owner's send; the owner holds the loop, so the action may use the owner.
    void setSend(std::function<QCoro::Task<>()> send) { send_ = std::move(send); }

    // Follows the store and schedules a first send; later calls do nothing.
    void start();
    // (Re)starts the wait, after which the send runs.
    void schedule();
    // The value of the link's canSendToWatch, unchanged; the first false is logged.
    bool canDeliver(bool installed);
    // A missing watch app is logged again.
    void forgetUndeliverable() { loggedUndeliverable_ = false; }
    // Ends once a send waiting for its interval has run or was dropped.
    QCoro::Task<> settled() { return debounce_.settled(); }

private:
    WorkspaceStore& store_;
    std::chrono::milliseconds interval_;
    QString what_;
    bool started_ = false;
    Debounce debounce_;
    bool loggedUndeliverable_ = false;
    std::function<QCoro::Task<>()> send_ = []() -> QCoro::Task<> { co_return; };
    QMetaObject::Connection observation_;
    // The loop's own guard for the actions it schedules: they run only while it exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vorlenk
