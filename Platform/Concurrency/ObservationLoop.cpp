#include "Platform/Concurrency/ObservationLoop.h"

#include <QCoreApplication>

namespace vorlenk {

void ObservationLoop::arm(const std::shared_ptr<Loop>& loop) {
    // The observed objects keep the loop alive through their connections; the loop keeps only a
    // guarded pointer to its owner.
    loop->notified = false;
    ObservationTracker tracker([loop] { notify(loop); });
    loop->tracking(*loop->owner, tracker);
    std::lock_guard lock(loop->mutex);
    loop->connections = tracker.takeConnections();
    // A change during the tracking pass itself has already notified, before these connections were
    // kept where the notification drops them; they go now, or they would outlive this arming.
    if (loop->notified) {
        for (const QMetaObject::Connection& connection : loop->connections)
            QObject::disconnect(connection);
        loop->connections.clear();
    }
}

void ObservationLoop::notify(const std::weak_ptr<Loop>& weak) {
    const std::shared_ptr<Loop> loop = weak.lock();
    if (!loop || loop->notified.exchange(true))
        return;
    {
        std::lock_guard lock(loop->mutex);
        for (const QMetaObject::Connection& connection : loop->connections)
            QObject::disconnect(connection);
        loop->connections.clear();
    }
    // The change may come from any thread; the work runs on the main thread, on a later turn.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [loop] {
            if (!loop->owner)
                return;
            loop->onChange(*loop->owner);
            if (loop->owner)
                arm(loop);
        },
        Qt::QueuedConnection);
}

} // namespace vorlenk
