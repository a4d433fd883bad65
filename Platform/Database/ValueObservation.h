#pragma once

#include "Platform/Database/Connection.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace vorlenk {

class DatabasePool;

namespace detail {

// The type-erased machinery of a value observation. A fetch runs on a reader off the calling thread and
// yields the closure that delivers its value on the context's thread. A fetch that follows changes is
// given what the commits since the previous fetch began changed (none for the first); such fetches run one
// at a time, commits arriving meanwhile gathered for the next.
class ObservationCore : public std::enable_shared_from_this<ObservationCore> {
public:
    using Fetch = std::function<std::function<void()>(Connection&, const DatabaseChanges*)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    // The first fetch waits for `after` when it is given (off the calling thread, before its read
    // begins); commits made meanwhile are gathered for the fetch after it.
    ObservationCore(std::weak_ptr<DatabasePool> pool, QObject* context, Fetch fetch, ErrorHandler onError,
                    bool followsChanges, std::shared_future<void> after = {});

    void start();
    void cancel();

private:
    void onCommit(const DatabaseChanges& changes);
    void scheduleFetch();
    // `sequence` orders fetches that follow changes; other fetches are numbered when their read begins.
    void runFetch(quint64 sequence);
    void fetchSerially();
    void post(quint64 sequence, std::function<void()> delivery);

    std::weak_ptr<DatabasePool> pool_;
    QPointer<QObject> context_;
    Fetch fetch_;
    ErrorHandler onError_;

    bool followsChanges_;
    std::shared_future<void> after_;

    std::mutex regionMutex_;
    TableSet region_;
    bool regionKnown_ = false;
    // Guarded by regionMutex_, when following changes: what the next fetch is given, whether one runs,
    // whether another must follow it, and whether a fetch has run yet.
    DatabaseChanges pending_;
    bool fetching_ = false;
    bool fetchAgain_ = false;
    bool fetchedOnce_ = false;

    std::atomic<bool> cancelled_{false};
    // Held while a value is posted to the context, and by cancel().
    std::mutex postMutex_;
    std::atomic<quint64> nextSequence_{0};
    // Held while a fetch takes its snapshot and its number.
    std::mutex snapshotOrderMutex_;
    quint64 lastDelivered_ = 0; // touched on the context's thread only
    int observerToken_ = 0;
};

} // namespace detail

// Keeps an observation running; cancels it when destroyed.
class ObservationHandle {
public:
    ObservationHandle() = default;
    explicit ObservationHandle(std::shared_ptr<detail::ObservationCore> core) : core_(std::move(core)) {}
    ObservationHandle(ObservationHandle&&) noexcept = default;
    ObservationHandle& operator=(ObservationHandle&& other) noexcept {
        cancel();
        core_ = std::move(other.core_);
        return *this;
    }
    ~ObservationHandle() { cancel(); }

    void cancel() {
        if (core_)
            core_->cancel();
        core_.reset();
    }
    bool isActive() const { return core_ != nullptr; }

private:
    std::shared_ptr<detail::ObservationCore> core_;
};

// A value fetched from the database and fetched again after every commit that changes a table the fetch
// read. Values are delivered on the thread of the context object; when fetches overlap, the newest wins.
template <typename T> class ValueObservation {
public:
    // Given what changed since the previous fetch began; none for the first fetch, which reads afresh.
    using FollowingFetch = std::function<T(Connection&, const DatabaseChanges* changes)>;

    explicit ValueObservation(std::function<T(Connection&)> fetch)
        : fetch_([fetch = std::move(fetch)](Connection& db, const DatabaseChanges*) { return fetch(db); }) {}
    // An observation whose fetch builds on its previous value from the rows the commits changed.
    static ValueObservation followingChanges(FollowingFetch fetch) {
        return ValueObservation(Following{}, std::move(fetch));
    }

    // `after`, when given, holds back the first fetch until it is ready: work whose commits the first
    // value must show, still running elsewhere.
    [[nodiscard]] ObservationHandle start(const std::shared_ptr<DatabasePool>& pool, QObject* context,
                                          std::function<void(T)> onChange,
                                          std::function<void(std::exception_ptr)> onError = {},
                                          std::shared_future<void> after = {}) const {
        auto fetch = [fetch = fetch_, onChange = std::move(onChange)](
                         Connection& db, const DatabaseChanges* changes) -> std::function<void()> {
            auto value = std::make_shared<T>(fetch(db, changes));
            return [onChange, value] { onChange(std::move(*value)); };
        };
        auto core = std::make_shared<detail::ObservationCore>(
            pool, context, std::move(fetch), std::move(onError), followsChanges_, std::move(after));
        core->start();
        return ObservationHandle(std::move(core));
    }

private:
    struct Following {};
    ValueObservation(Following, FollowingFetch fetch) : fetch_(std::move(fetch)), followsChanges_(true) {}

    FollowingFetch fetch_;
    bool followsChanges_ = false;
};

} // namespace vorlenk
