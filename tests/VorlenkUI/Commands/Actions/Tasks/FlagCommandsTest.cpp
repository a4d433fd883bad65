/*
 * Toggles the flag on tasks in both states and checks that an unknown id makes no undo step and no
 * error.
 */
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"

#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

using Flags = CommandsFixture;

TEST_F(Flags, ToggleFlag) {
    published([&] { actions.flags().toggleFlag("a"); });
    EXPECT_TRUE(stored("a").isFlagged);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Flag"));
    // The seed has b flagged, so the same call clears it.
    published([&] { actions.flags().toggleFlag("b"); });
    EXPECT_FALSE(stored("b").isFlagged);
    const quint64 step = undo.undoStepSerial();
    actions.flags().toggleFlag("gone");
    EXPECT_EQ(undo.undoStepSerial(), step);
    EXPECT_TRUE(actions.lastError().isEmpty());
}

} // namespace
} // namespace vorlenk::test
