#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/ScreenReader.h"
#include "journeys/WorkspaceFile.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

const QString project = QStringLiteral("SELECT isTrashed || '|' || isCompleted FROM project");

// A project's confirmations asked again and again, as a person who changes their mind asks them: Complete
// Project… cancelled and asked again, a Move to Trash… from the sidebar after it, the trash undone and
// Complete Project… asked twice more, the last time answered. The program stays up through all of it,
// and each answer is the one given. The mouse goes where the screen shows the project header's Complete
// Project… button, the dialogs' buttons, the sidebar's rows and the menu's entry, as the accessible tree
// places them.
TEST(ProjectDialogsJourney, AProjectsConfirmationsOpenAgainAfterEachAnswer) {
    AppProcess app;
    const ScreenReader reader{app};
    ASSERT_EQ(reader.error(), QString());
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    const auto rest = [&] { ASSERT_TRUE(app.waitAtRest()); };
    const QString button = QStringLiteral("push button");
    const QString completeButton = QStringLiteral("Complete Project…");
    const QString row = QStringLiteral("list item");
    const QString sidebarProject = QStringLiteral("Garden, 2 tasks");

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
    ASSERT_TRUE(reader.click(button, completeButton));
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-1-complete"));
    ASSERT_TRUE(reader.click(button, QStringLiteral("Cancel")));
    rest();
    ASSERT_TRUE(reader.click(button, completeButton));
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-2-complete-again"));
    Desktop::key(QStringLiteral("Escape"));
    rest();

    // The Inbox, then the sidebar's Move to Trash… for the project, its menu's last entry, and Move
    // Everything to Trash.
    ASSERT_TRUE(reader.click(row, QStringLiteral("Inbox")));
    rest();
    ASSERT_TRUE(reader.click(row, sidebarProject, 3));
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-3-sidebar-menu"));
    ASSERT_TRUE(reader.click(QStringLiteral("menu item"), QStringLiteral("Move to Trash…")));
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-4-trash-question"));
    ASSERT_TRUE(reader.click(button, QStringLiteral("Move Everything to Trash")));
    EXPECT_EQ(workspace.waitFor(project, {QStringLiteral("1|0")}), QStringList{QStringLiteral("1|0")});
    rest();
    Desktop::key(QStringLiteral("ctrl+z"));
    EXPECT_EQ(workspace.waitFor(project, {QStringLiteral("0|0")}), QStringList{QStringLiteral("0|0")});
    rest();

    // Back on the project, Complete Project… twice, the second answered.
    ASSERT_TRUE(reader.click(row, sidebarProject));
    rest();
    ASSERT_TRUE(reader.click(button, completeButton));
    rest();
    Desktop::key(QStringLiteral("Escape"));
    rest();
    ASSERT_TRUE(reader.click(button, completeButton));
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-5-after-undo"));
    ASSERT_TRUE(reader.click(button, QStringLiteral("Complete Remaining")));
    EXPECT_EQ(workspace.waitFor(project, {QStringLiteral("0|1")}), QStringList{QStringLiteral("0|1")});
    rest();
    Desktop::picture(QStringLiteral("project-dialogs-6-completed"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
