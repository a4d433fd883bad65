#pragma once

#include "Platform/Database/Connection.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace vorlenk {

class DatabasePool;

namespace detail {

// The type-erased machinery of a value observation. A fetch runs on a reader off the calling thread and
// yields the closure that delivers its value on the context's thread.
class ObservationCore : public std::enable_shared_from_this<ObservationCore> {
public:
    using Fetch = std::function<std::function<void()>(Connection&)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    ObservationCore(std::weak_ptr<DatabasePool> pool, QObject* context, Fetch fetch, ErrorHandler onError);

    void start();
    void cancel();

private:
    void onCommit(const TableSet& changed);
    void scheduleFetch();
    void runFetch(quint64 sequence);
    void post(quint64 sequence, std::function<void()> delivery);

    std::weak_ptr<DatabasePool> pool_;
    QPointer<QObject> context_;
    Fetch fetch_;
    ErrorHandler onError_;

    std::mutex regionMutex_;
    TableSet region_;
    bool regionKnown_ = false;

    std::atomic<bool> cancelled_{false};
    std::atomic<quint64> nextSequence_{0};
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
    explicit ValueObservation(std::function<T(Connection&)> fetch) : fetch_(std::move(fetch)) {}

    [[nodiscard]] ObservationHandle start(const std::shared_ptr<DatabasePool>& pool, QObject* context,
                                          std::function<void(T)> onChange,
                                          std::function<void(std::exception_ptr)> onError = {}) const {
        auto fetch = [fetch = fetch_,
                      onChange = std::move(onChange)](Connection& db) -> std::function<void()> {
            auto value = std::make_shared<T>(fetch(db));
            return [onChange, value] { onChange(std::move(*value)); };
        };
        auto core =
            std::make_shared<detail::ObservationCore>(pool, context, std::move(fetch), std::move(onError));
        core->start();
        return ObservationHandle(std::move(core));
    }

private:
    std::function<T(Connection&)> fetch_;
};

} // namespace vorlenk
