#include "VorlenkUI/Navigation/Motion/RowMotionStore.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "VorlenkUI/TaskList/Drops/ListDropHandling.h"
#include "VorlenkUI/TaskList/TaskListLineItem.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/MainWindowFixture.h"
#include "support/StoreCaughtUp.h"
#include "support/WindowDriver.h"

#include <QAccessible>
#include <QColor>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace vorlenk::test {
namespace {

// Task rows of the Inbox dragged with the mouse onto the Lists sidebar of the real window: its lists,
// areas, projects (middle and edge bands) and the band of projects without an area; a drag of several
// selected rows, and one called off with Escape. The workspace is the shell fixture's: "Call the bank"
// and "Water plants" in the Inbox, the loose project "Garden", the area "Home" with "Kitchen".
class DragWindowTest : public MainWindowFixture {
public:
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};
    static inline const ID<TaskItem> plants{"6b0f4c1e-0000-4000-8000-000000000007"};

    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }
    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
    }

    QQuickWindow* quick() { return window->window(); }
    ListsSidebarModel& sidebar() { return window->model().listsSidebar(); }
    QQuickItem* at(const QString& name) { return WindowDriver::waitAtRest(quick(), name); }
    // An item of the page on screen (kept pages stay built, hidden), waited for.
    QQuickItem* onPage(const QString& name) {
        const ViewPage shown = stores->navigation().pages().untrackedPage;
        QQuickItem* found = nullptr;
        waitUntil([&] {
            QQuickItem* page =
                WindowDriver::find(quick()->contentItem(), QStringLiteral("page-") + shown.description());
            found = page && page->isVisible() ? WindowDriver::find(page, name) : nullptr;
            return found != nullptr;
        });
        WindowDriver::waitAtRest(found);
        return found;
    }
    QQuickItem* line(const ID<TaskItem>& id) {
        return onPage(QStringLiteral("line-") + id.rawValue.toString());
    }
    void mouse(QEvent::Type type, const QPointF& point, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        WindowDriver::mouse(quick(), type, point, buttons, button, modifiers);
    }
    // Presses on the row, moves in steps to the point and waits there until `hovering` holds; lets go
    // unless told to hold on.
    void dragRow(const ID<TaskItem>& id, const QPointF& end, const std::function<bool()>& hovering = {},
                 bool release = true) {
        QQuickItem* from = line(id);
        ASSERT_NE(from, nullptr);
        const QPointF start = WindowDriver::centre(from);
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (int step = 1; step <= 12; ++step) {
            mouse(QEvent::MouseMove, start + (end - start) * (step / 12.0), Qt::LeftButton);
            settle(5);
        }
        if (hovering) {
            ASSERT_TRUE(waitUntil(hovering)) << "key " << sidebar().pageDragKey().toStdString() << " mark "
                                             << sidebar().pageDragMark().toStdString();
        }
        if (release)
            mouse(QEvent::MouseButtonRelease, end, Qt::NoButton);
    }
    // A point on a sidebar row, `y` down from its top (its middle by default).
    QPointF onRow(const QString& name, std::optional<double> y = std::nullopt) {
        QQuickItem* row = at(name);
        EXPECT_NE(row, nullptr) << name.toStdString();
        if (!row)
            return {};
        return row->mapToScene(QPointF(row->width() / 2, y.value_or(row->height() / 2)));
    }
    TaskListViewModel* list() {
        PageDeck& deck = window->model().deck();
        const KeptPage* kept = deck.showing() ? deck.page(*deck.showing()) : nullptr;
        return kept ? kept->list() : nullptr;
    }
    bool marked(const QString& key, const QString& mark) {
        return sidebar().pageDragKey() == key && sidebar().pageDragMark() == mark;
    }
    void screen(const QString& name) { WindowDriver::screen(quick(), name); }
};

TEST_F(DragWindowTest, ATaskLetGoOnASidebarRowMovesThere) {
    const struct {
        const char* name;
        QString row;
        QString key;
        std::function<bool(const TaskItem&)> arrived;
    } cases[] = {
        {"a project", QStringLiteral("sidebar-project-") + kitchen.rawValue.toString(),
         QStringLiteral("project:") + kitchen.rawValue.toString(),
         [](const TaskItem& t) { return t.projectId == kitchen; }},
        {"an area", QStringLiteral("sidebar-area-") + home.rawValue.toString(),
         QStringLiteral("area:") + home.rawValue.toString(),
         [](const TaskItem& t) { return t.areaId == home && !t.projectId; }},
        {"Today", QStringLiteral("sidebar-today"), QStringLiteral("list:today"),
         [](const TaskItem& t) { return t.isInToday; }},
        {"Someday", QStringLiteral("sidebar-someday_maybe"), QStringLiteral("list:someday_maybe"),
         [](const TaskItem& t) { return t.isInSomedayMaybe; }},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A task of its own for each case, on top of the Inbox.
        ID<TaskItem> dragged;
        published([&] {
            TaskItem t = task(
                QStringLiteral("6b0f4c1e-0000-4000-8000-0000000000c%1").arg(++made).toUtf8().constData());
            t.title = QStringLiteral("Fix the gate %1").arg(made);
            t.isInInbox = true;
            t.order = LexoRank::fromRaw(QStringLiteral("0|0%1").arg(made));
            put(t);
            dragged = t.id;
        });
        ASSERT_NO_FATAL_FAILURE(dragRow(
            dragged, onRow(c.row), [&] { return marked(c.key, QStringLiteral("into")); }, false));
        // The row under the pointer shows the drop wash; the list shows no mark of its own.
        QQuickItem* wash = WindowDriver::find(at(c.row), QStringLiteral("sidebar-row-wash"));
        ASSERT_NE(wash, nullptr);
        EXPECT_TRUE(wash->isVisible());
        if (made == 1)
            screen(QStringLiteral("drag-01-over-sidebar-project"));
        mouse(QEvent::MouseButtonRelease, onRow(c.row), Qt::NoButton);
        EXPECT_TRUE(waitUntil([&] {
            const std::optional<TaskItem> t = store.task(dragged);
            return t && c.arrived(*t);
        }));
        EXPECT_FALSE(sidebar().drag().draggingTasks());
        EXPECT_TRUE(sidebar().pageDragKey().isEmpty());
    }
}

