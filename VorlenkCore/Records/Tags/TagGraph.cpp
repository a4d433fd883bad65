/*
 * Builds the edges of the tag hierarchy once, then answers questions about it by walking them.
 * Real and mirrored edges are kept apart, and children() joins them, so descendants() and
 * canPlace() see both kinds.
 */
#include "VorlenkCore/Records/Tags/TagGraph.h"

#include <algorithm>

namespace vorlenk {

TagGraph::TagGraph(const std::vector<Tag>& tags, const std::vector<TagMirror>& mirrors) {
    for (const Tag& tag : tags) {
        if (liveIds.contains(tag.id)) {
            continue;
        }
        liveIds.insert(tag.id);
        // A tag naming itself as parent gets no edge. Longer loops, such as a under b and b under
        // a, are kept here, so the walks must cope with them.
        if (tag.parentId && *tag.parentId != tag.id) {
            realChildren[*tag.parentId].push_back(tag.id);
        }
    }
    // Runs after all tags are in liveIds, since a mirror may name tags in any order.
    for (const TagMirror& mirror : mirrors) {
        if (!liveIds.contains(mirror.tagId) || !liveIds.contains(mirror.parentId)) {
            continue;
        }
        std::vector<TagID>& mirrored = mirroredChildren[mirror.parentId];
        if (std::find(mirrored.cbegin(), mirrored.cend(), mirror.tagId) == mirrored.cend()) {
            mirrored.push_back(mirror.tagId);
        }
        // Two mirrors of one tag under the same parent give one child edge but two placements, so
        // each mirror id can still be found.
        placementsByTag[mirror.tagId].push_back(TagMirrorPlacement{mirror.id, mirror.parentId});
    }
}

const TagGraph& TagGraph::empty() {
    static const TagGraph graph;
    return graph;
}

std::vector<TagGraph::TagID> TagGraph::children(const TagID& id) const {
    std::vector<TagID> result = realChildren.value(id);
    for (const TagID& mirrored : mirroredChildren.value(id)) {
        if (std::find(result.cbegin(), result.cend(), mirrored) == result.cend()) {
            result.push_back(mirrored);
        }
    }
    return result;
}

QSet<TagGraph::TagID> TagGraph::descendants(const TagID& id) const {
    // Starting with the tag itself as visited keeps it out of the result even when a loop leads
    // back to it.
    QSet<TagID> visited{id};
    QSet<TagID> result;
    std::vector<TagID> queue = children(id);
    // Goes by index because the queue grows inside the loop, which would invalidate iterators. An
    // id may be queued twice; the visited check drops the repeat, and that also ends loops.
    for (size_t i = 0; i < queue.size(); ++i) {
        const TagID next = queue[i];
        if (visited.contains(next)) {
            continue;
        }
        visited.insert(next);
        result.insert(next);
        const std::vector<TagID> below = children(next);
        queue.insert(queue.end(), below.cbegin(), below.cend());
    }
    return result;
}

QSet<TagGraph::TagID> TagGraph::descendantsIncludingSelf(const TagID& id) const {
    QSet<TagID> result = descendants(id);
    result.insert(id);
    return result;
}

// With b below a, a cannot go under b: b is among a's descendants. Whether either tag exists is
// not checked here.
bool TagGraph::canPlace(const TagID& tag, const TagID& parent) const {
    return tag != parent && !descendants(tag).contains(parent);
}

} // namespace vorlenk
