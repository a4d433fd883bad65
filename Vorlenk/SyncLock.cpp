#include "Vorlenk/SyncLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

namespace vorlenk {

SyncLock::SyncLock(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), lock_(path_.isEmpty() ? QStringLiteral("/") : path_) {
    // Held for as long as the holder runs; a crashed holder's lock is taken over by its process id.
    lock_.setStaleLockTime(0);
}

SyncLock::~SyncLock() {
    stopping_ = true;
    if (taker_.joinable())
        taker_.join();
}

void SyncLock::acquire() {
    if (path_.isEmpty()) {
        finish(false);
        return;
    }
    QDir().mkpath(QFileInfo(path_).path());
    taker_ = std::thread([this] {
        // In short tries, so quitting never waits for a background run to end.
        const QDeadlineTimer deadline(waitMs);
        bool held = false;
        while (!held && !stopping_ && !deadline.hasExpired())
            held = lock_.tryLock(100);
        if (!stopping_)
            QMetaObject::invokeMethod(
                this, [this, held] { finish(held); }, Qt::QueuedConnection);
    });
}

void SyncLock::whenReady(QObject* context, std::function<void()> action) {
    if (ready_) {
        action();
        return;
    }
    waiting_.emplace_back(context, std::move(action));
}

void SyncLock::finish(bool held) {
    if (taker_.joinable())
        taker_.join();
    ready_ = true;
    held_ = held;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
    waiting.swap(waiting_);
    for (auto& [context, action] : waiting)
        if (context)
            action();
}

} // namespace vorlenk

#include "moc_SyncLock.cpp"
