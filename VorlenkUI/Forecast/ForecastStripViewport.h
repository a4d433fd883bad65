#pragma once

#include <QtGlobal>

namespace vorlenk {

// What the day strip shows of its days in the width it is given. While every day fits, the whole row
// shows as it is, paddings included. A row wider than the strip scrolls in whole cells: an arrow at each
// end pages it, and between them a window of whole cells shows, centred, so no cell is ever cut at an
// edge. Its offsets along the row are whole cells: the row's leading padding and the first shown cell's
// index times the pitch. Days keep their 42-point cells, so the pointer arithmetic along the row is the
// same scrolled or not.
struct ForecastStripViewport {
    static constexpr double cellWidth = 42;
    static constexpr double spacing = 3;
    static constexpr double pitch = cellWidth + spacing;
    static constexpr double padding = 12;
    static constexpr double arrowWidth = 22;

    bool scrolls = false;
    // How many cells show at once, and where the window of cells starts and how wide it is, along the
    // strip.
    qint64 shownCells = 0;
    double x = 0;
    double width = 0;
    // The row's cells in all.
    qint64 count = 0;

    static ForecastStripViewport of(double stripWidth, qint64 count);
    // The row's whole width, paddings included.
    static double rowWidth(qint64 count);

    double minimumOffset() const;
    double maximumOffset() const;
    // The offset of whole cells nearest `offset`, within the row.
    double snapped(double offset) const;
    // One window on (`direction` 1) or back (−1), keeping one cell of the old window in view.
    double paged(double offset, int direction) const;
    // Whether there is more of the row that way.
    bool pages(double offset, int direction) const;
    // The nearest offset from `offset` at which the cell at `index` shows whole.
    double showing(qint64 index, double offset) const;
    // The offset that puts the cell at `index` as near the middle as the row allows.
    double centred(qint64 index) const;

    bool operator==(const ForecastStripViewport&) const = default;

private:
    double offsetOf(qint64 first) const;
    qint64 firstShown(double offset) const;
};

} // namespace vorlenk
