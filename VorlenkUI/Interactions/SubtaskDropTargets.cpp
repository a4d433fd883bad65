#include "VorlenkUI/Interactions/SubtaskDropTargets.h"

#include <algorithm>
#include <vector>

namespace vorlenk {

void SubtaskDropTargets::setProposed(std::optional<Position> position) {
    if (proposed_ == position)
        return;
    proposed_ = std::move(position);
    emit proposedChanged();
}

std::optional<SubtaskDropTargets::Position> SubtaskDropTargets::proposal(const QPointF& point) const {
    if (frames.isEmpty())
        return std::nullopt;
    std::vector<std::pair<ID<TaskItem>, QRectF>> rows;
    for (auto it = frames.constBegin(); it != frames.constEnd(); ++it)
        rows.emplace_back(it.key(), it.value());
    // Frames at the same height keep one order whatever the hash's.
    std::ranges::sort(rows, [](const auto& a, const auto& b) {
        if (a.second.top() != b.second.top())
            return a.second.top() < b.second.top();
        return a.first.rawValue < b.first.rawValue;
    });
    const QRectF& top = rows.front().second;
    const QRectF& bottom = rows.back().second;
    if (point.y() < top.top() - band || point.y() > bottom.bottom() + band)
        return std::nullopt;
    if (point.x() < top.left() || point.x() > top.right())
        return std::nullopt;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].second.center().y() > point.y())
            return i == 0 ? Position::start() : Position::after(rows[i - 1].first);
    }
    return Position::after(rows.back().first);
}

} // namespace vorlenk

#include "moc_SubtaskDropTargets.cpp"
