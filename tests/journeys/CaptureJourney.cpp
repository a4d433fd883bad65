#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/WorkspaceFile.h"

#include <QDate>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// A person's first minutes: the program opens on a fresh workspace, a task goes in through quick
// entry with the capture grammar, another through the window, and both are there after a restart.
TEST(CaptureJourney, QuickEntryTakesTheGrammarAndTheWindowAddsATaskBothOutliveARestart) {
    AppProcess app;
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    Desktop::picture(QStringLiteral("capture-1-first-start"));

    // A link handed to the running program opens its quick-entry panel.
    QString output;
    ASSERT_EQ(app.startAgain({QStringLiteral("vorlenk://add")}, output), 0) << output.toStdString();
    const QString panel = Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Quick Entry"));
    ASSERT_FALSE(panel.isEmpty()) << "no quick-entry panel";
    Desktop::focus(panel);
    Desktop::type(QStringLiteral("Buy milk tomorrow #errands"));
    Desktop::picture(QStringLiteral("capture-2-quick-entry"));
    Desktop::key(QStringLiteral("Return"));

    const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    EXPECT_EQ(workspace.waitFor(
                  QStringLiteral("SELECT title || '|' || substr(coalesce(dueDate, startDate, ''), 1, 10) "
                                 "FROM task WHERE isTrashed = 0"),
                  {QStringLiteral("Buy milk|") + tomorrow}),
              QStringList{QStringLiteral("Buy milk|") + tomorrow});
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT name FROM tag"), {QStringLiteral("errands")}),
              QStringList{QStringLiteral("errands")});

    // Ctrl+N in the window opens a new row in the page shown; Return ends the edit with its title.
    Desktop::focus(app.window());
    Desktop::key(QStringLiteral("ctrl+n"));
    // The new row is in the workspace before its editor takes keys.
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task WHERE isTrashed = 0"),
                                {QStringLiteral("2")}),
              QStringList{QStringLiteral("2")});
    Desktop::picture(QStringLiteral("capture-3-new-row"));
    Desktop::type(QStringLiteral("Call the plumber"));
    Desktop::key(QStringLiteral("Return"));
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT title FROM task WHERE isTrashed = 0 ORDER BY title"),
                                {QStringLiteral("Buy milk"), QStringLiteral("Call the plumber")}),
              (QStringList{QStringLiteral("Buy milk"), QStringLiteral("Call the plumber")}));
    Desktop::picture(QStringLiteral("capture-4-window-task"));

    ASSERT_TRUE(app.quit()) << app.errors().toStdString();
    ASSERT_FALSE(app.start().isEmpty());
    EXPECT_EQ(workspace.column(QStringLiteral("SELECT title FROM task WHERE isTrashed = 0 ORDER BY title")),
              (QStringList{QStringLiteral("Buy milk"), QStringLiteral("Call the plumber")}));
    Desktop::picture(QStringLiteral("capture-5-after-restart"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
