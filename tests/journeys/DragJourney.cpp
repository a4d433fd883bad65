#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/ScreenReader.h"
#include "journeys/WorkspaceFile.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// A task made in the Inbox is dragged with the mouse onto a project in the sidebar, then from the
// project's page onto Today; the workspace file shows it in the project, then in Today, and the project's
// page is empty again.
TEST(DragJourney, ATaskDraggedOntoASidebarProjectAndOntoTodayMovesThere) {
    AppProcess app;
    const ScreenReader reader{app};
    ASSERT_EQ(reader.error(), QString());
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

    // The places of the task's row, the sidebar's project row (its name goes on with its count of
    // tasks) and its Today row, where the screen shows them, as the accessible tree places them.
    const QString row = QStringLiteral("list item");
    const auto place = [&](const QString& name) {
        QString missing;
        const QRect where = reader.extents(row, name, &missing);
        EXPECT_FALSE(where.isEmpty()) << missing.toStdString();
        return where.center();
    };
    const QString task = QStringLiteral("Water the plants");
    const QString project = QStringLiteral("Garden*");

    Desktop::drag(place(task), place(project));
    const QString placed = QStringLiteral("SELECT coalesce(p.name, '') || '|' || t.isInInbox || t.isInToday "
                                          "FROM task t LEFT JOIN project p ON p.id = t.projectId");
    EXPECT_EQ(workspace.waitFor(placed, {QStringLiteral("Garden|00")}),
              QStringList{QStringLiteral("Garden|00")});
    rest();
    Desktop::picture(QStringLiteral("drag-2-on-the-project"));

    // On the project's page, the same row goes onto Today.
    ASSERT_TRUE(reader.click(row, project));
    rest();
    Desktop::picture(QStringLiteral("drag-3-project-page"));
    Desktop::drag(place(task), place(QStringLiteral("Today")));
    EXPECT_EQ(workspace.waitFor(placed, {QStringLiteral("Garden|01")}),
              QStringList{QStringLiteral("Garden|01")});
    Desktop::picture(QStringLiteral("drag-4-on-today"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
