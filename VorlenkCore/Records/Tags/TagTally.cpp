#include "VorlenkCore/Records/Tags/TagTally.h"

#include "VorlenkCore/Records/Tags/TagCounts.h"
#include "VorlenkCore/Records/Tags/TagTree.h"
#include "VorlenkCore/Records/TaskRows.h"

namespace vorlenk {

namespace {

// Drops the value from the set under the key, and the key with its set once empty, so a tally that went
// through many changes holds what one built afresh holds.
template <class Key, class Value>
void take(QHash<Key, QSet<Value>>& hash, const Key& key, const Value& value) {
    const auto it = hash.find(key);
    if (it == hash.end())
        return;
    it->remove(value);
    if (it->isEmpty())
        hash.erase(it);
}

} // namespace

TagTally::TagTally(const TaskRows& tasks) {
    for (const TaskItem& task : tasks)
        add(task);
}

void TagTally::add(const TaskItem& task) {
    if (!TagCounts::isOutstanding(task))
        return;
    for (const ID<Tag>& tagId : task.tagIds)
        taggedByTag_[tagId].insert(task.id);
    if (task.parentId)
        openSubtasksByParent_[*task.parentId].insert(task.id);
}

void TagTally::remove(const TaskItem& task) {
    if (!TagCounts::isOutstanding(task))
        return;
    for (const ID<Tag>& tagId : task.tagIds)
        take(taggedByTag_, tagId, task.id);
    if (task.parentId)
        take(openSubtasksByParent_, *task.parentId, task.id);
}

QHash<ID<Tag>, TagCount> TagTally::counts(const TagTree& tree) const {
    QHash<ID<Tag>, TagCount> result;
    for (const Tag& tag : tree.allTags()) {
        TagCount count{taggedByTag_.value(tag.id).size(), std::nullopt};
        // The graph's descendants end on loops and never hold the tag itself.
        const QSet<ID<Tag>> below = tree.graph().descendants(tag.id);
        if (!below.isEmpty()) {
            QSet<ID<TaskItem>> branch = taggedByTag_.value(tag.id);
            for (const ID<Tag>& id : below)
                branch.unite(taggedByTag_.value(id));
            // One level only: the open subtasks of the branch's own tasks, not theirs.
            QSet<ID<TaskItem>> withSubtasks = branch;
            for (const ID<TaskItem>& id : branch)
                withSubtasks.unite(openSubtasksByParent_.value(id));
            count.rollup = withSubtasks.size();
        }
        result.insert(tag.id, count);
    }
    return result;
}

} // namespace vorlenk
