/*
 * Checks how a drag point over a list of subtask rows turns into an insertion position, and when a
 * change of the proposed position is signalled. The first two tests fill the frames by hand and
 * query them with points; the last one sets the proposal directly and needs no frames.
 */
#include "VorlenkUI/Interactions/SubtaskDropTargets.h"

#include "support/SignalCount.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Position = SubtaskDropTargets::Position;

TEST(SubtaskDropTargets, APointFindsItsPlaceAmongTheRows) {
    SubtaskDropTargets targets;
    EXPECT_EQ(targets.proposal({50, 50}), std::nullopt) << "no rows";
    // Row a at y 100–130 and x 10–210; row b below it, wider.
    targets.frames.insert(ID<TaskItem>("a"), QRectF(10, 100, 200, 30));
    targets.frames.insert(ID<TaskItem>("b"), QRectF(0, 130, 400, 30));
    // The rows split at y 115 and 145, and a point on the middle counts as the lower half. So y
    // 140 is above b's middle and lands after a, while 150 lands after b. The reach beyond the
    // rows ends before 45 points: 100 - 44 = 56 and 160 + 44 = 204 still count. Sideways the top
    // row's x range, 10 to 210, decides for the wider row too.
    const struct {
        const char* name;
        QPointF point;
        std::optional<Position> expected;
    } cases[] = {
        {"upper half of the top row", {50, 110}, Position::start()},
        {"on the top row's middle", {50, 115}, Position::after(ID<TaskItem>("a"))},
        {"upper half of the second row", {50, 140}, Position::after(ID<TaskItem>("a"))},
        {"lower half of the last row", {50, 150}, Position::after(ID<TaskItem>("b"))},
        {"44 points above the top", {50, 56}, Position::start()},
        {"45 points above the top", {50, 55}, std::nullopt},
        {"44 points below the last", {50, 204}, Position::after(ID<TaskItem>("b"))},
        {"45 points below the last", {50, 205}, std::nullopt},
        {"on the top row's left edge", {10, 110}, Position::start()},
        {"left of the top row, inside the wider row", {5, 150}, std::nullopt},
        {"right of the top row, inside the wider row", {300, 150}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(targets.proposal(c.point), c.expected);
    }
}

TEST(SubtaskDropTargets, ASingleRowSplitsAtItsMiddle) {
    SubtaskDropTargets targets;
    targets.frames.insert(ID<TaskItem>("only"), QRectF(0, 0, 100, 40));
    EXPECT_EQ(targets.proposal({10, 10}), Position::start());
    EXPECT_EQ(targets.proposal({10, 30}), Position::after(ID<TaskItem>("only")));
}

TEST(SubtaskDropTargets, TheProposalTellsOnlyOfARealChange) {
    SubtaskDropTargets targets;
    test::SignalCount changes(&targets, &SubtaskDropTargets::proposedChanged);
    targets.setProposed(std::nullopt);
    EXPECT_EQ(changes.count(), 0);
    targets.setProposed(Position::end());
    targets.setProposed(Position::end());
    EXPECT_EQ(changes.count(), 1);
    // Moving to another position and clearing it are two more changes, which makes 3 with the
    // first.
    targets.setProposed(Position::after(ID<TaskItem>("a")));
    targets.setProposed(std::nullopt);
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
} // namespace vorlenk::test
