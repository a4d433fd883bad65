/*
 * Runs the Trash view and the undo toast end to end: input goes in through clicks, keys, menu
 * commands and links, and results are read back at the store, the navigation state, the window's
 * models and the drawn items. Set-up publishes the trashed tasks before the window opens, so a
 * test starts from a full Trash. Store changes reach the window with a delay, so checks that
 * follow one mostly wait on a condition instead of reading once. Steps within a test build on each
 * other, and moving one changes the counts later ones expect.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/EventLoop.h"
#include "support/MainWindowFixture.h"
#include "support/MenuBarDriver.h"
#include "support/WindowDriver.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QUrl>
#include <functional>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform over the fixture workspace with two trashed tasks: "Old
// letters" trashed this morning and "Broken lamp" three weeks ago. Drives the Trash view, the undo toast
// and the View Options menu through the window, and leaves pictures in the build tree's "screens" folder.
class TrashWindowTest : public MainWindowFixture {
public:
    static inline const ID<TaskItem> letters{"6b0f4c1e-0000-4000-8000-000000000050"};
    static inline const ID<TaskItem> lamp{"6b0f4c1e-0000-4000-8000-000000000051"};

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            for (const auto& [id, title, when] : {std::tuple{letters, "Old letters", at(2024, 5, 31, 12)},
                                                  std::tuple{lamp, "Broken lamp", at(2024, 5, 11, 9)}}) {
                // The temporary byte array lives until the end of this statement, so the pointer
                // is valid for the call but must not be kept.
                TaskItem trashed = task(id.rawValue.toUtf8().constData());
                trashed.title = QString::fromUtf8(title);
                trashed.isAnytime = true;
                trashed.projectId = garden;
                trashed.isTrashed = true;
                // The trash time is not a plain field of the task: it is set through a pointer to
                // a member of the rare fields.
                trashed.rare.set(&TaskRareFields::trashedAt, when);
                put(trashed);
            }
        });
        // The window is opened only once the store counts both tasks, so no test can see a
        // half-filled Trash.
        ASSERT_TRUE(waitUntil([&] { return store.trashCount() == 2; }));
        // A fatal failure inside a called function returns from that function alone; the macro
        // ends the set-up here too.
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }
    // The palette belongs to the application, not to the window, and would carry over into later
    // tests of the same process.
    void TearDown() override { QGuiApplication::setPalette(QPalette()); }

    QQuickItem* item(const QString& name) { return WindowDriver::waitFor(window->window(), name); }
    // Waits for the item to come to rest, then to be visible and enabled, since a press sent
    // earlier could land beside a moving item or on a disabled one. A failed assertion returns
    // from this helper only, so the test goes on to its next line.
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        QQuickItem* target = WindowDriver::waitAtRest(window->window(), name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        ASSERT_TRUE(waitUntil([&] { return target->isVisible() && target->isEnabled(); }))
            << name.toStdString();
        WindowDriver::click(window->window(), target, button);
    }
    void chooseFromMenu(const char* menu, const char* entry) {
        MenuBarDriver::chooseFromMenu(window->window(), menu, entry);
    }
    // An item can exist while still hidden, so finding it is not enough: the second wait is for
    // visibility. A missing item gives false.
    bool shown(const QString& name) {
        QQuickItem* found = item(name);
        return found && waitUntil([&] { return found->isVisible(); });
    }
    void screens(const QString& name) { WindowDriver::screens(window->window(), name); }
    // Builds the id the page and the selection use, "task:" and then the task's id. The drawn
    // row's name puts "trash-row-" before that, and a project's row starts with "project:"
    // instead.
    static QString row(const ID<TaskItem>& id) { return QStringLiteral("task:") + id.rawValue.toString(); }
};

// Takes the two tasks out of the Trash by different ways, so the count goes from 2 to 1 by
// deletion and from 1 to 0 by restoring.
TEST_F(TrashWindowTest, TheTrashListsItsBandsAndRestoresAndDeletesForGood) {
    chooseFromMenu("trash", "showTrash");
    ASSERT_EQ(stores->navigation().shownView(), AppView::trash);
    ASSERT_TRUE(shown(QStringLiteral("trash-sidebar")));
    ASSERT_TRUE(shown(QStringLiteral("trash-row-") + row(letters)));
    ASSERT_TRUE(shown(QStringLiteral("trash-row-") + row(lamp)));
    // The order counts: the task trashed on 31 May comes before the one trashed on 11 May.
    EXPECT_EQ(window->model().trashPage().rows().ids(), QStringList({row(letters), row(lamp)}));
    EXPECT_EQ(window->model().trashSidebar().countText(), QStringLiteral("2 items"));
    screens(QStringLiteral("trash-all"));

    // A band without the items: its own empty state; back to All.
    click(QStringLiteral("trash-band-last_hour"));
    EXPECT_EQ(stores->navigation().trashBand(), TrashBand::lastHour);
    ASSERT_TRUE(shown(QStringLiteral("trash-band-empty")));
    screens(QStringLiteral("trash-band-empty"));
    click(QStringLiteral("trash-band-all"));
    EXPECT_EQ(stores->navigation().trashBand(), TrashBand::all);

    // Selecting a row shows the bar; its Delete Permanently… asks, and the answer deletes for good.
    click(QStringLiteral("trash-row-") + row(lamp));
    EXPECT_EQ(stores->navigation().selectedTrashRowIds(), QSet<QString>{row(lamp)});
    ASSERT_TRUE(shown(QStringLiteral("trash-selection-bar")));
    screens(QStringLiteral("trash-selected"));
    // Each bulk button draws its symbol beside its title.
    for (const auto& [button, symbol] :
         {std::pair{"trash-bulk-restore", "arrow.uturn.backward"}, std::pair{"trash-bulk-delete", "trash"}}) {
        QQuickItem* bulk = item(QString::fromLatin1(button));
        ASSERT_NE(bulk, nullptr) << button;
        EXPECT_EQ(bulk->property("symbol").toString(), QString::fromLatin1(symbol));
        // The lambda calls itself, which needs a named std::function captured by reference. It
        // searches the button's items to any depth for a visible one whose name property is the
        // symbol. Visibility in Qt Quick includes the parents', so a symbol under a hidden parent
        // does not count.
        const std::function<bool(QQuickItem*)> draws = [&, symbol = symbol](QQuickItem* under) {
            for (QQuickItem* child : under->childItems())
                if ((child->isVisible() &&
                     child->property("name").toString() == QString::fromLatin1(symbol)) ||
                    draws(child))
                    return true;
            return false;
        };
        EXPECT_TRUE(draws(bulk)) << button;
    }
    click(QStringLiteral("trash-bulk-delete"));
    // The click on the bulk button only raises the question; the store is expected to change after
    // the answer.
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().presentation().pendingDialog().has_value(); }));
    EXPECT_EQ(window->model().dialogs().title(), QStringLiteral("Delete 1 item permanently?"));
    click(QStringLiteral("confirmation-button-0"));
    ASSERT_TRUE(waitUntil([&] { return store.trashCount() == 1; }));
    // Deleted for good means the store has no such task at all, unlike the restored one below,
    // which is found with its trashed flag off.
    EXPECT_FALSE(store.task(lamp).has_value());
    // The page's rows follow the store with a delay, so they get a wait of their own after the
    // count.
    EXPECT_TRUE(
        waitUntil([&] { return window->model().trashPage().rows().ids() == QStringList{row(letters)}; }));

    // The row's context menu restores it; the Trash is then empty.
    click(QStringLiteral("trash-row-") + row(letters), Qt::RightButton);
    click(QStringLiteral("trash-menu-restore"));
    ASSERT_TRUE(waitUntil([&] { return store.trashCount() == 0; }));
    ASSERT_TRUE(store.task(letters).has_value()) << "live again";
    EXPECT_FALSE(store.task(letters)->isTrashed);
    ASSERT_TRUE(shown(QStringLiteral("trash-empty")));
    EXPECT_EQ(window->model().trashSidebar().countText(), QStringLiteral("0 items"));
    screens(QStringLiteral("trash-empty"));
}

// Empties the whole Trash with nothing selected, and answers the question by keyboard instead of
// by a click.
TEST_F(TrashWindowTest, TheViewOptionsMenuEmptiesTheTrashAfterAsking) {
    chooseFromMenu("trash", "showTrash");
    click(QStringLiteral("view-actions"));
    click(QStringLiteral("view-empty-trash"));
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().presentation().pendingDialog().has_value(); }));
    // The pending question carries the number of items it would delete, here the 2 from the
    // set-up.
    EXPECT_EQ(stores->navigation().presentation().pendingDialog(),
              PendingDialog{PendingDialog::EmptyTrash{2}});
    screens(QStringLiteral("trash-empty-asked"));
    // Return presses the default button, Empty Trash.
    WindowDriver::key(window->window(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return store.trashCount() == 0; }));

    // The Logbook's page offers nothing: the button goes.
    stores->navigation().show(AppView::logbook);
    // The lookup is by existence, so it can return the button after it is hidden; the wait below
    // is then for it to become invisible.
    QQuickItem* button = item(QStringLiteral("view-actions"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(waitUntil([&] { return !button->isVisible(); }));
}

// Covers both ways a toast ends: its button is pressed, or a newer step takes its place.
TEST_F(TrashWindowTest, TheUndoToastUndoesItsOwnStepAndHidesOnceItIsNoLongerNewest) {
    const auto add = [&](const char* title) {
        // The version is read before the link is handled; read afterwards, it might already
        // include the change and the wait would never end well.
        const qint64 before = store.snapshotVersion();
        // The title goes into the link as given, so callers percent-encode it: "Buy%20milk"
        // becomes the task "Buy milk".
        stores->handleURL(QUrl(QStringLiteral("vorlenk://add?title=") + QLatin1String(title)), {}, {});
        EXPECT_TRUE(waitUntil([&] { return store.snapshotVersion() > before; }));
    };
    // Goes through all tasks of the snapshot, whichever list they are in, and passes over trashed
    // ones.
    const auto inboxHas = [&](const QString& title) {
        for (const TaskItem& task : store.snapshot().tasks)
            if (task.title == title && !task.isTrashed)
                return true;
        return false;
    };
    add("Buy%20milk");
    ASSERT_TRUE(shown(QStringLiteral("undo-toast")));
    EXPECT_EQ(window->model().undoToast().title(), QStringLiteral("Added from a link"));
    ASSERT_TRUE(shown(QStringLiteral("undo-toast-button")));
    screens(QStringLiteral("undo-toast"));
    // The page's rows begin under its top bar.
    QQuickItem* page = WindowDriver::find(window->window()->contentItem(),
                                          QStringLiteral("page-") +
                                              stores->navigation().pages().untrackedPage.description());
    ASSERT_NE(page, nullptr);
    QQuickItem* cover = WindowDriver::find(page, QStringLiteral("page-top-bar-cover"));
    QQuickItem* rows = WindowDriver::find(page, QStringLiteral("task-list"));
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(rows, nullptr);
    EXPECT_GT(cover->height(), 20);
    // Both edges are mapped to the scene because the two items may have different parents: the
    // list's top must be at or below the cover's bottom.
    EXPECT_GE(rows->mapToScene(QPointF()).y(), cover->mapToScene(QPointF(0, cover->height())).y());
    click(QStringLiteral("undo-toast-button"));
    EXPECT_FALSE(stores->actions().undoToast());
    EXPECT_TRUE(waitUntil([&] { return !inboxHas(QStringLiteral("Buy milk")); }));

    // Another step on top of the toast's own: the toast goes, and the command's step stays.
    add("Buy%20bread");
    ASSERT_TRUE(stores->actions().undoToast());
    const qint64 before = store.snapshotVersion();
    // Performed directly, not through a link, so it becomes the newest step without being the one
    // the toast offered to undo.
    stores->actions().perform(Mutation::SetFlagged{{rent}, true}, QStringLiteral("Flag"));
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > before; }));
    EXPECT_FALSE(stores->actions().undoToast());
    QQuickItem* toast = item(QStringLiteral("undo-toast"));
    ASSERT_NE(toast, nullptr);
    // The toast's state is cleared first and the item fades out after it, so its end is read from
    // the opacity.
    EXPECT_TRUE(waitUntil([&] { return toast->opacity() == 0; }));
    EXPECT_TRUE(inboxHas(QStringLiteral("Buy bread")));
}

// A project sent to the Trash, and put back from it, says so in the toast, which comes at its own width;
// Ctrl+Z takes the change back and the toast with it.
TEST_F(TrashWindowTest, TrashingAndRestoringAProjectSayWhereItWentAndUndoTakesTheToastAway) {
    // Fetched before there is any toast to show; the same item is then followed through both
    // toasts of this test.
    QQuickItem* toast = item(QStringLiteral("undo-toast"));
    ASSERT_NE(toast, nullptr);
    published([&] { stores->actions().trashing().deleteSidebarItem(SidebarItem::project(kitchen)); });
    ASSERT_TRUE(shown(QStringLiteral("undo-toast")));
    EXPECT_EQ(window->model().undoToast().title(), QStringLiteral("Moved Kitchen to Trash"));
    // It comes at its own width as it fades in, not growing from an empty capsule.
    ASSERT_TRUE(waitUntil([&] { return toast->opacity() > 0; }));
    EXPECT_EQ(toast->width(), toast->implicitWidth());
    EXPECT_TRUE(waitUntil([&] { return toast->opacity() == 1; }));
    screens(QStringLiteral("undo-toast-project-trashed"));
    WindowDriver::key(window->window(), Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
    EXPECT_TRUE(waitUntil([&] { return store.project(kitchen).has_value(); }));
    EXPECT_FALSE(stores->actions().undoToast());
    EXPECT_TRUE(waitUntil([&] { return toast->opacity() == 0; }));

    // Trashed a second time, since the undo above brought the project back.
    published([&] { stores->actions().trashing().deleteSidebarItem(SidebarItem::project(kitchen)); });
    chooseFromMenu("trash", "showTrash");
    const QString kitchenRow = QStringLiteral("project:") + kitchen.rawValue.toString();
    ASSERT_TRUE(shown(QStringLiteral("trash-row-") + kitchenRow));
    // The selection is set directly, with row ids that lack the "trash-row-" prefix, and the menu
    // command then restores what is selected.
    stores->navigation().setSelectedTrashRowIds({kitchenRow});
    chooseFromMenu("trash", "restoreFromTrash");
    ASSERT_TRUE(waitUntil([&] { return store.project(kitchen).has_value(); }));
    ASSERT_TRUE(shown(QStringLiteral("undo-toast")));
    EXPECT_EQ(window->model().undoToast().title(), QStringLiteral("Restored Kitchen from Trash"));
    // Waits for the fade to finish so that the picture shows the toast fully opaque.
    EXPECT_TRUE(waitUntil([&] { return toast->opacity() == 1; }));
    screens(QStringLiteral("undo-toast-project-restored"));
}

} // namespace
} // namespace vorlenk::test
