#include "VorlenkCore/Gtd/Drops/DropSlot.h"

#include "Platform/Util/Overloaded.h"

#include <QHashFunctions>

namespace vorlenk {

std::optional<DropSlot> DropSlot::resolve(DropZone zone, const ID<TaskItem>& on,
                                          const std::optional<ID<TaskItem>>& rowAbove,
                                          const QString& sectionId, bool isFirstInSection) {
    if (zone != DropZone::before)
        return DropSlot{After{on}};
    if (rowAbove)
        return DropSlot{After{*rowAbove}};
    if (isFirstInSection)
        return DropSlot{Top{sectionId}};
    return std::nullopt;
}

std::optional<DropGapEdge> DropSlot::gapEdge(const ID<TaskItem>& row, const QString& sectionId,
                                             bool isFirstInSection) const {
    return std::visit(Overloaded{
                          [&](const After& after) -> std::optional<DropGapEdge> {
                              return after.id == row ? std::optional(DropGapEdge::bottom) : std::nullopt;
                          },
                          [&](const Top& top) -> std::optional<DropGapEdge> {
                              return top.sectionId == sectionId && isFirstInSection
                                         ? std::optional(DropGapEdge::top)
                                         : std::nullopt;
                          },
                          [&](const Before& before) -> std::optional<DropGapEdge> {
                              return before.id == row ? std::optional(DropGapEdge::top) : std::nullopt;
                          },
                      },
                      value);
}

size_t qHash(const DropSlot& slot, size_t seed) {
    return std::visit(
        Overloaded{
            [&](const DropSlot::After& after) { return qHashMulti(seed, 0, after.id.rawValue); },
            [&](const DropSlot::Top& top) { return qHashMulti(seed, 1, top.sectionId); },
            [&](const DropSlot::Before& before) { return qHashMulti(seed, 2, before.id.rawValue); },
        },
        slot.value);
}

} // namespace vorlenk
