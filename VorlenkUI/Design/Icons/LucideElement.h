#pragma once

#include <QPointF>
#include <span>
#include <string_view>
#include <variant>

namespace vorlenk {

// One drawing element of a drawn icon, in units of its 24-unit box with y pointing down, named after
// the SVG element it mirrors. Constant data: the element lists live in static tables.
struct LucideElement {
    struct Path {
        std::string_view d;
    };
    struct Circle {
        double cx, cy, r;
    };
    struct Polyline {
        std::span<const QPointF> points;
    };
    struct Line {
        double x1, y1, x2, y2;
    };
    // A rounded rectangle with corner radius rx.
    struct Rect {
        double x, y, width, height, rx;
    };

    std::variant<Path, Circle, Polyline, Line, Rect> value;
};

} // namespace vorlenk
