#pragma once

#include <QByteArray>
#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <chrono>
#include <cstddef>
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
// read back what the signposts measured. Bounded: the oldest intervals fall off first. Once full, a new
// interval takes the place of the oldest, so recording allocates nothing: the record outlives hundreds
// of changes, and blocks made anew among each change's passing ones would stay behind them as holes
// the heap cannot hand back.
class IntervalRecorder {
public:
    static IntervalRecorder& shared();

    void record(RecordedInterval interval);
    // Oldest first.
    std::vector<RecordedInterval> intervals() const;
    std::vector<RecordedInterval> intervalsNamed(const QString& name) const;
    void clear();

    // One text for each fixed name, shared by every interval of that name.
    QString sharedName(QLatin1StringView name);

    static constexpr std::size_t capacity = 4096;

private:
    mutable std::mutex mutex_;
    // Filled up to capacity, then a ring whose oldest interval is at next_.
    std::vector<RecordedInterval> intervals_;
    std::size_t next_ = 0;
    QHash<QByteArray, QString> names_;
};

// Brackets a scope as one named interval: begins on construction, ends on destruction, so an
// interval ends both when its body returns and when it throws.
class SignpostInterval {
public:
    explicit SignpostInterval(QString name);
    // A fixed name, such as "db.open": its text is made once for every interval of that name.
    explicit SignpostInterval(QLatin1StringView name);
    ~SignpostInterval();
    SignpostInterval(const SignpostInterval&) = delete;
    SignpostInterval& operator=(const SignpostInterval&) = delete;

private:
    QString name_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace vorlenk