TEST_F(DragWindowTest, AProjectRowsEdgeBandPromotesTheTaskBesideIt) {
    const QString row = QStringLiteral("sidebar-project-") + garden.rawValue.toString();
    const QString key = QStringLiteral("project:") + garden.rawValue.toString();
    // The top band, then the middle, then the top again: the mark follows the pointer.
    ASSERT_NO_FATAL_FAILURE(dragRow(
        bank, onRow(row, 2), [&] { return marked(key, QStringLiteral("top")); }, false));
    QQuickItem* lineMark = WindowDriver::find(at(row), QStringLiteral("sidebar-drop-line"));
    ASSERT_NE(lineMark, nullptr);
    EXPECT_TRUE(lineMark->isVisible());
    screen(QStringLiteral("drag-02-promote-line"));
    mouse(QEvent::MouseMove, onRow(row), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return marked(key, QStringLiteral("into")); }));
    EXPECT_FALSE(lineMark->isVisible());
    mouse(QEvent::MouseMove, onRow(row, 2), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return marked(key, QStringLiteral("top")); }));
    mouse(QEvent::MouseButtonRelease, onRow(row, 2), Qt::NoButton);
    EXPECT_TRUE(waitUntil([&] {
        const std::vector<Project> loose = store.projects(std::nullopt);
        return loose.size() == 2 && loose[0].name == QStringLiteral("Call the bank") && loose[1].id == garden;
    }));
    EXPECT_FALSE(store.task(bank).has_value() && store.task(bank)->isInInbox);
}

TEST_F(DragWindowTest, TheNoAreaBandAndEscapeChangeNothing) {
    const TaskItem before = *store.task(bank);
    // The band takes projects only: a task let go there stays where it was.
    ASSERT_NO_FATAL_FAILURE(dragRow(bank, onRow(QStringLiteral("sidebar-no-area")),
                                    [&] { return sidebar().pageDragKey() == QStringLiteral("band"); }));
    EXPECT_EQ(sidebar().pageDragMark(), QString());
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(*store.task(bank), before);
    EXPECT_EVENTUALLY_EQ(sidebar().drag().draggingTasks(), false);

    // Escape while over Today: the drag is called off, and letting go there afterwards does nothing.
    const QPointF today = onRow(QStringLiteral("sidebar-today"));
    ASSERT_NO_FATAL_FAILURE(dragRow(
        bank, today, [&] { return marked(QStringLiteral("list:today"), QStringLiteral("into")); }, false));
    QTest::keyClick(quick(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !sidebar().drag().draggingTasks(); }));
    EXPECT_TRUE(sidebar().pageDragKey().isEmpty());
    mouse(QEvent::MouseMove, today + QPointF(0, 1), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, today, Qt::NoButton);
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(*store.task(bank), before);
    EXPECT_TRUE(sidebar().pageDragKey().isEmpty());
}

TEST_F(DragWindowTest, SeveralSelectedRowsTravelTogetherInPageOrder) {
    // Selected with the mouse: a click on the first, a Control-click on the second.
    QQuickItem* first = line(bank);
    ASSERT_NE(first, nullptr);
    WindowDriver::click(quick(), first);
    const QPointF second = WindowDriver::centre(line(plants));
    mouse(QEvent::MouseButtonPress, second, Qt::LeftButton, Qt::ControlModifier);
    mouse(QEvent::MouseButtonRelease, second, Qt::NoButton, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds().size() == 2; }));

    std::vector<std::vector<ID<TaskItem>>> payloads;
    // Watched only while this test runs: the watcher goes before the list it fills.
    QObject watcher;
    QObject::connect(&sidebar().drag(), &DragSession::changed, &watcher, [&] {
        if (sidebar().drag().payload())
            payloads.push_back(*sidebar().drag().payload());
    });
    // Dragged by the lower row, carried in the order the page shows them.
    const QString row = QStringLiteral("sidebar-project-") + kitchen.rawValue.toString();
    ASSERT_NO_FATAL_FAILURE(dragRow(plants, onRow(row), [&] {
        return marked(QStringLiteral("project:") + kitchen.rawValue.toString(), QStringLiteral("into"));
    }));
    ASSERT_FALSE(payloads.empty());
    EXPECT_EQ(payloads.back(), (std::vector<ID<TaskItem>>{bank, plants}));
    EXPECT_TRUE(waitUntil(
        [&] { return store.task(bank)->projectId == kitchen && store.task(plants)->projectId == kitchen; }));
}

