#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/ListMenus/MoveToPicker.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "VorlenkUI/Sidebar/ListsSidebarModel.h"
#include "VorlenkUI/TaskList/TaskListEntryView.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QQuickItem>
#include <algorithm>
#include <functional>
#include <initializer_list>

namespace vorlenk::test {
namespace {

// The real main window working the selection of a list the way a person does: clicks with Ctrl and
// Shift, the arrows, Select All and the commands on the rows chosen, and where the selection stands after
// an undo. The fixture's workspace gains a Waiting For page whose subtasks' parents live in Anytime, a
// Someday parent whose subtasks are in Anytime and the Logbook, and six tasks "Errand 0" on in the Inbox.
class ListSelectionWindowTest : public MainWindowFixture {
public:
    static inline const ID<TaskItem> shed{"6b0f4c1e-0000-4000-8000-000000000601"};
    static inline const ID<TaskItem> ladder{"6b0f4c1e-0000-4000-8000-000000000602"};
    static inline const ID<TaskItem> paint{"6b0f4c1e-0000-4000-8000-000000000603"};
    static inline const ID<TaskItem> party{"6b0f4c1e-0000-4000-8000-000000000604"};
    static inline const ID<TaskItem> venue{"6b0f4c1e-0000-4000-8000-000000000605"};
    static inline const ID<TaskItem> plumber{"6b0f4c1e-0000-4000-8000-000000000606"};
    static inline const ID<TaskItem> cello{"6b0f4c1e-0000-4000-8000-000000000611"};
    static inline const ID<TaskItem> strings{"6b0f4c1e-0000-4000-8000-000000000612"};
    static inline const ID<TaskItem> teacher{"6b0f4c1e-0000-4000-8000-000000000613"};
    static inline const ID<TaskItem> sark{"6b0f4c1e-0000-4000-8000-000000000614"};

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] { seed(); });
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
        giveMenusTheClipboard();
    }
    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
    }

    void seed() {
        int rank = 600;
        const auto made = [&](const ID<TaskItem>& id, const char* title,
                              const std::function<void(TaskItem&)>& place) {
            TaskItem t = task(id.rawValue.toUtf8().constData());
            t.title = QString::fromUtf8(title);
            t.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(rank++));
            place(t);
            put(t);
        };
        // Two parents in Anytime, each with a subtask waited for; the shed has one more in Anytime.
        made(shed, "Mend the shed", [](TaskItem& t) { t.isAnytime = true; });
        made(ladder, "Ladder from Ben", [](TaskItem& t) { t.isWaitingFor = true, t.parentId = shed; });
        made(paint, "Buy paint", [](TaskItem& t) { t.isAnytime = true, t.parentId = shed; });
        made(party, "Plan the party", [](TaskItem& t) { t.isAnytime = true; });
        made(venue, "Answer from the venue", [](TaskItem& t) { t.isWaitingFor = true, t.parentId = party; });
        made(plumber, "Quote from the plumber", [](TaskItem& t) { t.isWaitingFor = true; });
        // A Someday parent with a subtask in Anytime and one done and logged, and a Someday task alone.
        made(cello, "Learn the cello", [](TaskItem& t) { t.isInSomedayMaybe = true; });
        made(strings, "Buy strings", [](TaskItem& t) { t.isAnytime = true, t.parentId = cello; });
        made(teacher, "Find a teacher", [](TaskItem& t) {
            t.parentId = cello, t.isCompleted = true, t.completion = 1,
            t.completedAt = QDateTime(QDate(2024, 5, 20), QTime(9, 0), QTimeZone::utc()), t.isLogged = true;
        });
        made(sark, "Sail to Sark", [](TaskItem& t) { t.isInSomedayMaybe = true; });
        for (int n = 0; n < 6; ++n)
            made(errand(n), QStringLiteral("Errand %1").arg(n).toUtf8().constData(),
                 [](TaskItem& t) { t.isInInbox = true; });
        // More places than a submenu holds: "Move to…" opens the searchable list.
        for (int n = 1; n <= 12; ++n) {
            Project added = project(numbered(n).rawValue.toUtf8().constData());
            added.name = QStringLiteral("Project %1").arg(n, 2, 10, QChar(u'0'));
            added.areaId = home;
            added.order = LexoRank::fromRaw(QStringLiteral("0|c%1").arg(n, 2, 10, QChar(u'0')));
            put(added);
        }
    }
    static ID<Project> numbered(int n) {
        return ID<Project>(QStringLiteral("6b0f4c1e-0000-4000-8000-0000000008%1").arg(n, 2, 10, QChar(u'0')));
    }

    static ID<TaskItem> errand(int n) {
        return ID<TaskItem>(
            QStringLiteral("6b0f4c1e-0000-4000-8000-0000000007%1").arg(n, 2, 10, QChar(u'0')));
    }
    static QSet<ID<TaskItem>> errands(std::initializer_list<int> numbers) {
        QSet<ID<TaskItem>> ids;
        for (const int n : numbers)
            ids.insert(errand(n));
        return ids;
    }

    TaskListViewModel* list() {
        PageDeck& deck = window->model().deck();
        const KeptPage* kept = deck.showing() ? deck.page(*deck.showing()) : nullptr;
        return kept ? kept->list() : nullptr;
    }
    // The line of the task on the page on screen, waited for until it rests.
    QQuickItem* line(const ID<TaskItem>& id) {
        const QString name = QStringLiteral("line-") + id.rawValue.toString();
        QQuickItem* found = nullptr;
        waitUntil([&] {
            const ViewPage shown = stores->navigation().pages().untrackedPage;
            QQuickItem* page = WindowDriver::find(window->window()->contentItem(),
                                                  QStringLiteral("page-") + shown.description());
            found = page && page->isVisible() ? WindowDriver::find(page, name) : nullptr;
            return found && found->isVisible();
        });
        if (found)
            WindowDriver::waitAtRest(found);
        return found;
    }
    void clickWith(const ID<TaskItem>& id, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QQuickItem* row = line(id);
        ASSERT_NE(row, nullptr);
        const QPointF point = WindowDriver::centre(row);
        WindowDriver::mouse(window->window(), QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton,
                            modifiers);
        WindowDriver::mouse(window->window(), QEvent::MouseButtonRelease, point, Qt::NoButton, Qt::LeftButton,
                            modifiers);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        WindowDriver::key(window->window(), key, modifiers, text);
    }
    bool selected(const QSet<ID<TaskItem>>& ids) {
        return waitUntil([&] { return stores->navigation().selectedTaskIds() == ids; }, 10000);
    }
    bool trashed(const ID<TaskItem>& id) const {
        const std::optional<TaskItem> found = store.task(id);
        return !found || found->isTrashed;
    }
    // The tasks in the Trash, as the workspace file holds them.
    QSet<ID<TaskItem>> inTrash() {
        return database->reader().read([](Connection& db) {
            QSet<ID<TaskItem>> ids;
            for (const TaskItem& t : TaskQueries::fetchTrashed(db))
                ids.insert(t.id);
            return ids;
        });
    }
    UndoManager& undo() { return *stores->actions().handler().undoManager(); }
    // Ctrl+Z, waited for until the newest step was taken back.
    void undoByKey() {
        const quint64 step = undo().undoStepSerial();
        ASSERT_NE(step, 0u);
        key(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
        ASSERT_TRUE(waitUntil([&] { return undo().undoStepSerial() != step; }, 10000));
    }
    QString toast() {
        const std::optional<UndoToastMessage>& shown = stores->actions().undoToast();
        return shown ? shown->actionName : QString();
    }
    bool inInbox(std::initializer_list<int> numbers) {
        return std::ranges::all_of(numbers, [&](int n) {
            const std::optional<TaskItem> found = store.task(errand(n));
            return found && found->isInInbox && !found->projectId && !found->isTrashed;
        });
    }
    // Whether the list on screen holds the keyboard, so that the next key reaches the window's commands.
    bool listHasKeyboard() {
        return waitUntil(
            [&] {
                QQuickItem* holder = window->window()->activeFocusItem();
                QQuickItem* rows = nullptr;
                const ViewPage shown = stores->navigation().pages().untrackedPage;
                if (QQuickItem* page = WindowDriver::find(window->window()->contentItem(),
                                                          QStringLiteral("page-") + shown.description()))
                    rows = WindowDriver::find(page, QStringLiteral("task-list"));
                return holder && rows && holder->isVisible() &&
                       (holder == rows || rows->isAncestorOf(holder));
            },
            10000);
    }
    // The line is drawn inside the list's visible part.
    bool inSight(const ID<TaskItem>& id) {
        return waitUntil(
            [&] {
                QQuickItem* rows =
                    WindowDriver::find(window->window()->contentItem(), QStringLiteral("task-list"));
                QQuickItem* shown =
                    rows ? WindowDriver::find(rows, QStringLiteral("line-") + id.rawValue.toString())
                         : nullptr;
                if (!shown || !shown->isVisible())
                    return false;
                const QRectF box = shown->mapRectToItem(rows, QRectF(0, 0, shown->width(), shown->height()));
                return box.top() >= -0.5 && box.bottom() <= rows->height() + 0.5;
            },
            10000);
    }
    // A long list: 300 tasks "Chore 0" on, in the Inbox below the errands or in Anytime outside any
    // project, so that the list must scroll.
    static ID<TaskItem> chore(int n) {
        return ID<TaskItem>(QStringLiteral("6b0f4c1e-0000-4000-8001-%1").arg(n, 12, 10, QChar(u'0')));
    }
    static constexpr int chores = 300;
    void seedChores(GtdList list = GtdList::inbox) {
        published([&] {
            for (int n = 0; n < chores; ++n) {
                TaskItem t = task(chore(n).rawValue.toUtf8().constData());
                t.title = QStringLiteral("Chore %1").arg(n);
                t.order = LexoRank::fromRaw(QStringLiteral("0|9%1").arg(n, 4, 10, QChar(u'0')));
                (list == GtdList::anytime ? t.isAnytime : t.isInInbox) = true;
                put(t);
            }
        });
    }
    // The page on screen lists the last chore: a long page lists its rows in full once its first, short
    // frame is out, so frames are asked for meanwhile.
    bool listsAll() {
        return waitUntil([&] {
            WindowDriver::nextFrame(window->window());
            return list() && list()->rows().showsTask(chore(chores - 1));
        });
    }
    QQuickItem* taskList() {
        const ViewPage shown = stores->navigation().pages().untrackedPage;
        QQuickItem* page = WindowDriver::find(window->window()->contentItem(),
                                              QStringLiteral("page-") + shown.description());
        return page ? WindowDriver::find(page, QStringLiteral("task-list")) : nullptr;
    }
    double contentY() {
        QQuickItem* rows = taskList();
        return rows ? rows->property("contentY").toDouble() - rows->property("originY").toDouble() : -1;
    }
    // Brings the line at `index` of the list to its top, as a scroll would, and waits until it rests.
    void scrollTo(int index) {
        QQuickItem* rows = taskList();
        ASSERT_NE(rows, nullptr);
        QMetaObject::invokeMethod(rows, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
        WindowDriver::waitAtRest(rows);
    }
    void showInbox() {
        stores->navigation().showList(GtdList::inbox);
        ASSERT_TRUE(waitUntil([&] { return list() && list()->rows().showsTask(errand(5)); }));
    }
};

// Select All on Waiting For takes the page's own rows and not the parents drawn dimmed above their
// subtasks, so a Backspace trashes exactly those; a dimmed parent is chosen only by a click on it, and
// then its other subtasks go with it. Each toast counts the tasks that went, and Undo brings back all.
TEST_F(ListSelectionWindowTest, SelectAllTakesThePagesOwnRowsAndTheTrashTakesExactlyTheChosen) {
    stores->navigation().showList(GtdList::waitingFor);
    ASSERT_TRUE(waitUntil([&] {
        return list() && list()->rows().showsTask(shed) && list()->rows().showsTask(party) &&
               list()->rows().showsTask(plumber);
    }));
    clickWith(plumber);
    ASSERT_TRUE(selected({plumber}));
    key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    EXPECT_TRUE(selected({ladder, venue, plumber}));
    WindowDriver::screen(window->window(), QStringLiteral("selection-waiting-for-select-all"));

    key(Qt::Key_Backspace);
    EXPECT_TRUE(waitUntil([&] { return trashed(ladder) && trashed(venue) && trashed(plumber); }));
    EXPECT_EQ(toast().toStdString(), "Moved 3 tasks to Trash");
    EXPECT_FALSE(trashed(shed));
    EXPECT_FALSE(trashed(paint));
    EXPECT_FALSE(trashed(party));
    ASSERT_NO_FATAL_FAILURE(undoByKey());
    EXPECT_TRUE(waitUntil([&] { return !trashed(ladder) && !trashed(venue) && !trashed(plumber); }));

    // A click on the dimmed parent chooses it; trashed, it takes both its subtasks.
    clickWith(shed);
    ASSERT_TRUE(selected({shed}));
    key(Qt::Key_Backspace);
    EXPECT_TRUE(waitUntil([&] { return trashed(shed) && trashed(ladder) && trashed(paint); }));
    EXPECT_EQ(toast().toStdString(), "Moved 3 tasks to Trash");
    EXPECT_FALSE(trashed(venue));
    ASSERT_NO_FATAL_FAILURE(undoByKey());
    EXPECT_TRUE(waitUntil([&] { return !trashed(shed) && !trashed(ladder) && !trashed(paint); }));

    // A range passes over a dimmed parent between its ends.
    ASSERT_TRUE(waitUntil([&] { return list()->rows().showsTask(ladder); }));
    clickWith(ladder);
    ASSERT_TRUE(selected({ladder}));
    clickWith(plumber, Qt::ShiftModifier);
    EXPECT_TRUE(selected({ladder, venue, plumber}));
}

// Select All on Someday with the parent folded, then Backspace: the parent goes with its subtask in
// Anytime and its logged one, the toast counts all four that went, and Undo brings all back, selecting
// the two of them the page shows.
TEST_F(ListSelectionWindowTest, ABulkTrashOnSomedayCountsTheSubtasksAFoldedParentTakesAlong) {
    stores->navigation().setTasksCollapsed({cello}, true);
    stores->navigation().showList(GtdList::someday);
    ASSERT_TRUE(waitUntil(
        [&] { return list() && list()->rows().showsTask(cello) && list()->rows().showsTask(sark); }));
    clickWith(sark);
    ASSERT_TRUE(selected({sark}));
    key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    EXPECT_TRUE(selected({cello, sark}));

    key(Qt::Key_Backspace);
    const QSet<ID<TaskItem>> went{cello, strings, teacher, sark};
    EXPECT_TRUE(waitUntil([&] { return inTrash() == went; }));
    EXPECT_EQ(toast().toStdString(), "Moved 4 tasks to Trash");
    // Undone once the page shows them gone, as a person would see it first.
    ASSERT_TRUE(
        waitUntil([&] { return !list()->rows().showsTask(cello) && !list()->rows().showsTask(sark); }));
    ASSERT_NO_FATAL_FAILURE(undoByKey());
    EXPECT_TRUE(waitUntil([&] { return inTrash().isEmpty(); }));
    EXPECT_TRUE(selected({cello, sark}));
}

// After a Ctrl+click, Shift and the arrows extend from the row clicked last: the rows chosen before stay
// chosen and the gap between them stays open.
TEST_F(ListSelectionWindowTest, ShiftAndTheArrowsExtendFromTheRowClickedLast) {
    ASSERT_NO_FATAL_FAILURE(showInbox());
    clickWith(errand(1));
    ASSERT_TRUE(selected(errands({1})));
    clickWith(errand(3), Qt::ControlModifier);
    ASSERT_TRUE(selected(errands({1, 3})));
    const struct {
        int key;
        QSet<ID<TaskItem>> after;
    } steps[] = {
        {Qt::Key_Down, errands({1, 3, 4})}, {Qt::Key_Down, errands({1, 3, 4, 5})},
        {Qt::Key_Up, errands({1, 3, 4})},   {Qt::Key_Up, errands({1, 3})},
        {Qt::Key_Up, errands({1, 2, 3})},
    };
    for (const auto& step : steps) {
        key(step.key, Qt::ShiftModifier);
        EXPECT_TRUE(selected(step.after));
    }
    // A click with Shift then reaches from that same anchor.
    clickWith(errand(5), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(selected(errands({1, 2, 3, 4, 5})));
}

// Right after a bulk move, by the "Move to…" list or by a drag, the list holds the keyboard again and
// Ctrl+Z takes the move back.
TEST_F(ListSelectionWindowTest, CtrlZUndoesABulkMoveRightAfterIt) {
    ASSERT_NO_FATAL_FAILURE(showInbox());
    clickWith(errand(1));
    clickWith(errand(2), Qt::ShiftModifier);
    ASSERT_TRUE(selected(errands({1, 2})));
    QQuickItem* row = line(errand(1));
    ASSERT_NE(row, nullptr);
    WindowDriver::click(window->window(), row, Qt::RightButton);
    QQuickItem* entry = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        entry = WindowDriver::find(window->window()->contentItem(), QStringLiteral("menu-move-to"));
        return entry && entry->isVisible() && entry->isEnabled();
    }));
    WindowDriver::waitAtRest(entry);
    WindowDriver::click(window->window(), entry);
    MoveToPicker& picker = window->model().movePicker();
    ASSERT_TRUE(waitUntil([&] { return picker.presented(); }));
    QQuickItem* field = WindowDriver::waitFor(window->window(), QStringLiteral("move-to-picker-field"));
    ASSERT_TRUE(waitUntil([&] { return field && field->hasActiveFocus(); }));
    picker.setQuery(QStringLiteral("project 03"));
    ASSERT_TRUE(waitUntil([&] { return picker.count() == 1; }));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] {
        return store.task(errand(1))->projectId == numbered(3) &&
               store.task(errand(2))->projectId == numbered(3);
    }));
    ASSERT_TRUE(waitUntil([&] { return !picker.presented() && !list()->rows().showsTask(errand(1)); }));
    EXPECT_TRUE(listHasKeyboard());
    ASSERT_NO_FATAL_FAILURE(undoByKey());
    EXPECT_TRUE(waitUntil([&] { return inInbox({1, 2}); }, 10000));

    // Dragged onto Someday in the sidebar.
    ASSERT_TRUE(waitUntil([&] { return list()->rows().showsTask(errand(4)); }));
    clickWith(errand(3));
    clickWith(errand(4), Qt::ShiftModifier);
    ASSERT_TRUE(selected(errands({3, 4})));
    QQuickItem* someday = WindowDriver::waitAtRest(window->window(), QStringLiteral("sidebar-someday_maybe"));
    ASSERT_NE(someday, nullptr);
    const QPointF start = WindowDriver::centre(line(errand(4)));
    const QPointF end = WindowDriver::centre(someday);
    WindowDriver::mouse(window->window(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 12; ++step) {
        WindowDriver::mouse(window->window(), QEvent::MouseMove, start + (end - start) * (step / 12.0),
                            Qt::LeftButton, Qt::NoButton);
        WindowDriver::nextFrame(window->window());
    }
    ASSERT_TRUE(waitUntil([&] {
        return window->model().listsSidebar().pageDragKey() == QStringLiteral("list:someday_maybe") &&
               window->model().listsSidebar().pageDragMark() == QStringLiteral("into");
    }));
    WindowDriver::mouse(window->window(), QEvent::MouseButtonRelease, end, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [&] { return store.task(errand(3))->isInSomedayMaybe && store.task(errand(4))->isInSomedayMaybe; }));
    EXPECT_TRUE(listHasKeyboard());
    ASSERT_NO_FATAL_FAILURE(undoByKey());
    EXPECT_TRUE(waitUntil([&] { return inInbox({3, 4}); }, 10000));
}

