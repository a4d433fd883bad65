#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/PanelDesktop.h"
#include "journeys/WorkspaceFile.h"

#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

const QString titles = QStringLiteral("SELECT title FROM task WHERE isTrashed = 0 ORDER BY title");

// How many points of a picture are drawn in the desktop's accent, as the focus ring is.
qsizetype accentPoints(const QString& picture) {
    const QImage image(picture);
    const QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            count += std::abs(seen.red() - accent.red()) + std::abs(seen.green() - accent.green()) +
                         std::abs(seen.blue() - accent.blue()) <
                     40;
        }
    return count;
}

// A person who never touches the mouse: three tasks added on an empty workspace, the selection moved with
// the arrows, one task scheduled and another completed through the selection, a menu opened from F10 and
// a fourth task added through its entry, then Tab to the next control, which shows its focus ring. The
// program keeps stderr quiet all the while: its timings and debug lines are a developer's, behind a
// logging rule.
TEST(KeyboardJourney, ThreeTasksAreAddedMovedThroughScheduledCompletedAndTheMenusOpenWithoutTheMouse) {
    AppProcess app;
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    const auto rest = [&] { ASSERT_TRUE(app.waitAtRest()); };
    Desktop::focus(app.window());
    rest();

    // Ctrl+N opens the first task; Return ends its edit and leaves it selected, and Return on the selected
    // row opens the next below it, so they come out in the order typed.
    QStringList added;
    for (const QString& title : {QStringLiteral("Book the dentist"), QStringLiteral("Call the bank"),
                                 QStringLiteral("Water plants")}) {
        Desktop::key(added.isEmpty() ? QStringLiteral("ctrl+n") : QStringLiteral("Return"));
        rest();
        Desktop::type(title);
        Desktop::key(QStringLiteral("Return"));
        added << title;
        added.sort();
        ASSERT_EQ(workspace.waitFor(titles, added), added);
        rest();
    }
    Desktop::picture(QStringLiteral("keyboard-1-three-tasks"));

    // From "Water plants" at the bottom: Down twice stays there, Up once to "Call the bank", scheduled.
    Desktop::key({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Up")});
    rest();
    Desktop::picture(QStringLiteral("keyboard-2-arrows"));
    const QDate start(2040, 3, 5);
    Desktop::key(QStringLiteral("ctrl+s"));
    rest();
    Desktop::type(start.toString(Qt::ISODate));
    Desktop::key(QStringLiteral("Return"));
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT title FROM task WHERE startDate IS NOT NULL"),
                                {QStringLiteral("Call the bank")}),
              QStringList{QStringLiteral("Call the bank")});
    rest();

    // Scheduled, it leaves the Inbox and its place goes to the row after it; Up to the first task,
    // completed from the keyboard.
    Desktop::key({QStringLiteral("Up"), QStringLiteral("ctrl+k")});
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT title FROM task WHERE completedAt IS NOT NULL"),
                                {QStringLiteral("Book the dentist")}),
              QStringList{QStringLiteral("Book the dentist")});
    rest();
    Desktop::picture(QStringLiteral("keyboard-3-scheduled-and-completed"));

    // F10 opens the first menu and the arrows walk the bar; Escape closes it.
    Desktop::key(QStringLiteral("F10"));
    rest();
    Desktop::picture(QStringLiteral("keyboard-4-f10-file-menu"));
    Desktop::key(QStringLiteral("Right"));
    rest();
    Desktop::picture(QStringLiteral("keyboard-5-edit-menu"));
    Desktop::key(QStringLiteral("Escape"));
    rest();

    // F10 again, which opens the File menu on its first entry, and Return: New Task, named and kept.
    Desktop::key(QStringLiteral("F10"));
    rest();
    Desktop::picture(QStringLiteral("keyboard-6-new-task-entry"));
    Desktop::key(QStringLiteral("Return"));
    rest();
    Desktop::type(QStringLiteral("Post the letter"));
    Desktop::key(QStringLiteral("Return"));
    added << QStringLiteral("Post the letter");
    added.sort();
    EXPECT_EQ(workspace.waitFor(titles, added), added);
    rest();
    const QString added7 = Desktop::picture(QStringLiteral("keyboard-7-added-from-the-menu"));

    // Tab moves the keyboard on to the next control, which shows its ring in the accent.
    Desktop::key(QStringLiteral("Tab"));
    rest();
    const QString tabbed = Desktop::picture(QStringLiteral("keyboard-8-tab-rings-the-next-control"));
    EXPECT_GE(accentPoints(tabbed) - accentPoints(added7), 60);

    ASSERT_TRUE(app.quit()) << app.errors().toStdString();
    EXPECT_FALSE(app.errors().contains(QStringLiteral(" ms\n"))) << app.errors().toStdString();
    // Nor a line for each edit ended.
    EXPECT_FALSE(app.errors().contains(QStringLiteral("vorlenk.editor:"))) << app.errors().toStdString();
}

