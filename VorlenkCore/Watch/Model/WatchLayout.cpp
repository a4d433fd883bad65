#include "VorlenkCore/Watch/Model/WatchLayout.h"

#include <algorithm>

namespace vorlenk {

const WatchLayout& WatchLayout::defaultLayout() {
    static const WatchLayout layout = [] {
        const auto& fixed = WatchViewSlot::fixed();
        return WatchLayout{{fixed.begin(), fixed.begin() + 3}, {fixed.begin() + 3, fixed.end()}, {}};
    }();
    return layout;
}

std::vector<WatchViewSlot>& WatchLayout::operator[](WatchLayoutGroup group) {
    switch (group) {
    case WatchLayoutGroup::primary:
        return primary;
    case WatchLayoutGroup::secondary:
        return secondary;
    case WatchLayoutGroup::unused:
        break;
    }
    return unused;
}

const std::vector<WatchViewSlot>& WatchLayout::operator[](WatchLayoutGroup group) const {
    return const_cast<WatchLayout&>(*this)[group];
}

std::vector<WatchLayoutRow> WatchLayout::rows() const {
    std::vector<WatchLayoutRow> rows;
    for (const WatchLayoutGroup group : allWatchLayoutGroups) {
        rows.push_back(WatchLayoutRow::header(group));
        for (const WatchViewSlot& slot : (*this)[group])
            rows.push_back(WatchLayoutRow::slot(slot));
    }
    return rows;
}

WatchLayout WatchLayout::fromRows(const std::vector<WatchLayoutRow>& rows) {
    WatchLayout layout;
    WatchLayoutGroup current = WatchLayoutGroup::primary;
    for (const WatchLayoutRow& row : rows) {
        if (const auto* group = std::get_if<WatchLayoutGroup>(&row.value))
            current = *group;
        else
            layout[current].push_back(std::get<WatchViewSlot>(row.value));
    }
    return layout;
}

std::optional<WatchLayout> WatchLayout::moving(const QSet<qsizetype>& offsets, qsizetype destination) const {
    if (offsets.isEmpty())
        return std::nullopt;
    std::vector<qsizetype> sorted(offsets.begin(), offsets.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<WatchLayoutRow> all = rows();
    if (sorted.front() < 0 || sorted.back() >= qsizetype(all.size()))
        return std::nullopt;
    std::vector<WatchLayoutRow> moved;
    for (const qsizetype offset : sorted) {
        if (all[size_t(offset)].isHeader())
            return std::nullopt;
        moved.push_back(all[size_t(offset)]);
    }
    destination -= std::count_if(sorted.begin(), sorted.end(), [&](qsizetype o) { return o < destination; });
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
        all.erase(all.begin() + *it);
    destination = std::clamp<qsizetype>(destination, 0, qsizetype(all.size()));
    all.insert(all.begin() + destination, moved.begin(), moved.end());
    WatchLayout layout = fromRows(all);
    if (layout.primary.empty())
        return std::nullopt;
    return layout;
}

std::optional<WatchLayout> WatchLayout::moving(const WatchViewSlot& slot, WatchLayoutGroup group) const {
    WatchLayout layout = *this;
    for (const WatchLayoutGroup g : allWatchLayoutGroups)
        std::erase(layout[g], slot);
    layout[group].push_back(slot);
    if (layout.primary.empty())
        return std::nullopt;
    return layout;
}

std::optional<WatchLayoutGroup> WatchLayout::group(const WatchViewSlot& slot) const {
    for (const WatchLayoutGroup g : allWatchLayoutGroups) {
        const auto& inGroup = (*this)[g];
        if (std::find(inGroup.begin(), inGroup.end(), slot) != inGroup.end())
            return g;
    }
    return std::nullopt;
}

WatchLayout WatchLayout::resolved(const std::vector<ID<Plan>>& plans) const {
    const QSet<ID<Plan>> planSet(plans.begin(), plans.end());
    QSet<WatchViewSlot> placed;
    const auto filter = [&](const std::vector<WatchViewSlot>& group) {
        std::vector<WatchViewSlot> kept;
        for (const WatchViewSlot& slot : group) {
            if ((slot.isPlan() && !planSet.contains(slot.plan)) || placed.contains(slot))
                continue;
            placed.insert(slot);
            kept.push_back(slot);
        }
        return kept;
    };
    WatchLayout result;
    result.primary = filter(primary);
    const std::vector<WatchViewSlot> keptSecondary = filter(secondary);
    result.unused = filter(unused);
    for (const ID<Plan>& plan : plans) {
        const WatchViewSlot slot = WatchViewSlot::ofPlan(plan);
        if (!placed.contains(slot)) {
            placed.insert(slot);
            result.secondary.push_back(slot);
        }
    }
    result.secondary.insert(result.secondary.end(), keptSecondary.begin(), keptSecondary.end());
    for (const WatchViewSlot& slot : WatchViewSlot::fixed()) {
        if (!placed.contains(slot)) {
            placed.insert(slot);
            result.secondary.push_back(slot);
        }
    }
    if (result.primary.empty()) {
        const WatchViewSlot promoted =
            result.secondary.empty() ? WatchViewSlot::ofList(GtdList::today) : result.secondary.front();
        std::erase(result.secondary, promoted);
        std::erase(result.unused, promoted);
        result.primary = {promoted};
    }
    return result;
}

JsonValue JsonCodec<WatchLayout>::encode(const WatchLayout& layout) {
    JsonObject object;
    for (const WatchLayoutGroup group : allWatchLayoutGroups)
        object.insert(toRaw(group), JsonCodec<std::vector<WatchViewSlot>>::encode(layout[group]));
    return object;
}

WatchLayout JsonCodec<WatchLayout>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    WatchLayout layout;
    for (const WatchLayoutGroup group : allWatchLayoutGroups) {
        const QString key = toRaw(group);
        for (const QString& id :
             jsonOptional<std::vector<QString>>(object, key, path).value_or(std::vector<QString>{})) {
            if (const auto slot = WatchViewSlot::fromId(id))
                layout[group].push_back(*slot);
        }
    }
    return layout;
}

} // namespace vorlenk
