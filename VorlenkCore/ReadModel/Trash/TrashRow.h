#pragma once

#include "VorlenkCore/Lists/EntitySelection.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QDateTime>
#include <QSet>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

// A row of the trash page: a trashed task with the subtasks trashed in the same action (newest first),
// or a trashed project.
struct TrashRow {
    struct Task {
        TaskItem task;
        std::vector<TaskItem> children;
        bool operator==(const Task&) const = default;
    };
    struct Project {
        vorlenk::Project project;
        bool operator==(const Project&) const = default;
    };

    std::variant<Task, Project> value;

    static TrashRow task(TaskItem task, std::vector<TaskItem> children = {}) {
        return {Task{std::move(task), std::move(children)}};
    }
    static TrashRow project(vorlenk::Project project) { return {Project{std::move(project)}}; }

    // "task:<id>" or "project:<id>": the raw row identifier.
    QString id() const;
    // The record's own id text, without the kind.
    const IdText& entityId() const;
    // Copies: a task keeps its trash time and batch in a shared form that is no std::optional to refer to.
    std::optional<QDateTime> trashedAt() const;
    std::optional<QString> trashedBatchId() const;

    // The selected rows and children, in page order, each once; children come only when selected.
    static EntitySelection selection(const QSet<QString>& selectedIds, const std::vector<TrashRow>& rows);
    // The same, with each row's id() read already: `rowIds` holds them in the order of `rows`.
    static EntitySelection selection(const QSet<QString>& selectedIds, const std::vector<TrashRow>& rows,
                                     const std::vector<QString>& rowIds);

    bool operator==(const TrashRow&) const = default;
};

} // namespace vorlenk
