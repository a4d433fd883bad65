#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

namespace vorlenk {

// One finished signpost interval.
struct RecordedInterval {
    QString name;
    std::chrono::steady_clock::time_point start;
    std::chrono::nanoseconds duration{};

    bool operator==(const RecordedInterval&) const = default;
};

// Process-wide record of the "perf" intervals, kept so benchmarks and the performance drive can
// read back what the signposts measured. Bounded: the oldest intervals fall off first.
class IntervalRecorder {
public:
    static IntervalRecorder& shared();

    void record(RecordedInterval interval);
    std::vector<RecordedInterval> intervals() const;
    std::vector<RecordedInterval> intervalsNamed(const QString& name) const;
    void clear();

    static constexpr std::size_t capacity = 4096;

private:
    mutable std::mutex mutex_;
    std::deque<RecordedInterval> intervals_;
};

// Brackets a scope as one named interval: begins on construction, ends on destruction, so an
// interval ends both when its body returns and when it throws.
class SignpostInterval {
public:
    explicit SignpostInterval(QString name);
    ~SignpostInterval();
    SignpostInterval(const SignpostInterval&) = delete;
    SignpostInterval& operator=(const SignpostInterval&) = delete;

private:
    QString name_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace vorlenk
