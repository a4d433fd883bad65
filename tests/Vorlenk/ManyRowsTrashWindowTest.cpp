#include "Platform/Database/Connection.h"
#include "Platform/Undo/UndoManager.h"
#include "Vorlenk/ErrandsInbox.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <functional>

namespace vorlenk::test {
namespace {

// The real main window over an Inbox of more tasks than a change is written on the main thread for.
class ManyRowsTrashWindowTest : public MainWindowFixture {
public:
    static constexpr int taskCount = int(MutationHandler::backgroundRows) + 20;

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            database->writer().write(
                [&](Connection& db) { writeErrandsInbox(db, errandsTag, taskCount, errand); });
        });
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
        giveMenusTheClipboard();
    }
    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
    }

    inline static const ID<Tag> errandsTag{QStringLiteral("5d1c7a20-0000-4000-8000-000000000001")};

    static ID<TaskItem> errand(int n) {
        return ID<TaskItem>(QStringLiteral("6b0f4c1e-0000-4000-8000-%1").arg(n, 12, 10, QChar(u'0')));
    }
    QQuickItem* line(const ID<TaskItem>& id) {
        return WindowDriver::lineAtRest(window->window(), id.rawValue.toString());
    }
    void click(const ID<TaskItem>& id) {
        ASSERT_TRUE(WindowDriver::pressLine(window->window(), id.rawValue.toString()));
    }
    int inTrash() {
        return database->reader().read(
            [](Connection& db) { return int(TaskQueries::fetchTrashed(db).size()); });
    }
    MutationHandler& writes() { return handler; }
    bool tagged(int n) {
        const std::optional<TaskItem> found = store.task(errand(n));
        return found && std::ranges::find(found->tagIds, errandsTag) != found->tagIds.end();
    }
    void selectAllInInbox() {
        stores->navigation().showList(GtdList::inbox);
        ASSERT_NE(line(errand(0)), nullptr);
        click(errand(0));
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds().size() == 1; }));
        WindowDriver::key(window->window(), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        ASSERT_TRUE(
            waitUntil([&] { return stores->navigation().selectedTaskIds().size() == taskCount; }, 5000))
            << stores->navigation().selectedTaskIds().size();
    }
    // While another connection holds the file's write lock, as another process of the person's could,
    // `change` is asked and is being written, and the window draws frames meanwhile; then the lock goes
    // and the write ends.
    void whileWriteLocked(const std::function<void()>& change, const std::function<void()>& meanwhile) {
        Connection other(database->pool()->path(), Connection::Mode::ReadWrite, 0);
        other.execute(QStringLiteral("BEGIN IMMEDIATE"));
        change();
        ASSERT_TRUE(writes().isWritingInBackground());
        int frames = 0;
        const QMetaObject::Connection counting =
            QObject::connect(window->window(), &QQuickWindow::frameSwapped, window.get(), [&] { ++frames; });
        window->window()->update();
        EXPECT_TRUE(waitUntil([&] { return frames > 0; }, 3000));
        QObject::disconnect(counting);
        EXPECT_TRUE(writes().isWritingInBackground());
        meanwhile();
        other.execute(QStringLiteral("ROLLBACK"));
        ASSERT_TRUE(waitUntil([&] { return !writes().isWritingInBackground(); }));
    }
};

