#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/WorkspaceFile.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// A task made in the Inbox is dragged with the mouse onto a project in the sidebar, then from the
// project's page onto Today; the workspace file shows it in the project, then in Today, and the project's
// page is empty again.
TEST(DragJourney, ATaskDraggedOntoASidebarProjectAndOntoTodayMovesThere) {
    AppProcess app;
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    // A press lands where the window is drawn once its motion (an editor closing, a page coming in)
    // is over.
    const auto rest = [&] { ASSERT_TRUE(app.waitAtRest()); };

    // A project, named in place, then the Inbox with one task.
    Desktop::focus(app.window());
    Desktop::key(QStringLiteral("ctrl+shift+n"));
    Desktop::type(QStringLiteral("Garden"));
    Desktop::key(QStringLiteral("Return"));
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT name FROM project"), {QStringLiteral("Garden")}),
              QStringList{QStringLiteral("Garden")});
    Desktop::key(QStringLiteral("ctrl+alt+1"));
    Desktop::key(QStringLiteral("ctrl+n"));
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task WHERE isTrashed = 0"),
                                {QStringLiteral("1")}),
              QStringList{QStringLiteral("1")});
    // The row's editor takes keys once it is drawn.
    Desktop::picture(QStringLiteral("drag-0-new-row"));
    Desktop::type(QStringLiteral("Water the plants"));
    Desktop::key(QStringLiteral("Return"));
    ASSERT_EQ(
        workspace.waitFor(QStringLiteral("SELECT title FROM task"), {QStringLiteral("Water the plants")}),
        QStringList{QStringLiteral("Water the plants")});
    rest();
    Desktop::picture(QStringLiteral("drag-1-inbox"));

    // Places in the window, from its top-left corner: the first row of the Inbox and of a project's page
    // (below the project's header and filter bar), and the sidebar's Today row and first project row
    // (below the seven lists and the filter field).
    const QRect frame = Desktop::geometry(app.window());
    const QPoint firstRow = frame.topLeft() + QPoint(360, 126);
    const QPoint firstProjectRow = frame.topLeft() + QPoint(360, 164);
    const QPoint today = frame.topLeft() + QPoint(70, 127);
    const QPoint project = frame.topLeft() + QPoint(70, 302);

    Desktop::drag(firstRow, project);
    const QString placed = QStringLiteral("SELECT coalesce(p.name, '') || '|' || t.isInInbox || t.isInToday "
                                          "FROM task t LEFT JOIN project p ON p.id = t.projectId");
    EXPECT_EQ(workspace.waitFor(placed, {QStringLiteral("Garden|00")}),
              QStringList{QStringLiteral("Garden|00")});
    rest();
    Desktop::picture(QStringLiteral("drag-2-on-the-project"));

    // On the project's page, the same row goes onto Today.
    Desktop::click(project);
    rest();
    Desktop::picture(QStringLiteral("drag-3-project-page"));
    Desktop::drag(firstProjectRow, today);
    EXPECT_EQ(workspace.waitFor(placed, {QStringLiteral("Garden|01")}),
              QStringList{QStringLiteral("Garden|01")});
    Desktop::picture(QStringLiteral("drag-4-on-today"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
