#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/Tags/TagMirror.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace vorlenk {

// The tag hierarchy as edges: each tag under its real parent, plus the extra places mirrors give it.
// Immutable once built. Parent links may loop when the records say so; every query ends on loops.
struct TagGraph {
    using TagID = ID<Tag>;

    QSet<TagID> liveIds{};
    // A parent need not be among the tags to collect its children.
    QHash<TagID, std::vector<TagID>> realChildren{};
    // Each child at most once per parent, in mirror order.
    QHash<TagID, std::vector<TagID>> mirroredChildren{};
    // One entry per accepted mirror of a tag.
    QHash<TagID, std::vector<TagMirrorPlacement>> placementsByTag{};

    TagGraph() = default;
    // The first tag with a given id wins; mirrors whose tag or parent is missing are passed over.
    TagGraph(const std::vector<Tag>& tags, const std::vector<TagMirror>& mirrors);

    static const TagGraph& empty();

    // Real children, then mirrored ones, each id once.
    std::vector<TagID> children(const TagID& id) const;
    // Everything below the tag through both kinds of edge; never the tag itself.
    QSet<TagID> descendants(const TagID& id) const;
    QSet<TagID> descendantsIncludingSelf(const TagID& id) const;
    // Whether the tag may stand under the parent without becoming its own ancestor.
    bool canPlace(const TagID& tag, const TagID& parent) const;
    std::vector<TagMirrorPlacement> placements(const TagID& id) const { return placementsByTag.value(id); }
    std::vector<TagID> mirroredChildrenOf(const TagID& id) const { return mirroredChildren.value(id); }

    bool operator==(const TagGraph&) const = default;
};

} // namespace vorlenk
