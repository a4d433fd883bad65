/*
 * Judges a drop from the payload and the store's tree as it is at the call, keeping nothing
 * between calls.
 */
#include "VorlenkUI/Tags/TagDropRules.h"

namespace vorlenk {

bool TagDropRules::canDropOn(const std::optional<TagDragPayload>& payload, const ID<Tag>& row,
                             const WorkspaceStore& store) {
    return payload && store.tagTree().canReparent(payload->tagId, row);
}

bool TagDropRules::canMoveToRoot(const std::optional<TagDragPayload>& payload, const WorkspaceStore& store) {
    if (!payload)
        return false;
    // The parent comes from the store, as it may have changed since the drag began.
    const std::optional<Tag> tag = store.tag(payload->tagId);
    return tag && tag->parentId.has_value();
}

} // namespace vorlenk
