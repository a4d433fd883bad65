/*
 * Turns path data into a QPainterPath with a small command interpreter. path takes a letter or
 * repeats the last command, Builder::apply reads the operands through Tokens and draws, and arc
 * converts elliptical arcs to cubics. Builder carries the current point, the subpath's start and
 * the last control points from one command to the next. A command reads all its operands before it
 * touches the painter path, so a failed read leaves the earlier drawing as it was.
 */
#include "VorlenkUI/Design/Icons/SVGPath.h"

#include <QTransform>
#include <cmath>
#include <numbers>

namespace vorlenk {

namespace {

struct Builder {
    QPainterPath path;
    SVGPath::Tokens tokens;
    QPointF current{0, 0};
    QPointF subpathStart{0, 0};
    // The two last points belong to the previous command, for S and T to reflect; the two below
    // are set by the running one. path copies them over after each success, so a command without a
    // control point also clears the memory.
    std::optional<QPointF> lastCubicControl;
    std::optional<QPointF> lastQuadControl;
    std::optional<QPointF> cubicControl;
    std::optional<QPointF> quadControl;
    QChar command = u' ';
    bool relative = false;

    std::optional<QPointF> pair() {
        const std::optional<double> x = tokens.number();
        if (!x)
            return std::nullopt;
        const std::optional<double> y = tokens.number();
        if (!y)
            return std::nullopt;
        return QPointF(*x, *y);
    }

    // The origin is where the command began, so all pairs of a relative curve are offset from the
    // same point: from (10, 10), "c1 1 2 2 3 3" ends at (13, 13).
    QPointF resolved(QPointF point, QPointF origin) const { return relative ? origin + point : point; }