// After an undo the selection stands on the row it brought back or changed, in sight, with the keyboard
// in the list; when that row left the page, on the row after it. A task typed and named goes with one
// Ctrl+Z, and Escape from the editor leaves its row selected.
TEST_F(ListSelectionWindowTest, TheSelectionFollowsWhatAnUndoChanged) {
    published([&] {
        for (int n = 6; n < 40; ++n) {
            TaskItem t = task(errand(n).rawValue.toUtf8().constData());
            t.title = QStringLiteral("Errand %1").arg(n);
            t.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(700 + n));
            t.isInInbox = true;
            put(t);
        }
    });
    ASSERT_NO_FATAL_FAILURE(showInbox());
    ASSERT_TRUE(waitUntil([&] { return list()->rows().showsTask(errand(39)); }));
    clickWith(errand(2));
    ASSERT_TRUE(selected(errands({2})));

    // Trashed, the selection goes on to the row after it; an undo brings the row back selected.
    key(Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return trashed(errand(2)); }));
    ASSERT_TRUE(selected(errands({3})));
    ASSERT_NO_FATAL_FAILURE(undoByKey());
    EXPECT_TRUE(selected(errands({2})));
    EXPECT_TRUE(listHasKeyboard());

    // Moved away and taken back.
    stores->actions().moves().moveTargetsToList(GtdList::someday);
    ASSERT_TRUE(waitUntil([&] { return store.task(errand(2))->isInSomedayMaybe; }));
    ASSERT_TRUE(selected(errands({3})));
    ASSERT_NO_FATAL_FAILURE(undoByKey());
    EXPECT_TRUE(selected(errands({2})));

    // Completed, then another row chosen far below: the undo comes back to the completed row, in sight.
    key(Qt::Key_K, Qt::ControlModifier, QStringLiteral("k"));
    ASSERT_TRUE(waitUntil([&] { return store.task(errand(2))->isCompleted; }));
    stores->navigation().setSelectedTaskIds(errands({38}));
    ASSERT_TRUE(inSight(errand(38)));
    ASSERT_NO_FATAL_FAILURE(undoByKey());
    EXPECT_TRUE(waitUntil([&] { return !store.task(errand(2))->isCompleted; }));
    EXPECT_TRUE(selected(errands({2})));
    EXPECT_TRUE(inSight(errand(2)));
    EXPECT_TRUE(listHasKeyboard());

    // A task typed above the selected row and named: one Ctrl+Z takes it away, and the row after it, the
    // one selected before, is selected again.
    key(Qt::Key_N, Qt::ControlModifier, QStringLiteral("n"));
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
    const ID<TaskItem> typed = *stores->navigation().expandedTaskId();
    QQuickItem* field = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* opened = line(typed);
        field = opened ? WindowDriver::find(opened, QStringLiteral("task-title-field")) : nullptr;
        return field && field->hasActiveFocus();
    }));
    for (const QChar c : QStringLiteral("Temp"))
        key(Qt::Key_A + (c.toUpper().unicode() - 'A'), Qt::NoModifier, QString(c));
    key(Qt::Key_Return);
    ASSERT_TRUE(
        waitUntil([&] { return store.task(typed) && store.task(typed)->title == QStringLiteral("Temp"); }));
    ASSERT_TRUE(selected({typed}));
    ASSERT_NO_FATAL_FAILURE(undoByKey());
    EXPECT_TRUE(waitUntil([&] { return trashed(typed); }, 10000));
    EXPECT_TRUE(selected(errands({2})));
    EXPECT_TRUE(listHasKeyboard());

    // Escape from the editor leaves its row selected and the keyboard in the list.
    stores->actions().editing().openEditor(errand(3));
    QQuickItem* title = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* opened = line(errand(3));
        title = opened ? WindowDriver::find(opened, QStringLiteral("task-title-field")) : nullptr;
        return title && title->hasActiveFocus();
    }));
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId(); }));
    EXPECT_TRUE(selected(errands({3})));
    EXPECT_TRUE(listHasKeyboard());
}

