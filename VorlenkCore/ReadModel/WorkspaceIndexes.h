#pragma once

#include "VorlenkCore/ReadModel/LayeredHash.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Recurrence/Projection/ProjectableSeries.h"

#include <QHash>
#include <QSet>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace vorlenk {

// Lookup tables over one snapshot, built in single passes. Entries point into the snapshot, which the
// indexes keep alive; a repeated id keeps its first row.
struct WorkspaceIndexes {
    template <class Key, class Value> using Lookup = QHash<Key, const Value*>;
    template <class Key, class Value> using Groups = QHash<Key, std::vector<const Value*>>;
    // The live-task tables, shared with the indexes of the snapshots before and after: each commit changes
    // a few of their entries, which are all a new version holds of its own.
    template <class Key, class Value> using SharedLookup = LayeredHash<Key, const Value*>;
    template <class Key, class Value> using SharedGroups = LayeredHash<Key, std::vector<const Value*>>;

    std::shared_ptr<const WorkspaceSnapshot> snapshot;
    // Live tasks only.
    SharedLookup<ID<TaskItem>, TaskItem> tasksById;
    // Live subtasks under their parent, in snapshot order.
    SharedGroups<ID<TaskItem>, TaskItem> childrenByParent;
    // Live tasks without a parent, under their project.
    SharedGroups<ID<Project>, TaskItem> topLevelTasksByProject;
    // Live tasks without a parent or a project, under their area: an area page's own tasks.
    SharedGroups<ID<Area>, TaskItem> looseTasksByArea;
    // Live tasks under each tag they carry, once per tag, in snapshot order.
    SharedGroups<ID<Tag>, TaskItem> tasksByTag;
    // Live tasks with a start or a due day, in snapshot order: the only ones a day can be found for, a
    // few in a hundred in most workspaces.
    std::vector<const TaskItem*> datedTasks;
    Lookup<ID<Project>, Project> projectsById;
    // Projects in snapshot order, under their area or among those without one: a sidebar asks for each
    // area's projects on every commit.
    Groups<ID<Area>, Project> projectsByArea;
    std::vector<const Project*> projectsWithoutArea;
    Lookup<ID<Area>, Area> areasById;
    Lookup<ID<Tag>, Tag> tagsById;
    Lookup<ID<TaskCollection>, TaskCollection> collectionsById;
    Lookup<ID<Plan>, Plan> plansById;
    // Logged or trashed tasks that are the direct parent of a live task.
    Lookup<ID<TaskItem>, TaskItem> hiddenParentsById;
    Lookup<ID<TaskItem>, TaskItem> templatesById;
    // Top-level templates with a rule, each with its occurrences in every state.
    std::vector<ProjectableSeries> projectableSeries;
    // Open live occurrences under their template.
    SharedGroups<ID<TaskItem>, TaskItem> openSeries;
    Groups<ID<TaskItem>, Attachment> attachmentsByTask;
    // Attachments that name a project and no task.
    Groups<ID<Project>, Attachment> attachmentsByProject;

    // A fresh build that a start waits for may walk the live tasks on several threads at once, from this
    // many on. Below it a walk takes a few milliseconds, and the start of a smaller workspace waits for its
    // window, not its read: threads of its own would only vie with the window's build.
    static constexpr std::size_t parallelFromTasks = 20000;

    // With `parallelFrom`, from that many live tasks on the build walks them on several threads at once,
    // which ends sooner but costs more CPU all told; without it, as for the widget snapshot's indexes made
    // after every commit, on this thread alone.
    explicit WorkspaceIndexes(std::shared_ptr<const WorkspaceSnapshot> source,
                              std::size_t parallelFrom = std::numeric_limits<std::size_t>::max());
    // The indexes of `source`, equal to a fresh build, with the live-task lookups carried over from those
    // of the snapshot it follows instead of hashing every live task again. The two snapshots share the
    // rows that stayed; `left` are the previous live rows that are not in `source`, `arrived` the live rows
    // of `source` that were not in the previous one, `reread` the ids of every row (in any list) that may
    // differ between the two, for the hidden parents. The rest is built afresh.
    WorkspaceIndexes(std::shared_ptr<const WorkspaceSnapshot> source, const WorkspaceIndexes& previous,
                     const std::vector<const TaskItem*>& left, const std::vector<const TaskItem*>& arrived,
                     const QSet<ID<TaskItem>>& reread);
    // Whether the live-task lookups hold each of these rows under its id, so they can be carried over.
    bool holdsLive(const std::vector<const TaskItem*>& rows) const;
    static const std::shared_ptr<const WorkspaceIndexes>& empty();

    // The live parent, else the hidden (logged or trashed) one; none without a parent id or when neither has
    // it.
    const TaskItem* parent(const TaskItem& task) const;
    const TaskItem* task(const ID<TaskItem>& id) const { return tasksById.value(id); }
    const Project* project(const ID<Project>& id) const { return projectsById.value(id); }
    const Area* area(const ID<Area>& id) const { return areasById.value(id); }
    // The live subtasks of a live row; null when it has none. A filter by the row's address answers for
    // most rows (those without subtasks) without hashing their ids.
    const std::vector<const TaskItem*>* childrenOf(const TaskItem* row) const;
    // The live parent of a live subtask row, found the same way; null for any other row.
    const TaskItem* liveParentOf(const TaskItem* row) const;

    // The rows of several groups (each in rank order, as every group here is) in one list in rank order,
    // which is snapshot order; a row held by two groups comes once. Walks the groups, never the snapshot.
    static std::vector<const TaskItem*>
    merged(const std::vector<const std::vector<const TaskItem*>*>& groups);

private:
    // A bit per address class of rows: set for every live row with live subtasks (`mayHaveChildren_`) and
    // every live subtask (`mayHaveParent_`). Carried from step to step, each marking the rows that arrived;
    // the bits of rows that left stay set and cost only a look-up, until so many were marked that the
    // filter is made again.
    std::vector<bool> mayHaveChildren_;
    std::vector<bool> mayHaveParent_;
    std::size_t filterMarks_ = 0;
    void makeRowFilter();
    void markRow(const TaskItem* row);

    // The hidden parents of the given ids, looked up again: among the logged then the trashed rows, for
    // the ids with live children and no live task.
    void findHiddenParents(const QSet<ID<TaskItem>>& ids);
    // Everything but the live-task lookups (open occurrences included) and the hidden parents.
    void indexRest();
};

} // namespace vorlenk
