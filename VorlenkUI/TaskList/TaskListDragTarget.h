#pragma once

#include <QString>
#include <QVariantMap>

namespace vorlenk {

// Where a drag over a task list would land, or lands when let go (TaskListDrag::target).
struct TaskListDragTarget {
    enum class Place {
        // Nowhere: the drag goes on over nothing that takes it.
        none,
        // Out of the window: the drag becomes the desktop's.
        desktop,
        // The Lists sidebar, which answers for its rows itself.
        sidebar,
        // The place beside the list (the Forecast page's day strip), which answers for itself.
        dropPlace,
        // Beside a subtask of the open editor's checklist.
        subtask,
        // A line of the list, through the window's drag session.
        session,
        // A line of the list, with no drag session.
        line,
        // The list's empty space.
        list,
    };

    Place place = Place::none;
    // The line's row or the subtask.
    QString id;
    // Where beside the subtask: "before" or "after".
    QString zone;

    bool operator==(const TaskListDragTarget&) const = default;

    // "none", "desktop", "sidebar", "dropPlace", "subtask", "session", "line", "list".
    static QString toRaw(Place place);
    // For the view: "place", "id" and "zone".
    QVariantMap toVariant() const;
};

} // namespace vorlenk
