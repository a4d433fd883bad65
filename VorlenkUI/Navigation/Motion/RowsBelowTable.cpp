/*
 * Stores row offsets by row and shift, and sums them on demand at the time advance() last
 * recorded. A change to the placements, or a time step while some exist, raises the frame counter
 * so that bound views read their offsets again.
 */
#include "VorlenkUI/Navigation/Motion/RowsBelowTable.h"

#include <cmath>

namespace vorlenk {

bool RowsBelowTable::Placement::same(const Placement& other) const {
    return leg == other.leg && std::abs(base - other.base) < 0.25 && std::abs(extra - other.extra) < 0.25;
}

void RowsBelowTable::setDrawnBelow(double height) {
    if (height == drawnBelow_)
        return;
    // Stored first, so the hook and the signal's receivers already read the new height.
    drawnBelow_ = height;
    drawnBelowDidChange();
    emit drawnBelowChanged();
}

void RowsBelowTable::place(const QString& rowKey, const QString& shiftKey, const Placement& placement) {
    const bool wasMoving = moving();
    placed_[rowKey].insert(shiftKey, placement);
    ++frame_;
    emit frameChanged();
    if (!wasMoving)
        emit movingChanged();
}

void RowsBelowTable::unplace(const QString& rowKey, const QString& shiftKey) {
    const auto found = placed_.find(rowKey);
    if (found == placed_.end() || !found->remove(shiftKey))
        return;
    // moving() only asks whether the outer map is empty, so a row left with no placements would
    // keep it true.
    if (found->isEmpty())
        placed_.erase(found);
    ++frame_;
    emit frameChanged();
    if (!moving())
        emit movingChanged();
}

std::optional<RowsBelowTable::Placement> RowsBelowTable::placement(const QString& rowKey,
                                                                   const QString& shiftKey) const {
    const auto row = placed_.constFind(rowKey);
    if (row == placed_.constEnd())
        return std::nullopt;
    const auto found = row->constFind(shiftKey);
    if (found == row->constEnd())
        return std::nullopt;
    return *found;
}

double RowsBelowTable::offsetOf(const QString& rowKey) const {
    return offsetAt(rowKey, time_);
}

double RowsBelowTable::offsetAt(const QString& rowKey, double time) const {
    const auto row = placed_.constFind(rowKey);
    if (row == placed_.constEnd())
        return 0;
    double offset = 0;
    // With base -40 and extra 40, an openness of 0.25 gives -40 + 10 = -30; another shift's
    // placement adds to that.
    for (const Placement& placement : *row)
        offset += placement.base + placement.extra * placement.leg.valueAt(time);
    return offset;
}

void RowsBelowTable::advance(double time) {
    // Kept even with nothing placed, so a later placement is not read at an old time.
    time_ = time;
    if (placed_.isEmpty())
        return;
    ++frame_;
    emit frameChanged();
}

} // namespace vorlenk

#include "moc_RowsBelowTable.cpp"
