/*
 * Turns flat lists of tags and mirrors into a sorted forest for display, alongside a TagGraph that
 * also holds the mirrored edges. build() breaks parent loops so that each tag has exactly one
 * place in the forest, while the graph keeps the parent links as recorded. Lookups and flattening
 * walk the forest; moving checks ask the graph, so they respect mirrors too. displayRows()
 * combines both: the forest says where a tag is at home, the graph what else shows below it.
 */
#include "VorlenkCore/Records/Tags/TagTree.h"

#include "Platform/Text/LocalizedNameOrder.h"

#include <algorithm>
#include <functional>

namespace vorlenk {

namespace {

// Lists each node before its children. A null set opens every node; otherwise a closed node still
// reports that it has children, but they are left out.
void flattenInto(const std::vector<TagNode>& nodes, qint64 depth, const QSet<ID<Tag>>* expanded,
                 std::vector<TagRow>& rows) {
    for (const TagNode& node : nodes) {
        rows.push_back(TagRow{node.tag, depth, node.hasChildren()});
        if (node.hasChildren() && (!expanded || expanded->contains(node.id()))) {
            flattenInto(node.children, depth + 1, expanded, rows);
        }
    }
}

// Searches depth first. The pointer leads into the given nodes and lasts only as long as they do.
const TagNode* findNode(const std::vector<TagNode>& nodes, const ID<Tag>& id) {
    for (const TagNode& node : nodes) {
        if (node.id() == id) {
            return &node;
        }
        if (const TagNode* found = findNode(node.children, id)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

TagTree TagTree::build(const std::vector<Tag>& tags, const std::vector<TagMirror>& mirrors) {
    // Without tags no mirror can be accepted either, so the mirrors need no look.
    if (tags.empty()) {
        return empty();
    }
    TagTree tree;
    std::vector<Tag> unique;
    QHash<TagID, size_t> position;
    // The first tag with a given id wins, as in TagGraph. Its position in the unique list later
    // settles ties between equal names.
    for (const Tag& tag : tags) {
        if (tree.tagsById_.contains(tag.id)) {
            continue;
        }
        position.insert(tag.id, unique.size());
        tree.tagsById_.insert(tag.id, tag);
        unique.push_back(tag);
    }
    // Collects the links as recorded, including those to a missing parent and those that form
    // loops.
    for (const Tag& tag : unique) {
        if (tag.parentId && *tag.parentId != tag.id) {
            tree.childIdsByParent_[*tag.parentId].push_back(tag.id);
        }
    }

    // Accept a parent link unless it is missing, names the tag itself or would close a loop.
    QHash<TagID, TagID> acceptedParent;
    std::vector<TagID> rootIds;
    // Climbs from the wanted parent through the links accepted so far. With a under b and b under
    // a, in that order, a is accepted first; for b the climb goes a, then b, so b becomes a root
    // with a below it. Input order thus decides where a loop breaks. The climb ends because
    // accepted links never form a loop.
    for (const Tag& tag : unique) {
        bool accepted = tag.parentId && *tag.parentId != tag.id && tree.tagsById_.contains(*tag.parentId);
        if (accepted) {
            for (std::optional<TagID> up = *tag.parentId; up;
                 up = acceptedParent.contains(*up) ? std::optional(acceptedParent.value(*up))
                                                   : std::nullopt) {
                if (*up == tag.id) {
                    accepted = false;
                    break;
                }
            }
        }
        if (accepted) {
            acceptedParent.insert(tag.id, *tag.parentId);
        } else {
            rootIds.push_back(tag.id);
        }
    }

    const LocalizedNameOrder names;
    // Equal names fall back to input order, so no two siblings tie and the unstable sort gives the
    // same result each time.
    auto siblingOrder = [&](const TagID& a, const TagID& b) {
        const int byName = names.compare(tree.tagsById_.value(a).name, tree.tagsById_.value(b).name);
        return byName != 0 ? byName < 0 : position.value(a) < position.value(b);
    };
    QHash<TagID, std::vector<TagID>> childIds;
    for (const Tag& tag : unique) {
        if (const auto parent = acceptedParent.constFind(tag.id); parent != acceptedParent.cend()) {
            childIds[parent.value()].push_back(tag.id);
        }
    }
    for (std::vector<TagID>& ids : childIds) {
        std::sort(ids.begin(), ids.end(), siblingOrder);
    }
    std::sort(rootIds.begin(), rootIds.end(), siblingOrder);

    // The recursion ends because accepted links hold no loop, and starting from the roots it
    // reaches each unique tag once. The child lists must be sorted before this, as nodes are
    // copied in that order.
    std::function<TagNode(const TagID&)> makeNode = [&](const TagID& id) {
        TagNode node{tree.tagsById_.value(id)};
        for (const TagID& child : childIds.value(id)) {
            node.children.push_back(makeNode(child));
        }
        return node;
    };
    for (const TagID& id : rootIds) {
        tree.roots_.push_back(makeNode(id));
    }
    // The graph reads the tags' own parent links, not the accepted ones, so a link the forest
    // broke is still an edge here.
    tree.graph_ = TagGraph(unique, mirrors);
    return tree;
}

const TagTree& TagTree::empty() {
    static const TagTree tree;
    return tree;
}

// Each tag once, parents before children and siblings in name order. The rows are a temporary of
// this call, so their tags can be moved out.
std::vector<Tag> TagTree::allTags() const {
    std::vector<Tag> tags;
    for (TagRow& row : flattenAll()) {
        tags.push_back(std::move(row.tag));
    }
    return tags;
}

std::optional<Tag> TagTree::tag(const TagID& id) const {
    if (const auto found = tagsById_.constFind(id); found != tagsById_.cend()) {
        return found.value();
    }
    return std::nullopt;
}

// Walks the forest rather than a lookup table, so the cost grows with the number of tags. The
// pointer leads into this tree and must not outlive it.
const TagNode* TagTree::node(const TagID& id) const {
    return findNode(roots_, id);
}

// Children in the forest only; graphChildren() adds the mirrored ones. An unknown id gives an
// empty list.
std::vector<Tag> TagTree::children(const TagID& id) const {
    std::vector<Tag> tags;
    if (const TagNode* found = node(id)) {
        for (const TagNode& child : found->children) {
            tags.push_back(child.tag);
        }
    }
    return tags;
}

bool TagTree::hasChildren(const TagID& id) const {
    const TagNode* found = node(id);
    return found && found->hasChildren();
}

// An expanded tag shows its children only if all its ancestors are expanded too.
std::vector<TagRow> TagTree::flatten(const QSet<TagID>& expanded) const {
    std::vector<TagRow> rows;
    flattenInto(roots_, 0, &expanded, rows);
    return rows;
}

std::vector<TagRow> TagTree::flattenAll() const {
    std::vector<TagRow> rows;
    flattenInto(roots_, 0, nullptr, rows);
    return rows;
}

// Ids without a tag are dropped. The sort is stable, so equal names keep the order of the ids: for
// graphChildren() that puts real children before mirrored ones.
std::vector<Tag> TagTree::inNameOrder(const std::vector<TagID>& ids) const {
    std::vector<Tag> tags;
    for (const TagID& id : ids) {
        if (const auto found = tagsById_.constFind(id); found != tagsById_.cend()) {
            tags.push_back(found.value());
        }
    }
    const LocalizedNameOrder names;
    std::stable_sort(tags.begin(), tags.end(),
                     [&](const Tag& a, const Tag& b) { return names(a.name, b.name); });
    return tags;
}

std::vector<Tag> TagTree::graphChildren(const TagID& id) const {
    return inNameOrder(graph_.children(id));
}

std::vector<Tag> TagTree::mirroredChildren(const TagID& id) const {
    return inNameOrder(graph_.mirroredChildrenOf(id));
}

// Without a parent the tag moves to the top level, which cannot close a loop. Otherwise both tags
// must exist, and the parent must not lie below the tag, even through a mirror.
bool TagTree::canReparent(const TagID& id, const std::optional<TagID>& parent) const {
    if (!tagsById_.contains(id)) {
        return false;
    }
    if (!parent) {
        return true;
    }
    if (*parent == id || !tagsById_.contains(*parent)) {
        return false;
    }
    return !graph_.descendants(id).contains(*parent);
}

std::vector<TagRow> TagTree::reparentTargets(const TagID& id) const {
    const QSet<TagID> below = graph_.descendants(id);
    std::vector<TagRow> rows = flattenAll();
    // Forest children of a dropped tag are its descendants in the graph as well, so whole subtrees
    // go and the depths of the remaining rows still fit.
    std::erase_if(rows, [&](const TagRow& row) { return row.tag.id == id || below.contains(row.tag.id); });
    return rows;
}

// Rows at their own place open by tag id, and rows in mirrored branches by key, so opening a tag
// in one place does not open it in the other.
std::vector<TagDisplayRow> TagTree::displayRows(const QSet<TagID>& expandedTags,
                                                const QSet<QString>& expandedKeys) const {
    std::vector<TagDisplayRow> rows;
    for (const TagNode& root : roots_) {
        addRealRows(root, 0, expandedTags, expandedKeys, rows);
    }
    return rows;
}

void TagTree::addRealRows(const TagNode& node, qint64 depth, const QSet<TagID>& expandedTags,
                          const QSet<QString>& expandedKeys, std::vector<TagDisplayRow>& rows) const {
    const bool hasKids = hasGraphChildren(node.id());
    rows.push_back(TagDisplayRow{node.tag, TagDisplayRow::Real{}, node.id().rawValue, depth, hasKids, false});
    if (!hasKids || !expandedTags.contains(node.id())) {
        return;
    }
    // Real and mirrored children come in one name order, so a mirror row may stand between two
    // real ones.
    for (const Tag& child : graphChildren(node.id())) {
        // A child that is both real and mirrored here shows as the real one only, without a mirror
        // row.
        const auto own = std::find_if(node.children.cbegin(), node.children.cend(),
                                      [&](const TagNode& candidate) { return candidate.id() == child.id; });
        if (own != node.children.cend()) {
            addRealRows(*own, depth + 1, expandedTags, expandedKeys, rows);
            continue;
        }
        // Not a child in the tree: either mirrored here, or a link the tree broke to end a loop.
        const std::vector<TagMirrorPlacement> placements = graph_.placements(child.id);
        // Takes the first mirror when several place the tag under this parent, so one row appears.
        // With no placement the child comes from a broken loop link; it gets no row here, as it
        // already has its own place in the forest.
        const auto placement =
            std::find_if(placements.cbegin(), placements.cend(),
                         [&](const TagMirrorPlacement& p) { return p.parentId == node.id(); });
        if (placement != placements.cend()) {
            addMirrorRows(child, TagDisplayRow::Mirror{placement->mirrorId},
                          QStringLiteral("m:") + placement->mirrorId.rawValue, depth + 1, {node.id()},
                          expandedKeys, rows);
        }
    }
}

// Each level adds its tag to the ancestors, and a tag among them is not shown again, so even a
// fully expanded loop ends.
void TagTree::addMirrorRows(const Tag& tag, const TagDisplayRow::Kind& kind, const QString& key, qint64 depth,
                            const QSet<TagID>& ancestors, const QSet<QString>& expandedKeys,
                            std::vector<TagDisplayRow>& rows) const {
    // Reached when a tag is mirrored under itself. Deeper calls cannot meet it, since the kids
    // were filtered before.
    if (ancestors.contains(tag.id)) {
        return;
    }
    std::vector<Tag> kids = graphChildren(tag.id);
    // Filtering comes before the row is added so that it reports children only if opening it would
    // show some.
    std::erase_if(kids, [&](const Tag& kid) { return kid.id == tag.id || ancestors.contains(kid.id); });
    rows.push_back(TagDisplayRow{tag, kind, key, depth, !kids.empty(), true});
    if (kids.empty() || !expandedKeys.contains(key)) {
        return;
    }
    // A copy for each level: the ancestors of one branch must not hide tags in a neighbouring one.
    QSet<TagID> below = ancestors;
    below.insert(tag.id);
    for (const Tag& kid : kids) {
        // Under mirror 7, kid b gets "m:7/b" and its kid c "m:7/b/c". The path keeps repeated tags
        // apart, so each repeat opens on its own.
        addMirrorRows(kid, TagDisplayRow::Echo{}, key + u'/' + kid.id.rawValue, depth + 1, below,
                      expandedKeys, rows);
    }
}

} // namespace vorlenk
