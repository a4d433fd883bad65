/*
 * Derives the search index content from a workspace snapshot and works out what has to change in
 * the index. entries() builds id lookups first, then walks tasks and projects to collect titles,
 * notes and keywords. diff() matches two such lists by uniqueId, so its caller needs the list
 * applied last time.
 */
#include "VorlenkCore/Integration/SpotlightIndexPlan.h"

#include <QHash>
#include <QSet>

namespace vorlenk::SpotlightIndexPlan {

namespace {

// Absent and empty notes both become none, so they yield equal entries.
std::optional<QString> description(const std::optional<QString>& notes) {
    if (notes && !notes->isEmpty())
        return notes;
    return std::nullopt;
}

} // namespace

std::vector<SpotlightEntry> entries(const WorkspaceSnapshot& snapshot, const QString& environment) {
    QHash<ID<Area>, QString> areaNames;
    for (const Area& area : snapshot.areas)
        areaNames.insert(area.id, area.name);
    // The pointers refer into snapshot.projects. Closed projects are included too, so an open task
    // in one still gets its name as a keyword.
    QHash<ID<Project>, const Project*> projects;
    for (const Project& project : snapshot.projects)
        projects.insert(project.id, &project);
    QHash<ID<Tag>, QString> tagNames;
    for (const Tag& tag : snapshot.tags)
        tagNames.insert(tag.id, tag.name);

    std::vector<SpotlightEntry> result;
    for (const TaskItem& task : snapshot.tasks) {
        if (task.isCompleted || task.isLogged || task.isTrashed || task.isTemplate ||
            task.type == TaskType::header)
            continue;
        QStringList keywords;
        // An unknown project id gives a null pointer, and the task then falls back to its own
        // area. A found project takes precedence: its area is used even when the task has another.
        const Project* project = task.projectId ? projects.value(*task.projectId) : nullptr;
        if (project) {
            keywords.append(project->name);
            if (project->areaId && areaNames.contains(*project->areaId))
                keywords.append(areaNames.value(*project->areaId));
        } else if (task.areaId && areaNames.contains(*task.areaId)) {
            keywords.append(areaNames.value(*task.areaId));
        }
        // Unknown tags are dropped. Keywords compare in order, so reordering the tags alone makes
        // diff() report the entry as changed.
        for (const ID<Tag>& tagId : task.tagIds) {
            if (tagNames.contains(tagId))
                keywords.append(tagNames.value(tagId));
        }
        result.push_back({SpotlightEntry::Kind::task, QStringLiteral("task:") + task.id.rawValue, environment,
                          task.title, description(task.notes), keywords, task.updatedAt});
    }
    for (const Project& project : snapshot.projects) {
        if (project.isCompleted || project.isLogged || project.isTrashed)
            continue;
        QStringList keywords;
        if (project.areaId && areaNames.contains(*project.areaId))
            keywords.append(areaNames.value(*project.areaId));
        result.push_back({SpotlightEntry::Kind::project, QStringLiteral("project:") + project.id.rawValue,
                          environment, project.name, description(project.notes), keywords,
                          project.updatedAt});
    }
    return result;
}

// With a and b before, and a retitled b and a new c now, the upserts are b and c and the deletion
// is a.
Changes diff(const std::vector<SpotlightEntry>& previous, const std::vector<SpotlightEntry>& current) {
    QHash<QString, const SpotlightEntry*> before;
    for (const SpotlightEntry& entry : previous)
        before.insert(entry.uniqueId, &entry);
    QSet<QString> now;
    Changes changes;
    for (const SpotlightEntry& entry : current) {
        now.insert(entry.uniqueId);
        const SpotlightEntry* old = before.value(entry.uniqueId);
        if (!old || !(*old == entry))
            changes.upserts.push_back(entry);
    }
    for (const SpotlightEntry& entry : previous) {
        if (!now.contains(entry.uniqueId))
            changes.deletions.push_back(entry.uniqueId);
    }
    return changes;
}

} // namespace vorlenk::SpotlightIndexPlan
