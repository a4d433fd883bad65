/*
 * Times scopes and keeps the latest results in one process-wide ring. A SignpostInterval notes its
 * start time when built; its destructor logs the duration and passes it to the shared recorder.
 * One mutex guards both the ring and the table of shared names.
 */
#include "Platform/Log/IntervalRecorder.h"

#include "Platform/Log/LogCategories.h"

namespace vorlenk {

IntervalRecorder& IntervalRecorder::shared() {
    static IntervalRecorder recorder;
    return recorder;
}

void IntervalRecorder::record(RecordedInterval interval) {
    std::lock_guard lock(mutex_);
    if (intervals_.size() < capacity) {
        // The whole ring at once: grown by doubling, it would leave each smaller block it outgrew as a
        // hole in the heap.
        if (intervals_.capacity() < capacity)
            intervals_.reserve(capacity);
        intervals_.push_back(std::move(interval));
        return;
    }
    // Full: overwrite the oldest and step on, wrapping from 4095 to 0.
    intervals_[next_] = std::move(interval);
    next_ = (next_ + 1) % capacity;
}

std::vector<RecordedInterval> IntervalRecorder::intervals() const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedInterval> result;
    result.reserve(intervals_.size());
    // While the ring is still filling, next_ is 0 and the second insert adds nothing. With next_
    // at 3, slots 3 to 4095 come first, then 0 to 2.
    const auto oldest = intervals_.begin() + std::ptrdiff_t(next_);
    result.insert(result.end(), oldest, intervals_.end());
    result.insert(result.end(), intervals_.begin(), oldest);
    return result;
}

std::vector<RecordedInterval> IntervalRecorder::intervalsNamed(const QString& name) const {
    // intervals() takes the lock itself; mutex_ is not recursive, so it must not be held here.
    std::vector<RecordedInterval> result = intervals();
    std::erase_if(result, [&](const RecordedInterval& interval) { return interval.name != name; });
    return result;
}

void IntervalRecorder::clear() {
    std::lock_guard lock(mutex_);
    intervals_.clear();
    // Must go back to 0 with the emptied vector, or intervals() would start beyond its end.
    next_ = 0;
}

QString IntervalRecorder::sharedName(QLatin1StringView name) {
    std::lock_guard lock(mutex_);
    // The lookup key borrows the caller's characters; the insert below makes its own copy, which
    // can outlive them.
    if (const auto found = names_.constFind(QByteArray::fromRawData(name.data(), name.size()));
        found != names_.cend())
        return *found;
    QString text(name);
    names_.insert(QByteArray(name.data(), name.size()), text);
    return text;
}

SignpostInterval::SignpostInterval(QString name)
    : name_(std::move(name)), start_(std::chrono::steady_clock::now()) {}

// The name is looked up before the delegated constructor reads the clock, so that wait is not
// timed.
SignpostInterval::SignpostInterval(QLatin1StringView name)
    : SignpostInterval(IntervalRecorder::shared().sharedName(name)) {}

SignpostInterval::~SignpostInterval() {
    const auto duration = std::chrono::steady_clock::now() - start_;
    qCDebug(lcPerf).noquote() << name_ << std::chrono::duration<double, std::milli>(duration).count() << "ms";
    IntervalRecorder::shared().record({name_, start_, duration});
}

} // namespace vorlenk