// A quick typist adds tasks one after another without waiting for the window: Return ends one title and
// Ctrl+N opens the next while the list is still settling from the last edit. Every letter lands in its title.
TEST(KeyboardJourney, TitlesTypedOneAfterAnotherWithoutAPauseKeepEveryLetter) {
    AppProcess app;
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    Desktop::focus(app.window());
    ASSERT_TRUE(app.waitAtRest());

    QStringList added;
    for (const QString& title :
         {QStringLiteral("Renew the passport"), QStringLiteral("Send the invoice"),
          QStringLiteral("Sharpen the knives"), QStringLiteral("Fix the bike light")}) {
        Desktop::key(QStringLiteral("ctrl+n"));
        Desktop::type(title);
        Desktop::key(QStringLiteral("Return"));
        added << title;
    }
    added.sort();
    EXPECT_EQ(workspace.waitFor(titles, added), added);

    // A new project named with Return leaves the keyboard on its page: Space adds its first task there.
    Desktop::key(QStringLiteral("ctrl+shift+n"));
    Desktop::type(QStringLiteral("Kitchen"));
    Desktop::key({QStringLiteral("Return"), QStringLiteral("space")});
    Desktop::type(QStringLiteral("Measure the walls"));
    Desktop::key(QStringLiteral("Return"));
    const QString inProjects =
        QStringLiteral("SELECT p.name || ': ' || t.title FROM task t JOIN project p ON p.id = t.projectId");
    EXPECT_EQ(workspace.waitFor(inProjects, {QStringLiteral("Kitchen: Measure the walls")}),
              QStringList{QStringLiteral("Kitchen: Measure the walls")});
    ASSERT_TRUE(app.waitAtRest());
    Desktop::picture(QStringLiteral("keyboard-quick-typist"));
    ASSERT_TRUE(app.quit()) << app.errors().toStdString();
}

// Titles sent at once, as an input tool or a keyboard macro sends them: the first task of an empty page
// by Space, the next by Ctrl+N once the window rests. The second row arrives above the first, which the
// selection has just left, and the list must not hand that row the keyboard while the title comes.
TEST(KeyboardJourney, TitlesSentAllAtOnceKeepEveryLetter) {
    // With a window manager, as a person's desktop has: the window's focus comes from it.
    PanelDesktop desktop;
    ASSERT_TRUE(desktop.isReady()) << "openbox and tint2 are needed (scripts/setup.sh installs them)";
    AppProcess app;
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    Desktop::focus(app.window());
    ASSERT_TRUE(app.waitAtRest());
    QStringList added;
    for (const auto& [opening, title] : {std::pair{"space", "Buy milk"}, std::pair{"ctrl+n", "Call the bank"},
                                         std::pair{"ctrl+n", "Post the letter"}}) {
        Desktop::key(QString::fromUtf8(opening));
        Desktop::type(QString::fromUtf8(title), 1);
        Desktop::key(QStringLiteral("Return"));
        added << QString::fromUtf8(title);
        added.sort();
        EXPECT_EQ(workspace.waitFor(titles, added), added);
        ASSERT_TRUE(app.waitAtRest());
    }
    ASSERT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
