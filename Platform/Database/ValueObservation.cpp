#include "Platform/Database/ValueObservation.h"

#include "Platform/Database/DatabasePool.h"

#include <QMetaObject>
#include <QThreadPool>
#include <optional>

namespace vorlenk::detail {

ObservationCore::ObservationCore(std::weak_ptr<DatabasePool> pool, QObject* context, Fetch fetch,
                                 ErrorHandler onError, bool followsChanges, std::shared_future<void> after)
    : pool_(std::move(pool)), context_(context), fetch_(std::move(fetch)), onError_(std::move(onError)),
      followsChanges_(followsChanges), after_(std::move(after)) {}

void ObservationCore::start() {
    auto pool = pool_.lock();
    if (!pool)
        return;
    std::weak_ptr<ObservationCore> weak = shared_from_this();
    observerToken_ = pool->addChangeObserver([weak](const DatabaseChanges& changes) {
        if (auto self = weak.lock())
            self->onCommit(changes);
    });
    scheduleFetch();
}

void ObservationCore::cancel() {
    {
        // Once this returns no fetch is posting: the owner may destroy the context right after.
        std::lock_guard lock(postMutex_);
        if (cancelled_.exchange(true))
            return;
    }
    if (auto pool = pool_.lock())
        pool->removeTransactionObserver(observerToken_);
}

void ObservationCore::onCommit(const DatabaseChanges& changes) {
    {
        std::lock_guard lock(regionMutex_);
        // Until the first fetch has told which tables it reads, every commit may concern it.
        if (regionKnown_ && std::none_of(changes.tables.begin(), changes.tables.end(),
                                         [&](const QString& table) { return region_.contains(table); }))
            return;
        if (followsChanges_)
            pending_.merge(changes);
    }
    scheduleFetch();
}

void ObservationCore::scheduleFetch() {
    if (cancelled_)
        return;
    if (followsChanges_) {
        {
            std::lock_guard lock(regionMutex_);
            if (fetching_) {
                fetchAgain_ = true;
                return;
            }
            fetching_ = true;
        }
        QThreadPool::globalInstance()->start([self = shared_from_this()] { self->fetchSerially(); });
        return;
    }
    QThreadPool::globalInstance()->start([self = shared_from_this()] { self->runFetch(0); });
}

void ObservationCore::fetchSerially() {
    for (;;) {
        runFetch(++nextSequence_);
        std::lock_guard lock(regionMutex_);
        if (!fetchAgain_ || cancelled_) {
            fetching_ = false;
            return;
        }
        fetchAgain_ = false;
    }
}

void ObservationCore::runFetch(quint64 sequence) {
    if (cancelled_)
        return;
    // Once the awaited work is done this costs nothing; each fetch waits on its own copy.
    if (const std::shared_future<void> after = after_; after.valid()) {
        after.wait();
        if (cancelled_)
            return;
    }
    auto pool = pool_.lock();
    if (!pool)
        return;
    try {
        // Taken before the read begins: every commit it names is visible to the read, and later ones
        // schedule another fetch.
        std::optional<DatabaseChanges> changes;
        if (followsChanges_) {
            std::lock_guard lock(regionMutex_);
            if (fetchedOnce_)
                changes = std::move(pending_);
            pending_ = {};
            fetchedOnce_ = true;
        }
        TableSet region;
        auto delivery = pool->read([&](Connection& db) {
            if (!followsChanges_) {
                // Overlapping fetches may begin their reads in another order than they were scheduled:
                // number each by the moment its snapshot is taken, so an older snapshot never replaces a
                // newer one on screen.
                std::lock_guard lock(snapshotOrderMutex_);
                db.fetchValue(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
                sequence = ++nextSequence_;
            }
            db.beginReadTracking(&region);
            struct EndTracking {
                Connection& db;
                ~EndTracking() { db.endReadTracking(); }
            } end{db};
            return fetch_(db, changes ? &*changes : nullptr);
        });
        {
            std::lock_guard lock(regionMutex_);
            // A fetch that follows changes may read only what changed: what it read before stays watched.
            if (followsChanges_)
                region_.merge(region);
            else
                region_ = std::move(region);
            regionKnown_ = true;
        }
        post(sequence, std::move(delivery));
    } catch (...) {
        if (sequence == 0)
            sequence = ++nextSequence_;
        if (onError_)
            post(sequence, [handler = onError_, error = std::current_exception()] { handler(error); });
    }
}

void ObservationCore::post(quint64 sequence, std::function<void()> delivery) {
    // A context checked and then destroyed on its own thread before the event is posted would receive it
    // dead; the owner cancels before it destroys the context, and cancelling waits for a post under way.
    std::lock_guard lock(postMutex_);
    if (cancelled_)
        return;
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