// While the Trash takes every task of the Inbox (its write held back behind another connection's write
// lock), the window goes on answering: a click selects another row and a frame draws it. Once the write
// is let through the rows go in one step, the toast counts them and the selection keeps the person's
// choice less what went; Ctrl+Z brings every row back.
TEST_F(ManyRowsTrashWindowTest, TheWindowAnswersWhileAMoveToTheTrashOfManyRowsIsWritten) {
    stores->navigation().showList(GtdList::inbox);
    ASSERT_NE(line(errand(0)), nullptr);
    click(errand(0));
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds().size() == 1; }));
    WindowDriver::key(window->window(), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds().size() == taskCount; }, 5000))
        << stores->navigation().selectedTaskIds().size();

    // Another connection holds the file's write lock, as another process of the person's could.
    Connection other(database->pool()->path(), Connection::Mode::ReadWrite, 0);
    other.execute(QStringLiteral("BEGIN IMMEDIATE"));
    WindowDriver::key(window->window(), Qt::Key_Backspace);
    ASSERT_TRUE(writes().isWritingInBackground());

    int frames = 0;
    QObject::connect(window->window(), &QQuickWindow::frameSwapped, window.get(), [&] { ++frames; });
    click(errand(3));
    EXPECT_TRUE(waitUntil(
        [&] { return stores->navigation().selectedTaskIds() == QSet<ID<TaskItem>>{errand(3)}; }, 3000));
    const int seen = frames;
    EXPECT_TRUE(waitUntil([&] { return frames > seen; }, 3000));
    EXPECT_TRUE(writes().isWritingInBackground());
    EXPECT_EQ(inTrash(), 0);
    // The rows stay on the page until their write is done.
    EXPECT_NE(WindowDriver::findVisible(window->window()->contentItem(),
                                        QStringLiteral("line-") + errand(0).rawValue.toString()),
              nullptr);

    other.execute(QStringLiteral("ROLLBACK"));
    ASSERT_TRUE(waitUntil([&] { return !writes().isWritingInBackground(); }));
    EXPECT_EQ(inTrash(), taskCount);
    const std::optional<UndoToastMessage>& toast = stores->actions().undoToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->actionName, QStringLiteral("Moved %1 tasks to Trash").arg(taskCount));
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] {
        const std::optional<TaskItem> first = store.task(errand(0));
        return !first || first->isTrashed;
    }));

    UndoManager& undo = *stores->actions().handler().undoManager();
    ASSERT_TRUE(undo.canUndo());
    WindowDriver::key(window->window(), Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
    ASSERT_TRUE(waitUntil([&] { return !writes().isWritingInBackground() && undo.canRedo(); }));
    EXPECT_EQ(inTrash(), 0);
    EXPECT_NE(line(errand(0)), nullptr);
}

// The Errands tag toggled on for every task of the Inbox is written while the window draws on, with no
// notice before it is written; then every task carries it, the notice counts them, and one Ctrl+Z takes
// it off all of them.
TEST_F(ManyRowsTrashWindowTest, ATagToggledOnManyRowsIsWrittenWhileTheWindowAnswersAsOneStep) {
    ASSERT_NO_FATAL_FAILURE(selectAllInInbox());
    whileWriteLocked([&] { stores->actions().tags().toggleTag(errandsTag); },
                     [&] {
                         EXPECT_FALSE(stores->actions().statusToast());
                         EXPECT_FALSE(tagged(0));
                     });
    EXPECT_TRUE(waitUntil([&] { return tagged(0) && tagged(taskCount - 1); }));
    const std::optional<StatusToastMessage>& notice = stores->actions().statusToast();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, QStringLiteral("Added Errands to %1 tasks").arg(taskCount));

    UndoManager& undo = *stores->actions().handler().undoManager();
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Add Tag"));
    WindowDriver::key(window->window(), Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
    ASSERT_TRUE(waitUntil([&] { return !writes().isWritingInBackground() && undo.canRedo(); }));
    EXPECT_TRUE(waitUntil([&] { return !tagged(0) && !tagged(taskCount - 1); }));
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Add Tag"));
}

