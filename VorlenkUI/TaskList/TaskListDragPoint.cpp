/*
 * Reads the loosely typed map a view sends for one moment of a drag into a TaskListDragPoint, and
 * tests points against areas. Entries that are missing or do not convert become Qt's default
 * values, so reading has no failure to report.
 */
#include "VorlenkUI/TaskList/TaskListDragPoint.h"

namespace vorlenk {

TaskListDragPoint TaskListDragPoint::fromVariant(const QVariantMap& map) {
    TaskListDragPoint point;
    point.scene = map.value(QStringLiteral("scene")).toPointF();
    point.window = map.value(QStringLiteral("window")).toSizeF();
    point.sidebar = map.value(QStringLiteral("sidebar")).toRectF();
    point.dropPlace = map.value(QStringLiteral("dropPlace")).toRectF();
    point.scrolled = map.value(QStringLiteral("scrolled")).toDouble();
    // A null from the view arrives as a variant that is no map.
    const QVariant line = map.value(QStringLiteral("line"));
    // The type is tested first because toMap() on a null gives an empty map: the line would then
    // exist with an empty rowId and zero sizes instead of staying unset.
    if (line.typeId() == QMetaType::QVariantMap) {
        const QVariantMap fields = line.toMap();
        point.line = Line{fields.value(QStringLiteral("rowId")).toString(),
                          fields.value(QStringLiteral("editor")).toBool(),
                          fields.value(QStringLiteral("y")).toDouble(),
                          fields.value(QStringLiteral("height")).toDouble(),
                          fields.value(QStringLiteral("topGap")).toDouble(),
                          fields.value(QStringLiteral("contentHeight")).toDouble()};
    }
    const QVariant subtask = map.value(QStringLiteral("subtask"));
    if (subtask.typeId() == QMetaType::QVariantMap) {
        const QVariantMap fields = subtask.toMap();
        point.subtask = Subtask{fields.value(QStringLiteral("id")).toString(),
                                fields.value(QStringLiteral("y")).toDouble(),
                                fields.value(QStringLiteral("height")).toDouble()};
    }
    return point;
}

// Unlike QRectF::contains, which also takes the right and bottom edges. An area with left 10 and
// width 5 holds x from 10 up to but not including 15, and an area of zero width or height holds no
// point.
bool TaskListDragPoint::within(const QPointF& point, const QRectF& area) {
    return point.x() >= area.left() && point.y() >= area.top() && point.x() < area.left() + area.width() &&
           point.y() < area.top() + area.height();
}

} // namespace vorlenk
