#include "VorlenkUI/TaskList/Rules/RowShiftEasing.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// A row that changes place during a drag slides from its old place only for a move over half a point and
// under three row heights plus 60 points, up or down, while rows are in motion and motion is allowed.
TEST(RowShiftEasingTest, OnlyAMidSizedMoveWhileRowsMoveAndMotionIsAllowedSlides) {
    const struct {
        const char* name;
        double dy;
        double rowHeight;
        bool rowsInMotion;
        bool reduceMotion;
        bool eases;
    } cases[] = {
        {"no move", 0, 20, true, false, false},
        {"half a point", 0.5, 20, true, false, false},
        {"half a point up", -0.5, 20, true, false, false},
        {"just over half a point", 0.6, 20, true, false, true},
        {"a row down", 20, 20, true, false, true},
        {"a row up", -20, 20, true, false, true},
        {"just under three rows and 60 points", 119, 20, true, false, true},
        {"three rows and 60 points", 120, 20, true, false, false},
        {"three rows and 60 points up", -120, 20, true, false, false},
        {"just under the reach of a taller row", 149, 30, true, false, true},
        {"the reach of a taller row", 150, 30, true, false, false},
        {"a page's jump", 600, 20, true, false, false},
        {"no rows in motion", 20, 20, false, false, false},
        {"reduce motion", 20, 20, true, true, false},
        {"reduce motion, rows at rest", 20, 20, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RowShiftEasing::eases(c.dy, c.rowHeight, c.rowsInMotion, c.reduceMotion), c.eases);
    }
}

} // namespace
} // namespace vorlenk::test
