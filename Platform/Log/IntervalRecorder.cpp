#include "Platform/Log/IntervalRecorder.h"

#include "Platform/Log/LogCategories.h"

#include <algorithm>

namespace vorlenk {

IntervalRecorder& IntervalRecorder::shared() {
    static IntervalRecorder recorder;
    return recorder;
}

void IntervalRecorder::record(RecordedInterval interval) {
    std::lock_guard lock(mutex_);
    if (intervals_.size() == capacity)
        intervals_.pop_front();
    intervals_.push_back(std::move(interval));
}

std::vector<RecordedInterval> IntervalRecorder::intervals() const {
    std::lock_guard lock(mutex_);
    return {intervals_.begin(), intervals_.end()};
}

std::vector<RecordedInterval> IntervalRecorder::intervalsNamed(const QString& name) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedInterval> result;
    std::copy_if(intervals_.begin(), intervals_.end(), std::back_inserter(result),
                 [&](const RecordedInterval& interval) { return interval.name == name; });
    return result;
}

void IntervalRecorder::clear() {
    std::lock_guard lock(mutex_);
    intervals_.clear();
}

SignpostInterval::SignpostInterval(QString name)
    : name_(std::move(name)), start_(std::chrono::steady_clock::now()) {}

SignpostInterval::~SignpostInterval() {
    const auto duration = std::chrono::steady_clock::now() - start_;
    qCDebug(lcPerf).noquote() << name_ << std::chrono::duration<double, std::milli>(duration).count() << "ms";
    IntervalRecorder::shared().record({name_, start_, duration});
}

} // namespace vorlenk
