#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"

#include <vector>

namespace vorlenk {

// One tag at its own place in the tag tree, with its children in sibling order.
struct TagNode {
    Tag tag;
    std::vector<TagNode> children{};

    const ID<Tag>& id() const { return tag.id; }
    bool hasChildren() const { return !children.empty(); }

    bool operator==(const TagNode&) const = default;
};

} // namespace vorlenk