// Within the page: the dragged row stands as a spacer, the row under the pointer opens a gap below itself
// where the row would land, and the dropped row lands there, counted as just dropped for a moment before
// the session is idle again.
// With drop diagnostics on, the list's foot reads "none", then what a drop let go on the list would do,
// and the drop changes nothing.
TEST_F(DragWindowTest, DropDiagnosticsDescribeADropInsteadOfMakingIt) {
    window.reset();
    stores->actions().setShowsDropDiagnostics(true);
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    QQuickItem* result = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        result = WindowDriver::find(window->window()->contentItem(), QStringLiteral("drop-result"));
        return result && result->isVisible();
    }));
    EXPECT_EQ(result->property("text").toString(), QStringLiteral("none"));
    const std::optional<LexoRank> before = store.task(bank)->order;
    QQuickItem* target = line(plants);
    ASSERT_NE(target, nullptr);
    const QPointF low = target->mapToScene(QPointF(target->width() / 2, target->height() - 3));
    DragSession& session = sidebar().drag();
    ASSERT_NO_FATAL_FAILURE(dragRow(bank, low, [&] { return session.slot().has_value(); }));
    ASSERT_TRUE(waitUntil([&] { return result->property("text").toString() != QStringLiteral("none"); }));
    EXPECT_EQ(store.task(bank)->order, before) << "described, not made";
    // The row comes back where it was once the drag has ended.
    EXPECT_TRUE(waitUntil([&] { return !session.isOrigin(bank); }));
    settle(200);
    screen(QStringLiteral("drag-diagnostics"));
    EXPECT_EQ(store.task(bank)->order, before);
}

// Without drop diagnostics the list makes no diagnostics line, and before a drag of several rows its drag
// card makes no count: hidden, each would still load a face of its own for the list's first frame. Before
// any drag no list holds a drag card at all, the pages built ahead among them.
TEST_F(DragWindowTest, AListMakesNeitherItsDiagnosticsLineNorItsDragCardBeforeTheyShow) {
    ASSERT_NE(line(plants), nullptr);
    for (const char* name : {"drop-result", "drag-card-count", "drag-card"})
        EXPECT_EQ(WindowDriver::find(window->window()->contentItem(), QLatin1String(name)), nullptr) << name;
}

TEST_F(DragWindowTest, ARowDraggedWithinItsListOpensAGapAndLandsInIt) {
    const LogCapture log;
    DragSession& session = sidebar().drag();
    std::vector<QSet<ID<TaskItem>>> landed;
    QObject watcher;
    QObject::connect(&session, &DragSession::recentlyDroppedChanged, &watcher, [&] {
        if (!session.recentlyDroppedIds().isEmpty())
            landed.push_back(session.recentlyDroppedIds());
    });
    QQuickItem* target = line(plants);
    ASSERT_NE(target, nullptr);
    // Low on the row below: past its middle band, so the drop goes after it.
    const QPointF low = target->mapToScene(QPointF(target->width() / 2, target->height() - 3));
    ASSERT_NO_FATAL_FAILURE(dragRow(
        bank, low, [&] { return session.slot().has_value(); }, false))
        << "dragging " << session.draggingTasks() << " watching " << session.watchingDragEnd();
    EXPECT_EQ(session.slot(), (DropSlot{DropSlot::After{plants}}));
    EXPECT_TRUE(waitUntil([&] { return session.isOrigin(bank); }));
    QQuickItem* gap = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        gap = WindowDriver::find(line(plants), QStringLiteral("drop-gap-line"));
        return gap && gap->isVisible() && gap->opacity() == 1;
    }));
    // The gap is as high as the row and lies below it.
    QQuickItem* row = line(plants);
    EXPECT_NEAR(row->height(), 2 * row->property("contentHeight").toDouble(), 0.5);
    EXPECT_EQ(row->property("gapEdge").toString(), QStringLiteral("bottom"));
    QQuickItem* spacer = WindowDriver::find(line(bank), QStringLiteral("drag-origin-spacer"));
    ASSERT_NE(spacer, nullptr);
    EXPECT_TRUE(spacer->isVisible());
    screen(QStringLiteral("drag-07-gap-below-a-row"));

    mouse(QEvent::MouseButtonRelease, low, Qt::NoButton);
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<TaskItem> a = store.task(bank);
        const std::optional<TaskItem> b = store.task(plants);
        return a && b && a->order && b->order && *b->order < *a->order;
    }));
    ASSERT_TRUE(waitUntil([&] { return !landed.empty(); }));
    EXPECT_EQ(landed.front(), QSet<ID<TaskItem>>{bank});
    // The page shows the row at its new place.
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* upper = line(plants);
        QQuickItem* lower = line(bank);
        return upper && lower && upper->mapToScene({0, 0}).y() < lower->mapToScene({0, 0}).y();
    }));
    screen(QStringLiteral("drag-08-landed"));
    EXPECT_TRUE(waitUntil([&] { return !session.hasRowsInMotion(); }));
    EXPECT_FALSE(session.slot().has_value());
    EXPECT_FALSE(line(plants)->property("gapEdge").toString().size());
    EXPECT_FALSE(spacer->isVisible() && spacer->opacity() > 0 && session.isOrigin(bank));
    // What the drop did is told only at debug level, which is off by default: the titles are the user's.
    for (const char* title : {"Call the bank", "Water plants"}) {
        const QStringList told = log.aboveDebug().filter(QLatin1String(title));
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    }
}

