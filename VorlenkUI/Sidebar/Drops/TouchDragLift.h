#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

namespace vorlenk {

// The picture of a row lifted by a finger-driven drag, as a touch layout draws it over the window: what
// is lifted, where the finger is and where it took hold, the row's frame and, when known, the sidebar's
// frame, a symbol and the position outdenting is measured from. Coordinates are the window's.
//
// Two lifts are equal only when every field is exactly equal: no tolerance on numbers (Qt's own point and
// rectangle comparisons have one), a NaN anywhere makes a lift unequal even to itself, and an optional
// field is equal when absent in both or present in both with equal values. The drag session publishes
// a new lift only when it is unequal to the one it holds.
struct TouchDragLift {
    QString title;
    qint64 count = 0;
    QPointF point;
    QPointF grab;
    QRectF rowFrame;
    std::optional<QRectF> sidebarFrame{};
    std::optional<QString> symbol{};
    std::optional<double> outdentReferenceX{};

    bool operator==(const TouchDragLift& other) const;
};

} // namespace vorlenk
