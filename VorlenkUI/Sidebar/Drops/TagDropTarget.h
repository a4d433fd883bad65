#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"

#include <optional>

namespace vorlenk {

// Where a dragged tag would land: under a tag (it becomes that tag's child) or at the top level.
struct TagDropTarget {
    // None is the top level.
    std::optional<ID<Tag>> tag;

    static TagDropTarget root() { return {}; }
    static TagDropTarget under(const ID<Tag>& id) { return {id}; }
    bool isRoot() const { return !tag.has_value(); }

    bool operator==(const TagDropTarget&) const = default;
};

} // namespace vorlenk
