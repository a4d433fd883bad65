#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/ScreenReader.h"
#include "journeys/WorkspaceFile.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// The task on the page; its series' template, which carries the same title, is asked for apart.
const QString task =
    QStringLiteral("SELECT title || '|' || coalesce(notes, '') || '|' || coalesce(startDate, '') || "
                   "'|' || coalesce(dueDate, '') FROM task WHERE isTrashed = 0 AND isTemplate = 0");

// On a list longer than the window, New Task puts the task at the list's foot, out of sight: its editor
// comes into sight and takes the title typed at once.
TEST(EditorJourney, ANewTaskAtTheFootOfALongListTakesItsTitle) {
    AppProcess app;
    // The errands wait in the capture queue, which the program imports as it starts.
    constexpr int errands = 30;
    for (int n = 1; n <= errands; ++n) {
        QString output;
        ASSERT_EQ(app.startAgain({QStringLiteral("add"), QStringLiteral("--queue"),
                                  QStringLiteral("Errand %1").arg(n), QStringLiteral("--list"),
                                  QStringLiteral("inbox")},
                                 output),
                  0)
            << output.toStdString();
    }
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    const QString count = QString::number(errands);
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task"), {count}), QStringList{count});
    ASSERT_TRUE(app.waitAtRest());
    Desktop::key(QStringLiteral("ctrl+n"));
    const QString more = QString::number(errands + 1);
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task"), {more}), QStringList{more});
    ASSERT_TRUE(app.waitAtRest());
    Desktop::type(QStringLiteral("Call the plumber"));
    Desktop::key(QStringLiteral("Return"));
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task WHERE title = 'Call the plumber'"),
                                {QStringLiteral("1")}),
              QStringList{QStringLiteral("1")});
    ASSERT_TRUE(app.waitAtRest());
    Desktop::picture(QStringLiteral("editor-new-task-at-the-foot"));
}

// A new task edited in every control of its editor, the keyboard's and the mouse's, then left with
// Escape: everything typed and chosen is kept. The mouse goes where the screen shows the editor's
// controls, as the accessible tree places them.
TEST(EditorJourney, EveryEditorControlKeepsWhatWasChosenAfterEscape) {
    AppProcess app;
    const ScreenReader reader{app};
    ASSERT_EQ(reader.error(), QString());
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    const auto rest = [&] { ASSERT_TRUE(app.waitAtRest()); };
    const QString button = QStringLiteral("push button");

    Desktop::key(QStringLiteral("ctrl+n"));
    ASSERT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task"), {QStringLiteral("1")}),
              QStringList{QStringLiteral("1")});
    rest();
    Desktop::type(QStringLiteral("Water the plants"));
    // Tab goes from the title to the flag, and on to the notes.
    Desktop::key(QStringLiteral("Tab"));
    Desktop::key(QStringLiteral("Tab"));
    Desktop::type(QStringLiteral("Use the rain barrel"));

    // When, Deadline and Tags from their keys, each popover taking typed words. The days are fixed, far
    // ahead: the chips' texts, and so where the repeat editor opens, stay the same every day.
    const QDate start(2040, 3, 5);
    const QDate due(2040, 3, 9);
    Desktop::key(QStringLiteral("ctrl+s"));
    rest();
    Desktop::type(start.toString(Qt::ISODate));
    Desktop::key(QStringLiteral("Return"));
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT startDate FROM task"), {start.toString(Qt::ISODate)}),
              QStringList{start.toString(Qt::ISODate)});
    rest();
    Desktop::key(QStringLiteral("ctrl+shift+d"));
    rest();
    Desktop::type(due.toString(Qt::ISODate));
    Desktop::key(QStringLiteral("Return"));
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT dueDate FROM task"), {due.toString(Qt::ISODate)}),
              QStringList{due.toString(Qt::ISODate)});
    rest();
    Desktop::key(QStringLiteral("ctrl+shift+t"));
    rest();
    Desktop::type(QStringLiteral("Garden"));
    Desktop::key(QStringLiteral("Return"));
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT name FROM tag"), {QStringLiteral("Garden")}),
              QStringList{QStringLiteral("Garden")});
    // Escape closes the tag picker, not the editor.
    Desktop::key(QStringLiteral("Escape"));
    rest();
    Desktop::picture(QStringLiteral("editor-1-dates-and-tag"));

    // Repeat with the mouse: the button, a weekday, Save. With no room under or over the button the repeat
    // editor opens beside it, on its left.
    ASSERT_TRUE(reader.click(button, QStringLiteral("Repeat")));
    rest();
    Desktop::picture(QStringLiteral("editor-2-repeat"));
    ASSERT_TRUE(reader.click(button, QStringLiteral("Monday")));
    rest();
    ASSERT_TRUE(reader.click(button, QStringLiteral("Save")));
    EXPECT_EQ(
        workspace.waitFor(QStringLiteral("SELECT count(*) FROM task WHERE recurrence LIKE '%BYDAY=MO%'"),
                          {QStringLiteral("1")}),
        QStringList{QStringLiteral("1")});
    rest();
    // A reminder from its button, below the bar, which the series' strip under the notes has moved down.
    ASSERT_TRUE(reader.click(button, QStringLiteral("Add Reminder…")));
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM reminder"), {QStringLiteral("1")}),
              QStringList{QStringLiteral("1")});
    rest();
    Desktop::picture(QStringLiteral("editor-3-every-control"));

    // Escape keeps the typed title and notes with everything chosen.
    Desktop::key(QStringLiteral("Escape"));
    const QString kept = QStringLiteral("Water the plants|Use the rain barrel|") +
                         start.toString(Qt::ISODate) + u'|' + due.toString(Qt::ISODate);
    EXPECT_EQ(workspace.waitFor(task, {kept}), QStringList{kept});
    EXPECT_EQ(workspace.column(
                  QStringLiteral("SELECT count(*) FROM task WHERE tagIds LIKE '%-%' AND isTemplate = 0")),
              QStringList{QStringLiteral("1")});
    // The series made while the title was being typed repeats that title.
    EXPECT_EQ(workspace.column(QStringLiteral("SELECT title FROM task WHERE isTemplate = 1")),
              QStringList{QStringLiteral("Water the plants")});
    rest();
    Desktop::picture(QStringLiteral("editor-4-after-escape"));

    ASSERT_TRUE(app.quit()) << app.errors().toStdString();
    ASSERT_FALSE(app.start().isEmpty());
    EXPECT_EQ(workspace.column(task), QStringList{kept});
    EXPECT_EQ(workspace.column(QStringLiteral("SELECT count(*) FROM reminder")),
              QStringList{QStringLiteral("1")});
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

