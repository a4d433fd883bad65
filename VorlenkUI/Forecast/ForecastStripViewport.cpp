/*
 * Computes which whole cells of the day row fit a given width and which scroll offsets show them.
 * of() decides between the full row and a scrolling window; the other methods turn an offset into
 * a first cell with firstShown() and back with offsetOf(). Both clamp to the row, so callers may
 * pass an index or offset beyond its ends.
 */
#include "VorlenkUI/Forecast/ForecastStripViewport.h"

#include <algorithm>
#include <cmath>

namespace vorlenk {

namespace {
// The whole cells a width holds, side by side.
qint64 cellsIn(double width) {
    // The last cell has no gap after it, so one spacing is added before dividing: a width of 200
    // gives 203 / 45, hence 4 cells.
    const double x = width + ForecastStripViewport::spacing;
    return std::isfinite(x) && x > 0 ? qint64(std::floor(x / ForecastStripViewport::pitch)) : 0;
}
} // namespace

double ForecastStripViewport::rowWidth(qint64 count) {
    return count > 0 ? 2 * padding + double(count) * pitch - spacing : 2 * padding;
}

ForecastStripViewport ForecastStripViewport::of(double stripWidth, qint64 count) {
    ForecastStripViewport viewport;
    viewport.count = std::max<qint64>(count, 0);
    const double width = std::isfinite(stripWidth) ? std::max(stripWidth, 0.0) : 0;
    if (cellsIn(width - 2 * padding) >= viewport.count) {
        viewport.shownCells = viewport.count;
        viewport.width = rowWidth(viewport.count);
        return viewport;
    }
    viewport.scrolls = true;
    // At 500 wide with 17 days, 10 cells fit between the arrows, 447 wide and starting at 26.5. At
    // least one cell shows however narrow the strip; count is above 0 here, which keeps the
    // clamp's bounds in order.
    viewport.shownCells = std::clamp<qint64>(cellsIn(width - 2 * arrowWidth), 1, viewport.count);
    viewport.width = double(viewport.shownCells) * pitch - spacing;
    viewport.x = std::max(arrowWidth, (width - viewport.width) / 2);
    return viewport;
}

double ForecastStripViewport::offsetOf(qint64 first) const {
    return scrolls ? padding + double(std::clamp<qint64>(first, 0, count - shownCells)) * pitch : 0;
}

qint64 ForecastStripViewport::firstShown(double offset) const {
    if (!scrolls || !std::isfinite(offset))
        return 0;
    return std::clamp<qint64>(std::llround((offset - padding) / pitch), 0, count - shownCells);
}

double ForecastStripViewport::minimumOffset() const {
    return offsetOf(0);
}

double ForecastStripViewport::maximumOffset() const {
    return offsetOf(count - shownCells);
}

double ForecastStripViewport::snapped(double offset) const {
    return offsetOf(firstShown(offset));
}

double ForecastStripViewport::paged(double offset, int direction) const {
    // With 10 of 17 cells shown, a page moves 9, but from cell 0 the clamp stops it at 7, the last
    // window. A single shown cell still moves by 1.
    const qint64 step = std::max<qint64>(shownCells - 1, 1);
    return offsetOf(firstShown(offset) + (direction < 0 ? -step : direction > 0 ? step : 0));
}

bool ForecastStripViewport::pages(double offset, int direction) const {
    const double now = snapped(offset);
    // Exact comparison works because both sides come from offsetOf().
    return direction < 0 ? now > minimumOffset() : direction > 0 && now < maximumOffset();
}

double ForecastStripViewport::showing(qint64 index, double offset) const {
    const qint64 first = firstShown(offset);
    if (index < first)
        return offsetOf(index);
    if (index >= first + shownCells)
        return offsetOf(index - shownCells + 1);
    return offsetOf(first);
}

double ForecastStripViewport::centred(qint64 index) const {
    // With 10 cells shown, index 8 puts cell 4 first.
    return offsetOf(index - (shownCells - 1) / 2);
}

} // namespace vorlenk
