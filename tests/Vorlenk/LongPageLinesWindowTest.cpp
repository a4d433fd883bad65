#include "Platform/Undo/UndoManager.h"
#include "Vorlenk/ErrandsInbox.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/UndoSelection.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"
#include "support/WorkerHold.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace vorlenk::test {
namespace {

// The real main window over an Inbox long enough that a tag put on every task makes each of its lines
// anew, with the page told to make so many lines on a worker, where the test may hold them.
class LongPageLinesWindowTest : public MainWindowFixture {
public:
    static constexpr int taskCount = 600;

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            database->writer().write(
                [&](Connection& db) { writeErrandsInbox(db, errandsTag, taskCount, errand); });
        });
        // A window that builds no page ahead: the Inbox's list is made as the window switches to it.
        stores->navigation().select(SidebarItem::list(GtdList::today));
        ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{false, 0, false}));
        giveMenusTheClipboard();
        stores->navigation().select(SidebarItem::list(GtdList::inbox));
        ASSERT_NE(line(errand(0)), nullptr);
        // The rest of the list follows its first frame once the loop waits, as the application's does.
        ASSERT_TRUE(runLoopUntil([&] { return shown(taskCount - 1) != nullptr; }));
        list()->reader().setMadeOnWorkerFrom(100, making.hook());
    }
    void TearDown() override {
        making.release();
        window.reset();
        QThreadPool::globalInstance()->waitForDone();
        ShellFixture::TearDown();
    }

    inline static const ID<Tag> errandsTag{QStringLiteral("5d1c7a20-0000-4000-8000-000000000002")};

    static ID<TaskItem> errand(int n) {
        return ID<TaskItem>(QStringLiteral("7c1f4c1e-0000-4000-8000-%1").arg(n, 12, 10, QChar(u'0')));
    }
    TaskListViewModel* list() {
        PageDeck& deck = window->model().deck();
        const KeptPage* kept = deck.showing() ? deck.page(*deck.showing()) : nullptr;
        return kept ? kept->list() : nullptr;
    }
    QQuickItem* line(const ID<TaskItem>& id) {
        return WindowDriver::lineAtRest(window->window(), id.rawValue.toString());
    }
    void click(const ID<TaskItem>& id) {
        ASSERT_TRUE(WindowDriver::pressLine(window->window(), id.rawValue.toString()));
    }
    // The line of the task on the page, as its rows hold it.
    const TaskListEntry* shown(int n) {
        return list() ? list()->rows().find(errand(n).rawValue.toString()) : nullptr;
    }
    bool showsTag(int n) {
        const TaskListEntry* found = shown(n);
        return found && !found->tagChips.empty();
    }
    void selectAll() {
        QSet<ID<TaskItem>> all;
        for (int n = 0; n < taskCount; ++n)
            all.insert(errand(n));
        stores->navigation().setSelectedTaskIds(all);
        ASSERT_TRUE(waitUntil([&] { return list()->rows().selectedIds().size() == taskCount; }));
    }
    // The tag put on every task, written and published, while the page's lines for it are held on the
    // worker.
    void tagAllHeld() {
        making.hold();
        const int before = making.reached();
        stores->actions().tags().toggleTag(errandsTag);
        ASSERT_TRUE(waitUntil([&] { return making.reached() > before; }, 30000));
        ASSERT_TRUE(list()->reader().isMaking());
    }
    // Every line the rows are told of from now on, as it reads then, with whether the window selects its
    // task at that moment.
    struct Told {
        QString id;
        QString title;
        bool tagged = false;
        bool selected = false;
        bool windowSelects = false;
    };
    QMetaObject::Connection record(std::vector<Told>& told) {
        TaskListRows* rows = &list()->rows();
        return QObject::connect(
            rows, &QAbstractItemModel::dataChanged, window.get(),
            [this, rows, &told](const QModelIndex& first, const QModelIndex& last) {
                const QSet<ID<TaskItem>> selected = stores->navigation().selectedTaskIds();
                for (int i = first.row(); i <= last.row(); ++i) {
                    const TaskListEntry& line = rows->entries()[size_t(i)];
                    told.push_back(Told{line.id, line.row.title, !line.tagChips.empty(), line.selected,
                                        line.taskId && selected.contains(*line.taskId)});
                }
            });
    }

    WorkerHold making;
};

// While the lines of a tag put on every task of a long page are made on a worker, the window draws and
// takes a click, which selects one row; the lines made for the whole selection are then never shown,
// and the page ends with every line tagged and only the clicked row selected.
TEST_F(LongPageLinesWindowTest, TheWindowAnswersWhileALongPagesLinesAreMadeAndShowsOnlyCurrentOnes) {
    ASSERT_NO_FATAL_FAILURE(selectAll());
    ASSERT_NO_FATAL_FAILURE(tagAllHeld());
    EXPECT_FALSE(showsTag(0));

    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(window->window(), &QQuickWindow::frameSwapped, window.get(), [&] { ++frames; });
    click(errand(3));
    EXPECT_TRUE(waitUntil(
        [&] { return stores->navigation().selectedTaskIds() == QSet<ID<TaskItem>>{errand(3)}; }, 3000));
    const int seen = frames;
    window->window()->update();
    EXPECT_TRUE(waitUntil([&] { return frames > seen; }, 3000));
    QObject::disconnect(counting);
    // The page still shows the lines it had, which name live tasks, while the tagged ones are made.
    EXPECT_TRUE(list()->reader().isMaking());
    EXPECT_FALSE(showsTag(0));

    std::vector<Told> told;
    const QMetaObject::Connection recording = record(told);
    making.release();
    ASSERT_TRUE(waitUntil([&] { return !list()->reader().isMaking() && showsTag(0); }));
    QObject::disconnect(recording);
    for (int n = 0; n < taskCount; ++n) {
        const TaskListEntry* found = shown(n);
        ASSERT_NE(found, nullptr) << n;
        EXPECT_FALSE(found->tagChips.empty()) << n;
        EXPECT_EQ(found->selected, n == 3) << n;
    }
    EXPECT_EQ(list()->rows().selectedIds(), QSet<QString>{errand(3).rawValue.toString()});
    EXPECT_FALSE(told.empty());
    for (const Told& line : told)
        EXPECT_EQ(line.selected, line.windowSelects) << line.id.toStdString() << " shown with a stale mark";
}

