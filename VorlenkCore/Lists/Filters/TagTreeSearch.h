#pragma once

#include "VorlenkCore/Records/Tags/TagRow.h"
#include "VorlenkCore/Records/Tags/TagTree.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// The tags page's search over the tag tree, with the sidebar's matching rules.
struct TagTreeSearch {
    // No text: every row of the fully expanded tree. Otherwise the matching tags with their ancestors
    // (for the path) and their whole subtrees; an empty text matches nothing. hasChildren tells whether
    // the tag has children in the tree, shown or not.
    static std::vector<TagRow> filteredRows(const TagTree& tree, const std::optional<QString>& text);
};

} // namespace vorlenk
