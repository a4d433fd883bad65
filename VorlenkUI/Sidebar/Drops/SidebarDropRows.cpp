/*
 * Hashes row slots so they can key the frame table, and finds the slot under a point by scanning a
 * sorted copy of the frames from the lowest start upwards.
 */
#include "VorlenkUI/Sidebar/Drops/SidebarDropRows.h"

#include <algorithm>
#include <vector>

namespace vorlenk {

size_t qHash(const SidebarRowSlot& slot, size_t seed) {
    return std::visit(
        [&](const auto& value) -> size_t {
            using T = std::decay_t<decltype(value)>;
            // The variant index goes into the hash so that a tag and an area with the same raw id
            // tend to hash apart.
            const size_t kind = slot.value.index();
            // This case must precede the general id case, which would match too and leave the area
            // out of the hash.
            if constexpr (std::is_same_v<T, SidebarRowSlot::Project>)
                return qHashMulti(seed, kind, value.id.rawValue, value.area ? value.area->rawValue : IdText(),
                                  value.area.has_value());
            else if constexpr (requires { value.id; })
                return qHashMulti(seed, kind, value.id.rawValue);
            else
                return qHashMulti(seed, kind);
        },
        slot.value);
}

std::optional<std::pair<SidebarRowSlot, QRectF>> SidebarDropRows::slotAt(const QPointF& point) const {
    std::vector<std::pair<SidebarRowSlot, QRectF>> pairs;
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        pairs.emplace_back(it.key(), it.value());
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.second.top() < b.second.top(); });
    // With a band from 0 to 100 and a row from 40 to 60, a point at 50 meets the row first.
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        const QRectF& frame = it->second;
        if (point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top() &&
            point.y() < frame.bottom())
            return *it;
    }
    return std::nullopt;
}

} // namespace vorlenk
