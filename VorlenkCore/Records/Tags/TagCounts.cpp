#include "VorlenkCore/Records/Tags/TagCounts.h"

#include "VorlenkCore/Records/Tags/TagTree.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QSet>

namespace vorlenk {

bool TagCounts::isOutstanding(const TaskItem& task) {
    return task.isOpen();
}

QHash<ID<Tag>, TagCount> TagCounts::counts(const std::vector<TaskItem>& tasks, const TagTree& tree) {
    QHash<ID<Tag>, QSet<ID<TaskItem>>> taggedByTag;
    QHash<ID<TaskItem>, std::vector<ID<TaskItem>>> openSubtasksByParent;
    for (const TaskItem& task : tasks) {
        if (!isOutstanding(task))
            continue;
        for (const ID<Tag>& tagId : task.tagIds)
            taggedByTag[tagId].insert(task.id);
        if (task.parentId)
            openSubtasksByParent[*task.parentId].push_back(task.id);
    }

    QHash<ID<Tag>, TagCount> result;
    for (const Tag& tag : tree.allTags()) {
        TagCount count{taggedByTag.value(tag.id).size(), std::nullopt};
        // The graph's descendants end on loops and never hold the tag itself.
        const QSet<ID<Tag>> below = tree.graph().descendants(tag.id);
        if (!below.isEmpty()) {
            QSet<ID<TaskItem>> branch = taggedByTag.value(tag.id);
            for (const ID<Tag>& id : below)
                branch.unite(taggedByTag.value(id));
            // One level only: the open subtasks of the branch's own tasks, not theirs.
            QSet<ID<TaskItem>> withSubtasks = branch;
            for (const ID<TaskItem>& id : branch) {
                for (const ID<TaskItem>& subtask : openSubtasksByParent.value(id))
                    withSubtasks.insert(subtask);
            }
            count.rollup = withSubtasks.size();
        }
        result.insert(tag.id, count);
    }
    return result;
}

} // namespace vorlenk
