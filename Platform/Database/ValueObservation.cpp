#include "Platform/Database/ValueObservation.h"

#include "Platform/Database/DatabasePool.h"

#include <QMetaObject>
#include <QThreadPool>

namespace vorlenk::detail {

ObservationCore::ObservationCore(std::weak_ptr<DatabasePool> pool, QObject* context, Fetch fetch,
                                 ErrorHandler onError)
    : pool_(std::move(pool)), context_(context), fetch_(std::move(fetch)), onError_(std::move(onError)) {}

void ObservationCore::start() {
    auto pool = pool_.lock();
    if (!pool)
        return;
    std::weak_ptr<ObservationCore> weak = shared_from_this();
    observerToken_ = pool->addTransactionObserver([weak](const TableSet& changed) {
        if (auto self = weak.lock())
            self->onCommit(changed);
    });
    scheduleFetch();
}

void ObservationCore::cancel() {
    if (cancelled_.exchange(true))
        return;
    if (auto pool = pool_.lock())
        pool->removeTransactionObserver(observerToken_);
}

void ObservationCore::onCommit(const TableSet& changed) {
    {
        std::lock_guard lock(regionMutex_);
        // Until the first fetch has told which tables it reads, every commit may concern it.
        if (regionKnown_ && std::none_of(changed.begin(), changed.end(),
                                         [&](const QString& table) { return region_.contains(table); }))
            return;
    }
    scheduleFetch();
}

void ObservationCore::scheduleFetch() {
    if (cancelled_)
        return;
    const quint64 sequence = ++nextSequence_;
    QThreadPool::globalInstance()->start([self = shared_from_this(), sequence] { self->runFetch(sequence); });
}

void ObservationCore::runFetch(quint64 sequence) {
    if (cancelled_)
        return;
    auto pool = pool_.lock();
    if (!pool)
        return;
    try {
        TableSet region;
        auto delivery = pool->read([&](Connection& db) {
            db.beginReadTracking(&region);
            struct EndTracking {
                Connection& db;
                ~EndTracking() { db.endReadTracking(); }
            } end{db};
            return fetch_(db);
        });
        {
            std::lock_guard lock(regionMutex_);
            region_ = std::move(region);
            regionKnown_ = true;
        }
        post(sequence, std::move(delivery));
    } catch (...) {
        if (onError_)
            post(sequence, [handler = onError_, error = std::current_exception()] { handler(error); });
    }
}

void ObservationCore::post(quint64 sequence, std::function<void()> delivery) {
    QPointer<QObject> context = context_;
    if (!context)
        return;
    QMetaObject::invokeMethod(
        context.data(),
        [self = shared_from_this(), sequence, delivery = std::move(delivery)] {
            if (self->cancelled_ || sequence <= self->lastDelivered_)
                return;
            self->lastDelivered_ = sequence;
            delivery();
        },
        Qt::QueuedConnection);
}

} // namespace vorlenk::detail