// Add Subtask on the selected task and a run of steps typed without a pause, each ended with Return, at
// a fast typist's pace and then all but at once, as an input tool sends them: each Return opens the next
// step's editor, which takes every letter typed while it is made. The "o", "c", "r", "a", "O" and "F" among
// the letters are the list's filter keys, yet the list keeps its filters; the Return in an empty step ends
// the run.
TEST(EditorJourney, ARunOfSubtasksTypedWithoutAPauseKeepsEveryLetterAndTheFilters) {
    AppProcess app;
    ASSERT_FALSE(app.start().isEmpty());
    const WorkspaceFile workspace(app.workspaceFile());
    Desktop::focus(app.window());
    ASSERT_TRUE(app.waitAtRest());
    const struct {
        const char* parent;
        int delayMs;
        QStringList steps;
    } runs[] = {
        {"Tile the bathroom", 40, {"Measure the floor", "Order the tiles", "Second coat"}},
        {"Paint the hall", 1, {"Fill the cracks", "Sand the walls", "Roll a coat"}},
    };
    int tasks = 0;
    for (const auto& run : runs) {
        const QString parent = QString::fromUtf8(run.parent);
        SCOPED_TRACE(run.parent);
        // Return ends the new task's edit and leaves it selected.
        Desktop::key(QStringLiteral("ctrl+n"));
        Desktop::type(parent);
        Desktop::key(QStringLiteral("Return"));
        tasks += 1;
        const QString made = QStringLiteral("SELECT count(*) FROM task WHERE title = '%1'").arg(parent);
        ASSERT_EQ(workspace.waitFor(made, {QStringLiteral("1")}), QStringList{QStringLiteral("1")});
        ASSERT_TRUE(app.waitAtRest());

        Desktop::key(QStringLiteral("ctrl+shift+bracketright"));
        for (const QString& step : run.steps) {
            Desktop::type(step, run.delayMs);
            Desktop::key(QStringLiteral("Return"));
        }
        Desktop::key(QStringLiteral("Return"));
        tasks += int(run.steps.size());
        const QString subtasks =
            QStringLiteral("SELECT t.title FROM task t JOIN task p ON p.id = t.parentId "
                           "WHERE p.title = '%1' AND t.isTrashed = 0 ORDER BY t.\"order\"")
                .arg(parent);
        EXPECT_EQ(workspace.waitFor(subtasks, run.steps), run.steps);
        const QString count = QString::number(tasks);
        EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task WHERE isTrashed = 0"), {count}),
                  QStringList{count});
        ASSERT_TRUE(app.waitAtRest());
    }
    ASSERT_TRUE(app.waitAtRest());
    Desktop::picture(QStringLiteral("editor-subtask-run"));

    // The filters the window leaves in the preferences as it quits.
    ASSERT_TRUE(app.quit()) << app.errors().toStdString();
    QFile preferences(app.configFolder() + QStringLiteral("/Vorlenk/defaults.json"));
    ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(preferences.readAll()).object();
    const QJsonObject navigation =
        QJsonDocument::fromJson(saved.value(QStringLiteral("navigation.state")).toString().toUtf8()).object();
    const QJsonObject filters = navigation.value(QStringLiteral("filters")).toObject();
    EXPECT_EQ(filters.value(QStringLiteral("viewFilter")).toString(QStringLiteral("all")),
              QStringLiteral("all"))
        << QJsonDocument(navigation).toJson().toStdString();
    EXPECT_FALSE(filters.value(QStringLiteral("flaggedOnly")).toBool());
    EXPECT_FALSE(filters.value(QStringLiteral("overdueOnly")).toBool());
}

} // namespace
} // namespace vorlenk::journey