    bool apply();
    bool arc(QPointF origin);
};

bool Builder::apply() {
    relative = command.isLower();
    cubicControl.reset();
    quadControl.reset();
    const QPointF origin = current;
    switch (command.toUpper().unicode()) {
    case u'M': {
        const auto p = pair();
        if (!p)
            return false;
        current = subpathStart = resolved(*p, origin);
        path.moveTo(current);
        return true;
    }
    case u'L': {
        const auto p = pair();
        if (!p)
            return false;
        current = resolved(*p, origin);
        path.lineTo(current);
        return true;
    }
    case u'H': {
        const auto x = tokens.number();
        if (!x)
            return false;
        current.setX(relative ? *x + origin.x() : *x);
        path.lineTo(current);
        return true;
    }
    case u'V': {
        const auto y = tokens.number();
        if (!y)
            return false;
        current.setY(relative ? *y + origin.y() : *y);
        path.lineTo(current);
        return true;
    }
    case u'C': {
        const auto c1 = pair();
        // A failed read skips those after it, so testing the last operand is enough to know that
        // all were there.
        const auto c2 = c1 ? pair() : std::nullopt;
        const auto end = c2 ? pair() : std::nullopt;
        if (!end)
            return false;
        cubicControl = resolved(*c2, origin);
        current = resolved(*end, origin);
        path.cubicTo(resolved(*c1, origin), *cubicControl, current);
        return true;
    }
    case u'S': {
        const auto c2 = pair();
        const auto end = c2 ? pair() : std::nullopt;
        if (!end)
            return false;
        // Mirrors the previous second control point through the current point, so the curves join
        // smoothly: at (10, 10) with a last control of (8, 6) this gives (12, 14). Without a cubic
        // just before, it is the current point itself.
        const QPointF c1 = lastCubicControl ? 2 * origin - *lastCubicControl : origin;
        cubicControl = resolved(*c2, origin);
        current = resolved(*end, origin);
        path.cubicTo(c1, *cubicControl, current);
        return true;
    }
    case u'Q': {
        const auto c = pair();
        const auto end = c ? pair() : std::nullopt;
        if (!end)
            return false;
        quadControl = resolved(*c, origin);
        current = resolved(*end, origin);
        path.quadTo(*quadControl, current);
        return true;
    }
    case u'T': {
        const auto end = pair();
        if (!end)
            return false;
        // The mirrored point is kept as this command's own control, so a run of T commands goes on
        // reflecting from one to the next.
        quadControl = lastQuadControl ? 2 * origin - *lastQuadControl : origin;
        current = resolved(*end, origin);
        path.quadTo(*quadControl, current);
        return true;
    }
    case u'A':
        return arc(origin);
    default:
        return false;
    }
}

// Finds the ellipse's centre and sweep from the two end points, the form SVG gives them in, then
// draws the arc as cubics. It returns false only when an operand cannot be read; an arc that
// degenerates to a line or to nothing counts as done.
bool Builder::arc(QPointF origin) {
    const auto rxRead = tokens.number();
    const auto ryRead = rxRead ? tokens.number() : std::nullopt;
    const auto degrees = ryRead ? tokens.number() : std::nullopt;
    const auto largeArc = degrees ? tokens.flag() : std::nullopt;
    const auto sweep = largeArc ? tokens.flag() : std::nullopt;
    const auto endRead = sweep ? pair() : std::nullopt;
    if (!endRead)
        return false;
    const QPointF p0 = origin;
    const QPointF end = resolved(*endRead, origin);
    if (end == p0)
        return true;
    current = end;
    double rx = std::abs(*rxRead);
    double ry = std::abs(*ryRead);
    if (!(rx > 0) || !(ry > 0)) {
        path.lineTo(end);
        return true;
    }
    const double phi = *degrees * std::numbers::pi / 180;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (p0.x() - end.x()) / 2;
    const double dy = (p0.y() - end.y()) / 2;
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Above 1 the radii are too small to span both ends, and scaling by the root makes them just
    // reach: from (0, 0) to (10, 0) with radii of 1, lambda is 25 and both radii become 5.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    const double q = (rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1) / (rx2 * y1 * y1 + ry2 * x1 * x1);
    // Rounding can leave q slightly below 0 when the radii only just reach, and its root would be
    // NaN; 0 puts the centre midway between the ends.
    double k = q >= 0 ? std::sqrt(q) : 0;
    // Two ellipses of these radii can pass through both ends; the sign of k picks the centre that
    // fits the two flags.
    if (*largeArc == *sweep)
        k = -k;
    const double cxp = k * rx * y1 / ry;
    const double cyp = -k * ry * x1 / rx;
    const QPointF centre(cosPhi * cxp - sinPhi * cyp + (p0.x() + end.x()) / 2,
                         sinPhi * cxp + cosPhi * cyp + (p0.y() + end.y()) / 2);
    const QPointF u((x1 - cxp) / rx, (y1 - cyp) / ry);
    const QPointF v((-x1 - cxp) / rx, (-y1 - cyp) / ry);
    const double theta1 = SVGPath::angle({1, 0}, u);
    double delta = SVGPath::angle(u, v);
    // angle gives the shorter way round, so a full turn is added or taken off when its sign goes
    // against the sweep flag: -π/2 with the flag set becomes 3π/2.
    if (*sweep && delta < 0)
        delta += 2 * std::numbers::pi;
    else if (!*sweep && delta > 0)
        delta -= 2 * std::numbers::pi;
    // Data out of the floating-point range would give a sweep of no size and no end of segments.
    if (!std::isfinite(delta) || !std::isfinite(theta1) || !std::isfinite(centre.x()) ||
        !std::isfinite(centre.y()) || !std::isfinite(rx) || !std::isfinite(ry)) {
        path.lineTo(end);
        return true;
    }
    // Maps the unit circle onto the ellipse. The calls act on a point in reverse order: it is
    // scaled by the radii, then turned, then moved to the centre.
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.rotateRadians(phi);
    transform.scale(rx, ry);
    // Rounding up keeps each cubic to about a quarter turn or less, where it follows the arc
    // closely: a sweep of 200 degrees takes three. The lower bound of 1 keeps the next line from
    // dividing by 0.
    const int segments = std::max(1, int(std::ceil(std::abs(delta) / (std::numbers::pi / 2))));
    const double step = delta / segments;
    // The length of the control handles on the unit circle, about 0.552 for a quarter turn. It
    // takes the sign of the step, so the handles point the right way in both directions.
    const double h = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < segments; ++i) {
        const double a = theta1 + i * step;
        const double b = a + step;
        path.cubicTo(transform.map(QPointF(std::cos(a) - h * std::sin(a), std::sin(a) + h * std::cos(a))),
                     transform.map(QPointF(std::cos(b) + h * std::sin(b), std::sin(b) - h * std::cos(b))),
                     transform.map(QPointF(std::cos(b), std::sin(b))));
    }
    return true;
}

bool isSeparator(QChar c) {
    return c == u',' || c.isSpace();
}

} // namespace

