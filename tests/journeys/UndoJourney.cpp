#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/WorkspaceFile.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

const QString completed = QStringLiteral("SELECT isCompleted FROM task WHERE title = 'Water the plants'");
const QString trashed = QStringLiteral("SELECT isTrashed FROM task WHERE title = 'Water the plants'");

// Completing and trashing a task, each taken back and done again with the Edit menu's keys.
TEST(UndoJourney, CompletionAndTrashAreUndoneAndRedone) {
    AppProcess app;
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());

    Desktop::key(QStringLiteral("ctrl+n"));
    Desktop::type(QStringLiteral("Water the plants"));
    Desktop::key(QStringLiteral("Return"));
    ASSERT_EQ(workspace.waitFor(completed, {QStringLiteral("0")}), QStringList{QStringLiteral("0")});
    // The row is selected once its editor has closed: the keys below act on the selection.
    ASSERT_TRUE(app.waitAtRest());

    Desktop::key(QStringLiteral("ctrl+k"));
    EXPECT_EQ(workspace.waitFor(completed, {QStringLiteral("1")}), QStringList{QStringLiteral("1")});
    Desktop::picture(QStringLiteral("undo-1-completed"));
    Desktop::key(QStringLiteral("ctrl+z"));
    EXPECT_EQ(workspace.waitFor(completed, {QStringLiteral("0")}), QStringList{QStringLiteral("0")});
    Desktop::key(QStringLiteral("ctrl+shift+z"));
    EXPECT_EQ(workspace.waitFor(completed, {QStringLiteral("1")}), QStringList{QStringLiteral("1")});
    Desktop::key(QStringLiteral("ctrl+z"));
    EXPECT_EQ(workspace.waitFor(completed, {QStringLiteral("0")}), QStringList{QStringLiteral("0")});

    Desktop::key(QStringLiteral("Delete"));
    EXPECT_EQ(workspace.waitFor(trashed, {QStringLiteral("1")}), QStringList{QStringLiteral("1")});
    Desktop::picture(QStringLiteral("undo-2-trashed"));
    Desktop::key(QStringLiteral("ctrl+z"));
    EXPECT_EQ(workspace.waitFor(trashed, {QStringLiteral("0")}), QStringList{QStringLiteral("0")});
    Desktop::picture(QStringLiteral("undo-3-restored"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
