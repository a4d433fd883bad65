/*
 * Checks the arithmetic that fits a row of day cells into a given width and keeps its scroll
 * offset on cell boundaries. `of` turns a width and a day count into a viewport value; snapping,
 * paging, showing and centring then work from that value and an offset passed in by the caller.
 */
#include "VorlenkUI/Forecast/ForecastStripViewport.h"

#include <gtest/gtest.h>
#include <limits>

namespace vorlenk {
namespace {

TEST(ForecastStripViewport, AStripTooNarrowForItsDaysShowsWholeCellsBetweenItsArrows) {
    struct Case {
        const char* name;
        double width;
        qint64 count;
        ForecastStripViewport viewport;
    };
    // Cells stand 45 apart with 3 between them, so 15 cells take 15 * 45 - 3 = 672. A strip of 720
    // has 48 left over, 24 on either side. A sixteenth cell would leave 3, no room for the arrows.
    const Case cases[] = {
        {"every day fits", 800, 17, {false, 17, 0, 786, 17}},
        {"wider than its days", 1200, 17, {false, 17, 0, 786, 17}},
        {"the standard window's strip", 720, 17, {true, 15, 24, 672, 17}},
        {"the smallest window's strip", 480, 17, {true, 9, 39, 402, 17}},
        {"no width yet: one cell", 0, 17, {true, 1, 22, 42, 17}},
        {"no number", std::numeric_limits<double>::quiet_NaN(), 17, {true, 1, 22, 42, 17}},
    };
    for (const Case& c : cases) {
        const ForecastStripViewport viewport = ForecastStripViewport::of(c.width, c.count);
        EXPECT_EQ(viewport, c.viewport) << c.name;
        if (viewport.scrolls) {
            // Whole cells and nothing of the next: the window is a whole number of cells wide.
            EXPECT_DOUBLE_EQ(viewport.width + ForecastStripViewport::spacing,
                             double(viewport.shownCells) * ForecastStripViewport::pitch)
                << c.name;
            EXPECT_GE(viewport.x, ForecastStripViewport::arrowWidth) << c.name;
        }
        // Without a real width the one cell cannot fit between the arrows, so the right-hand bound
        // is not asked for; a NaN width fails this comparison too.
        if (viewport.scrolls && c.width > 0) {
            EXPECT_LE(viewport.x + viewport.width, c.width - ForecastStripViewport::arrowWidth) << c.name;
        }
    }
}

TEST(ForecastStripViewport, ItsOffsetsAreWholeCellsThatPageAndKeepADayInView) {
    // 15 of 17 cells: the row's offsets run from its padding, 12, to two cells on, 102.
    const ForecastStripViewport viewport = ForecastStripViewport::of(720, 17);
    ASSERT_EQ(viewport.shownCells, 15);
    EXPECT_DOUBLE_EQ(viewport.minimumOffset(), 12);
    EXPECT_DOUBLE_EQ(viewport.maximumOffset(), 102);
    // Offsets go to the nearest cell and are then clamped: 40 is 28 past the padding, more than
    // half of 45, and moves on to 57, while 20 falls back to 12.
    const struct {
        double offset;
        double snapped;
    } snaps[] = {{0, 12},
                 {20, 12},
                 {40, 57},
                 {57, 57},
                 {-10, 12},
                 {1000, 102},
                 {std::numeric_limits<double>::quiet_NaN(), 12}};
    for (const auto& c : snaps)
        EXPECT_DOUBLE_EQ(viewport.snapped(c.offset), c.snapped) << c.offset;
    // A page here would be 14 cells, but two remain, so it stops at the maximum.
    EXPECT_DOUBLE_EQ(viewport.paged(12, 1), 102);
    EXPECT_DOUBLE_EQ(viewport.paged(102, -1), 12);
    EXPECT_DOUBLE_EQ(viewport.paged(57, 0), 57);
    EXPECT_FALSE(viewport.pages(12, -1));
    EXPECT_TRUE(viewport.pages(12, 1));
    EXPECT_TRUE(viewport.pages(102, -1));
    EXPECT_FALSE(viewport.pages(102, 1));
    const ForecastStripViewport narrow = ForecastStripViewport::of(480, 17);
    EXPECT_DOUBLE_EQ(narrow.paged(12, 1), 12 + 8 * 45) << "one window on, its last cell still in view";
    EXPECT_DOUBLE_EQ(narrow.paged(12 + 8 * 45, 1), 12 + 8 * 45);
    // The row moves no further than needed. From offset 12, cells 0 to 14 are in view: 14 moves
    // nothing, 15 moves one cell and 16 moves two.
    const struct {
        qint64 index;
        double offset;
        double shown;
    } keeps[] = {{16, 12, 102}, {0, 102, 12}, {5, 57, 57}, {15, 12, 57}, {14, 12, 12}};
    for (const auto& c : keeps)
        EXPECT_DOUBLE_EQ(viewport.showing(c.index, c.offset), c.shown) << c.index << " from " << c.offset;
    EXPECT_DOUBLE_EQ(viewport.centred(2), 12) << "today, two cells in, keeps the strip at its start";
    EXPECT_DOUBLE_EQ(narrow.centred(12), 12 + 8 * 45);
    // A strip that holds every day does not scroll.
    const ForecastStripViewport wide = ForecastStripViewport::of(800, 17);
    // The padding is part of the 786 such a strip takes, so its offset is 0 and not 12.
    EXPECT_DOUBLE_EQ(wide.snapped(40), 0);
    EXPECT_FALSE(wide.pages(0, 1));
    EXPECT_FALSE(wide.pages(0, -1));
}

} // namespace
} // namespace vorlenk