void SVGPath::Tokens::skipSeparators() {
    while (!atEnd() && isSeparator(text[index]))
        ++index;
}

std::optional<double> SVGPath::Tokens::number() {
    skipSeparators();
    if (atEnd())
        return std::nullopt;
    QString collected;
    bool sawPoint = false;
    bool sawDigit = false;
    while (!atEnd()) {
        const QChar c = text[index];
        // A later sign or a second point ends the number without being consumed, so "10-5" reads
        // as 10 and -5, and "1.5.5" as 1.5 and 0.5.
        if ((c == u'-' || c == u'+') && collected.isEmpty()) {
            collected.append(c);
        } else if (c == u'.' && !sawPoint) {
            sawPoint = true;
            collected.append(c);
        } else if (c.isNumber()) {
            sawDigit = true;
            collected.append(c);
        } else {
            break;
        }
        ++index;
    }
    if (!sawDigit)
        return std::nullopt;
    bool ok = false;
    const double value = collected.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> SVGPath::Tokens::flag() {
    skipSeparators();
    if (atEnd())
        return std::nullopt;
    const QChar c = text[index++];
    if (c == u'0')
        return false;
    if (c == u'1')
        return true;
    return std::nullopt;
}

double SVGPath::angle(QPointF u, QPointF v) {
    const double lengths = std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y());
    if (lengths == 0)
        return 0;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const double cosine = std::clamp((u.x() * v.x() + u.y() * v.y()) / lengths, -1.0, 1.0);
    const double result = std::acos(cosine);
    // acos has no sign, so the cross product supplies it: from (1, 0) to (0, 1) is +π/2, and the
    // reverse is -π/2.
    return u.y() * v.x() > u.x() * v.y() ? -result : result;
}

QPainterPath SVGPath::path(const QString& data) {
    Builder builder;
    builder.tokens.text = data;
    Tokens& tokens = builder.tokens;
    // Each turn consumes a letter or some operands, or leaves the loop, so it ends for any input.
    while (true) {
        tokens.skipSeparators();
        if (!tokens.atEnd() && tokens.text[tokens.index].isLetter()) {
            const QChar letter = tokens.text[tokens.index++];
            builder.command = letter;
            if (letter == u'Z' || letter == u'z') {
                builder.path.closeSubpath();
                builder.current = builder.subpathStart;
                builder.lastCubicControl.reset();
                builder.lastQuadControl.reset();
                // A close takes no operands: what follows must be a new command.
                builder.command = u' ';
                continue;
            }
        } else {
            if (builder.command == u' ' || tokens.atEnd())
                break;
            // Further pairs after a move are lines: "M0 0 10 0 10 10" moves once and draws two
            // lines, and the subpath still starts at (0, 0).
            if (builder.command == u'M')
                builder.command = u'L';
            else if (builder.command == u'm')
                builder.command = u'l';
        }
        if (!builder.apply())
            break;
        builder.lastCubicControl = builder.cubicControl;
        builder.lastQuadControl = builder.quadControl;
    }
    return builder.path;
}

} // namespace vorlenk
