#pragma once

#include "VorlenkCore/Records/Tags/TagTree.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// The "Move to Parent" submenu of one tag: "Top Level" (usable only when the tag has a parent), then,
// when there are any, a separator and every tag it may move under, in outline order, indented three
// spaces a level. The tag itself and its descendants are never offered; its current parent is (moving
// there changes nothing). Built afresh each time it opens; choosing an entry goes to the command layer,
// which checks the move again.
struct TagMoveToParentMenu {
    struct Entry {
        enum class Kind { topLevel, separator, target };
        Kind kind = Kind::target;
        QString title;
        bool enabled = true;
        // The new parent; none for the top level.
        std::optional<ID<Tag>> parentId;
        bool operator==(const Entry&) const = default;
    };

    static QString title();
    static QString accessibleIdentifier() { return QStringLiteral("tag-move-to-parent"); }
    static std::vector<Entry> entries(const TagTree& tree, const ID<Tag>& tagId);
};

} // namespace vorlenk
