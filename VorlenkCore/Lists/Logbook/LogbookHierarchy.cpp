/*
 * Links logged subtasks to their parents by id, so that a subtask finished together with its
 * parent loses its own row and appears in the parent's manifest instead. Row filtering looks
 * parents up in an index of pointers, while manifests gather the completed children of each
 * parent. The index borrows from the task list, which must outlive it and stay unchanged while it
 * is in use.
 */
#include "VorlenkCore/Lists/Logbook/LogbookHierarchy.h"

#include <algorithm>

namespace vorlenk::LogbookHierarchy {

namespace {

std::vector<LogbookManifestEntry> entries(std::vector<const TaskItem*> children,
                                          const InDateRange& isInDateRange) {
    // Dated children come before undated ones, and two undated ones compare as equal, which leaves
    // their order to the stable sort.
    std::stable_sort(children.begin(), children.end(), [](const TaskItem* a, const TaskItem* b) {
        if (!a->completedAt || !b->completedAt)
            return a->completedAt.has_value() && !b->completedAt.has_value();
        return *a->completedAt > *b->completedAt;
    });
    std::vector<LogbookManifestEntry> result;
    result.reserve(children.size());
    for (const TaskItem* child : children)
        result.push_back({*child, !isInDateRange(*child)});
    return result;
}

} // namespace

Index index(const TaskRows& tasks) {
    Index result;
    result.reserve(qsizetype(tasks.size()));
    for (const TaskItem& task : tasks)
        if (!result.contains(task.id))
            result.insert(task.id, &task);
    return result;
}

bool isCascaded(const TaskItem& task, const Index& byId) {
    if (!task.parentId || !task.completedAt)
        return false;
    // A parent missing from the index gives a null pointer, and the subtask then keeps its own
    // row.
    const TaskItem* parent = byId.value(*task.parentId);
    return parent && parent->completedAt && *parent->completedAt == *task.completedAt;
}

std::vector<LogbookRow> rows(const std::vector<LogbookRow>& visible, const TaskRows& allLogged,
                             const Index* byId) {
    return rows(std::vector<LogbookRow>(visible), allLogged, byId);
}

std::vector<LogbookRow> rows(std::vector<LogbookRow>&& visible, const TaskRows& allLogged,
                             const Index* byId) {
    // allLogged is read only when no index is passed in.
    const Index built = byId ? Index{} : index(allLogged);
    const Index& lookup = byId ? *byId : built;
    std::erase_if(visible, [&](const LogbookRow& row) {
        const TaskItem* task = row.taskValue();
        return task && isCascaded(*task, lookup);
    });
    return std::move(visible);
}

std::vector<LogbookManifestEntry> manifestEntries(const TaskItem& parent, const TaskRows& allLogged,
                                                  const InDateRange& isInDateRange) {
    std::vector<const TaskItem*> children;
    for (const TaskItem& task : allLogged) {
        // Tests isCompleted, not completedAt, so a completed subtask without a time is still
        // listed.
        if (task.parentId == parent.id && task.isCompleted)
            children.push_back(&task);
    }
    return entries(std::move(children), isInDateRange);
}

QHash<ID<TaskItem>, std::vector<LogbookManifestEntry>> manifests(const TaskRows& allLogged,
                                                                 const InDateRange& isInDateRange) {
    // Grouping the children in one pass spares a scan of the whole list for each parent, which is
    // what manifestEntries does for a single one.
    QHash<ID<TaskItem>, std::vector<const TaskItem*>> children;
    for (const TaskItem& task : allLogged) {
        if (task.parentId && task.isCompleted)
            children[*task.parentId].push_back(&task);
    }
    QHash<ID<TaskItem>, std::vector<LogbookManifestEntry>> result;
    for (const TaskItem& task : allLogged) {
        // Skips subtasks, which get no manifest of their own, and repeated ids, whose manifest is
        // already there.
        if (task.parentId || result.contains(task.id))
            continue;
        const auto it = children.constFind(task.id);
        if (it != children.cend())
            result.insert(task.id, entries(*it, isInDateRange));
    }
    return result;
}

} // namespace vorlenk::LogbookHierarchy
