#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/ReaderJourney.h"
#include "journeys/ScreenReader.h"
#include "journeys/WorkspaceFile.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

const QString titles = QStringLiteral("SELECT title FROM task WHERE isTrashed = 0 ORDER BY title");
const QString plants = QStringLiteral("Water the plants");

// The alerts, sheets and popovers of the window as a person who works by keys meets them, with a screen
// reader's session up before the program starts: each opened by its keys is heard open, by its title
// around the control that holds the keys, Tab and Shift+Tab walk its controls, Escape closes it and
// Return takes its default.
class AlertsJourney : public ReaderJourney {
protected:
    void SetUp() override {
        ReaderJourney::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(reader.listen());
    }

    // Presses `keys` and waits for the reader to hear a node take the keyboard with every one of
    // `parts`; the line heard, or a failure naming what was heard instead.
    // What was heard before that line goes to `before`.
    ::testing::AssertionResult hears(const QStringList& keys, const QStringList& parts,
                                     QStringList* before = nullptr) {
        for (const QString& key : keys)
            Desktop::key(key);
        QStringList seen;
        const QString line = reader.heard(QStringLiteral("focus"), parts, &seen);
        if (before)
            *before = seen;
        if (line.isEmpty())
            return ::testing::AssertionFailure()
                   << "after " << keys.join(u' ').toStdString() << " no focus on "
                   << parts.join(QStringLiteral(" and ")).toStdString() << "; heard:\n"
                   << seen.join(u'\n').toStdString();
        return ::testing::AssertionSuccess() << line.toStdString();
    }

