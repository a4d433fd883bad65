/*
 * Keeps two indexes of open tasks, by tag and by parent task, and derives the counts of a whole
 * tag tree from them. add() and remove() mirror each other and share the put and take helpers,
 * which leave no empty entries behind; the equality of two tallies rests on that. counts() only
 * reads the indexes, so it can be asked again after any run of changes.
 */
#include "VorlenkCore/Records/Tags/TagTally.h"

#include "VorlenkCore/Records/PrefetchingWalk.h"
#include "VorlenkCore/Records/Tags/TagCounts.h"
#include "VorlenkCore/Records/Tags/TagTree.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <algorithm>

namespace vorlenk {

namespace {

// Drops the value from the set under the key, and the key with its set once empty, so a tally that went
// through many changes holds what one built afresh holds.
template <class Key, class Value>
void take(QHash<Key, QSet<Value>>& hash, const Key& key, const Value& value) {
    // A missing key is no error: a task that lists a tag twice removes its entry the first time
    // and may find the key gone the second.
    const auto it = hash.find(key);
    if (it == hash.end())
        return;
    it->remove(value);
    if (it->isEmpty())
        hash.erase(it);
}

// put and take must search by this same order, or the binary search misses ids that are there.
bool idPrecedes(const ID<TaskItem>& a, const ID<TaskItem>& b) {
    return a.rawValue < b.rawValue;
}

// Inserts at the sorted place and skips an id already present, so adding twice changes nothing.
void put(QHash<ID<TaskItem>, std::vector<ID<TaskItem>>>& hash, const ID<TaskItem>& key,
         const ID<TaskItem>& value) {
    std::vector<ID<TaskItem>>& ids = hash[key];
    const auto at = std::lower_bound(ids.begin(), ids.end(), value, idPrecedes);
    if (at == ids.end() || *at != value)
        ids.insert(at, value);
}

void take(QHash<ID<TaskItem>, std::vector<ID<TaskItem>>>& hash, const ID<TaskItem>& key,
          const ID<TaskItem>& value) {
    const auto it = hash.find(key);
    if (it == hash.end())
        return;
    const auto at = std::lower_bound(it->begin(), it->end(), value, idPrecedes);
    if (at != it->end() && *at == value)
        it->erase(at);
    if (it->empty())
        hash.erase(it);
}

} // namespace

TagTally::TagTally(const TaskRows& tasks) {
    walkPrefetching(tasks, [this](const TaskItem& task) { add(task); });
}

// A subtask is filed under its parent whether or not that parent is open. If the parent is not, it
// stands under no tag, so the subtask reaches no roll-up through it.
void TagTally::add(const TaskItem& task) {
    if (!TagCounts::isOutstanding(task))
        return;
    for (const ID<Tag>& tagId : task.tagIds)
        taggedByTag_[tagId].insert(task.id);
    if (task.parentId)
        put(openSubtasksByParent_, *task.parentId, task.id);
}

// Needs the task as it was when added. Given the changed version, a task since completed would
// return at once and leave its entries, and a dropped tag would keep its id. To update a task,
// remove the old value and then add the new one.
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
        // Tag a carries t1, and b below it carries t1 and t2, where t2 has the open subtask s. The
        // branch is {t1, t2}, with subtasks {t1, t2, s}: a has a self count of 1 and a roll-up of
        // 3.
        if (!below.isEmpty()) {
            QSet<ID<TaskItem>> branch = taggedByTag_.value(tag.id);
            for (const ID<Tag>& id : below)
                branch.unite(taggedByTag_.value(id));
            // One level only: the open subtasks of the branch's own tasks, not theirs.
            QSet<ID<TaskItem>> withSubtasks = branch;
            for (const ID<TaskItem>& id : branch) {
                const auto subtasks = openSubtasksByParent_.constFind(id);
                if (subtasks != openSubtasksByParent_.cend())
                    for (const ID<TaskItem>& subtask : *subtasks)
                        withSubtasks.insert(subtask);
            }
            count.rollup = withSubtasks.size();
        }
        result.insert(tag.id, count);
    }
    return result;
}

} // namespace vorlenk
