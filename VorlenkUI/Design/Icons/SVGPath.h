#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <optional>

namespace vorlenk {

// Reads SVG path data (the `d` attribute) into a painter path: move, line, horizontal and vertical
// line, cubic and quadratic curves with their smooth forms, elliptical arcs (as cubic segments) and
// close. It never fails: at the first token it cannot use it stops and returns what it drew so far. A
// command whose operands are incomplete draws nothing. There is no exponent notation.
struct SVGPath {
    static QPainterPath path(const QString& data);

    // The signed angle from u to v in radians; 0 when either has no length.
    static double angle(QPointF u, QPointF v);

    // The cursor over the data.
    struct Tokens {
        QString text;
        qsizetype index = 0;

        bool atEnd() const { return index >= text.size(); }
        // Commas and whitespace, in any number and mix.
        void skipSeparators();
        // A sign only first, one point, at least one digit; none leaves the cursor after the separators.
        std::optional<double> number();
        // Exactly one character, "0" or "1"; no separator needed after it.
        std::optional<bool> flag();
    };
};

} // namespace vorlenk
