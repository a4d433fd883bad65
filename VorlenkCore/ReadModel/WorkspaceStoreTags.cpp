// Tag queries of the workspace store.
#include "Platform/Text/TextBlanks.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

namespace vorlenk {

std::optional<Tag> WorkspaceStore::tag(const ID<Tag>& id) const {
    const Tag* found = indexes_->tagsById.value(id);
    return found ? std::optional(*found) : std::nullopt;
}

// Keeps the order of the task's own tag ids and skips ids that match no tag.
std::vector<Tag> WorkspaceStore::tagsFor(const TaskItem& task) const {
    std::vector<Tag> result;
    for (const ID<Tag>& id : task.tagIds) {
        if (const Tag* found = indexes_->tagsById.value(id))
            result.push_back(*found);
    }
    return result;
}

// Only the wanted name is trimmed, and case is ignored: " home " finds a tag called "Home". If
// several tags match, the first in snapshot order is returned.
std::optional<Tag> WorkspaceStore::tagNamed(QStringView name) const {
    const QStringView wanted = trimmedBlanks(name);
    for (const Tag& tag : snapshot_->tags) {
        if (QStringView(tag.name).compare(wanted, Qt::CaseInsensitive) == 0)
            return tag;
    }
    return std::nullopt;
}

std::vector<TagRow> WorkspaceStore::tagRows(const QSet<ID<Tag>>& expanded) const {
    return tagTree_->flatten(expanded);
}

TagCount WorkspaceStore::countsForTag(const ID<Tag>& tagId) const {
    // A tag without an entry gets the zero count, so callers need no separate check.
    return tagCounts_.value(tagId, TagCount::zero());
}

// Collects the task groups of the tag and its descendants and merges them into one list.
std::vector<TaskItem> WorkspaceStore::tasksTaggedWith(const ID<Tag>& tagId) const {
    const QSet<ID<Tag>> tagIds = tagAndDescendantIds(tagId);
    std::vector<const std::vector<const TaskItem*>*> groups;
    for (const ID<Tag>& id : tagIds)
        groups.push_back(indexes_->tasksByTag.find(id));
    std::vector<TaskItem> result;
    for (const TaskItem* task : WorkspaceIndexes::merged(groups)) {
        // The full set of ids is passed, so a task that carries only a descendant tag matches as
        // well.
        if (GroupedDisplayRows::isTagMatch(*task, tagIds))
            result.push_back(*task);
    }
    return result;
}

} // namespace vorlenk
