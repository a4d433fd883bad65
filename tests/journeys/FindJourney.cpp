#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/ScreenReader.h"
#include "journeys/WorkspaceFile.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// A task found with quick find from another page, and a tag's page listing the task that carries it.
TEST(FindJourney, QuickFindOpensTheTasksListAndATagsPageListsItsTasks) {
    AppProcess app;
    const ScreenReader reader{app};
    ASSERT_EQ(reader.error(), QString());
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    const auto rest = [&] { ASSERT_TRUE(app.waitAtRest()); };

    Desktop::key(QStringLiteral("ctrl+n"));
    rest();
    Desktop::type(QStringLiteral("Sweep the porch"));
    // A new tag from the editor's tag picker; Escape closes the picker, then the editor.
    Desktop::key(QStringLiteral("ctrl+shift+t"));
    rest();
    Desktop::type(QStringLiteral("Errands"));
    Desktop::key(QStringLiteral("Return"));
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT name FROM tag"), {QStringLiteral("Errands")}),
              QStringList{QStringLiteral("Errands")});
    Desktop::key(QStringLiteral("Escape"));
    rest();
    Desktop::key(QStringLiteral("Escape"));
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT title FROM task WHERE tagIds LIKE '%-%'"),
                                {QStringLiteral("Sweep the porch")}),
              QStringList{QStringLiteral("Sweep the porch")});
    rest();

    // From Today, quick find goes to the task's own list.
    Desktop::key(QStringLiteral("ctrl+alt+2"));
    EXPECT_FALSE(Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Today"), 20000).isEmpty());
    rest();
    Desktop::key(QStringLiteral("ctrl+f"));
    rest();
    Desktop::type(QStringLiteral("porch"));
    rest();
    Desktop::picture(QStringLiteral("find-1-quick-find"));
    Desktop::key(QStringLiteral("Return"));
    EXPECT_FALSE(Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Inbox"), 20000).isEmpty());
    rest();
    Desktop::picture(QStringLiteral("find-2-found"));

    // The Tags view: its sidebar holds the tag made above, whose row's name goes on with its level and
    // its count of tasks, and its page lists the task.
    Desktop::key(QStringLiteral("ctrl+2"));
    rest();
    ASSERT_TRUE(reader.click(QStringLiteral("list item"), QStringLiteral("Errands, *")));
    EXPECT_FALSE(Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Errands"), 20000).isEmpty());
    rest();
    Desktop::picture(QStringLiteral("find-3-tag-page"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
