#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/ScreenReader.h"
#include "journeys/WorkspaceFile.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

const QString tasks = QStringLiteral("SELECT title || '|' || isTrashed FROM task ORDER BY title");

// A task deleted, found in the Trash through the sidebar's workspace note, restored from its row's menu,
// deleted again and gone for good with Empty Trash. The mouse goes where the screen shows the sidebar's
// workspace note, the Trash and its rows, the page's menu button and the question's answer, as the
// accessible tree places them.
TEST(TrashJourney, ATrashedTaskIsRestoredThenEmptiedForGood) {
    AppProcess app;
    const ScreenReader reader{app};
    ASSERT_EQ(reader.error(), QString());
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    const auto rest = [&] { ASSERT_TRUE(app.waitAtRest()); };
    const QString button = QStringLiteral("push button");
    const QString row = QStringLiteral("list item");
    const auto openTrash = [&] {
        ASSERT_TRUE(reader.click(button, QStringLiteral("Local workspace")));
        rest();
        ASSERT_TRUE(reader.click(row, QStringLiteral("Trash*")));
        rest();
    };

    for (const QString& title : {QStringLiteral("Sweep the porch"), QStringLiteral("Water the plants")}) {
        Desktop::key(QStringLiteral("ctrl+n"));
        rest();
        Desktop::type(title);
        Desktop::key(QStringLiteral("Return"));
        rest();
    }
    ASSERT_EQ(
        workspace.waitFor(tasks, {QStringLiteral("Sweep the porch|0"), QStringLiteral("Water the plants|0")}),
        (QStringList{QStringLiteral("Sweep the porch|0"), QStringLiteral("Water the plants|0")}));
    // The last task made is the selected row.
    Desktop::key(QStringLiteral("Delete"));
    EXPECT_EQ(
        workspace.waitFor(tasks, {QStringLiteral("Sweep the porch|0"), QStringLiteral("Water the plants|1")}),
        (QStringList{QStringLiteral("Sweep the porch|0"), QStringLiteral("Water the plants|1")}));
    rest();

    // The Trash is reached from the sidebar: the workspace note at its foot holds it, its name followed
    // by its count of items.
    ASSERT_TRUE(reader.click(button, QStringLiteral("Local workspace")));
    rest();
    Desktop::picture(QStringLiteral("trash-1-workspace-note"));
    ASSERT_TRUE(reader.click(row, QStringLiteral("Trash*")));
    rest();
    Desktop::picture(QStringLiteral("trash-2-page"));
    EXPECT_TRUE(Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Trash"), 10000) == app.window());

    // Restore from the row's menu.
    // The row's name goes on with when it was trashed.
    ASSERT_TRUE(reader.click(row, QStringLiteral("Water the plants, *"), 3));
    rest();
    Desktop::key(QStringLiteral("Down"));
    Desktop::key(QStringLiteral("Return"));
    EXPECT_EQ(
        workspace.waitFor(tasks, {QStringLiteral("Sweep the porch|0"), QStringLiteral("Water the plants|0")}),
        (QStringList{QStringLiteral("Sweep the porch|0"), QStringLiteral("Water the plants|0")}));
    rest();

    // Back to the Inbox, delete it again, and empty the Trash from the page's menu.
    Desktop::key(QStringLiteral("ctrl+1"));
    rest();
    // A click selects the row.
    ASSERT_TRUE(reader.click(row, QStringLiteral("Water the plants")));
    rest();
    Desktop::key(QStringLiteral("Delete"));
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task WHERE isTrashed = 1"),
                                {QStringLiteral("1")}),
              QStringList{QStringLiteral("1")});
    rest();
    openTrash();
    ASSERT_TRUE(reader.click(button, QStringLiteral("View Options")));
    rest();
    Desktop::picture(QStringLiteral("trash-3-page-menu"));
    Desktop::key(QStringLiteral("Down"));
    Desktop::key(QStringLiteral("Return"));
    rest();
    Desktop::picture(QStringLiteral("trash-4-empty-question"));
    ASSERT_TRUE(reader.click(button, QStringLiteral("Empty Trash")));
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task"), {QStringLiteral("1")}),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(workspace.column(QStringLiteral("SELECT isTrashed FROM task")),
              QStringList{QStringLiteral("0")});
    rest();
    Desktop::picture(QStringLiteral("trash-5-emptied"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