// A tag made from the tag picker's create row for every task of the Inbox is written with its tasks while
// the window draws on: neither the tag nor any task's tag is there before it is written; then every task
// carries it, and one Ctrl+Z takes the tag and every task's tag back as one step.
TEST_F(ManyRowsTrashWindowTest, ATagMadeFromThePickerForManyRowsIsWrittenWithThemAsOneStep) {
    std::vector<ID<TaskItem>> all;
    for (int n = 0; n < taskCount; ++n)
        all.push_back(errand(n));
    std::optional<ID<Tag>> made;
    const auto carries = [&](int n) {
        const std::optional<TaskItem> t = store.task(errand(n));
        return made && t && std::ranges::find(t->tagIds, *made) != t->tagIds.end();
    };
    whileWriteLocked([&] { made = stores->actions().tags().createTag(QStringLiteral(" Groceries "), all); },
                     [&] {
                         ASSERT_TRUE(made);
                         EXPECT_FALSE(store.tag(*made));
                         EXPECT_FALSE(carries(0));
                     });
    ASSERT_TRUE(made);
    EXPECT_TRUE(waitUntil([&] { return carries(0) && carries(taskCount - 1); }));
    ASSERT_TRUE(store.tag(*made));
    EXPECT_EQ(store.tag(*made)->name, QStringLiteral("Groceries"));

    UndoManager& undo = *stores->actions().handler().undoManager();
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Create Tag"));
    WindowDriver::key(window->window(), Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
    ASSERT_TRUE(waitUntil([&] { return !writes().isWritingInBackground() && undo.canRedo(); }));
    EXPECT_TRUE(waitUntil([&] { return !store.tag(*made) && !carries(0) && !carries(taskCount - 1); }));
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Create Tag"));
}

// Every task of the Inbox moved to the Trash, then all of the Trash's rows restored: the restore is
// written while the window draws on and the rows stay in the Trash until it is done; then the Trash is
// empty, the toast counts the tasks restored, and one Ctrl+Z puts them all back in the Trash.
TEST_F(ManyRowsTrashWindowTest, ARestoreOfManyRowsFromTheTrashIsWrittenWhileTheWindowAnswers) {
    ASSERT_NO_FATAL_FAILURE(selectAllInInbox());
    WindowDriver::key(window->window(), Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return !writes().isWritingInBackground() && inTrash() == taskCount; }));
    stores->navigation().show(AppView::trash);
    ASSERT_TRUE(waitUntil([&] { return store.visibleTrashedTasks().size() == size_t(taskCount); }));
    QSet<QString> rows;
    for (const TrashRow& row : store.trashRows(stores->navigation().trashBand()))
        rows.insert(row.id());
    ASSERT_EQ(rows.size(), taskCount);
    stores->navigation().setSelectedTrashRowIds(rows);

    whileWriteLocked([&] { stores->actions().trashView().restoreFromTrash(); },
                     [&] {
                         EXPECT_EQ(inTrash(), taskCount);
                         EXPECT_EQ(store.visibleTrashedTasks().size(), size_t(taskCount));
                         EXPECT_EQ(stores->navigation().selectedTrashRowIds(), rows);
                     });
    EXPECT_EQ(inTrash(), 0);
    const std::optional<UndoToastMessage>& toast = stores->actions().undoToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->actionName, QStringLiteral("Restored %1 tasks from Trash").arg(taskCount));
    EXPECT_TRUE(stores->navigation().selectedTrashRowIds().isEmpty());

    UndoManager& undo = *stores->actions().handler().undoManager();
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Restore"));
    WindowDriver::key(window->window(), Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
    ASSERT_TRUE(waitUntil([&] { return !writes().isWritingInBackground() && undo.canRedo(); }));
    EXPECT_EQ(inTrash(), taskCount);
}

// All of the Trash's rows but the newest restored from the rows the page lists: the row left takes the
// selection, and its line, the only one left, shows it as the screen reader hears it.
TEST_F(ManyRowsTrashWindowTest, ARestoreOfAllButOneRowSelectsTheRowLeft) {
    ASSERT_NO_FATAL_FAILURE(selectAllInInbox());
    WindowDriver::key(window->window(), Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return !writes().isWritingInBackground() && inTrash() == taskCount; }));
    stores->navigation().show(AppView::trash);
    TrashPage& page = window->model().trashPage();
    ASSERT_TRUE(waitUntil([&] { return page.rows().count() == taskCount; }));
    const QStringList listed = page.rows().ids();
    stores->navigation().setSelectedTrashRowIds(QSet<QString>(listed.begin() + 1, listed.end()));

    stores->actions().trashView().restoreFromTrash();
    ASSERT_TRUE(waitUntil([&] { return !writes().isWritingInBackground() && page.rows().count() == 1; }));
    EXPECT_EQ(inTrash(), 1);
    EXPECT_EQ(page.rows().ids(), QStringList{listed.front()});
    EXPECT_EQ(stores->navigation().selectedTrashRowIds(), QSet<QString>{listed.front()});
    EXPECT_TRUE(page.rows().lines().front().values.value(QStringLiteral("selected")).toBool());
    const std::optional<UndoToastMessage>& toast = stores->actions().undoToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->actionName, QStringLiteral("Restored %1 tasks from Trash").arg(taskCount - 1));
}

} // namespace
} // namespace vorlenk::test
