#include "VorlenkCore/ReadModel/TaskIdsByRowid.h"

#include <algorithm>
#include <limits>

namespace vorlenk {

namespace {

// How far past its end the run stretches to take a new rowid; a rowid further on goes beside it. A gap
// costs a slot, less than an entry of the table beside.
constexpr quint64 reach = 16;

// Rowids are counted from the run's first unsigned, as the whole span of rowids may exceed the largest
// signed one.
quint64 distance(qint64 from, qint64 to) {
    return quint64(to) - quint64(from);
}

} // namespace

TaskIdsByRowid TaskIdsByRowid::of(std::vector<std::vector<Entry>>&& parts) {
    TaskIdsByRowid map;
    std::size_t count = 0;
    qint64 low = std::numeric_limits<qint64>::max();
    qint64 high = std::numeric_limits<qint64>::min();
    for (const auto& part : parts) {
        count += part.size();
        for (const auto& entry : part) {
            low = std::min(low, entry.first);
            high = std::max(high, entry.first);
        }
    }
    if (count == 0)
        return map;
    // The run begins at the lowest rowid and reaches the highest at which at least every other slot up to
    // it holds an id; a gap slot costs less than half an entry of the table beside.
    quint64 last = distance(low, high);
    if (last >= 2 * quint64(count)) {
        std::vector<quint64> offsets;
        offsets.reserve(count);
        for (const auto& part : parts)
            for (const auto& entry : part)
                offsets.push_back(distance(low, entry.first));
        std::sort(offsets.begin(), offsets.end());
        last = 0;
        for (std::size_t at = 0; at < offsets.size(); ++at) {
            if (offsets[at] < 2 * quint64(at + 1))
                last = offsets[at];
        }
    }
    map.first_ = low;
    map.run_.resize(std::size_t(last) + 1);
    map.held_.resize(std::size_t(last) + 1);
    map.size_ = qsizetype(count);
    for (auto& part : parts) {
        for (auto& [rowid, id] : std::exchange(part, {})) {
            if (const auto at = map.slot(rowid)) {
                map.run_[*at] = std::move(id);
                map.held_[*at] = true;
            } else {
                map.outside_.insert(rowid, std::move(id));
            }
        }
    }
    return map;
}

std::optional<std::size_t> TaskIdsByRowid::slot(qint64 rowid) const {
    const quint64 at = distance(first_, rowid);
    if (at < run_.size())
        return std::size_t(at);
    return std::nullopt;
}

const IdText* TaskIdsByRowid::find(qint64 rowid) const {
    if (const auto at = slot(rowid))
        return held_[*at] ? &run_[*at] : nullptr;
    const auto it = outside_.constFind(rowid);
    return it == outside_.cend() ? nullptr : &*it;
}

std::optional<IdText> TaskIdsByRowid::take(qint64 rowid) {
    if (const auto at = slot(rowid)) {
        if (!held_[*at])
            return std::nullopt;
        held_[*at] = false;
        --size_;
        return std::exchange(run_[*at], IdText());
    }
    const auto it = outside_.find(rowid);
    if (it == outside_.end())
        return std::nullopt;
    IdText id = std::move(*it);
    outside_.erase(it);
    --size_;
    return id;
}

void TaskIdsByRowid::insert(qint64 rowid, IdText id) {
    if (run_.empty())
        first_ = rowid;
    else if (!slot(rowid) && distance(first_, rowid) - run_.size() >= reach) {
        if (!outside_.contains(rowid))
            ++size_;
        outside_.insert(rowid, std::move(id));
        return;
    }
    stretchTo(rowid);
    const std::size_t at = *slot(rowid);
    if (!held_[at]) {
        held_[at] = true;
        ++size_;
    }
    run_[at] = std::move(id);
}

void TaskIdsByRowid::stretchTo(qint64 rowid) {
    const std::size_t end = run_.size();
    const std::size_t size = std::size_t(distance(first_, rowid)) + 1;
    if (size <= end)
        return;
    // Grown by an eighth, not doubled: the run is most of the map, and rows arrive a few at a time.
    if (size > run_.capacity()) {
        const std::size_t room = std::max(size, end + end / 8 + std::size_t(reach));
        run_.reserve(room);
        held_.reserve(room);
    }
    run_.resize(size);
    held_.resize(size);
    if (outside_.isEmpty())
        return;
    for (std::size_t at = end; at < size; ++at) {
        const qint64 reached = qint64(quint64(first_) + at);
        if (const auto it = outside_.find(reached); it != outside_.end()) {
            run_[at] = std::move(*it);
            held_[at] = true;
            outside_.erase(it);
        }
    }
}

} // namespace vorlenk
