/*
 * Compares two lifts field by field through overloads that look at raw coordinates, so Qt's
 * tolerant comparison of points and rectangles does not come into play.
 */
#include "VorlenkUI/Sidebar/Drops/TouchDragLift.h"

namespace vorlenk {

namespace {

bool exactly(const QPointF& a, const QPointF& b) {
    return a.x() == b.x() && a.y() == b.y();
}

bool exactly(const QRectF& a, const QRectF& b) {
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

bool exactly(double a, double b) {
    return a == b;
}

bool exactly(const QString& a, const QString& b) {
    return a == b;
}

// Unwraps before comparing so that the overload for the contained type is chosen; the optional's
// own `==` would fall back on the tolerant rectangle comparison.
template <class T> bool exactly(const std::optional<T>& a, const std::optional<T>& b) {
    if (!a || !b)
        return !a && !b;
    return exactly(*a, *b);
}

} // namespace

bool TouchDragLift::operator==(const TouchDragLift& other) const {
    return title == other.title && count == other.count && exactly(point, other.point) &&
           exactly(grab, other.grab) && exactly(rowFrame, other.rowFrame) &&
           exactly(sidebarFrame, other.sidebarFrame) && exactly(symbol, other.symbol) &&
           exactly(outdentReferenceX, other.outdentReferenceX);
}

} // namespace vorlenk
