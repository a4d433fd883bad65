/*
 * Hashes an editor popover over the same members its defaulted equality compares, so equal
 * popovers hash alike.
 */
#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"

#include <QHashFunctions>

namespace vorlenk {

size_t qHash(const EditorPopover& popover, size_t seed) {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, static_cast<int>(popover.kind));
    seed = combine(seed, popover.anchorTaskId.rawValue);
    // The count goes in ahead of the ids, which are then combined in order.
    seed = combine(seed, popover.targetIds.size());
    for (const ID<TaskItem>& id : popover.targetIds)
        seed = combine(seed, id.rawValue);
    seed = combine(seed, static_cast<int>(popover.anchor));
    return combine(seed, static_cast<int>(popover.purpose));
}

} // namespace vorlenk
