#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"

namespace vorlenk {

// One line of a flattened tag tree.
struct TagRow {
    Tag tag;
    qint64 depth = 0;
    bool hasChildren = false;

    const ID<Tag>& id() const { return tag.id; }

    bool operator==(const TagRow&) const = default;
};

} // namespace vorlenk
