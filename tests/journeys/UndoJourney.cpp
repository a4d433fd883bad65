#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/ScreenReader.h"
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

// Two tasks chosen together are moved by the row menu's "Move to", then dragged onto Someday: right
// after each move, Ctrl+Z takes it back, with no click in between.
TEST(UndoJourney, ABulkMoveIsUndoneByCtrlZRightAfterIt) {
    AppProcess app;
    const ScreenReader reader{app};
    ASSERT_EQ(reader.error(), QString());
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    const auto rest = [&] { ASSERT_TRUE(app.waitAtRest()); };
    const QString places = QStringLiteral("SELECT title || '|' || isInInbox || isInSomedayMaybe FROM task "
                                          "WHERE isTrashed = 0 ORDER BY title");
    const QStringList inInbox{QStringLiteral("Mend the fence|10"), QStringLiteral("Paint the gate|10")};
    const QStringList inSomeday{QStringLiteral("Mend the fence|01"), QStringLiteral("Paint the gate|01")};

    Desktop::focus(app.window());
    for (const QString& title : {QStringLiteral("Paint the gate"), QStringLiteral("Mend the fence")}) {
        Desktop::key(QStringLiteral("ctrl+n"));
        Desktop::type(title);
        Desktop::key(QStringLiteral("Return"));
        rest();
    }
    ASSERT_EQ(workspace.waitFor(places, inInbox), inInbox);

    // By the row menu: both chosen, the menu of one of them, Move to, Someday.
    Desktop::key(QStringLiteral("ctrl+a"));
    rest();
    const QString row = QStringLiteral("list item");
    ASSERT_TRUE(reader.click(row, QStringLiteral("Paint the gate*"), 3));
    ASSERT_TRUE(reader.click(QStringLiteral("menu item"), QStringLiteral("Move to")));
    ASSERT_TRUE(reader.click(QStringLiteral("menu item"), QStringLiteral("Someday")));
    ASSERT_EQ(workspace.waitFor(places, inSomeday), inSomeday);
    rest();
    Desktop::picture(QStringLiteral("undo-4-moved-by-menu"));
    Desktop::key(QStringLiteral("ctrl+z"));
    EXPECT_EQ(workspace.waitFor(places, inInbox), inInbox);
    rest();

    // By a drag onto Someday in the sidebar.
    Desktop::key(QStringLiteral("ctrl+a"));
    rest();
    QString missing;
    const QRect from = reader.extents(row, QStringLiteral("Mend the fence*"), &missing);
    ASSERT_FALSE(from.isEmpty()) << missing.toStdString();
    const QRect to = reader.extents(row, QStringLiteral("Someday*"), &missing);
    ASSERT_FALSE(to.isEmpty()) << missing.toStdString();
    Desktop::drag(from.center(), to.center());
    ASSERT_EQ(workspace.waitFor(places, inSomeday), inSomeday);
    rest();
    Desktop::picture(QStringLiteral("undo-5-moved-by-drag"));
    Desktop::key(QStringLiteral("ctrl+z"));
    EXPECT_EQ(workspace.waitFor(places, inInbox), inInbox);
    Desktop::picture(QStringLiteral("undo-6-back-in-the-inbox"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