// A commit that arrives while a long page's lines are made for the one before drops those lines: the page
// never shows the renamed task under its old title beside the tag, and ends with both.
TEST_F(LongPageLinesWindowTest, ACommitArrivingWhileALongPagesLinesAreMadeEndsWithItsLines) {
    ASSERT_NO_FATAL_FAILURE(selectAll());
    ASSERT_NO_FATAL_FAILURE(tagAllHeld());
    TaskItem renamed = *store.task(errand(5));
    renamed.title = QStringLiteral("Renamed errand");
    published([&] {
        database->writer().write([&](Connection& db) {
            SyncedRows::save(db, Synced<TaskItem>{renamed, SyncMeta::fresh(renamed.createdAt)});
        });
    });
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<TaskItem> now = store.task(errand(5));
        return now && now->title == renamed.title;
    }));
    EXPECT_TRUE(list()->reader().isMaking());
    EXPECT_EQ(shown(5)->row.title, QStringLiteral("Errand 5"));

    std::vector<Told> told;
    const QMetaObject::Connection recording = record(told);
    making.release();
    ASSERT_TRUE(waitUntil(
        [&] { return !list()->reader().isMaking() && showsTag(5) && shown(5)->row.title == renamed.title; }));
    QObject::disconnect(recording);
    for (int n = 0; n < taskCount; ++n)
        EXPECT_TRUE(showsTag(n)) << n;
    for (const Told& line : told)
        EXPECT_FALSE(line.id == errand(5).rawValue.toString() && line.tagged && line.title != renamed.title)
            << "the lines made before the rename were shown";
}

// An undo that brings back hundreds of rows of a long page: the page follows it on a worker, held there
// while the window's selection settles on the rows brought back (a turn later, or at once for a step that
// brings back most of the workspace); the lines then taken show every row, the rows brought back selected
// as the window selects exactly them, and no line is told with a stale mark.
TEST_F(LongPageLinesWindowTest, AnUndoFollowedOnAWorkerShowsTheRowsItBroughtBackSelected) {
    list()->reader().setMadeOnWorkerFrom(100, making.hook(), 100);
    stores->actions().undoSelection()->setSettledLaterFrom(100);
    for (const std::pair<int, int>& rows : {std::pair{100, 400}, std::pair{50, 550}}) {
        const int first = rows.first;
        const int end = rows.second;
        SCOPED_TRACE(testing::Message() << "rows " << first << " to " << end);
        QSet<ID<TaskItem>> trashed;
        for (int n = first; n < end; ++n)
            trashed.insert(errand(n));
        stores->navigation().setSelectedTaskIds(trashed);
        ASSERT_TRUE(waitUntil([&] { return list()->rows().selectedIds().size() == trashed.size(); }));
        UndoManager& undo = *stores->actions().handler().undoManager();
        const quint64 step = undo.undoStepSerial();
        stores->actions().trashing().deleteSelection();
        ASSERT_TRUE(waitUntil(
            [&] { return undo.undoStepSerial() != step && !shown(first) && !list()->reader().isMaking(); },
            30000));
        ASSERT_TRUE(undo.canUndo());

        making.hold();
        const int before = making.reached();
        undo.undo();
        ASSERT_TRUE(waitUntil([&] { return making.reached() > before; }, 30000));
        // The selection settles while the page's lines are still on the worker.
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == trashed; }, 30000));
        EXPECT_TRUE(list()->reader().isMaking());
        EXPECT_EQ(shown(first), nullptr);

        std::vector<Told> told;
        const QMetaObject::Connection recording = record(told);
        making.release();
        ASSERT_TRUE(
            waitUntil([&] { return !list()->reader().isMaking() && shown(first) && shown(end - 1); }));
        QObject::disconnect(recording);
        for (int n = 0; n < taskCount; ++n) {
            const TaskListEntry* found = shown(n);
            ASSERT_NE(found, nullptr) << n;
            EXPECT_EQ(found->selected, n >= first && n < end) << n;
        }
        EXPECT_EQ(list()->rows().selectedIds().size(), trashed.size());
        EXPECT_EQ(stores->navigation().selectedTaskIds(), trashed);
        for (const Told& line : told)
            EXPECT_EQ(line.selected, line.windowSelects)
                << line.id.toStdString() << " shown with a stale mark";
    }
}

} // namespace
} // namespace vorlenk::test
