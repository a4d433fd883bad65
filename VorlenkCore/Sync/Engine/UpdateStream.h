#pragma once

#include "Platform/Concurrency/CancellationError.h"

#include <QObject>
#include <coroutine>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

// The undelivered values of one listener of the sync engine, shared by the engine that fills it and the
// stream that reads it. It keeps the newest `capacity` values and drops older ones for a slow reader. A
// waiting reader is resumed on the thread the buffer was made on.
template <class T> class UpdateBuffer : public QObject {
public:
    static constexpr size_t capacity = 8;

    void put(T value) {
        std::coroutine_handle<> reader;
        {
            std::lock_guard lock(mutex_);
            values_.push_back(std::move(value));
            while (values_.size() > capacity)
                values_.pop_front();
            reader = std::exchange(reader_, nullptr);
        }
        resumeLater(reader);
    }
    std::optional<T> take() {
        std::lock_guard lock(mutex_);
        if (values_.empty())
            return std::nullopt;
        T value = std::move(values_.front());
        values_.pop_front();
        return value;
    }
    size_t size() const {
        std::lock_guard lock(mutex_);
        return values_.size();
    }
    // Records the reader to resume; false (nothing recorded) when a value is already waiting.
    bool suspendReader(std::coroutine_handle<> reader) {
        std::lock_guard lock(mutex_);
        if (!values_.empty())
            return false;
        reader_ = reader;
        return true;
    }
    // Resumes a recorded reader without a value, so it can look at its stop token.
    void wakeReader() {
        std::coroutine_handle<> reader;
        {
            std::lock_guard lock(mutex_);
            reader = std::exchange(reader_, nullptr);
        }
        resumeLater(reader);
    }

private:
    void resumeLater(std::coroutine_handle<> reader) {
        // Never inside the publisher's own call.
        if (reader)
            QMetaObject::invokeMethod(
                this, [reader] { reader.resume(); }, Qt::QueuedConnection);
    }

    mutable std::mutex mutex_;
    std::deque<T> values_;
    std::coroutine_handle<> reader_;
};

// One listener's view of a sequence of engine updates. Read it on the thread that opened it; dropping it
// ends the subscription (the engine forgets it at its next publication).
template <class T> class UpdateStream {
public:
    explicit UpdateStream(std::shared_ptr<UpdateBuffer<T>> buffer) : buffer_(std::move(buffer)) {}

    // Waits for the next value; CancellationError when the token asks to stop first.
    QCoro::Task<T> next(std::stop_token stop = {}) {
        std::shared_ptr<UpdateBuffer<T>> buffer = buffer_;
        std::stop_callback onStop(stop, [buffer] { buffer->wakeReader(); });
        while (true) {
            throwIfCancelled(stop);
            if (std::optional<T> value = buffer->take()) {
                T result = std::move(*value);
                co_return result;
            }
            Wait wait{buffer.get()};
            co_await wait;
        }
    }
    // Values waiting to be read.
    size_t pending() const { return buffer_->size(); }

private:
    struct Wait {
        UpdateBuffer<T>* buffer;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> reader) { return buffer->suspendReader(reader); }
        void await_resume() const noexcept {}
    };

    std::shared_ptr<UpdateBuffer<T>> buffer_;
};

} // namespace vorlenk
