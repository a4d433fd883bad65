#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/Tags/TagCount.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace vorlenk {

struct TaskItem;
class TaskRows;
class TagTree;

// What the tag counts are made of, kept up to date task by task: the open tasks under each tag they carry
// and the open subtasks under their parent. A workspace that changed by a few tasks is counted again
// without reading every task. Task ids are taken to be unique among the tasks added.
class TagTally {
public:
    TagTally() = default;
    explicit TagTally(const TaskRows& tasks);

    void add(const TaskItem& task);
    // Takes back what add() did for this task.
    void remove(const TaskItem& task);

    // One entry for each tag of the tree and no other; see TagCounts::counts.
    QHash<ID<Tag>, TagCount> counts(const TagTree& tree) const;

    bool operator==(const TagTally&) const = default;

private:
    QHash<ID<Tag>, QSet<ID<TaskItem>>> taggedByTag_;
    // Most parents hold a few open subtasks: a short list each (in id order, so that a tally that went
    // through changes equals one built afresh) instead of a set of its own.
    QHash<ID<TaskItem>, std::vector<ID<TaskItem>>> openSubtasksByParent_;
};

} // namespace vorlenk
