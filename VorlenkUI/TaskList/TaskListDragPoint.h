#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace vorlenk {

// Where the pointer of a drag over a task list stands, as the list's view maps it: the point and the
// places beside the list that take dragged rows in window coordinates, the line of the list under it and
// the open editor's subtask row under it, each with the pointer's height over it. The list's drag reads
// from it where a drop would land (TaskListDrag::target).
struct TaskListDragPoint {
    // A line of the list.
    struct Line {
        QString rowId;
        // The open editor's line, whose checklist takes dragged rows beside its subtasks.
        bool editor = false;
        // The pointer from the line's top, and the line's height.
        double y = 0;
        double height = 0;
        // The gap a drag opened above the line's content, and that content's height.
        double topGap = 0;
        double contentHeight = 0;
        bool operator==(const Line&) const = default;
    };
    // A subtask row of the open editor's checklist.
    struct Subtask {
        QString id;
        // The pointer from the row's top, and the row's height.
        double y = 0;
        double height = 0;
        bool operator==(const Subtask&) const = default;
    };

    QPointF scene;
    QSizeF window;
    // Where the Lists sidebar and the place beside the list (the Forecast page's day strip) take drops;
    // empty where the page has none or it is hidden.
    QRectF sidebar;
    QRectF dropPlace;
    // How far the list's content is scrolled.
    double scrolled = 0;
    // The window's drag session carries the drag: rows lift and gaps open through it.
    bool session = false;
    std::optional<Line> line;
    std::optional<Subtask> subtask;

    bool operator==(const TaskListDragPoint&) const = default;

    // As the view hands it over: "scene" (a point), "window" (a size), "sidebar" and "dropPlace" (rects),
    // "scrolled", and "line" ("rowId", "editor", "y", "height", "topGap", "contentHeight") and "subtask"
    // ("id", "y", "height"), each a map or null. The session is the caller's to say.
    static TaskListDragPoint fromVariant(const QVariantMap& map);
    // Whether the point lies in the area, its left and top edges in, its right and bottom edges out.
    static bool within(const QPointF& point, const QRectF& area);
};

} // namespace vorlenk