// Select All on a long Anytime keeps the view where it is, whether the row selected before stood at the
// top of the list or in its middle: the list neither runs to its end nor back to its top, and every row is
// selected.
TEST_F(ListSelectionWindowTest, SelectAllKeepsTheViewWhereItIs) {
    ASSERT_NO_FATAL_FAILURE(seedChores(GtdList::anytime));
    stores->navigation().showList(GtdList::anytime);
    ASSERT_TRUE(listsAll());
    std::optional<ID<TaskItem>> firstRow;
    for (const TaskListEntry& entry : list()->rows().entries())
        if (!firstRow && entry.kind == TaskListEntry::Kind::task)
            firstRow = ID<TaskItem>(entry.id);
    ASSERT_TRUE(firstRow.has_value());
    const struct {
        const char* name;
        int top;
        ID<TaskItem> clicked;
    } cases[] = {
        {"from the first row", 0, *firstRow},
        {"from the middle", 150, chore(150)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->navigation().setSelectedTaskIds({});
        ASSERT_NO_FATAL_FAILURE(
            scrollTo(c.top == 0 ? 0 : list()->rows().indexOf(c.clicked.rawValue.toString())));
        clickWith(c.clicked);
        ASSERT_TRUE(selected({c.clicked}));
        ASSERT_TRUE(inSight(c.clicked));
        WindowDriver::waitAtRest(taskList());
        const double before = contentY();
        key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds().size() >= chores; }));
        // Given the frames in which a scroll would have run.
        for (int frame = 0; frame < 10; ++frame)
            WindowDriver::nextFrame(window->window());
        WindowDriver::waitAtRest(taskList());
        EXPECT_DOUBLE_EQ(contentY(), before);
        EXPECT_TRUE(inSight(c.clicked));
    }
}