// The row below the one that opens the gap makes room for it: it slides down from where it stood instead
// of jumping, and comes to rest at its new place; the row that opens the gap does not move and does not
// slide.
TEST_F(DragWindowTest, ARowMakingRoomForTheGapSlidesDownToItsNewPlace) {
    const ID<TaskItem> gate("6b0f4c1e-0000-4000-8000-0000000000e1");
    published([&] {
        TaskItem t = task(gate.rawValue.toUtf8().constData());
        t.title = QStringLiteral("Fix the gate");
        t.isInInbox = true;
        t.order = LexoRank::fromRaw(QStringLiteral("0|900"));
        put(t);
    });
    auto* below = qobject_cast<TaskListLineItem*>(line(gate));
    auto* above = qobject_cast<TaskListLineItem*>(line(plants));
    ASSERT_NE(below, nullptr);
    ASSERT_NE(above, nullptr);
    ASSERT_GT(below->y(), above->y());
    const double placeBefore = below->y();
    std::vector<double> belowShifts;
    std::vector<double> aboveShifts;
    QObject watcher;
    QObject::connect(below, &TaskListLineItem::shiftChanged, &watcher,
                     [&] { belowShifts.push_back(below->shift()); });
    QObject::connect(above, &TaskListLineItem::shiftChanged, &watcher,
                     [&] { aboveShifts.push_back(above->shift()); });

    DragSession& session = sidebar().drag();
    const QPointF low = above->mapToScene(QPointF(above->width() / 2, above->height() - 3));
    ASSERT_NO_FATAL_FAILURE(dragRow(
        bank, low, [&] { return session.slot() == DropSlot{DropSlot::After{plants}}; }, false));
    // The gap is open, as high as the row, and the row below has come to rest under it.
    ASSERT_TRUE(waitUntil([&] {
        return std::abs(above->height() - 2 * above->property("contentHeight").toDouble()) < 0.5 &&
               below->shift() == 0;
    }));
    const double moved = below->y() - placeBefore;
    ASSERT_GT(moved, 0);
    ASSERT_FALSE(belowShifts.empty());
    // On its way it was drawn above its new place, never further up than where it stood, never below.
    EXPECT_LT(*std::min_element(belowShifts.begin(), belowShifts.end()), -0.5);
    EXPECT_TRUE(std::all_of(belowShifts.begin(), belowShifts.end(),
                            [&](double shift) { return shift <= 0 && shift >= -moved - 0.5; }));
    EXPECT_TRUE(aboveShifts.empty());
    mouse(QEvent::MouseButtonRelease, low, Qt::NoButton);
    EXPECT_TRUE(waitUntil([&] { return !session.hasRowsInMotion(); }));
}

// A row dragged low over a parent whose subtask shows opens its gap under the parent and lands there,
// as the parent's first subtask; assistive technology hears the subtask row as a subtask, and during
// the drag which row takes the drop and how. Folding the parent fades its subtask away, unfolding
// brings it back the same way.
TEST_F(DragWindowTest, ARowLetGoUnderAParentJoinsItsSubtasksWhereTheGapOpens) {
    const ID<TaskItem> soil("6b0f4c1e-0000-4000-8000-0000000000d1");
    published([&] {
        TaskItem t = task(soil.rawValue.toUtf8().constData());
        t.title = QStringLiteral("Buy soil");
        t.parentId = plants;
        t.order = LexoRank::fromRaw(QStringLiteral("0|900"));
        put(t);
    });
    DragSession& session = sidebar().drag();
    const auto spoken = [&](const ID<TaskItem>& id) {
        QQuickItem* found = line(id);
        QAccessibleInterface* face = found ? QAccessible::queryAccessibleInterface(found) : nullptr;
        return face ? face->text(QAccessible::Description) : QStringLiteral("<none>");
    };
    ASSERT_NE(line(soil), nullptr);
    EXPECT_EQ(spoken(soil), QStringLiteral("subtask"));
    EXPECT_EQ(spoken(plants), QString());

    QQuickItem* parent = line(plants);
    const double content = parent->property("contentHeight").toDouble();
    const QPointF low = parent->mapToScene(QPointF(parent->width() / 2, content - 3));
    const DropTarget underParent{DropTarget::Row{soil, DropZone::before}};
    ASSERT_NO_FATAL_FAILURE(dragRow(
        bank, low, [&] { return session.target() == underParent; }, false))
        << "target "
        << (session.target() ? ListDropHandling::description(*session.target(), store).toStdString()
                             : std::string("none"));
    EXPECT_EQ(session.slot(), (DropSlot{DropSlot::After{plants}}));
    EXPECT_TRUE(session.gapIndents());
    EXPECT_TRUE(waitUntil([&] { return spoken(soil) == QStringLiteral("drop-before"); }));
    EXPECT_EQ(spoken(plants), QString());
    EXPECT_TRUE(
        waitUntil([&] { return line(plants)->property("gapEdge").toString() == QStringLiteral("bottom"); }));
    screen(QStringLiteral("drag-09-gap-under-a-parent"));

    mouse(QEvent::MouseButtonRelease, low, Qt::NoButton);
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<TaskItem> moved = store.task(bank);
        const std::optional<TaskItem> first = store.task(soil);
        return moved && first && moved->parentId == plants && moved->order && first->order &&
               *moved->order < *first->order;
    }));
    EXPECT_TRUE(waitUntil([&] { return !session.hasRowsInMotion(); }));
    EXPECT_TRUE(waitUntil([&] { return spoken(soil) == QStringLiteral("subtask"); }));
    // The end of the drag speaks of the rows at once; the moved row is a subtask once the list has it
    // under its parent.
    EXPECT_TRUE(waitUntil([&] { return spoken(bank) == QStringLiteral("subtask"); }))
        << spoken(bank).toStdString();

    // The fold, on a frozen media clock stepped by hand: half-way through, the subtask rows are fading as
    // they go, and as they come back.
    const auto now = std::make_shared<double>(100);
    RowMotionStore& motion = stores->navigation().motion();
    motion.setMediaTime([now] { return *now; });
    const auto contentOf = [&](const ID<TaskItem>& id) -> QQuickItem* {
        QQuickItem* found =
            WindowDriver::find(quick()->contentItem(), QStringLiteral("line-") + id.rawValue.toString());
        return found ? WindowDriver::find(found, QStringLiteral("task-list-line-content")) : nullptr;
    };
    QQuickItem* toggle = WindowDriver::find(line(plants), QStringLiteral("subtask-toggle"));
    ASSERT_NE(toggle, nullptr);
    WindowDriver::click(quick(), toggle);
    ASSERT_TRUE(waitUntil([&] { return motion.taskFold().has_value(); }));
    *now += RowMotionStore::foldDuration / 2;
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* fading = contentOf(soil);
        return fading && fading->opacity() < 1 && fading->opacity() > 0;
    }));
    *now += RowMotionStore::foldDuration;
    EXPECT_TRUE(waitUntil([&] { return contentOf(soil) == nullptr; }));
    EXPECT_TRUE(stores->navigation().collapsedTaskIds().contains(plants));
    toggle = WindowDriver::find(line(plants), QStringLiteral("subtask-toggle"));
    ASSERT_NE(toggle, nullptr);
    WindowDriver::click(quick(), toggle);
    ASSERT_TRUE(waitUntil([&] { return motion.taskFold().has_value(); }));
    *now += RowMotionStore::foldDuration / 2;
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* arriving = contentOf(soil);
        return arriving && arriving->opacity() < 1 && arriving->opacity() > 0;
    }));
    *now += RowMotionStore::foldDuration;
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* arrived = contentOf(soil);
        return arrived && arrived->opacity() == 1;
    }));
    EXPECT_FALSE(motion.taskFold().has_value());
}

