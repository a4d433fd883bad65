#pragma once

#include <QPointF>
#include <QSizeF>
#include <limits>
#include <vector>

namespace vorlenk {

// A wrapping row of children (chip rows): left to right, a new line when the next child would pass the
// width. Children on a line are top-aligned; a child wider than the width alone still starts its line
// and overflows; an unlimited width keeps one line.
struct FlowLayout {
    struct Arrangement {
        std::vector<QPointF> positions;
        QSizeF size;

        bool operator==(const Arrangement&) const = default;
    };

    double spacing = 0;

    static constexpr double unlimited = std::numeric_limits<double>::infinity();

    // The top-left position of each child of the given ideal sizes, and the size they take together.
    Arrangement arrange(const std::vector<QSizeF>& sizes, double maxWidth) const;
};

} // namespace vorlenk
