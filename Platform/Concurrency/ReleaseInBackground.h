#pragma once

#include <QThreadPool>
#include <memory>
#include <type_traits>
#include <utility>

namespace vorlenk {

// Frees a large value on a worker thread: a list of tens of thousands of lines, or the last hold on a
// replaced workspace snapshot, takes milliseconds to free, which the main thread would otherwise spend
// between a change and its frame. The value must hold nothing bound to a thread (no objects with a
// thread of their own), only values and implicitly shared data.
template <class T> void releaseInBackground(T&& value) {
    static_assert(!std::is_lvalue_reference_v<T>,
                  "hand the value over: releaseInBackground(std::move(value))");
    // Held by pointer: the pool takes only work it could copy, and the value must never be copied.
    auto held = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { held.reset(); });
}

// The same for a hold on a shared value: freed on a worker when this was its last hold; otherwise
// dropping the hold is all there is to do.
template <class T> void releaseLastHoldInBackground(std::shared_ptr<T> value) {
    if (value.use_count() != 1)
        return;
    QThreadPool::globalInstance()->start([value = std::move(value)]() mutable { value.reset(); });
}

} // namespace vorlenk
