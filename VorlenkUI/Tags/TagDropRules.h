#pragma once

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Sidebar/Drops/TagDragPayload.h"

#include <optional>

namespace vorlenk {

// Where a dragged tag may land. On a tag row: when the tree allows the dragged tag under that tag (not
// itself, not one of its descendants, real or mirrored; its current parent is allowed). At the top
// level: only a tag the store knows that has a parent now. A tag removed during the drag lands nowhere.
struct TagDropRules {
    static bool canDropOn(const std::optional<TagDragPayload>& payload, const ID<Tag>& row,
                          const WorkspaceStore& store);
    static bool canMoveToRoot(const std::optional<TagDragPayload>& payload, const WorkspaceStore& store);
};

} // namespace vorlenk