    // Tab until the node named so holds the keyboard, each press read once the program is at rest; what
    // the reader heard on the way is passed over.
    ::testing::AssertionResult tabTo(const QString& node) {
        for (int i = 0; i < 40; ++i) {
            Desktop::key(QStringLiteral("Tab"));
            if (!app.waitAtRest())
                return ::testing::AssertionFailure() << "the window never came to rest";
            if (reader.focused() == node) {
                if (reader.heard(QStringLiteral("focus"), {node + u'\t'}).isEmpty())
                    return ::testing::AssertionFailure() << node.toStdString() << " holds the keys unheard";
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "Tab never reached " << node.toStdString();
    }

    // Adds the task to water the plants by keys: stored, and the window at rest on its row.
    void addPlants(const WorkspaceFile& workspace) {
        Desktop::key(QStringLiteral("ctrl+n"));
        ASSERT_TRUE(app.waitAtRest());
        Desktop::type(plants);
        Desktop::key(QStringLiteral("Return"));
        ASSERT_EQ(workspace.waitFor(titles, {plants}), QStringList{plants});
        ASSERT_TRUE(app.waitAtRest());
    }
};

// Each popover of the keys' reach: opened by its keys from a selected row or the window's Tab walk, heard
// inside its named scope, walked by Tab and back by Shift+Tab inside it, and closed by Escape, which
// hands the keys back to what opened it.
TEST_F(AlertsJourney, EveryPopoverOpenedByKeysIsHeardByItsTitleWalksByTabAndClosesByEscape) {
    const WorkspaceFile workspace(app.workspaceFile());
    ASSERT_NO_FATAL_FAILURE(addPlants(workspace));
    // Back on the list's row: its name is not checked, as the reader's bindings may still hold the
    // name the row had before its title was typed.
    const QString row = QStringLiteral("list:Inbox");

    const struct {
        const char* name;
        QStringList open;
        // Where the keys are heard as it opens, and after Tab and Shift+Tab; a popover of a single
        // control keeps it on Tab.
        QString scope;
        QString first;
        QString second;
    } popovers[] = {
        {"When",
         {QStringLiteral("ctrl+s")},
         QStringLiteral("dialog:When"),
         QStringLiteral("text\tWhen"),
         QStringLiteral("push button\tPrevious Month")},
        {"Tags",
         {QStringLiteral("ctrl+shift+t")},
         QStringLiteral("dialog:Tags"),
         QStringLiteral("text\tTags"),
         {}},
    };
    for (const auto& popover : popovers) {
        SCOPED_TRACE(popover.name);
        EXPECT_TRUE(hears(popover.open, {popover.scope, popover.first + u'\t'}));
        ASSERT_TRUE(app.waitAtRest());
        Desktop::picture(QStringLiteral("alerts-") +
                         QString::fromLatin1(popover.name).toLower().replace(u' ', u'-'));
        if (!popover.second.isEmpty()) {
            EXPECT_TRUE(hears({QStringLiteral("Tab")}, {popover.scope, popover.second + u'\t'}));
            EXPECT_TRUE(hears({QStringLiteral("shift+Tab")}, {popover.scope, popover.first + u'\t'}));
        } else {
            Desktop::key(QStringLiteral("Tab"));
            ASSERT_TRUE(app.waitAtRest());
            EXPECT_EQ(reader.focused(), popover.first);
        }
        EXPECT_TRUE(hears({QStringLiteral("Escape")}, {QStringLiteral("focus\tlist item\t"), row}));
        ASSERT_TRUE(app.waitAtRest());
    }

    // The Keyboard Shortcuts sheet is heard open on its list inside the named sheet; Tab leaves the list
    // for Done, Shift+Tab comes back to it, heard each time, and Escape closes the sheet.
    const QString sheet = QStringLiteral("dialog:Keyboard Shortcuts");
    const QString list = QStringLiteral("list\tKeyboard Shortcuts\t");
    EXPECT_TRUE(hears({QStringLiteral("ctrl+slash")}, {sheet, list}));
    ASSERT_TRUE(app.waitAtRest());
    Desktop::picture(QStringLiteral("alerts-keyboard-shortcuts"));
    EXPECT_TRUE(hears({QStringLiteral("Tab")}, {sheet, QStringLiteral("push button\tDone")}));
    EXPECT_TRUE(hears({QStringLiteral("shift+Tab")}, {sheet, list}));
    EXPECT_TRUE(hears({QStringLiteral("Escape")}, {QStringLiteral("focus\tlist item\t"), row}));
    ASSERT_TRUE(app.waitAtRest());

    // The sidebar foot's local workspace popover: heard on its Trash row, which Tab keeps, and closed by
    // Escape onto its button.
    const QString local = QStringLiteral("push button\tLocal workspace");
    ASSERT_TRUE(tabTo(local));
    EXPECT_TRUE(hears({QStringLiteral("Return")},
                      {QStringLiteral("dialog:Local workspace"), QStringLiteral("list item\tTrash")}));
    ASSERT_TRUE(app.waitAtRest());
    Desktop::picture(QStringLiteral("alerts-local-workspace"));
    Desktop::key(QStringLiteral("Tab"));
    ASSERT_TRUE(app.waitAtRest());
    EXPECT_EQ(reader.focused(), QStringLiteral("list item\tTrash"));
    EXPECT_TRUE(hears({QStringLiteral("Escape")}, {local + u'\t'}));

    // The account menu: heard on its first entry, Tab and Shift+Tab walk its entries, Escape closes it.
    const QString account = QStringLiteral("push button\tAccount, Local workspace");
    ASSERT_TRUE(tabTo(account));
    const QString menu = QStringLiteral("dialog:Account, Local workspace");
    EXPECT_TRUE(hears({QStringLiteral("Return")}, {menu, QStringLiteral("list item\tSign In…")}));
    EXPECT_TRUE(hears({QStringLiteral("Tab")}, {menu, QStringLiteral("list item\tSettings")}));
    EXPECT_TRUE(hears({QStringLiteral("shift+Tab")}, {menu, QStringLiteral("list item\tSign In…")}));
    ASSERT_TRUE(app.waitAtRest());
    Desktop::picture(QStringLiteral("alerts-account-menu"));
    EXPECT_TRUE(hears({QStringLiteral("Escape")}, {account + u'\t'}));

    // Return takes the local popover's Trash row: the Trash is shown.
    ASSERT_TRUE(tabTo(local));
    EXPECT_TRUE(hears({QStringLiteral("Return")},
                      {QStringLiteral("dialog:Local workspace"), QStringLiteral("list item\tTrash")}));
    Desktop::key(QStringLiteral("Return"));
    EXPECT_FALSE(Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Trash"), 60000).isEmpty());
    ASSERT_TRUE(app.waitAtRest());
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

// The repeat editor opened by its keys is heard by its title on its first control, Tab and Shift+Tab walk
// its form, a list opened from it closes by Escape on its choice, and Escape closes the editor without a
// write; opened again, Return takes its default, Save: the task repeats. Each time the keys come back to
// the task's row, heard by its title, and the window stays on the screen until the program quits cleanly.
TEST_F(AlertsJourney, TheRepeatEditorIsHeardWalksByTabClosesByEscapeAndSavesByReturn) {
    const WorkspaceFile workspace(app.workspaceFile());
    ASSERT_NO_FATAL_FAILURE(addPlants(workspace));
    const QString scope = QStringLiteral("dialog:Repeat");
    const QString repeats = QStringLiteral("SELECT count(*) FROM task WHERE recurrence IS NOT NULL");
    const QString row = QStringLiteral("focus\tlist item\t") + plants;
    for (const char* answer : {"Escape", "Return"}) {
        SCOPED_TRACE(answer);
        EXPECT_TRUE(hears({QStringLiteral("ctrl+super+r")}, {scope, QStringLiteral("combo box\tRepeat")}));
        ASSERT_TRUE(app.waitAtRest());
        // The list of the first choice, opened and closed by keys.
        Desktop::key(QStringLiteral("space"));
        ASSERT_TRUE(app.waitAtRest());
        Desktop::key(QStringLiteral("Escape"));
        ASSERT_TRUE(app.waitAtRest());
        EXPECT_EQ(reader.focused(), QStringLiteral("combo box\tRepeat"));
        EXPECT_TRUE(hears({QStringLiteral("Tab")}, {scope, QStringLiteral("check box\tOn a schedule")}));
        EXPECT_TRUE(hears({QStringLiteral("Tab")}, {scope, QStringLiteral("check box\tAfter completion")}));
        EXPECT_TRUE(
            hears({QStringLiteral("shift+Tab")}, {scope, QStringLiteral("check box\tOn a schedule")}));
        ASSERT_TRUE(app.waitAtRest());
        Desktop::picture(QStringLiteral("alerts-repeat"));
        // The row is heard by its title at once, never first without a name.
        QStringList before;
        EXPECT_TRUE(hears({QString::fromLatin1(answer)}, {row, QStringLiteral("list:Inbox")}, &before));
        for (const QString& line : before)
            EXPECT_FALSE(line.startsWith(QStringLiteral("focus\tlist item\t\t"))) << line.toStdString();
        ASSERT_TRUE(app.waitAtRest());
        ASSERT_TRUE(Desktop::isViewable(app.window()));
        EXPECT_EQ(workspace.column(repeats),
                  QStringList{QString::fromLatin1(answer) == QStringLiteral("Escape") ? QStringLiteral("0")
                                                                                      : QStringLiteral("1")});
    }
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

// The collection editor by keys, with the reader listening: Space on the empty rules area's Add Rule is
// heard on the new rule's field picker, whose list Space opens and Escape closes; the rule removed by its
// button then goes with the picker whose list was opened, and the window stays on the screen, Escape
// closes the sheet, and the program quits cleanly.
TEST_F(AlertsJourney, TheCollectionEditorsRuleIsAddedByKeysHeardOnItsPickerAndRemovedAfterItsListOpened) {
    const QString sheet = QStringLiteral("dialog:New Collection");
    const QString field = QStringLiteral("combo box\tRule Field");
    Desktop::key(QStringLiteral("F10"));
    ASSERT_FALSE(reader.menu(QStringLiteral("File")).isEmpty());
    ASSERT_TRUE(reader.click(QStringLiteral("menu item"), QStringLiteral("New Collection…")));
    EXPECT_TRUE(hears({}, {sheet, QStringLiteral("text\tCollection Name")}));
    ASSERT_TRUE(app.waitAtRest());
    ASSERT_TRUE(tabTo(QStringLiteral("push button\tAdd Rule")));
    EXPECT_TRUE(hears({QStringLiteral("space")}, {sheet, field + u'\t'}));
    ASSERT_TRUE(app.waitAtRest());
    Desktop::key(QStringLiteral("space"));
    ASSERT_TRUE(app.waitAtRest());
    Desktop::picture(QStringLiteral("alerts-collection-rule-field"));
    Desktop::key(QStringLiteral("Escape"));
    ASSERT_TRUE(app.waitAtRest());
    EXPECT_EQ(reader.focused(), field);
    ASSERT_TRUE(tabTo(QStringLiteral("push button\tRemove Rule")));
    Desktop::key(QStringLiteral("space"));
    const bool rested = app.waitAtRest();
    ASSERT_TRUE(Desktop::isViewable(app.window())) << "the window went with the rule";
    ASSERT_TRUE(rested);
    EXPECT_FALSE(reader.states(QStringLiteral("push button"), QStringLiteral("Add Rule")).isEmpty());
    Desktop::key(QStringLiteral("Escape"));
    ASSERT_TRUE(app.waitAtRest());
    ASSERT_TRUE(Desktop::isViewable(app.window()));
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

// Settings is heard each time it opens, by its window and the control that holds its keys: the second
// time too, when it comes back on the control it was closed on.
TEST_F(AlertsJourney, SettingsIsHeardEachTimeItOpens) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Desktop::focus(app.window());
        Desktop::key(QStringLiteral("ctrl+comma"));
        const QString settings =
            Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Settings"), 60000);
        ASSERT_FALSE(settings.isEmpty());
        ASSERT_TRUE(Desktop::waitAtRest(Desktop::geometry(settings)));
        Desktop::focus(settings);
        QStringList seen;
        EXPECT_FALSE(
            reader.heard(QStringLiteral("focus"), {QStringLiteral("frame:Settings")}, &seen).isEmpty())
            << seen.join(u'\n').toStdString();
        Desktop::key(QStringLiteral("ctrl+w"));
        ASSERT_TRUE(Desktop::waitHidden(settings));
        // What Settings told after it was first heard is passed over: the keys move in the window.
        Desktop::focus(app.window());
        EXPECT_TRUE(hears({QStringLiteral("Tab")}, {QStringLiteral("frame:Inbox")}));
    }
    // As in the accessibility journey, no clean quit after a reader has read the Settings window.
}

// The Empty Trash confirmation, opened from the Trash menu by keys: heard by its title as it opens,
// Tab walks its buttons, Escape cancels it with the Trash kept, and Return takes its default, Empty
// Trash.
TEST_F(AlertsJourney, TheEmptyTrashConfirmationIsHeardWalksByTabCancelsByEscapeAndEmptiesByReturn) {
    const WorkspaceFile workspace(app.workspaceFile());
    ASSERT_NO_FATAL_FAILURE(addPlants(workspace));
    Desktop::key(QStringLiteral("Delete"));
    const QString trashed = QStringLiteral("SELECT count(*) FROM task WHERE isTrashed = 1");
    ASSERT_EQ(workspace.waitFor(trashed, {QStringLiteral("1")}), QStringList{QStringLiteral("1")});
    ASSERT_TRUE(app.waitAtRest());
    // The Trash, through the local workspace popover's row.
    ASSERT_TRUE(tabTo(QStringLiteral("push button\tLocal workspace")));
    EXPECT_TRUE(hears({QStringLiteral("Return")}, {QStringLiteral("list item\tTrash")}));
    Desktop::key(QStringLiteral("Return"));
    ASSERT_FALSE(Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Trash"), 60000).isEmpty());
    ASSERT_TRUE(app.waitAtRest());

    const QString question = QStringLiteral("dialog:Empty the Trash?");
    for (const char* answer : {"Escape", "Return"}) {
        SCOPED_TRACE(answer);
        // Empty Trash…, the Trash menu's last entry: F10, Right along the bar, Up round its top.
        Desktop::key(QStringLiteral("F10"));
        for (const char* title : {"File", "Edit", "View", "Task", "Tag", "Collection", "Review", "Logbook"}) {
            ASSERT_FALSE(reader.menu(QString::fromLatin1(title)).isEmpty()) << title;
            Desktop::key(QStringLiteral("Right"));
        }
        ASSERT_FALSE(reader.menu(QStringLiteral("Trash")).isEmpty());
        Desktop::key(QStringLiteral("Up"));
        EXPECT_TRUE(hears({QStringLiteral("Return")}, {question}));
        ASSERT_TRUE(app.waitAtRest());
        Desktop::picture(QStringLiteral("alerts-empty-trash"));
        EXPECT_TRUE(hears({QStringLiteral("Tab")}, {question, QStringLiteral("focus\tpush button\t")}));
        EXPECT_TRUE(hears({QStringLiteral("Tab")}, {question, QStringLiteral("focus\tpush button\t")}));
        Desktop::key(QString::fromLatin1(answer));
        ASSERT_TRUE(app.waitAtRest());
        if (QString::fromLatin1(answer) == QStringLiteral("Escape")) {
            EXPECT_EQ(workspace.column(trashed), QStringList{QStringLiteral("1")});
        }
    }
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM task"), {QStringLiteral("0")}),
              QStringList{QStringLiteral("0")});
}

// The Delete Tag confirmation, opened by keys on a tag named by keys on the Tags view: the tag is heard
// as it is chosen, the question by its title as it opens, Tab walks its buttons, Escape cancels it with
// the tag kept and Return takes its default, Delete Tag.
TEST_F(AlertsJourney, TheDeleteTagConfirmationIsHeardWalksByTabCancelsByEscapeAndDeletesByReturn) {
    const WorkspaceFile workspace(app.workspaceFile());
    const QString tags = QStringLiteral("SELECT name FROM tag");
    const QString errands = QStringLiteral("Errands");
    Desktop::key(QStringLiteral("ctrl+2"));
    ASSERT_TRUE(app.waitAtRest());
    Desktop::key(QStringLiteral("ctrl+super+n"));
    ASSERT_TRUE(app.waitAtRest());
    Desktop::type(errands);
    // The keys go back to the new tag's row as its name is stored: heard as a row of the outline, which
    // the reader's tree names by the tag's new name once stored.
    EXPECT_TRUE(hears({QStringLiteral("Return")},
                      {QStringLiteral("focus\tlist item\t"), QStringLiteral("list:Tags")}));
    ASSERT_EQ(workspace.waitFor(tags, {errands}), QStringList{errands});
    ASSERT_TRUE(app.waitAtRest());
    EXPECT_TRUE(reader.focused().startsWith(QStringLiteral("list item\tErrands")))
        << reader.focused().toStdString();

    const QString question = QStringLiteral("dialog:Delete “Errands”?");
    for (const char* answer : {"Escape", "Return"}) {
        SCOPED_TRACE(answer);
        // Delete Tag, the Tag menu's last entry: F10, Right along the bar, Up round its top.
        Desktop::key(QStringLiteral("F10"));
        for (const char* title : {"File", "Edit", "View", "Task"}) {
            ASSERT_FALSE(reader.menu(QString::fromLatin1(title)).isEmpty()) << title;
            Desktop::key(QStringLiteral("Right"));
        }
        ASSERT_FALSE(reader.menu(QStringLiteral("Tag")).isEmpty());
        Desktop::key(QStringLiteral("Up"));
        EXPECT_TRUE(hears({QStringLiteral("Return")}, {question}));
        ASSERT_TRUE(app.waitAtRest());
        Desktop::picture(QStringLiteral("alerts-delete-tag"));
        EXPECT_TRUE(hears({QStringLiteral("Tab")}, {question, QStringLiteral("focus\tpush button\t")}));
        EXPECT_TRUE(hears({QStringLiteral("Tab")}, {question, QStringLiteral("focus\tpush button\t")}));
        if (QString::fromLatin1(answer) == QStringLiteral("Escape")) {
            // The keys go back to the tag's row, which stays.
            EXPECT_TRUE(hears({QStringLiteral("Escape")},
                              {QStringLiteral("focus\tlist item\tErrands"), QStringLiteral("list:Tags")}));
            ASSERT_TRUE(app.waitAtRest());
            EXPECT_EQ(workspace.column(tags), QStringList{errands});
        } else {
            Desktop::key(QString::fromLatin1(answer));
            ASSERT_TRUE(app.waitAtRest());
        }
    }
    EXPECT_EQ(workspace.waitFor(QStringLiteral("SELECT count(*) FROM tag"), {QStringLiteral("0")}),
              QStringList{QStringLiteral("0")});
}

} // namespace
} // namespace vorlenk::journey
