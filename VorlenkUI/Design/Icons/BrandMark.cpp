#include "VorlenkUI/Design/Icons/BrandMark.h"

#include "VorlenkUI/Design/Appearance/BrandPalette.h"
#include "VorlenkUI/Design/Icons/SVGPath.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vorlenk {

namespace {

constexpr double grid = 32;
constexpr double ringStart = -0.2098283117596555;
constexpr double ringEnd = -1.1886007620999612;

QTransform toRect(const QRectF& rect) {
    const double s = std::min(rect.width(), rect.height()) / grid;
    QTransform transform;
    transform.translate(rect.x(), rect.y());
    transform.scale(s, s);
    return transform;
}

// One side of a brush band from `from` to `to` in `count` points, its edge wavering by up to `rag`
// units across the stroke, so the band reads as drawn rather than ruled.
std::vector<QPointF> raggedEdge(QPointF from, QPointF to, int count, double rag, double phase) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length, along.x() / length);
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        const double waver =
            (i == 0 || i == count - 1) ? 0 : rag * std::sin(phase + 2.7 * i) * std::sin(1.3 * i);
        points.push_back(from + t * along + waver * across);
    }
    return points;
}

double signedArea(const QPolygonF& polygon) {
    double area = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % polygon.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2;
}

// Under the non-zero rule overlapping parts merge only when they wind the same way, so every band runs
// the way the joints' circles do.
QPolygonF windingLikeACircle(QPolygonF polygon) {
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, 1, 1));
    const bool circleSign = signedArea(circle.toSubpathPolygons().value(0)) > 0;
    if ((signedArea(polygon) > 0) != circleSign)
        std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

QPolygonF band(QPointF startA, QPointF endA, QPointF startB, QPointF endB, int countA, int countB,
               double phase) {
    QPolygonF polygon;
    for (const QPointF& point : raggedEdge(startA, endA, countA, 0.12, phase))
        polygon << point;
    const std::vector<QPointF> other = raggedEdge(startB, endB, countB, 0.12, phase + 1);
    for (auto it = other.rbegin(); it != other.rend(); ++it)
        polygon << *it;
    return windingLikeACircle(polygon);
}

} // namespace

QPainterPath BrandMark::ring(const QRectF& rect) {
    // The large arc the long way round, clockwise on screen, through the SVG arc reader so its ends are
    // exact.
    const QPointF start(16 + 11 * std::cos(ringStart), 16 + 11 * std::sin(ringStart));
    const QPointF end(16 + 11 * std::cos(ringEnd), 16 + 11 * std::sin(ringEnd));
    const QString data = QStringLiteral("M%1 %2 A11 11 0 1 1 %3 %4")
                             .arg(start.x(), 0, 'f', 12)
                             .arg(start.y(), 0, 'f', 12)
                             .arg(end.x(), 0, 'f', 12)
                             .arg(end.y(), 0, 'f', 12);
    return toRect(rect).map(SVGPath::path(data));
}

QPainterPath BrandMark::tick(const QRectF& rect) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The short left stroke: 19 points down each side.
    path.addPolygon(band({9.5, 18.8}, {13.2, 22.7}, {11.8, 16.5}, {15.9, 20.0}, 19, 19, 0.4));
    path.closeSubpath();
    // The long right stroke, narrowing to its tip in the ring's opening.
    path.addPolygon(band({16.0, 22.7}, {26.9, 6.8}, {13.0, 20.2}, {26.4, 6.4}, 19, 18, 2.1));
    path.closeSubpath();
    path.addEllipse(QRectF(9.04, 15.96, 3.28, 3.28));
    path.addEllipse(QRectF(12.54, 19.46, 3.9, 3.9));
    QPainterPath mapped = toRect(rect).map(path);
    mapped.setFillRule(Qt::WindingFill);
    return mapped;
}

QRectF BrandMark::square(const QRectF& offered) {
    const double side = std::min(offered.width(), offered.height());
    return {offered.center().x() - side / 2, offered.center().y() - side / 2, side, side};
}

void BrandMark::paint(QPainter& painter, const QRectF& offered, bool darkAppearance) {
    const QRectF mark = square(offered);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(BrandPalette::ink().resolve(darkAppearance), ringWidth(mark.width()), Qt::SolidLine,
             Qt::RoundCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(ring(mark), pen);
    painter.fillPath(tick(mark), BrandPalette::accent().resolve(darkAppearance));
    painter.restore();
}

} // namespace vorlenk
