#include "VorlenkCore/Gtd/Drops/BlockDropRule.h"

#include <QHashFunctions>

namespace vorlenk {

bool BlockDropRule::isOutdented(double dragDX, double subtaskIndent) {
    return dragDX <= -0.75 * subtaskIndent;
}

BlockDropRule::Target BlockDropRule::target(DropZone zone, const ID<TaskItem>& on, const Row& block,
                                            bool outdented,
                                            const std::function<bool(const ID<TaskItem>&)>& travels) {
    switch (zone) {
    case DropZone::before:
        return {on, DropZone::before, block.parent.has_value()};
    case DropZone::nest:
        return {on, DropZone::nest, true};
    case DropZone::after:
        break;
    }
    if (block.firstChild)
        return {*block.firstChild, DropZone::before, true};
    if (!block.parent)
        return {on, DropZone::after, false};
    // Below the last subtask the gap opens between this family and the next row: the drop lands there,
    // after the parent at the top level, not as one more subtask.
    if (!block.nextSibling)
        return {*block.parent, DropZone::after, false};
    const bool nextTravels = travels(*block.nextSibling);
    if (outdented && nextTravels)
        return {*block.parent, DropZone::after, false};
    return {on, DropZone::after, true};
}

size_t qHash(const BlockDropRule::Target& target, size_t seed) {
    return qHashMulti(seed, target.row.rawValue, toRaw(target.zone), target.landsAsSubtask);
}

} // namespace vorlenk
