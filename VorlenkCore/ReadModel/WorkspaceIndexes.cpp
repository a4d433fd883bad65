#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"

#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/Records/PrefetchingWalk.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <queue>

namespace vorlenk {

namespace {

// Keeps the first row of a repeated id. The values are never null, so a null slot is one just made: one
// hash look-up per row instead of two.
template <class Key, class Value>
void putFirst(QHash<Key, const Value*>& hash, const Key& key, const Value* value) {
    const Value*& slot = hash[key];
    if (!slot)
        slot = value;
}

template <class Record, class Records> QHash<ID<Record>, const Record*> byIdIn(const Records& records) {
    QHash<ID<Record>, const Record*> result;
    result.reserve(qsizetype(records.size()));
    for (const Record& record : records)
        putFirst(result, record.id, &record);
    return result;
}

template <class Record> QHash<ID<Record>, const Record*> byId(const std::vector<Record>& records) {
    return byIdIn<Record>(records);
}

// An open live occurrence, listed under its template.
bool isOpenOccurrence(const TaskItem& task) {
    return !task.isTemplate && !task.isCompleted && task.rare->templateId;
}

// Into the group in rank order, which is snapshot order within the live list.
template <class Key>
void insertRanked(WorkspaceIndexes::SharedGroups<Key, TaskItem>& groups, const Key& key,
                  const TaskItem* task) {
    std::vector<const TaskItem*> group = groups.value(key);
    group.insert(std::lower_bound(group.begin(), group.end(), task,
                                  [](const TaskItem* a, const TaskItem* b) {
                                      return WorkspaceSnapshot::rankPrecedes(*a, *b);
                                  }),
                 task);
    groups.set(key, std::move(group));
}

// Whether the tag came earlier in the task's list, so a repeated tag files the task once.
bool repeatsTag(const TaskItem& task, size_t index) {
    const auto at = task.tagIds.begin() + qsizetype(index);
    return std::find(task.tagIds.begin(), at, *at) != at;
}

// A live task into the lookups by id, parent, project, area, tag and template.
void addLive(WorkspaceIndexes& indexes, const TaskItem* task) {
    if (!indexes.tasksById.contains(task->id))
        indexes.tasksById.set(task->id, task);
    if (isOpenOccurrence(*task))
        insertRanked(indexes.openSeries, *task->rare->templateId, task);
    if (task->parentId)
        insertRanked(indexes.childrenByParent, *task->parentId, task);
    else if (task->projectId)
        insertRanked(indexes.topLevelTasksByProject, *task->projectId, task);
    else if (task->areaId)
        insertRanked(indexes.looseTasksByArea, *task->areaId, task);
    for (size_t index = 0; index < size_t(task->tagIds.size()); ++index) {
        if (!repeatsTag(*task, index))
            insertRanked(indexes.tasksByTag, task->tagIds[index], task);
    }
}

// A row out of its group; a group left empty is removed, as a fresh build has none.
template <class Key>
void removeFromGroup(WorkspaceIndexes::SharedGroups<Key, TaskItem>& groups, const Key& key,
                     const TaskItem* task) {
    const std::vector<const TaskItem*>* found = groups.find(key);
    if (!found || std::find(found->begin(), found->end(), task) == found->end())
        return;
    std::vector<const TaskItem*> group = *found;
    group.erase(std::remove(group.begin(), group.end(), task), group.end());
    groups.set(key, std::move(group));
}

// A live task out of the lookups by id, parent, project, area, tag and template.
void removeLive(WorkspaceIndexes& indexes, const TaskItem* task) {
    if (indexes.tasksById.value(task->id) == task)
        indexes.tasksById.remove(task->id);
    if (isOpenOccurrence(*task))
        removeFromGroup(indexes.openSeries, *task->rare->templateId, task);
    if (task->parentId)
        removeFromGroup(indexes.childrenByParent, *task->parentId, task);
    else if (task->projectId)
        removeFromGroup(indexes.topLevelTasksByProject, *task->projectId, task);
    else if (task->areaId)
        removeFromGroup(indexes.looseTasksByArea, *task->areaId, task);
    for (const ID<Tag>& tag : task->tagIds)
        removeFromGroup(indexes.tasksByTag, tag, task);
}

bool isDated(const TaskItem& task) {
    return task.startDate || task.dueDate;
}

// The dated rows of the previous list without those that left, merged in rank order with those that
// arrived.
std::vector<const TaskItem*> followDated(const std::vector<const TaskItem*>& previous,
                                         const std::vector<const TaskItem*>& left,
                                         const std::vector<const TaskItem*>& arrived) {
    QSet<const TaskItem*> gone;
    for (const TaskItem* task : left) {
        if (isDated(*task))
            gone.insert(task);
    }
    std::vector<const TaskItem*> added;
    for (const TaskItem* task : arrived) {
        if (isDated(*task))
            added.push_back(task);
    }
    if (gone.isEmpty() && added.empty())
        return previous;
    const auto byRank = [](const TaskItem* a, const TaskItem* b) {
        return WorkspaceSnapshot::rankPrecedes(*a, *b);
    };
    std::stable_sort(added.begin(), added.end(), byRank);
    std::vector<const TaskItem*> kept;
    kept.reserve(previous.size());
    for (const TaskItem* task : previous) {
        if (!gone.contains(task))
            kept.push_back(task);
    }
    std::vector<const TaskItem*> result;
    result.reserve(kept.size() + added.size());
    std::merge(kept.begin(), kept.end(), added.begin(), added.end(), std::back_inserter(result), byRank);
    return result;
}

} // namespace

namespace {

constexpr size_t filterBits = size_t(1) << 16;

size_t filterSlot(const TaskItem* row) {
    // The low bits of a heap address say little; a multiplicative mix spreads them over the top ones.
    const auto address = quint64(reinterpret_cast<quintptr>(row));
    return size_t((address * 0x9E3779B97F4A7C15ULL) >> 48);
}

} // namespace

WorkspaceIndexes::WorkspaceIndexes(std::shared_ptr<const WorkspaceSnapshot> source, std::size_t parallelFrom)
    : snapshot(std::move(source)) {
    const WorkspaceSnapshot& s = *snapshot;

    Lookup<ID<TaskItem>, TaskItem> byId;
    Groups<ID<TaskItem>, TaskItem> children;
    Groups<ID<TaskItem>, TaskItem> series;
    Groups<ID<Project>, TaskItem> topLevel;
    Groups<ID<Area>, TaskItem> looseByArea;
    Groups<ID<Tag>, TaskItem> byTag;
    std::vector<const TaskItem*> dated;
    byId.reserve(qsizetype(s.tasks.size()));
    // Three parts of the work on each live task, each filling tables of its own.
    const auto putById = [&](const TaskItem& task) { putFirst(byId, task.id, &task); };
    const auto putUnderTasks = [&](const TaskItem& task) {
        if (isOpenOccurrence(task))
            series[*task.rare->templateId].push_back(&task);
        if (task.parentId)
            children[*task.parentId].push_back(&task);
        if (isDated(task))
            dated.push_back(&task);
    };
    const auto putInContainers = [&](const TaskItem& task) {
        if (!task.parentId) {
            if (task.projectId)
                topLevel[*task.projectId].push_back(&task);
            else if (task.areaId)
                looseByArea[*task.areaId].push_back(&task);
        }
        for (size_t index = 0; index < size_t(task.tagIds.size()); ++index) {
            if (!repeatsTag(task, index))
                byTag[task.tagIds[index]].push_back(&task);
        }
    };
    const auto shareContainers = [&] {
        topLevelTasksByProject = SharedGroups<ID<Project>, TaskItem>(std::move(topLevel));
        looseTasksByArea = SharedGroups<ID<Area>, TaskItem>(std::move(looseByArea));
        tasksByTag = SharedGroups<ID<Tag>, TaskItem>(std::move(byTag));
    };
    const auto shareUnderTasks = [&] {
        childrenByParent = SharedGroups<ID<TaskItem>, TaskItem>(std::move(children));
        openSeries = SharedGroups<ID<TaskItem>, TaskItem>(std::move(series));
        datedTasks = std::move(dated);
    };
    // Only parents without a live task of their id can be hidden ones.
    const auto findMissingParents = [&] {
        QSet<ID<TaskItem>> missingParents;
        childrenByParent.forEach([&](const ID<TaskItem>& id, const auto&) {
            if (!tasksById.contains(id))
                missingParents.insert(id);
        });
        findHiddenParents(missingParents);
    };
    const bool parallel = s.tasks.size() >= parallelFrom;
    if (parallel) {
        // A walk for each part, each on a thread: on a large workspace each takes milliseconds a start
        // waits for. The table by id, the longest, stays on this thread: made on a new one it took nearly
        // twice as long. Each thread then makes the shared tables of its own part.
        auto containersDone = std::async(std::launch::async, [&] {
            walkPrefetching(s.tasks, putInContainers);
            shareContainers();
        });
        auto underTasksDone = std::async(std::launch::async, [&] {
            walkPrefetching(s.tasks, putUnderTasks);
            shareUnderTasks();
        });
        walkPrefetching(s.tasks, putById);
        tasksById = SharedLookup<ID<TaskItem>, TaskItem>(std::move(byId));
        containersDone.get();
        underTasksDone.get();
    } else {
        walkPrefetching(s.tasks, [&](const TaskItem& task) {
            putById(task);
            putUnderTasks(task);
            putInContainers(task);
        });
        tasksById = SharedLookup<ID<TaskItem>, TaskItem>(std::move(byId));
        shareContainers();
        shareUnderTasks();
    }
    indexRest();
    if (parallel) {
        // Both read the live tables alone, and each fills fields of its own.
        auto filterDone = std::async(std::launch::async, [&] { makeRowFilter(); });
        findMissingParents();
        filterDone.get();
    } else {
        findMissingParents();
        makeRowFilter();
    }
}

WorkspaceIndexes::WorkspaceIndexes(std::shared_ptr<const WorkspaceSnapshot> source,
                                   const WorkspaceIndexes& previous, const std::vector<const TaskItem*>& left,
                                   const std::vector<const TaskItem*>& arrived,
                                   const QSet<ID<TaskItem>>& reread)
    : snapshot(std::move(source)), tasksById(previous.tasksById), childrenByParent(previous.childrenByParent),
      topLevelTasksByProject(previous.topLevelTasksByProject), looseTasksByArea(previous.looseTasksByArea),
      tasksByTag(previous.tasksByTag), hiddenParentsById(previous.hiddenParentsById),
      openSeries(previous.openSeries), mayHaveChildren_(previous.mayHaveChildren_),
      mayHaveParent_(previous.mayHaveParent_), filterMarks_(previous.filterMarks_) {
    for (const TaskItem* task : left)
        removeLive(*this, task);
    for (const TaskItem* task : arrived)
        addLive(*this, task);
    datedTasks = followDated(previous.datedTasks, left, arrived);
    // A hidden parent can change only under the id of a row read again, or of a parent that gained its
    // first live child or lost its last one; the rows of the other entries are shared and unchanged.
    QSet<ID<TaskItem>> changed = reread;
    for (const auto* rows : {&left, &arrived}) {
        for (const TaskItem* task : *rows) {
            if (task->parentId)
                changed.insert(*task->parentId);
        }
    }
    findHiddenParents(changed);
    indexRest();
    if (filterMarks_ > filterBits / 8) {
        makeRowFilter();
    } else {
        for (const TaskItem* task : arrived)
            markRow(task);
    }
}

bool WorkspaceIndexes::holdsLive(const std::vector<const TaskItem*>& rows) const {
    return std::all_of(rows.begin(), rows.end(),
                       [&](const TaskItem* row) { return tasksById.value(row->id) == row; });
}

void WorkspaceIndexes::findHiddenParents(const QSet<ID<TaskItem>>& ids) {
    const WorkspaceSnapshot& s = *snapshot;
    QSet<ID<TaskItem>> missingParents;
    for (const ID<TaskItem>& id : ids) {
        // Looked up first: a removal copies a table shared with the previous indexes, found or not.
        if (hiddenParentsById.contains(id))
            hiddenParentsById.remove(id);
        if (childrenByParent.contains(id) && !tasksById.contains(id))
            missingParents.insert(id);
    }
    if (!missingParents.isEmpty()) {
        for (const auto* list : {&s.loggedTasks, &s.trashedTasks}) {
            for (const TaskItem& task : *list) {
                if (missingParents.contains(task.id))
                    putFirst(hiddenParentsById, task.id, &task);
            }
        }
    }
}

void WorkspaceIndexes::indexRest() {
    const WorkspaceSnapshot& s = *snapshot;

    projectsById = byId(s.projects);
    for (const Project& project : s.projects) {
        if (project.areaId)
            projectsByArea[*project.areaId].push_back(&project);
        else
            projectsWithoutArea.push_back(&project);
    }
    areasById = byId(s.areas);
    tagsById = byId(s.tags);
    collectionsById = byId(s.collections);
    plansById = byId(s.plans);
    templatesById = byIdIn<TaskItem>(s.templates);

    std::vector<const TaskItem*> seriesTemplates;
    for (const TaskItem& task : s.templates) {
        if (!task.parentId && task.rare->recurrence)
            seriesTemplates.push_back(&task);
    }
    if (!seriesTemplates.empty()) {
        // Only occurrences of kept series are gathered; a repeated template id gets its own copy.
        QHash<ID<TaskItem>, std::vector<TaskItem>> occurrences;
        QHash<ID<TaskItem>, qsizetype> templatesLeft;
        for (const TaskItem* templateTask : seriesTemplates) {
            occurrences.insert(templateTask->id, {});
            ++templatesLeft[templateTask->id];
        }
        for (const auto* list : {&s.tasks, &s.loggedTasks, &s.trashedTasks, &s.tasksUnderTrashedProjects}) {
            for (const TaskItem& task : *list) {
                if (!task.rare->templateId || task.isTemplate)
                    continue;
                if (const auto it = occurrences.find(*task.rare->templateId); it != occurrences.end())
                    it->push_back(task);
            }
        }
        projectableSeries.reserve(seriesTemplates.size());
        for (const TaskItem* templateTask : seriesTemplates) {
            const ID<TaskItem>& id = templateTask->id;
            projectableSeries.push_back(
                {*templateTask, --templatesLeft[id] == 0 ? occurrences.take(id) : occurrences.value(id)});
        }
    }

    for (const Attachment& attachment : s.attachments) {
        if (attachment.taskId)
            attachmentsByTask[*attachment.taskId].push_back(&attachment);
        else if (attachment.projectId)
            attachmentsByProject[*attachment.projectId].push_back(&attachment);
    }
}

const std::shared_ptr<const WorkspaceIndexes>& WorkspaceIndexes::empty() {
    static const auto value =
        std::make_shared<const WorkspaceIndexes>(std::shared_ptr<const WorkspaceSnapshot>(
            &WorkspaceSnapshot::empty(), [](const WorkspaceSnapshot*) {}));
    return value;
}

void WorkspaceIndexes::makeRowFilter() {
    mayHaveChildren_.assign(filterBits, false);
    mayHaveParent_.assign(filterBits, false);
    filterMarks_ = 0;
    childrenByParent.forEach([this](const ID<TaskItem>& id, const std::vector<const TaskItem*>& children) {
        const TaskItem* parent = tasksById.value(id);
        if (!parent)
            return;
        mayHaveChildren_[filterSlot(parent)] = true;
        for (const TaskItem* child : children)
            mayHaveParent_[filterSlot(child)] = true;
    });
}

void WorkspaceIndexes::markRow(const TaskItem* row) {
    // A row that arrived may be a parent with subtasks that stayed, a subtask, or both.
    if (const std::vector<const TaskItem*>* children = childrenByParent.find(row->id)) {
        mayHaveChildren_[filterSlot(row)] = true;
        for (const TaskItem* child : *children)
            mayHaveParent_[filterSlot(child)] = true;
        filterMarks_ += children->size() + 1;
    }
    if (row->parentId) {
        mayHaveParent_[filterSlot(row)] = true;
        if (const TaskItem* parent = tasksById.value(*row->parentId))
            mayHaveChildren_[filterSlot(parent)] = true;
        filterMarks_ += 2;
    }
}

const std::vector<const TaskItem*>* WorkspaceIndexes::childrenOf(const TaskItem* row) const {
    if (!mayHaveChildren_[filterSlot(row)] || tasksById.value(row->id) != row)
        return nullptr;
    return childrenByParent.find(row->id);
}

const TaskItem* WorkspaceIndexes::liveParentOf(const TaskItem* row) const {
    if (!row->parentId || !mayHaveParent_[filterSlot(row)])
        return nullptr;
    const TaskItem* parent = tasksById.value(*row->parentId);
    const std::vector<const TaskItem*>* siblings = parent ? childrenByParent.find(*row->parentId) : nullptr;
    if (!siblings)
        return nullptr;
    if (std::find(siblings->begin(), siblings->end(), row) != siblings->end())
        return parent;
    return nullptr;
}

std::vector<const TaskItem*>
WorkspaceIndexes::merged(const std::vector<const std::vector<const TaskItem*>*>& groups) {
    std::vector<const TaskItem*> result;
    size_t total = 0;
    for (const auto* group : groups)
        total += group ? group->size() : 0;
    result.reserve(total);
    // The next row of each group, earliest first; equal rows go by group order, so the merge is stable.
    struct Cursor {
        size_t group;
        size_t index;
    };
    const auto at = [&](const Cursor& cursor) { return (*groups[cursor.group])[cursor.index]; };
    const auto later = [&](const Cursor& a, const Cursor& b) {
        const int order = RankOrder::compare(*at(a), *at(b));
        return order != 0 ? order > 0 : a.group > b.group;
    };
    std::priority_queue<Cursor, std::vector<Cursor>, decltype(later)> next(later);
    for (size_t group = 0; group < groups.size(); ++group) {
        if (groups[group] && !groups[group]->empty())
            next.push({group, 0});
    }
    // A row in two groups pops twice in a row among rows of its own rank, so only those are looked at.
    size_t sameRank = 0;
    while (!next.empty()) {
        const Cursor cursor = next.top();
        next.pop();
        const TaskItem* row = at(cursor);
        if (result.empty() || RankOrder::compare(*result.back(), *row) != 0)
            sameRank = result.size();
        if (std::find(result.begin() + qsizetype(sameRank), result.end(), row) == result.end())
            result.push_back(row);
        if (cursor.index + 1 < groups[cursor.group]->size())
            next.push({cursor.group, cursor.index + 1});
    }
    return result;
}

const TaskItem* WorkspaceIndexes::parent(const TaskItem& task) const {
    if (!task.parentId)
        return nullptr;
    if (const TaskItem* live = tasksById.value(*task.parentId))
        return live;
    return hiddenParentsById.value(*task.parentId);
}

} // namespace vorlenk
