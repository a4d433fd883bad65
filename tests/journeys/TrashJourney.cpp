#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/WorkspaceFile.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

const QString tasks = QStringLiteral("SELECT title || '|' || isTrashed FROM task ORDER BY title");

// A task deleted, found in the Trash through the sidebar's workspace note, restored from its row's menu,
// deleted again and gone for good with Empty Trash. The mouse goes where the window's default layout
// puts the sidebar's foot, the Trash rows and the page's menu button.
TEST(TrashJourney, ATrashedTaskIsRestoredThenEmptiedForGood) {
    AppProcess app;
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    const auto at = [&](int x, int y) { return app.point(x, y); };
    const auto rest = [&] { ASSERT_TRUE(app.waitAtRest()); };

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

    // The Trash is reached from the sidebar: the workspace note at its foot holds it.
    Desktop::click(at(83, 575));
    rest();
    Desktop::picture(QStringLiteral("trash-1-workspace-note"));
    Desktop::click(at(62, 522));
    rest();
    Desktop::picture(QStringLiteral("trash-2-page"));
    EXPECT_TRUE(Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Trash"), 10000) == app.window());

    // Restore from the row's menu.
    Desktop::click(at(330, 96), 3);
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
    // A click selects the first row.
    Desktop::click(at(400, 126));
    rest();
    Desktop::key(QStringLiteral("Delete"));
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task WHERE isTrashed = 1"),
                                {QStringLiteral("1")}),
              QStringList{QStringLiteral("1")});
    rest();
    Desktop::click(at(83, 575));
    rest();
    Desktop::click(at(62, 522));
    rest();
    Desktop::click(at(938, 48));
    rest();
    Desktop::picture(QStringLiteral("trash-3-page-menu"));
    Desktop::key(QStringLiteral("Down"));
    Desktop::key(QStringLiteral("Return"));
    rest();
    Desktop::picture(QStringLiteral("trash-4-empty-question"));
    Desktop::click(at(510, 358));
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