// After Move to… the moved tasks stay selected where the move put them, far down the list, but the keys
// go on from the place they left: Down selects the row that stood after them, Up the row before them,
// and the list stays there.
TEST_F(ListSelectionWindowTest, AfterAMoveTheKeysGoOnFromThePlaceTheRowsLeft) {
    ASSERT_NO_FATAL_FAILURE(seedChores(GtdList::anytime));
    stores->navigation().showList(GtdList::anytime);
    ASSERT_TRUE(listsAll());
    const struct {
        const char* name;
        int key;
        int first;
        int landed;
    } cases[] = {
        {"down", Qt::Key_Down, 10, 12},
        {"up", Qt::Key_Up, 20, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ID<TaskItem> first = chore(c.first);
        const ID<TaskItem> second = chore(c.first + 1);
        ASSERT_NO_FATAL_FAILURE(scrollTo(list()->rows().indexOf(first.rawValue.toString()) - 4));
        clickWith(first);
        clickWith(second, Qt::ShiftModifier);
        ASSERT_TRUE(selected({first, second})) << [&] {
            QStringList titles;
            for (const ID<TaskItem>& id : stores->navigation().selectedTaskIds())
                titles << store.task(id)->title;
            return titles.join(u',').toStdString();
        }();
        // To the last project of the page's last area: its section is drawn below every chore.
        stores->actions().moves().moveTargetsToProject(numbered(12));
        ASSERT_TRUE(waitUntil([&] {
            return store.task(first)->projectId == numbered(12) &&
                   store.task(second)->projectId == numbered(12) &&
                   list()->rows().indexOf(first.rawValue.toString()) >
                       list()->rows().indexOf(chore(chores - 1).rawValue.toString());
        }));
        ASSERT_TRUE(selected({first, second}));
        ASSERT_TRUE(listHasKeyboard());
        key(c.key);
        EXPECT_TRUE(selected({chore(c.landed)}));
        EXPECT_TRUE(inSight(chore(c.landed)));
    }
}

// Fourteen rows dropped far down a long list and the drop undone while the list shows where they went:
// the rows come back to their place and the list shows them there, selected, with the keyboard, as an
// undone completion or trash shows its rows. They were selected before the undo as after it.
TEST_F(ListSelectionWindowTest, UndoingADragMoveShowsAndSelectsTheRowsWhereTheyCameBack) {
    ASSERT_NO_FATAL_FAILURE(seedChores(GtdList::anytime));
    stores->navigation().showList(GtdList::anytime);
    ASSERT_TRUE(listsAll());
    std::vector<ID<TaskItem>> dragged;
    QSet<ID<TaskItem>> draggedSet;
    for (int n = 10; n < 24; ++n) {
        dragged.push_back(chore(n));
        draggedSet.insert(chore(n));
    }
    ASSERT_NO_FATAL_FAILURE(scrollTo(list()->rows().indexOf(chore(10).rawValue.toString()) - 4));
    clickWith(chore(10));
    for (int n = 11; n < 24; ++n)
        key(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_TRUE(selected(draggedSet));
    stores->actions().moves().dropTasks(dragged, DropTarget{DropTarget::Row{chore(250), DropZone::after}});
    const auto index = [&](const ID<TaskItem>& id) { return list()->rows().indexOf(id.rawValue.toString()); };
    ASSERT_TRUE(waitUntil([&] { return index(chore(10)) > index(chore(250)); }));
    ASSERT_NO_FATAL_FAILURE(scrollTo(index(chore(250)) - 4));
    ASSERT_NO_FATAL_FAILURE(undoByKey());
    ASSERT_TRUE(waitUntil([&] { return index(chore(10)) < index(chore(24)); }));
    EXPECT_TRUE(selected(draggedSet));
    EXPECT_TRUE(inSight(chore(10)));
    EXPECT_TRUE(listHasKeyboard());
}

} // namespace
} // namespace vorlenk::test