// Below the last subtask of a family the gap opens between that family and the next row: a row let go
// there lands at the top level after the parent, as the gap shows, not as one more subtask.
TEST_F(DragWindowTest, ARowLetGoBelowAFamilysLastSubtaskLandsAtTheTopLevelAfterIt) {
    const ID<TaskItem> soil("6b0f4c1e-0000-4000-8000-0000000000d1");
    published([&] {
        TaskItem t = task(soil.rawValue.toUtf8().constData());
        t.title = QStringLiteral("Buy soil");
        t.parentId = plants;
        t.order = LexoRank::fromRaw(QStringLiteral("0|900"));
        put(t);
    });
    DragSession& session = sidebar().drag();
    ASSERT_NE(line(soil), nullptr);
    // Low on the subtask's own content, wherever the gaps the drag opens on its way have moved it.
    const auto low = [&] {
        const ViewPage shown = stores->navigation().pages().untrackedPage;
        QQuickItem* page =
            WindowDriver::find(quick()->contentItem(), QStringLiteral("page-") + shown.description());
        QQuickItem* last =
            page ? WindowDriver::find(page, QStringLiteral("line-") + soil.rawValue.toString()) : nullptr;
        if (!last)
            return QPointF();
        const double top = last->property("topGap").toDouble();
        const double content = last->property("contentHeight").toDouble();
        return last->mapToScene(QPointF(last->width() / 2, top + content - 3));
    };
    const DropTarget afterFamily{DropTarget::Row{plants, DropZone::after}};
    // Through the sidebar, so that no gap opened on the way moves the subtask: then straight across
    // onto the subtask's lower half.
    const QPointF held = low();
    const QPointF aside(40, held.y());
    ASSERT_NO_FATAL_FAILURE(dragRow(
        bank, aside, [&] { return session.draggingTasks() && !session.slot().has_value(); }, false));
    for (int step = 1; step <= 8; ++step)
        mouse(QEvent::MouseMove, aside + (held - aside) * (step / 8.0), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return session.target() == afterFamily; }))
        << "target "
        << (session.target() ? ListDropHandling::description(*session.target(), store).toStdString()
                             : std::string("none"));
    EXPECT_FALSE(session.landsAsSubtask());
    EXPECT_FALSE(session.gapIndents());
    EXPECT_TRUE(
        waitUntil([&] { return line(soil)->property("gapEdge").toString() == QStringLiteral("bottom"); }));
    // The gap stands where a top-level row's content does, not at the subtask's inset.
    QQuickItem* gap = WindowDriver::find(line(soil), QStringLiteral("drop-gap-line"));
    QQuickItem* parentContent = WindowDriver::find(line(plants), QStringLiteral("task-list-line-content"));
    ASSERT_TRUE(gap && parentContent);
    EXPECT_NEAR(gap->mapToScene(QPointF(6, 0)).x(), parentContent->mapToScene(QPointF(0, 0)).x(), 0.5);
    screen(QStringLiteral("drag-gap-between-families"));
    mouse(QEvent::MouseButtonRelease, held, Qt::NoButton);
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<TaskItem> moved = store.task(bank);
        const std::optional<TaskItem> parent = store.task(plants);
        return moved && parent && !moved->parentId && moved->order && parent->order &&
               *parent->order < *moved->order;
    }));
    EXPECT_EQ(store.task(soil)->parentId, plants);
}

