#pragma once

#include "Platform/Log/IntervalRecorder.h"

#include <QLatin1StringView>
#include <utility>

// Runs work inside a named signpost interval, so profiles and benchmarks see when it began and ended.
namespace vorlenk::Perf {

// The interval begins before the body and ends after it, also when the body throws; the body's value
// and error pass through unchanged. Names are fixed texts such as "db.open".
template <typename Body> decltype(auto) interval(QLatin1StringView name, Body&& body) {
    const SignpostInterval signpost{QString(name)};
    return std::forward<Body>(body)();
}

} // namespace vorlenk::Perf
