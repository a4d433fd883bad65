#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/WorkspaceFile.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

const QString project = QStringLiteral("SELECT isTrashed || '|' || isCompleted FROM project");

// A project's confirmations asked again and again, as a person who changes their mind asks them: Complete
// Project… cancelled and asked again, a Move to Trash… from the sidebar after it, the trash undone and
// Complete Project… asked twice more, the last time answered. The program stays up through all of it,
// and each answer is the one given. The mouse goes where the window's default layout puts the project
// header's Complete Project… button, the dialog's Cancel and the sidebar's project row.
TEST(ProjectDialogsJourney, AProjectsConfirmationsOpenAgainAfterEachAnswer) {
    AppProcess app;
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    const auto at = [&](int x, int y) { return app.point(x, y); };
    const auto rest = [&] { ASSERT_TRUE(app.waitAtRest()); };
    const QPoint completeButton = at(874, 95);
    const QPoint sidebarProject = at(70, 302);

    Desktop::key(QStringLiteral("ctrl+shift+n"));
    rest();
    Desktop::type(QStringLiteral("Garden"));
    Desktop::key(QStringLiteral("Return"));
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT name FROM project"), {QStringLiteral("Garden")}),
              QStringList{QStringLiteral("Garden")});
    rest();
    for (const QString& title : {QStringLiteral("Dig the beds"), QStringLiteral("Plant the seeds")}) {
        Desktop::key(QStringLiteral("ctrl+n"));
        rest();
        Desktop::type(title);
        Desktop::key(QStringLiteral("Return"));
        rest();
    }
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task WHERE projectId IS NOT NULL"),
                                {QStringLiteral("2")}),
              QStringList{QStringLiteral("2")});

    // Complete Project…, Cancel, and Complete Project… again.
    Desktop::click(completeButton);
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-1-complete"));
    Desktop::click(at(651, 358));
    rest();
    Desktop::click(completeButton);
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-2-complete-again"));
    Desktop::key(QStringLiteral("Escape"));
    rest();

    // The Inbox, then the sidebar's Move to Trash… for the project, its menu's last entry, and Move
    // Everything to Trash.
    Desktop::click(at(60, 88));
    rest();
    Desktop::click(sidebarProject, 3);
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-3-sidebar-menu"));
    Desktop::click(at(70, 492));
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-4-trash-question"));
    Desktop::click(at(507, 358));
    EXPECT_EQ(workspace.waitFor(project, {QStringLiteral("1|0")}), QStringList{QStringLiteral("1|0")});
    rest();
    Desktop::key(QStringLiteral("ctrl+z"));
    EXPECT_EQ(workspace.waitFor(project, {QStringLiteral("0|0")}), QStringList{QStringLiteral("0|0")});
    rest();

    // Back on the project, Complete Project… twice, the second answered.
    Desktop::click(sidebarProject);
    rest();
    Desktop::click(completeButton);
    rest();
    Desktop::key(QStringLiteral("Escape"));
    rest();
    Desktop::click(completeButton);
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-5-after-undo"));
    // Complete Remaining, the dialog's first button.
    Desktop::click(at(381, 358));
    EXPECT_EQ(workspace.waitFor(project, {QStringLiteral("0|1")}), QStringList{QStringLiteral("0|1")});
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-6-completed"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
