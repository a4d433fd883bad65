#pragma once

#include <QString>

namespace vorlenk {

// What dragging the add control places: nothing (it cannot be dragged), a task, a project, a subtask.
enum class AddDragKind { none, task, project, subtask };

// "none", "task", "project", "subtask".
inline QString toRaw(AddDragKind kind) {
    switch (kind) {
    case AddDragKind::none:
        return QStringLiteral("none");
    case AddDragKind::task:
        return QStringLiteral("task");
    case AddDragKind::project:
        return QStringLiteral("project");
    case AddDragKind::subtask:
        return QStringLiteral("subtask");
    }
    return {};
}

} // namespace vorlenk
