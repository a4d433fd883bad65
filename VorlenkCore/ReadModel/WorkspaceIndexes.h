#pragma once

#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Recurrence/Projection/ProjectableSeries.h"

#include <QHash>
#include <memory>
#include <vector>

namespace vorlenk {

// Lookup tables over one snapshot, built in single passes. Entries point into the snapshot, which the
// indexes keep alive; a repeated id keeps its first row.
struct WorkspaceIndexes {
    template <class Key, class Value> using Lookup = QHash<Key, const Value*>;
    template <class Key, class Value> using Groups = QHash<Key, std::vector<const Value*>>;

    std::shared_ptr<const WorkspaceSnapshot> snapshot;
    // Live tasks only.
    Lookup<ID<TaskItem>, TaskItem> tasksById;
    // Live subtasks under their parent, in snapshot order.
    Groups<ID<TaskItem>, TaskItem> childrenByParent;
    // Live tasks without a parent, under their project.
    Groups<ID<Project>, TaskItem> topLevelTasksByProject;
    Lookup<ID<Project>, Project> projectsById;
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
    Groups<ID<TaskItem>, TaskItem> openSeries;
    Groups<ID<TaskItem>, Attachment> attachmentsByTask;
    // Attachments that name a project and no task.
    Groups<ID<Project>, Attachment> attachmentsByProject;

    explicit WorkspaceIndexes(std::shared_ptr<const WorkspaceSnapshot> source);
    // The indexes of `source`, equal to a fresh build, with the live-task lookups carried over from those
    // of the snapshot it follows instead of hashing every live task again. The two snapshots share the
    // rows that stayed; `left` are the previous live rows that are not in `source`, `arrived` the live rows
    // of `source` that were not in the previous one. The rest is built afresh.
    WorkspaceIndexes(std::shared_ptr<const WorkspaceSnapshot> source, const WorkspaceIndexes& previous,
                     const std::vector<const TaskItem*>& left, const std::vector<const TaskItem*>& arrived);
    // Whether the live-task lookups hold each of these rows under its id, so they can be carried over.
    bool holdsLive(const std::vector<const TaskItem*>& rows) const;
    static const std::shared_ptr<const WorkspaceIndexes>& empty();

    // The live parent, else the hidden (logged or trashed) one; none without a parent id or when neither has
    // it.
    const TaskItem* parent(const TaskItem& task) const;
    const TaskItem* task(const ID<TaskItem>& id) const { return tasksById.value(id); }
    const Project* project(const ID<Project>& id) const { return projectsById.value(id); }
    const Area* area(const ID<Area>& id) const { return areasById.value(id); }

private:
    // Everything but the live-task lookups (open occurrences included), which it reads.
    void indexRest();
};

} // namespace vorlenk
