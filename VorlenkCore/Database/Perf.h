#pragma once

#include "Platform/Log/IntervalRecorder.h"

#include <QLatin1StringView>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <utility>

// Runs work inside a named signpost interval, so profiles and benchmarks see when it began and ended.
namespace vorlenk::Perf {

// The interval begins before the body and ends after it, also when the body throws; the body's value
// and error pass through unchanged. Names are fixed texts such as "db.open".
template <typename Body> decltype(auto) interval(QLatin1StringView name, Body&& body) {
    const SignpostInterval signpost{name};
    return std::forward<Body>(body)();
}

// The same around awaited work: the interval begins before the body's task is awaited and ends when the
// caller resumes after it, on the caller's thread, whether the body returned or threw.
template <typename Body> auto asyncInterval(QLatin1StringView name, Body body) -> std::invoke_result_t<Body> {
    const SignpostInterval signpost{name};
    // A named task, not a temporary inside the await: some compilers destroy such temporaries twice.
    auto task = body();
    if constexpr (std::is_void_v<typename decltype(task)::value_type>) {
        co_await std::move(task);
    } else {
        co_return co_await std::move(task);
    }
}

} // namespace vorlenk::Perf
