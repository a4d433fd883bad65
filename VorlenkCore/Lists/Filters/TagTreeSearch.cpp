/*
 * Walks the tag tree depth first and collects the rows that a search leaves visible, parents
 * before children.
 */
#include "VorlenkCore/Lists/Filters/TagTreeSearch.h"

#include "VorlenkCore/Lists/Filters/SidebarFilter.h"

namespace vorlenk {

namespace {

// Appends the shown rows of the node's subtree, the node's own row first; whether any was shown.
bool addShown(const TagNode& node, qint64 depth, bool ancestorMatched, const QString& text,
              std::vector<TagRow>& rows) {
    // A match is handed down, which keeps everything below a matching tag.
    const bool matched = ancestorMatched || SidebarFilter::matches(node.tag.name, text);
    const size_t at = rows.size();
    // Added before the outcome is known, because the parent's row must precede its children's.
    rows.push_back(TagRow{node.tag, depth, node.hasChildren()});
    bool anyBelow = false;
    for (const TagNode& child : node.children) {
        // The call stands left of || so that it runs for every child, even after one was shown.
        anyBelow = addShown(child, depth + 1, matched, text, rows) || anyBelow;
    }
    if (!matched && !anyBelow) {
        // Only this node's row is left to remove; hidden children have already removed theirs.
        rows.resize(at);
        return false;
    }
    return true;
}

} // namespace

std::vector<TagRow> TagTreeSearch::filteredRows(const TagTree& tree, const std::optional<QString>& text) {
    if (!text) {
        return tree.flattenAll();
    }
    std::vector<TagRow> rows;
    for (const TagNode& root : tree.roots()) {
        addShown(root, 0, false, *text, rows);
    }
    return rows;
}

} // namespace vorlenk