// A row held at the bottom edge of a list longer than the window scrolls it, and the rows that come
// under the pointer take the drop; held at the top edge it scrolls back.
TEST_F(DragWindowTest, ARowHeldAtTheListsEdgeScrollsTheListAndDropsWhereItStops) {
    published([&] {
        for (int n = 0; n < 60; ++n) {
            TaskItem t =
                task(QStringLiteral("6b0f4c1e-0000-4000-8000-000000000%1").arg(400 + n).toUtf8().constData());
            t.title = QStringLiteral("Errand %1").arg(n);
            t.isInInbox = true;
            t.order = LexoRank::fromRaw(QStringLiteral("0|8%1").arg(n, 3, 10, QChar(u'0')));
            put(t);
        }
    });
    ASSERT_TRUE(waitUntil([&] { return list() && list()->rows().count() >= 62; }));
    auto* rows = qobject_cast<QQuickItem*>(onPage(QStringLiteral("task-list")));
    ASSERT_NE(rows, nullptr);
    DragSession& session = sidebar().drag();
    const QPointF bottom = rows->mapToScene(QPointF(rows->width() / 2, rows->height() - 2));
    const double start = rows->property("contentY").toDouble();
    ASSERT_NO_FATAL_FAILURE(dragRow(
        bank, bottom, [&] { return rows->property("contentY").toDouble() > start + 200; }, false));
    const auto target = [&] {
        const auto* row = session.target() ? session.target()->get<DropTarget::Row>() : nullptr;
        return row ? std::optional(row->taskId) : std::nullopt;
    };
    // The number of the errand that would take the drop; -1 for none.
    const auto errandUnder = [&] {
        const std::optional<TaskItem> under = target() ? store.task(*target()) : std::nullopt;
        return under && under->title.startsWith(QStringLiteral("Errand ")) ? under->title.mid(7).toInt() : -1;
    };
    // All the way down, the list stops at its end and the dragged row's line still holds the pointer;
    // the rows passing under the still pointer take the drop in turn.
    int farthest = -1;
    EXPECT_TRUE(waitUntil([&] {
        farthest = std::max(farthest, errandUnder());
        const double y = rows->property("contentY").toDouble();
        return y + rows->height() >=
               rows->property("originY").toDouble() + rows->property("contentHeight").toDouble() - 1;
    }));
    EXPECT_TRUE(session.draggingTasks());
    EXPECT_GE(farthest, 30);
    // Back up in the middle of the list the scroll stops, and a row far out of sight when the drag began
    // takes the drop.
    const QPointF middle = rows->mapToScene(QPointF(rows->width() / 2, rows->height() / 2));
    mouse(QEvent::MouseMove, middle, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return errandUnder() >= 30; })) << errandUnder();
    const ID<TaskItem> dropped = *target();
    const bool before = session.target()->get<DropTarget::Row>()->zone == DropZone::before;
    mouse(QEvent::MouseButtonRelease, middle, Qt::NoButton);
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<TaskItem> moved = store.task(bank);
        const std::optional<TaskItem> beside = store.task(dropped);
        return moved && beside && moved->order && beside->order &&
               (before ? *moved->order < *beside->order : *beside->order < *moved->order);
    }));

    // Held at the top edge, the list scrolls back up: by a good stretch, or all the way to its top when
    // that is nearer. Where it stands is read once the drop has settled.
    WindowDriver::waitAtRest(line(bank));
    const double end = rows->property("contentY").toDouble();
    const QPointF top = rows->mapToScene(QPointF(rows->width() / 2, 2));
    const auto scrolledUp = [&] {
        const double y = rows->property("contentY").toDouble();
        return y < end - 200 || (y < end && y <= rows->property("originY").toDouble() + 1);
    };
    ASSERT_NO_FATAL_FAILURE(dragRow(bank, top, scrolledUp, true));
}

// A project dragged from the Lists sidebar onto the Inbox's list becomes a task there: let go on the
// lower half of a row, it lands below that row; the list marks where meanwhile.
TEST_F(DragWindowTest, AProjectDraggedFromTheSidebarOntoAListBecomesATaskThere) {
    QQuickItem* target = line(bank);
    ASSERT_NE(target, nullptr);
    const QPointF low = target->mapToScene(QPointF(target->width() / 2, target->height() - 4));
    const QPointF start = onRow(QStringLiteral("sidebar-project-") + garden.rawValue.toString());
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int step = 1; step <= 16; ++step) {
        mouse(QEvent::MouseMove, start + (low - start) * (step / 16.0), Qt::LeftButton);
        settle(5);
    }
    ASSERT_TRUE(waitUntil([&] { return sidebar().drag().draggingProjects(); }));
    QQuickItem* mark = WindowDriver::find(quick()->contentItem(), QStringLiteral("drop-mark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(waitUntil([&] { return mark->isVisible(); }));
    screen(QStringLiteral("drag-10-project-over-a-list"));
    mouse(QEvent::MouseButtonRelease, low, Qt::NoButton);
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::none_of(store.openProjects(), [&](const Project& p) { return p.id == garden; });
    }));
    EXPECT_FALSE(sidebar().drag().draggingProjects());
    // The task stands right below the row it was let go on.
    EXPECT_TRUE(waitUntil([&] {
        TaskListViewModel* shown = list();
        if (!shown)
            return false;
        const TaskListLines& entries = shown->rows().entries();
        const int at = shown->rows().indexOf(bank.rawValue);
        return at >= 0 && size_t(at + 1) < entries.size() &&
               entries[size_t(at + 1)].accessibleName == QStringLiteral("Garden");
    }));
    screen(QStringLiteral("drag-11-project-became-a-task"));
}

