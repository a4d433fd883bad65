#include "VorlenkCore/Watch/Relays/WatchRelayLoop.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QLoggingCategory>

namespace vorlenk {

Q_LOGGING_CATEGORY(lcWatchLoop, "vorlenk.watch")

WatchRelayLoop::WatchRelayLoop(WorkspaceStore& store, std::chrono::milliseconds interval, QString what)
    : store_(store), interval_(interval), what_(std::move(what)) {}

void WatchRelayLoop::start() {
    if (started_)
        return;
    started_ = true;
    observation_ = QObject::connect(&store_, &WorkspaceStore::snapshotChanged, &store_,
                                    [this, alive = std::weak_ptr<bool>(alive_)] {
                                        if (alive.lock())
                                            schedule();
                                    });
    schedule();
}

void WatchRelayLoop::schedule() {
    debounce_.schedule(interval_, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.lock())
            return;
        // Kept by the send itself; the loop does not wait for it.
        [](std::function<QCoro::Task<>()> send) -> QCoro::Task<> { co_await send(); }(send_);
    });
}

bool WatchRelayLoop::canDeliver(bool installed) {
    if (installed)
        return true;
    if (!loggedUndeliverable_) {
        loggedUndeliverable_ = true;
        qCInfo(lcWatchLoop, "No paired watch with Vorlenk installed; the watch %s is not sent",
               qUtf8Printable(what_));
    }
    return false;
}

} // namespace vorlenk
