#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/Tags/TagDisplayRow.h"
#include "VorlenkCore/Records/Tags/TagGraph.h"
#include "VorlenkCore/Records/Tags/TagMirror.h"
#include "VorlenkCore/Records/Tags/TagNode.h"
#include "VorlenkCore/Records/Tags/TagRow.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <vector>

namespace vorlenk {

// The tag hierarchy of a workspace as one immutable value: every tag once in a tree of real parents
// (siblings by name in the user's locale, loops broken, missing parents ignored), plus the graph that
// adds the mirror placements. Any thread may read a built tree.
class TagTree {
public:
    using TagID = ID<Tag>;

    TagTree() = default;

    // The first tag with a given id wins. In a loop of parent links, the tag of the loop that comes last
    // loses its link and becomes a root.
    static TagTree build(const std::vector<Tag>& tags, const std::vector<TagMirror>& mirrors);
    static const TagTree& empty();

    const std::vector<TagNode>& roots() const { return roots_; }
    const TagGraph& graph() const { return graph_; }
    // The links as the records state them, including those the tree broke.
    const QHash<TagID, std::vector<TagID>>& childIdsByParent() const { return childIdsByParent_; }

    bool isEmpty() const { return tagsById_.isEmpty(); }
    // Tree order: each node before its children.
    std::vector<Tag> allTags() const;
    std::optional<Tag> tag(const TagID& id) const;
    bool contains(const TagID& id) const { return tagsById_.contains(id); }
    std::vector<Tag> children(const TagID& id) const;
    bool hasChildren(const TagID& id) const;

    std::vector<TagRow> flatten(const QSet<TagID>& expanded) const;
    std::vector<TagRow> flattenAll() const;

    QSet<TagID> descendantIds(const TagID& id) const { return graph_.descendants(id); }
    QSet<TagID> tagAndDescendantIds(const TagID& id) const { return graph_.descendantsIncludingSelf(id); }
    // Real and mirrored children, in name order.
    std::vector<Tag> graphChildren(const TagID& id) const;
    bool hasGraphChildren(const TagID& id) const { return !graph_.children(id).empty(); }
    std::vector<TagMirrorPlacement> mirrorPlacements(const TagID& id) const { return graph_.placements(id); }
    // The tags mirrored under the tag, in name order.
    std::vector<Tag> mirroredChildren(const TagID& id) const;

    // Whether the tag may move under the parent (none: to the top level) without becoming its own
    // ancestor, through real parents or mirrors.
    bool canReparent(const TagID& id, const std::optional<TagID>& parent) const;
    // The rows of flattenAll() the tag may move under.
    std::vector<TagRow> reparentTargets(const TagID& id) const;

    // The tag outline. A real row opens through expandedTags and shows its subtree and the tags mirrored
    // under it; each mirrored copy, and each level inside one, opens on its own key in expandedKeys.
    std::vector<TagDisplayRow> displayRows(const QSet<TagID>& expandedTags,
                                           const QSet<QString>& expandedKeys) const;

    bool operator==(const TagTree&) const = default;

private:
    const TagNode* node(const TagID& id) const;
    std::vector<Tag> inNameOrder(const std::vector<TagID>& ids) const;
    void addRealRows(const TagNode& node, qint64 depth, const QSet<TagID>& expandedTags,
                     const QSet<QString>& expandedKeys, std::vector<TagDisplayRow>& rows) const;
    void addMirrorRows(const Tag& tag, const TagDisplayRow::Kind& kind, const QString& key, qint64 depth,
                       const QSet<TagID>& ancestors, const QSet<QString>& expandedKeys,
                       std::vector<TagDisplayRow>& rows) const;

    std::vector<TagNode> roots_;
    QHash<TagID, Tag> tagsById_;
    QHash<TagID, std::vector<TagID>> childIdsByParent_;
    TagGraph graph_;
};

} // namespace vorlenk