// A status group's header takes tasks into its group and washes the group's rows meanwhile.
TEST_F(DragWindowTest, AStatusGroupsHeaderTakesTasksIntoTheGroupAndWashesItsRows) {
    const ID<TaskItem> later{"6b0f4c1e-0000-4000-8000-0000000000d1"};
    published([&] {
        TaskItem t = task(later.rawValue.toUtf8().constData());
        t.title = QStringLiteral("Prune the roses");
        t.isInSomedayMaybe = true;
        t.projectId = garden;
        put(t);
    });
    stores->navigation().setGtdStatusGrouped(true);
    stores->navigation().select(SidebarItem::project(garden));
    QString header;
    ASSERT_TRUE(waitUntil([&] {
        TaskListViewModel* shown = list();
        if (!shown || shown->page().pin != SidebarItem::project(garden))
            return false;
        for (const ListModel::Section& section : shown->listModel().sections)
            if (section.statusGroup == StatusGroupID::someday)
                header = QStringLiteral("line-section:") + section.id;
        return !header.isEmpty();
    }));
    QQuickItem* headerLine = onPage(header);
    ASSERT_NE(headerLine, nullptr);
    // The wash is made the first time a drag needs it on a line.
    const auto washShown = [&] {
        const QQuickItem* wash = WindowDriver::find(line(later), QStringLiteral("group-drop-wash"));
        return wash && wash->isVisible();
    };
    EXPECT_FALSE(washShown());
    ASSERT_NO_FATAL_FAILURE(dragRow(dig, WindowDriver::centre(headerLine), washShown, false));
    screen(QStringLiteral("drag-05-status-group-wash"));
    mouse(QEvent::MouseButtonRelease, WindowDriver::centre(headerLine), Qt::NoButton);
    EXPECT_TRUE(waitUntil([&] { return store.task(dig)->isInSomedayMaybe; }));
    stores->navigation().setGtdStatusGrouped(false);
}

// The open editor's checklist takes a row of the list as a subtask, and gives a subtask back to the list
// when it is dragged out onto a row there.
TEST_F(DragWindowTest, RowsGoIntoAndOutOfTheOpenEditorsChecklist) {
    const ID<TaskItem> address{"6b0f4c1e-0000-4000-8000-0000000000e1"};
    const ID<TaskItem> letter{"6b0f4c1e-0000-4000-8000-0000000000e2"};
    published([&] {
        TaskItem sub = task(address.rawValue.toUtf8().constData());
        sub.title = QStringLiteral("Confirm the address");
        sub.parentId = bank;
        sub.isInInbox = true;
        put(sub);
        TaskItem post = task(letter.rawValue.toUtf8().constData());
        post.title = QStringLiteral("Post the letter");
        post.isInInbox = true;
        post.order = LexoRank::fromRaw(QStringLiteral("0|zz"));
        put(post);
    });
    QQuickItem* row = line(bank);
    ASSERT_NE(row, nullptr);
    QTest::mouseDClick(quick(), Qt::LeftButton, Qt::NoModifier, WindowDriver::centre(row).toPoint());
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId() == bank; }));
    QQuickItem* editor = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        editor = WindowDriver::find(quick()->contentItem(), QStringLiteral("task-editor"));
        return editor && editor->property("openness").toDouble() == 1;
    }));
    // The editor holds the keyboard, as after a person's double-click.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* focused = quick()->activeFocusItem();
        return focused && focused->objectName() == QStringLiteral("task-title-field");
    }));
    const auto subtaskRow = [&](const ID<TaskItem>& id) -> QQuickItem* {
        QQuickItem* found = nullptr;
        const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
            if (item->objectName() == QStringLiteral("subtask-row") &&
                item->property("subtaskId").toString() == id.rawValue && item->isVisible())
                found = item;
            for (QQuickItem* child : item->childItems())
                look(child);
        };
        // The editor is found afresh each time: the list may have made it again meanwhile.
        waitUntil([&] {
            found = nullptr;
            if (QQuickItem* open = WindowDriver::find(quick()->contentItem(), QStringLiteral("task-editor")))
                look(open);
            return found != nullptr;
        });
        WindowDriver::waitAtRest(found);
        return found;
    };

    // Into: the Inbox row let go on the upper half of the subtask's row lands above it.
    QQuickItem* target = subtaskRow(address);
    ASSERT_NE(target, nullptr);
    const QPointF upper = target->mapToScene(QPointF(target->width() / 2, 2));
    ASSERT_NO_FATAL_FAILURE(dragRow(
        plants, upper,
        [&] {
            QQuickItem* mark =
                WindowDriver::find(quick()->contentItem(), QStringLiteral("subtask-drop-mark"));
            return mark && mark->isVisible();
        },
        false));
    screen(QStringLiteral("drag-06-into-checklist"));
    mouse(QEvent::MouseButtonRelease, upper, Qt::NoButton);
    EXPECT_TRUE(waitUntil([&] { return store.task(plants)->parentId == bank; }));
    EXPECT_TRUE(waitUntil([&] {
        const std::vector<TaskItem> subtasks = store.subtasks(bank);
        return subtasks.size() == 2 && subtasks[0].id == plants && subtasks[1].id == address;
    }));

    // Out: the subtask, taken by the space between its ring and its title, let go below the last row.
    QQuickItem* moving = subtaskRow(address);
    ASSERT_NE(moving, nullptr);
    QQuickItem* below = line(letter);
    ASSERT_NE(below, nullptr);
    const QPointF start = moving->mapToScene(QPointF(18, moving->height() / 2));
    const QPointF end = below->mapToScene(QPointF(below->width() / 2, below->height() - 3));
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int step = 1; step <= 12; ++step) {
        mouse(QEvent::MouseMove, start + (end - start) * (step / 12.0), Qt::LeftButton);
        settle(5);
    }
    mouse(QEvent::MouseButtonRelease, end, Qt::NoButton);
    EXPECT_TRUE(waitUntil([&] { return !store.task(address)->parentId.has_value(); }));
    EXPECT_TRUE(store.task(address)->isInInbox);
}

