#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/ScreenReader.h"
#include "journeys/WorkspaceFile.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

const QString titles = QStringLiteral("SELECT title FROM task WHERE isTrashed = 0 ORDER BY title");

// The program as a screen reader user meets it: the reader's session is up before the program starts.
class AccessibilityJourney : public ::testing::Test {
protected:
    void SetUp() override {
        if (!reader.error().isEmpty())
            GTEST_SKIP() << reader.error().toStdString();
        ASSERT_FALSE(app.start().isEmpty());
        Desktop::focus(app.window());
        ASSERT_TRUE(app.waitAtRest());
    }

    // Tasks added from the keyboard in the order given, each left selected: the first by Ctrl+N, each next
    // by Return on the row before it, which opens it below.
    void add(const QStringList& tasks) {
        const WorkspaceFile workspace(app.workspaceFile());
        QStringList added;
        for (const QString& title : tasks) {
            Desktop::key(added.isEmpty() ? QStringLiteral("ctrl+n") : QStringLiteral("Return"));
            ASSERT_TRUE(app.waitAtRest());
            Desktop::type(title);
            Desktop::key(QStringLiteral("Return"));
            added << title;
            added.sort();
            ASSERT_EQ(workspace.waitFor(titles, added), added);
            ASSERT_TRUE(app.waitAtRest());
        }
    }

    AppProcess app;
    ScreenReader reader{app};
};

// The arrows move the keyboard's row, and the reader is told each time: the row the keys act on is the
// focused node, read with its title, also after an editor closed.
TEST_F(AccessibilityJourney, TheRowTheArrowsMoveToIsTheFocusedNodeAlsoAfterAnEditorCloses) {
    add({QStringLiteral("Call the bank"), QStringLiteral("Water plants")});
    const auto row = [](const QString& title) { return QStringLiteral("list item\t") + title; };
    EXPECT_EQ(reader.focused(row(QStringLiteral("Water plants"))), row(QStringLiteral("Water plants")));

    // Each step is read as the next row, not as the list or nothing; an editor opened on a row holds the
    // keyboard in its title, and Escape, which closes it and leaves its row selected, hands the keyboard
    // back to that row.
    const struct {
        const char* key;
        QString focused;
    } steps[] = {
        // New tasks come out in the order typed, the last one selected.
        {"Up", row(QStringLiteral("Call the bank"))}, {"Down", row(QStringLiteral("Water plants"))},
        {"Return", QStringLiteral("text\tTitle")},    {"Escape", row(QStringLiteral("Water plants"))},
        {"Up", row(QStringLiteral("Call the bank"))}, {"Down", row(QStringLiteral("Water plants"))},
    };
    for (const auto& step : steps) {
        Desktop::key(QString::fromLatin1(step.key));
        ASSERT_TRUE(app.waitAtRest());
        EXPECT_EQ(reader.focused(step.focused).toStdString(), step.focused.toStdString()) << step.key;
    }
    Desktop::picture(QStringLiteral("accessibility-1-rows"));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

// Every control a screen reader meets says what it is: no interactive node without a name and no node
// named by an identifier, on the Inbox with a selected row, in an open editor, on Today, in Settings and
// in the quick-entry panel; and Back and Forward, drawn greyed out with nowhere to go, claim no use.
TEST_F(AccessibilityJourney, EveryControlIsNamedInTheListsTheEditorSettingsAndQuickEntry) {
    add({QStringLiteral("Call the bank")});
    const auto named = [&](const char* where) {
        const QStringList found = reader.unnamed();
        EXPECT_TRUE(found.isEmpty()) << where << ":\n" << found.join(QLatin1Char('\n')).toStdString();
    };
    named("the Inbox");
    for (const QString& button : {QStringLiteral("Back"), QStringLiteral("Forward")}) {
        const QStringList states = reader.states(QStringLiteral("push button"), button);
        EXPECT_FALSE(states.contains(QStringLiteral("enabled"))) << button.toStdString();
        EXPECT_FALSE(states.contains(QStringLiteral("sensitive"))) << button.toStdString();
    }

    Desktop::key(QStringLiteral("Return"));
    ASSERT_TRUE(app.waitAtRest());
    ASSERT_EQ(reader.focused(QStringLiteral("text\t")), QStringLiteral("text\tTitle"));
    named("an open editor");
    Desktop::key(QStringLiteral("Escape"));
    ASSERT_TRUE(app.waitAtRest());

    QString output;
    ASSERT_EQ(app.startAgain({QStringLiteral("vorlenk://open/list/today")}, output), 0)
        << output.toStdString();
    ASSERT_FALSE(Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Today"), 60000).isEmpty());
    ASSERT_TRUE(app.waitAtRest());
    named("Today");

    ASSERT_EQ(app.startAgain({QStringLiteral("vorlenk://add")}, output), 0) << output.toStdString();
    const QString panel = Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Quick Entry"), 60000);
    ASSERT_FALSE(panel.isEmpty());
    ASSERT_TRUE(Desktop::waitAtRest(Desktop::geometry(panel)));
    named("Quick Entry");
    Desktop::picture(QStringLiteral("accessibility-2-quick-entry"));
    Desktop::key(QStringLiteral("Escape"));
    ASSERT_TRUE(Desktop::waitHidden(panel));

    Desktop::focus(app.window());
    Desktop::key(QStringLiteral("ctrl+comma"));
    const QString settings = Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Settings"), 60000);
    ASSERT_FALSE(settings.isEmpty());
    ASSERT_TRUE(Desktop::waitAtRest(Desktop::geometry(settings)));
    named("Settings");

    // No clean quit is asked of this run: once a reader has read the Settings window, Qt's QML engine
    // leaves eight objects' declarative data unfreed at exit, which the leak check reports; the journey
    // above quits under the reader without opening Settings.
}

} // namespace
} // namespace vorlenk::journey