// Text from another program, dropped on the page, becomes a task there; the Inbox's rows dragged out of
// the window go on as the desktop's drag, which offers other programs the titles as text.
TEST_F(DragWindowTest, TextComesInAsATaskAndTasksGoOutAsText) {
    QQuickItem* rows = onPage(QStringLiteral("task-list"));
    ASSERT_NE(rows, nullptr);
    const QPoint point = WindowDriver::centre(rows).toPoint();
    QMimeData text;
    text.setText(QStringLiteral("Buy stamps"));
    QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(quick(), &enter);
    QDragMoveEvent move(point + QPoint(0, 2), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton,
                        Qt::NoModifier);
    QGuiApplication::sendEvent(quick(), &move);

    QDropEvent drop(QPointF(point + QPoint(0, 2)), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton,
                    Qt::NoModifier);
    QGuiApplication::sendEvent(quick(), &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_TRUE(waitUntil([&] {
        return std::ranges::any_of(store.snapshot().tasks, [](const TaskItem& t) {
            return t.title == QStringLiteral("Buy stamps") && t.isInInbox;
        });
    }));

    const TaskItem before = *store.task(bank);
    QQuickItem* from = line(bank);
    ASSERT_NE(from, nullptr);
    ASSERT_NO_FATAL_FAILURE(dragRow(bank, QPointF(from->mapToScene(QPointF(0, 0)).x(), -30)));
    ASSERT_NE(list(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return list()->drag()->lastDragOut().has_value(); }));
    const std::unique_ptr<QMimeData> offered(list()->drag()->lastDragOut()->mimeData());
    EXPECT_EQ(offered->text(), QStringLiteral("Call the bank"));
    EXPECT_EQ(TaskDragPayload::load(offered.get())->taskIds, std::vector<ID<TaskItem>>{bank});
    // The tasks stay where they were, and the window's drag is over.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(*store.task(bank), before);
    EXPECT_EVENTUALLY_EQ(sidebar().drag().draggingTasks(), false);
    QQuickItem* card = WindowDriver::find(quick()->contentItem(), QStringLiteral("drag-card"));
    EXPECT_TRUE(!card || !card->isVisible());
}

// The card under the pointer: the first dragged title behind a check circle, and a badge counting the
// rest. Pictures of it over the list and over the sidebar.
TEST_F(DragWindowTest, TheDragCardShowsTheFirstTitleAndCountsTheOthers) {
    QQuickItem* first = line(bank);
    ASSERT_NE(first, nullptr);
    WindowDriver::click(quick(), first);
    const QPointF second = WindowDriver::centre(line(plants));
    mouse(QEvent::MouseButtonPress, second, Qt::LeftButton, Qt::ControlModifier);
    mouse(QEvent::MouseButtonRelease, second, Qt::NoButton, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds().size() == 2; }));

    const QPointF below = WindowDriver::centre(line(plants)) + QPointF(40, 60);
    ASSERT_NO_FATAL_FAILURE(dragRow(plants, below, {}, false));
    QQuickItem* card = WindowDriver::find(quick()->contentItem(), QStringLiteral("drag-card"));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(waitUntil([&] { return card->isVisible(); }));
    QQuickItem* title = WindowDriver::find(card, QStringLiteral("drag-card-title"));
    QQuickItem* badge = WindowDriver::find(card, QStringLiteral("drag-card-badge"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Call the bank"));
    EXPECT_TRUE(badge->isVisible());
    QQuickItem* count = WindowDriver::find(badge, QStringLiteral("drag-card-count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->property("text").toString(), QStringLiteral("+1"));
    EXPECT_GT(badge->width(), count->width());
    // Its left edge 12 points left of the pointer, centred on it.
    const QPointF corner = card->mapToScene(QPointF(0, 0));
    EXPECT_NEAR(corner.x(), below.x() - 12, 1);
    EXPECT_NEAR(corner.y() + card->height() / 2, below.y(), 1);
    screen(QStringLiteral("drag-03-card-over-list"));

    const QString today = QStringLiteral("sidebar-today");
    for (int step = 1; step <= 6; ++step) {
        mouse(QEvent::MouseMove, below + (onRow(today) - below) * (step / 6.0), Qt::LeftButton);
        settle(5);
    }
    ASSERT_TRUE(waitUntil([&] { return marked(QStringLiteral("list:today"), QStringLiteral("into")); }));
    EXPECT_TRUE(card->isVisible());
    screen(QStringLiteral("drag-04-card-over-sidebar"));
    // Drawn above the sidebar: the card's ground shows over it, next to the pointer.
    QColor ground;
    for (QQuickItem* child : card->childItems()) {
        if (child->inherits("QQuickRectangle") && child->property("radius").toReal() > 0)
            ground = child->property("color").value<QColor>();
    }
    ASSERT_TRUE(ground.isValid());
    const QPointF inside = card->mapToScene(QPointF(14, 4));
    QQuickItem* sidebarFrame = at(QStringLiteral("sidebar-today"));
    ASSERT_NE(sidebarFrame, nullptr);
    EXPECT_LT(inside.x(), sidebarFrame->mapToScene(QPointF(sidebarFrame->width(), 0)).x());
    const QImage picture = quick()->grabWindow();
    const qreal scale = qreal(picture.width()) / quick()->width();
    EXPECT_EQ(picture.pixelColor((inside * scale).toPoint()).name(), ground.name());
    mouse(QEvent::MouseButtonRelease, onRow(today), Qt::NoButton);
    EXPECT_TRUE(waitUntil([&] { return store.task(bank)->isInToday && store.task(plants)->isInToday; }));
    EXPECT_TRUE(waitUntil([&] { return !card->isVisible(); }));
}

} // namespace
} // namespace vorlenk::test
