/*
 * Drives the main window through task list scenarios: each test seeds or edits the workspace,
 * steers the navigation store to a page, sends mouse or key events or calls a command, and then
 * checks the store, the list's view model or the items on screen. The fixture seeds its data
 * before it opens the window, and its helpers find an item by object name inside the page that
 * navigation names. Effects arrive later than the input, so the checks mostly poll, and rows are
 * looked up again inside the poll because a list may replace their items. Palette, accessibility
 * and reading font are process-wide and are put back in TearDown.
 */
#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Design/Appearance/AppliedAppearance.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Navigation/Motion/RowMotionStore.h"
#include "VorlenkUI/Shell/SystemClipboard.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "VorlenkUI/TaskList/TaskListEntryView.h"
#include "support/Eventually.h"
#include "support/MainWindowFixture.h"
#include "support/MenuBarDriver.h"
#include "support/StoreCaughtUp.h"
#include "support/TempDir.h"
#include "support/WindowDriver.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform, working a page's task list the way a user does:
// clicking rings, typing a new task, dragging rows, undoing. The fixture workspace gains subtasks, a
// header, tags, a repeating task, logged tasks and dated tasks. Pictures go to the build's "screens".
class TaskListWindowTest : public MainWindowFixture {
public:
    // These two ids are not created by seedMore(), so they name tasks the base fixture provides.
    // The tests count on both being in the Inbox under the titles "Call the bank" and "Water
    // plants", with the first standing above the second.
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};
    static inline const ID<TaskItem> plants{"6b0f4c1e-0000-4000-8000-000000000007"};

    // Taken when the fixture object is built, which GoogleTest does anew for each test, so it
    // holds the palette from before the test body changes anything. Light mode in the tests means
    // this palette.
    QPalette original = QGuiApplication::palette();

    // The order matters: the base sets up the stores, the extra rows go in next, and only then
    // does the window open, so its first page already has the full data. The macro ends SetUp when
    // openMainWindow() fails fatally; without it SetUp would carry on after the failure.
    void SetUp() override {
        ShellFixture::SetUp();
        published([&] { seedMore(); });
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }
    // The window goes first because it was built on the stores that the base tears down last. The
    // three settings between belong to the whole process, so a test that stopped halfway in dark
    // mode or large text would otherwise hand them to the next test.
    void TearDown() override {
        window.reset();
        QGuiApplication::setPalette(original);
        DisplayAccessibility::setCurrent({});
        setCurrentReadingFont(ReadingFont::system);
        ShellFixture::TearDown();
    }

    void seedMore() {
        // The nine tasks made below get the ranks "0|200" to "0|208" in the order they are
        // written. The numbers all have three digits, so comparing them as text gives the same
        // order as comparing them as numbers.
        int rank = 200;
        // Title and rank are set before `edit` runs and the task is stored after it, so an edit
        // can fill in or override any field. Since `rank++` runs once per call, moving a call up
        // or down in this method also changes where its row stands.
        const auto made = [&](const char* id, const char* title, const std::function<void(TaskItem&)>& edit) {
            TaskItem t = task(id);
            t.title = QString::fromUtf8(title);
            t.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(rank++));
            edit(t);
            put(t);
        };
        // The tag is stored before the task that refers to it by id. Its fixed id is written out
        // again in the test that opens the tag's page, so the two have to stay equal.
        Tag tag;
        tag.id = ID<Tag>("6b0f4c1e-0000-4000-8000-0000000000a1");
        tag.name = QStringLiteral("Errands");
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        put(tag);
        // 6 May 2024 is a Monday, so the weekly series falls on 13, 20 and 27 May, then 3 and 10
        // June. The test that skips a slot relies on 10 June being one of them.
        RecurrenceRule weekly;
        weekly.rruleString = QStringLiteral("FREQ=WEEKLY");
        weekly.dtstart = DayDate{2024, 5, 6};
        // The header takes the first rank, 200, and "Buy compost" the next, so the project's task
        // stands under the header. Several tests find this header by its id and use it as the
        // heading they work under.
        made("6b0f4c1e-0000-4000-8000-000000000010", "Plan the beds",
             [](TaskItem& t) { t.type = TaskType::header, t.projectId = garden; });
        // One row carries a flag, a tag, notes and, through the attachment below, a paperclip, and
        // it has no due date. The badge test uses that: it expects a tag chip here and no date
        // badge.
        made("6b0f4c1e-0000-4000-8000-000000000011", "Buy compost", [&](TaskItem& t) {
            t.isAnytime = true, t.projectId = garden, t.isFlagged = true, t.tagIds = {tag.id};
            t.notes = QStringLiteral("Two bags");
        });
        made("6b0f4c1e-0000-4000-8000-000000000012", "Sow carrots",
             [](TaskItem& t) { t.parentId = dig, t.projectId = garden; });
        // Completed but not logged, in contrast to "Order seeds" below, which has both flags set.
        // Only the second kind is meant for the logged section.
        made("6b0f4c1e-0000-4000-8000-000000000013", "Rake the soil", [](TaskItem& t) {
            t.parentId = dig, t.projectId = garden, t.isCompleted = true, t.completedAt = at(2024, 5, 31);
        });
        // The chained assignment sets both isCompleted and isLogged. This gives the project page
        // its logged section, whose header the tests look up as "line-section:logged".
        made("6b0f4c1e-0000-4000-8000-000000000014", "Order seeds", [](TaskItem& t) {
            t.projectId = garden, t.isCompleted = t.isLogged = true, t.completedAt = at(2024, 5, 28);
        });
        // As a template it stands for the series and not for one day's task. The Upcoming page
        // derives its projected rows from it, and the tests read it back through the store's index
        // of templates.
        made("6b0f4c1e-0000-4000-8000-000000000015", "Mow the lawn",
             [&](TaskItem& t) { t.isTemplate = true, t.rare.edit().recurrence = weekly, t.areaId = home; });
        // The tests run with 1 June 2024 as today, as the typed word "tomorrow" giving 2 June
        // shows. A due date of 30 May is therefore two days past, which makes this the overdue row
        // on Today.
        made("6b0f4c1e-0000-4000-8000-000000000016", "Renew passport", [](TaskItem& t) {
            t.isInToday = true, t.dueDate = DayDate{2024, 5, 30};
        });
        // Starts three days ahead and is due on 5 June 2024, a Wednesday. Its badge is expected to
        // read "Wednesday", so changing the due date here breaks that check.
        made("6b0f4c1e-0000-4000-8000-000000000017", "Dentist", [](TaskItem& t) {
            t.startDate = DayDate{2024, 6, 4}, t.dueDate = DayDate{2024, 6, 5};
        });
        made("6b0f4c1e-0000-4000-8000-000000000018", "Reply to Ana", [](TaskItem& t) {
            t.isWaitingFor = true, t.isInToday = true, t.dueDate = DayDate{2024, 6, 2};
        });
        // The attachment names "Buy compost" by id, which is what makes that row show the
        // paperclip badge. No file is written here, just the record.
        Attachment receipt;
        receipt.id = ID<Attachment>("6b0f4c1e-0000-4000-8000-0000000000b1");
        receipt.taskId = ID<TaskItem>("6b0f4c1e-0000-4000-8000-000000000011");
        receipt.filename = QStringLiteral("receipt.pdf");
        receipt.createdAt = receipt.updatedAt = at(2024, 5, 1);
        put(receipt);
    }

    // `count` tasks "Errand 0" on, in that order, each placed by `place` (in a list, say).
    void putErrands(int count, const std::function<void(TaskItem&)>& place) {
        // Ids run from ...300 upward and ranks from "0|5000". With n = 7 the id ends in 307 and
        // the rank is "0|5007". The zero padding keeps errand 9 ("0|5009") before errand 10
        // ("0|5010") when ranks are compared as text. The id has room for three digits, so count
        // can be 700 at most.
        for (int n = 0; n < count; ++n) {
            // The bytes from toUtf8() are a temporary that lives until this whole declaration has
            // been evaluated, so the pointer from constData() holds while task() reads it. Storing
            // the pointer in a variable first would leave it dangling.
            TaskItem t = task(QStringLiteral("6b0f4c1e-0000-4000-8000-000000000%1")
                                  .arg(300 + n, 3, 10, QChar(u'0'))
                                  .toUtf8()
                                  .constData());
            t.title = QStringLiteral("Errand %1").arg(n);
            t.order = LexoRank::fromRaw(QStringLiteral("0|5%1").arg(n, 3, 10, QChar(u'0')));
            // Runs last before the store, so the caller decides which list the errands belong to
            // and may also replace the title or the rank.
            place(t);
            put(t);
        }
    }

    static QQuickItem* find(QQuickItem* item, const QString& name) { return WindowDriver::find(item, name); }
    // The page on screen.
    QQuickItem* page() {
        // The page is read once, before the wait, so a navigation that happens while this method
        // polls is not followed. A caller that has just switched pages gets the page it switched
        // to.
        const ViewPage shown = stores->navigation().pages().untrackedPage;
        QQuickItem* found = nullptr;
        // Pages that have left the screen can be kept hidden in the item tree, so finding the name
        // is not enough: the item has to be visible as well. When the wait runs out, the result is
        // whatever the last poll saw, possibly null.
        waitUntil([&] {
            found = find(window->window()->contentItem(), QStringLiteral("page-") + shown.description());
            return found && found->isVisible();
        });
        return found;
    }
    // An item of the page on screen, waited for.
    QQuickItem* item(const QString& name) {
        // The page is resolved again in each poll, since the item tree may still be changing after
        // a navigation. The search stays inside the shown page, so a row of the same name on a
        // hidden page is not picked up. Null comes back if nothing turns up in time.
        QQuickItem* found = nullptr;
        waitUntil([&] {
            QQuickItem* shown = page();
            return shown && (found = find(shown, name)) != nullptr;
        });
        return found;
    }
    // Rows are named after what they show: a task's row is "line-" and its id. Projects, sections
    // and events use other prefixes after "line-", which the tests spell out where they need them.
    QQuickItem* line(const ID<TaskItem>& id) {
        return item(QStringLiteral("line-") + id.rawValue.toString());
    }
    // Reads the page from the deck and not from the navigation store, so right after a navigation
    // it may still return the list of the page before. It is null while no page shows or when the
    // page has no list. Tests that depend on the right list wait until its page() matches.
    TaskListViewModel* list() {
        PageDeck& deck = window->model().deck();
        const KeptPage* kept = deck.showing() ? deck.page(*deck.showing()) : nullptr;
        return kept ? kept->list() : nullptr;
    }

    QPointF centre(QQuickItem* target) { return WindowDriver::centre(target); }
    // Qt describes a move with no changed button and puts the held ones in `buttons`, while a
    // press or release names the button that changed. On a release `buttons` holds what is still
    // down, which is why callers pass Qt::NoButton there.
    void mouse(QEvent::Type type, const QPointF& point, Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        WindowDriver::mouse(window->window(), type, point, buttons, button);
    }
    // GoogleTest's ASSERT macros return from the function they stand in. A null target therefore
    // fails the test and skips the click, but the calling test goes on with its next line.
    void click(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        WindowDriver::click(window->window(), target);
    }
    // Presses on the item, moves in steps and lets go at the point.
    void drag(QQuickItem* from, const QPointF& end) {
        // The end point is fixed when the drag begins. If the rows shift while the drag is under
        // way, the pointer does not follow them; a test that needs that moves the mouse itself and
        // measures the target again at each step.
        ASSERT_NE(from, nullptr);
        const QPointF start = centre(from);
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
        // Moves in eighths of the way: for a target 80 to the right the pointer stops at 10, 20
        // and so on up to 80. A drag needs moves between press and release, and the last step
        // lands exactly on `end`, where the button is let go.
        for (int step = 1; step <= 8; ++step)
            mouse(QEvent::MouseMove, start + (end - start) * step / 8.0, Qt::LeftButton);
        // Gives the list time to work out the drop place for the last position before the release
        // uses it. The pause after the release lets the drop begin before the caller looks at the
        // result.
        settle(30);
        mouse(QEvent::MouseButtonRelease, end, Qt::NoButton);
        settle(50);
    }
    // Looks through the whole window for the name and waits until the item stops moving, so the
    // click does not land where a row was a moment ago. As in click(), a failure here leaves only
    // this helper.
    void rightClick(const QString& name) {
        QQuickItem* target = WindowDriver::waitAtRest(window->window(), name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        WindowDriver::click(window->window(), target, Qt::RightButton);
    }
    // An item anywhere in the window, popups included, waited for.
    QQuickItem* anywhere(const QString& name) { return WindowDriver::waitFor(window->window(), name); }
    // The event goes to the window, which passes it to the item with the keyboard focus. Text
    // fields insert the event's text and not its key code, so a typed character needs both, while
    // keys such as Return can leave the text empty.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        WindowDriver::key(window->window(), key, modifiers, text);
    }
    // For 'b' the offset from 'A' is 1, which gives Qt::Key_B with the text "b"; the case of the
    // letter is carried by the text alone. A character that is not a letter goes out as the space
    // key with its own text, so use this for the letters A to Z and for spaces.
    void type(const QString& text) {
        for (const QChar c : text)
            key(c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_Space, Qt::NoModifier,
                QString(c));
    }
    // Waits a fixed time and does not check that the page has arrived. Callers follow it with
    // item(), line() or a wait on list(), which do poll.
    void show(const SidebarItem& item) {
        stores->navigation().select(item);
        settle(100);
    }
    // Saves the window's picture and checks that something was drawn.
    void screen(const QString& name) { WindowDriver::screen(window->window(), name); }
    // Only builds the palette; a test puts it in force with QGuiApplication::setPalette, which
    // affects the whole application. The grounds are neutral greys, with red, green and blue
    // equal, which the cue colour test needs to tell a green wash from the plain ground.
    static QPalette dark() {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
        palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        palette.setColor(QPalette::Base, QColor(0x25, 0x25, 0x25));
        palette.setColor(QPalette::AlternateBase, QColor(0x2c, 0x2c, 0x2c));
        palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        palette.setColor(QPalette::Button, QColor(0x2d, 0x2d, 0x2d));
        palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        palette.setColor(QPalette::Highlight, QColor(0x3d, 0x8b, 0xfd));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::Mid, QColor(0x44, 0x44, 0x44));
        palette.setColor(QPalette::PlaceholderText, QColor(0x88, 0x88, 0x88));
        return palette;
    }
};

// Covers the whole round trip: a press outside the circle is ignored, a click on the ring
// completes the task in the store and on screen, and Ctrl+Z takes it back.
TEST_F(TaskListWindowTest, ClickingTheRingCompletesATaskAndUndoBringsItBack) {
    QQuickItem* row = line(bank);
    ASSERT_NE(row, nullptr);
    QQuickItem* ring = find(row, QStringLiteral("completion-ring"));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->property("ringState").toString(), QStringLiteral("plain"));
    // A click on the ring's corner, outside its circle, does nothing.
    const QPointF corner = ring->mapToScene(QPointF(0.5, 0.5));
    // In a ring 20 wide the circle reaches 10 from the centre, while this point lies about 13.4
    // away, so it is inside the item's square but outside the drawn circle. Press and release are
    // sent by hand because click() aims at the centre.
    mouse(QEvent::MouseButtonPress, corner, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, corner, Qt::NoButton);
    // A check that nothing happened needs this barrier. Without it the next line could pass merely
    // because a wrong completion had not reached the store yet.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_FALSE(store.task(bank)->isCompleted);

    click(ring);
    ASSERT_TRUE(waitUntil([&] { return store.task(bank)->isCompleted; }));
    EXPECT_TRUE(waitUntil([&] {
        // The row and its ring are looked up anew in each poll, since completing the task may give
        // the row a new item. The pointers taken at the start of the test are not used for this
        // check.
        QQuickItem* shown = line(bank);
        QQuickItem* done = shown ? find(shown, QStringLiteral("completion-ring")) : nullptr;
        return done && done->property("ringState").toString() == QStringLiteral("done");
    }));
    screen(QStringLiteral("tasklist-01-completed"));

    key(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
    EXPECT_TRUE(waitUntil([&] { return !store.task(bank)->isCompleted; }));
}

// Counts list builds through the recorded intervals instead of looking at the rows, because an
// extra build would show the same rows and go unnoticed. A title change, a first selection and a
// title committed in the row may cost one build each.
TEST_F(TaskListWindowTest, AChangeBuildsTheListOfThePageOnScreenOnceAndNoHiddenPagesList) {
    // Another page was built before and is kept hidden.
    show(SidebarItem::list(GtdList::anytime));
    show(SidebarItem::list(GtdList::inbox));
    ASSERT_NE(line(bank), nullptr);
    // The recorder is shared by the whole process and keeps counting, so the number only means
    // something relative to the last clear(). It includes builds of hidden pages, which is how a
    // needless one among them would be noticed.
    const auto builds = [] {
        return IntervalRecorder::shared().intervalsNamed(QStringLiteral("taskList.build")).size();
    };
    // The pages the window builds ahead while the user is idle are built first: their jobs run one at a
    // time once the input has been quiet, later still on a busy machine, and each builds its list as it
    // runs.
    ASSERT_TRUE(waitUntil([&] { return queue.pendingJobs() == 0; }));
    // Goes on until one pause of 700 ms passes without a build: if the count goes from 3 to 5,
    // `before` becomes 5 and another round follows, and if it is still 5 the loop ends. Twenty
    // rounds cap the wait at about 14 seconds.
    for (size_t before = builds(), rounds = 0; rounds < 20; ++rounds) {
        settle(700);
        if (builds() == before)
            break;
        before = builds();
    }
    // From here the count starts at zero, so the single build expected below can only be the one
    // the rename causes.
    IntervalRecorder::shared().clear();
    // The rename goes in through the actions and not through the row, so the list learns of it
    // only from the store's new snapshot.
    published([&] {
        stores->actions().perform(Mutation::RenameTask{bank, QStringLiteral("Pay the bank")},
                                  QStringLiteral("Rename"));
    });
    // The row's line in the list on screen.
    const auto shown = [&]() -> const TaskListEntry* {
        // indexOf gives a negative number for a row that is not in the list, which becomes null
        // here. The pointer leads into the list's own entries and may not outlast the next build,
        // so the checks call shown() again each time instead of keeping it.
        const int at = list()->rows().indexOf(bank.rawValue);
        return at < 0 ? nullptr : &list()->rows().entries()[size_t(at)];
    };
    EXPECT_TRUE(waitUntil([&] { return shown() && shown()->row.title == QStringLiteral("Pay the bank"); }));
    // Any further build would follow a snapshot or an event on its way by now.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    // Runs the events that are already queued, so a second build that the snapshot had only
    // scheduled is counted before the check.
    ASSERT_TRUE(postedEventsRun());
    EXPECT_EQ(builds(), 1u);

    // A click that selects the row, and one on the row already selected.
    IntervalRecorder::shared().clear();
    // The checks follow without any wait, so the selection and its build have to happen inside
    // this call. The recorder is not cleared before the second, identical call, so a count that
    // stays at 1 shows that selecting a selected row builds nothing.
    list()->gestures()->selectRow(bank.rawValue, false);
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(shown()->selected);
    EXPECT_EQ(builds(), 1u);
    list()->gestures()->selectRow(bank.rawValue, false);
    EXPECT_TRUE(shown()->selected);
    EXPECT_EQ(builds(), 1u);

    // A title committed in the row: built once, from the snapshot that holds it.
    IntervalRecorder::shared().clear();
    published([&] { list()->gestures()->commitTitle(bank.rawValue, QStringLiteral("Pay the bank today")); });
    EXPECT_TRUE(
        waitUntil([&] { return shown() && shown()->row.title == QStringLiteral("Pay the bank today"); }));
    // Any further build would follow a snapshot or an event on its way by now.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    ASSERT_TRUE(postedEventsRun());
    EXPECT_EQ(builds(), 1u);
}

// Walks the path from the empty space under the rows to a stored task: a double-click opens an
// unnamed row, its field takes the keyboard, and Return names the task and closes the editor.
TEST_F(TaskListWindowTest, TypingATitleInANewRowCreatesTheTask) {
    QQuickItem* rows = item(QStringLiteral("task-list"));
    ASSERT_NE(rows, nullptr);
    // Taken before the double-click, so the later check for one more task covers both mistakes: a
    // task that was never made and one made twice, for instance by each press of the double-click.
    const qsizetype before = store.snapshot().tasks.size();
    // A double-click below the last row.
    QQuickItem* space = item(QStringLiteral("task-list-space"));
    ASSERT_NE(space, nullptr);
    // A point 20 below the top edge of the free space, halfway across, so it is clear of the last
    // row.
    const QPointF below = space->mapToScene(QPointF(space->width() / 2, 20));
    // The five events repeat what Qt sends a window for a double-click: press, release, a second
    // press directly followed by the double-click event, and the last release.
    mouse(QEvent::MouseButtonPress, below, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, below, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, below, Qt::LeftButton);
    mouse(QEvent::MouseButtonDblClick, below, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, below, Qt::NoButton);
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* opened = line(*stores->navigation().expandedTaskId());
        field = opened ? find(opened, QStringLiteral("task-title-field")) : nullptr;
        // Keys go to the focused item, so typing has to wait for the focus and not just for the
        // field to exist. Otherwise the first letters would reach the list.
        return field && field->isVisible() && field->hasActiveFocus();
    }));
    type(QStringLiteral("Buy milk"));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] {
        // The new task is found by title and Inbox flag, which also checks that a task made on the
        // Inbox page belongs to the Inbox.
        for (const TaskItem& t : store.snapshot().tasks)
            if (t.title == QStringLiteral("Buy milk") && t.isInInbox)
                return true;
        return false;
    }));
    EXPECT_EQ(qsizetype(store.snapshot().tasks.size()), before + 1);
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
    screen(QStringLiteral("tasklist-02-new-task"));
}

// Sixty errands make the list longer than the window, so a row added at its end starts out of
// sight. The test passes only if the list scrolls to it and gives its title field the keyboard.
TEST_F(TaskListWindowTest, ANewTaskAtTheFootOfALongListComesIntoSightAndTakesItsTitle) {
    published([&] { putErrands(60, [](TaskItem& t) { t.isInToday = true; }); });
    show(SidebarItem::list(GtdList::today));
    auto* rows = qobject_cast<QQuickItem*>(item(QStringLiteral("task-list")));
    ASSERT_NE(rows, nullptr);
    // Waits for at least 60 rows and not exactly 60, since Today also shows the tasks the fixture
    // put there.
    ASSERT_TRUE(waitUntil([&] { return list() && list()->rows().count() >= 60; }));
    // Nothing is selected, so the task goes to the foot of the list, far below the window.
    QQuickItem* button = anywhere(QStringLiteral("add-button"));
    ASSERT_NE(button, nullptr);
    WindowDriver::waitAtRest(button);
    click(button);
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
    // The id is kept before Return, because closing the editor clears expandedTaskId() and the
    // task would then have to be searched for by title.
    const ID<TaskItem> created = *stores->navigation().expandedTaskId();
    QQuickItem* field = nullptr;
    // The list item's own width and height are those of its viewport and not of the rows scrolled
    // inside it. Mapped to the scene, this is the part of the window in which a row can be seen.
    const QRectF shown = rows->mapRectToScene(QRectF(0, 0, rows->width(), rows->height()));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* opened = line(created);
        field = opened ? find(opened, QStringLiteral("task-title-field")) : nullptr;
        // The whole rectangle of the field has to lie inside the viewport. A field that has the
        // focus but is still scrolled partly out of sight keeps the wait going.
        return field && field->isVisible() && field->hasActiveFocus() &&
               shown.contains(field->mapRectToScene(QRectF(0, 0, field->width(), field->height())));
    }));
    type(QStringLiteral("Buy milk"));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] {
        const std::optional<TaskItem> named = store.task(created);
        return named && named->title == QStringLiteral("Buy milk");
    }));
    screen(QStringLiteral("tasklist-new-task-at-the-foot"));
}

// For each kind of page, Down from an empty selection has to reach the first row and a second Down
// the next one. The expected rows come from the list model and the result is checked both in
// navigation and in what the rows show.
TEST_F(TaskListWindowTest, TheArrowsSelectTheRowsOfEveryListPage) {
    const ID<Tag> errands("6b0f4c1e-0000-4000-8000-0000000000a1");
    const SidebarItem pages[] = {SidebarItem::list(GtdList::inbox),    SidebarItem::list(GtdList::today),
                                 SidebarItem::list(GtdList::upcoming), SidebarItem::list(GtdList::anytime),
                                 SidebarItem::project(garden),         SidebarItem::tag(errands)};
    for (const SidebarItem& shown : pages) {
        SCOPED_TRACE(shown.description().toStdString());
        // Tags are a view of their own, with the tag chosen separately, so show() does not fit
        // that case. The other pages need the lists view restored first, since an earlier round
        // may have left another one.
        if (shown.get<ID<Tag>>()) {
            stores->navigation().showView(AppView::tags);
            stores->navigation().selectTag(errands);
            settle(100);
        } else {
            stores->navigation().showView(AppView::lists);
            show(shown);
        }
        TaskListViewModel* shownList = nullptr;
        const ViewPage page =
            shown.get<ID<Tag>>() ? ViewPage{AppView::tags} : ViewPage{AppView::lists, shown};
        // Until the switch is done list() can still give the previous page's list, whose rows
        // would make the wrong expectation. The same poll stores the pointer that the code below
        // uses.
        ASSERT_TRUE(waitUntil([&] { return (shownList = list()) && shownList->page() == page; }))
            << (shownList ? shownList->page().description().toStdString() : "no list");
        QList<ID<TaskItem>> rows;
        // Gathers the tasks in the order they stand on the page. Collapsed sections are skipped
        // because their rows are not shown, and so are rows that hold no task.
        for (const ListModel::Section& section : shownList->listModel().sections)
            if (!section.isCollapsed)
                for (const ListRow& row : section.rows)
                    if (const TaskItem* task = row.taskItem())
                        rows << task->id;
        ASSERT_FALSE(rows.isEmpty());
        // With a selection left over, the first Down would start from that row. Emptied, it has to
        // land on the first row of the page.
        stores->navigation().setSelectedTaskIds({});
        QQuickItem* view = item(QStringLiteral("task-list"));
        ASSERT_NE(view, nullptr);
        view->forceActiveFocus(Qt::TabFocusReason);
        // Presses Down twice, or once on a page with a single task. Two presses are enough to see
        // both a row being selected and the row before it being let go.
        for (qsizetype at = 0; at < std::min<qsizetype>(rows.size(), 2); ++at) {
            WindowDriver::key(window->window(), Qt::Key_Down);
            EXPECT_TRUE(waitUntil([&] {
                return stores->navigation().selectedTaskIds() == QSet{rows.at(at)};
            })) << at;
            // The selected row shows its wash, the one before it no longer does.
            const auto washed = [&](const ID<TaskItem>& id) {
                QQuickItem* shownLine = line(id);
                return shownLine && shownLine->property("entry").value<TaskListEntryView>().selected();
            };
            EXPECT_TRUE(waitUntil([&] {
                // For the first row there is no row before it; the test for zero comes first so
                // that at(-1) is never evaluated.
                return washed(rows.at(at)) && (at == 0 || !washed(rows.at(at - 1)));
            })) << at;
        }
    }
}

// Sends the next keys without waiting for the editor to close, which is the moment under test.
// While the close plays, the selection is not back on the row yet, so the window has to apply
// those keys to the task just named.
TEST_F(TaskListWindowTest, KeysRightAfterANewTitlesReturnActOnTheTaskJustNamed) {
    // A quick typist names a task and goes on while its editor is still closing: the keys after the
    // Return reach the window before the close has played and selected the row again.
    const auto titles = [&] {
        QStringList shown;
        if (TaskListViewModel* list = this->list())
            for (const ListModel::Section& section : list->listModel().sections)
                for (const ListRow& row : section.rows)
                    if (const TaskItem* task = row.taskItem())
                        shown << task->title;
        return shown;
    };
    // The codes of Qt's letter keys equal their capital letters, so Qt::Key_N becomes 'N' and then
    // the text "n".
    const auto chord = [&](Qt::Key key) {
        WindowDriver::key(window->window(), key, Qt::ControlModifier, QString(QChar(key).toLower()));
    };
    const auto typed = [&](const QString& text) {
        // The same equality the other way round: 'd' turns into 'D', whose number is Qt::Key_D. It
        // holds for the plain letters used in the names below.
        for (const QChar letter : text)
            WindowDriver::key(window->window(), letter.toUpper().unicode(), Qt::NoModifier, letter);
    };
    // An empty field means that check is skipped: no `next` tests the plain close, an empty `page`
    // leaves the order of rows alone, and no `selected` leaves the selection alone.
    struct Case {
        const char* named;
        std::function<void()> next;
        QStringList page;
        std::optional<ID<TaskItem>> selected;
    };
    // Ctrl+N puts a new task above the selected row, which is `bank` at the start of each case.
    // Down after naming "Delta" therefore ends on `bank`. In the second case Ctrl+N acts on
    // "Echo", so "Golf" has to stand directly above it.
    const Case cases[] = {
        // One turn between the presses, as a desktop gives: the title field lets go of the keyboard.
        {"Delta",
         [&] {
             QCoreApplication::processEvents();
             WindowDriver::key(window->window(), Qt::Key_Down);
         },
         {},
         bank},
        {"Echo",
         [&] {
             chord(Qt::Key_N);
             typed(QStringLiteral("Golf"));
             WindowDriver::key(window->window(), Qt::Key_Return);
         },
         {QStringLiteral("Golf"), QStringLiteral("Echo")},
         std::nullopt},
        // Alone, the Return leaves the close to play out.
        {"Hotel", nullptr, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // Each case begins from the same place, the Inbox with one known row selected. The tasks
        // of earlier cases stay in the store, which is why each case uses its own title.
        stores->navigation().showList(GtdList::inbox);
        stores->navigation().setSelectedTaskIds({bank});
        ASSERT_NE(line(bank), nullptr);
        chord(Qt::Key_N);
        QQuickItem* field = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            const std::optional<ID<TaskItem>> opened = stores->navigation().expandedTaskId();
            QQuickItem* row = opened ? line(*opened) : nullptr;
            field = row ? find(row, QStringLiteral("task-title-field")) : nullptr;
            return field && field->hasActiveFocus();
        }));
        // Read while the editor is still open; after Return navigation no longer names an expanded
        // task.
        const ID<TaskItem> named = *stores->navigation().expandedTaskId();
        typed(QString::fromUtf8(c.named));
        WindowDriver::key(window->window(), Qt::Key_Return);
        if (!c.next) {
            // Read right after the key, without a wait: Return has to mark this editor as closing
            // at once. The selection then comes to the row when the close has played out.
            EXPECT_EQ(stores->navigation().motion().closingEditorId(), named);
            EXPECT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet{named}; }));
            continue;
        }
        c.next();
        if (c.selected) {
            EXPECT_TRUE(waitUntil([&] {
                return stores->navigation().selectedTaskIds() == QSet{*c.selected};
            })) << titles().join(u',').toStdString();
        }
        if (!c.page.isEmpty()) {
            EXPECT_TRUE(waitUntil([&] {
                // Looks for the expected titles as neighbours: if "Golf" is found at 2, the two
                // titles from there on have to be "Golf" and "Echo". The rows around them do not
                // matter.
                const QStringList shown = titles();
                const qsizetype at = shown.indexOf(c.page.first());
                return at >= 0 && shown.mid(at, c.page.size()) == c.page;
            })) << titles().join(u',').toStdString();
        }
        // The next case must not start while an editor is open, or its Ctrl+N would go to the
        // field and not to the list.
        EXPECT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId(); }));
    }
}

// Ctrl+N opens the new task above the selected row; Return on a selected row opens the next one below
// it, so tasks typed one after another come out in the order typed, and under a selected heading.
TEST_F(TaskListWindowTest, NewTasksTypedOneAfterAnotherComeOutInTheirOrderUnderTheSelectedHeading) {
    // The id of the seeded header "Plan the beds", whose tasks are expected to follow it on the
    // project page.
    const ID<TaskItem> heading("6b0f4c1e-0000-4000-8000-000000000010");
    show(SidebarItem::project(garden));
    ASSERT_TRUE(waitUntil([&] { return list() && list()->rows().indexOf(heading.rawValue) >= 0; }));
    // Returns the titles between the heading and the next header. For rows A, heading, X, Y,
    // another header, Z it gives X and Y. Rows without a task are passed over, as are those whose
    // task the store does not return.
    const auto titlesFromHeading = [&] {
        QStringList shown;
        bool under = false;
        for (const TaskListEntry& entry : list()->rows().entries()) {
            if (entry.taskId == heading) {
                under = true;
                continue;
            }
            if (!under || !entry.taskId)
                continue;
            if (const std::optional<TaskItem> task = store.task(*entry.taskId)) {
                if (task->type == TaskType::header)
                    break;
                shown << task->title;
            }
        }
        return shown;
    };
    // Holds what stood under the heading before anything was typed, so the final check can ask for
    // the new titles in front of exactly these.
    const QStringList before = titlesFromHeading();
    click(line(heading));
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet{heading}; }));
    // Compares ids and not titles, because the new task has no title yet when its place is
    // checked.
    const auto rowIds = [&] {
        QStringList ids;
        for (const TaskListEntry& entry : list()->rows().entries())
            if (entry.taskId)
                ids << entry.taskId->rawValue.toString();
        return ids;
    };
    {
        // Ctrl+N: the new task stands right above the heading, outside it.
        WindowDriver::key(window->window(), Qt::Key_N, Qt::ControlModifier, QStringLiteral("n"));
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
        const ID<TaskItem> above = *stores->navigation().expandedTaskId();
        EXPECT_TRUE(waitUntil([&] {
            const QStringList ids = rowIds();
            const qsizetype at = ids.indexOf(above.rawValue.toString());
            // value() returns an empty string past the end of the list, so a new row that stands
            // last fails the comparison instead of reading out of range.
            return at >= 0 && ids.value(at + 1) == heading.rawValue.toString();
        })) << rowIds().join(u',').toStdString();
        QQuickItem* field = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem* row = line(above);
            field = row ? find(row, QStringLiteral("task-title-field")) : nullptr;
            return field && field->hasActiveFocus();
        }));
        // Leaving the unnamed task with Escape takes it away and selects the heading again. The
        // loop below depends on that: its first Return has to act on the heading.
        key(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet{heading}; }));
        ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId(); }));
    }
    const QStringList typed{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
    for (const QString& title : typed) {
        SCOPED_TRACE(title.toStdString());
        // While the previous editor is still closing, a Return could meet a list that has not
        // settled its selection. Waiting here keeps this test on the calm path; typing during the
        // close has its own test above.
        ASSERT_TRUE(waitUntil([&] { return !stores->navigation().motion().closingEditorId(); }));
        // Each Return opens a row below the selected one. The heading gives "One", and since the
        // task just named becomes the selection, "Two" lands below "One" and "Three" below "Two".
        key(Qt::Key_Return);
        QQuickItem* field = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            const std::optional<ID<TaskItem>> opened = stores->navigation().expandedTaskId();
            QQuickItem* row = opened ? line(*opened) : nullptr;
            field = row ? find(row, QStringLiteral("task-title-field")) : nullptr;
            return field && field->hasActiveFocus();
        }));
        const ID<TaskItem> named = *stores->navigation().expandedTaskId();
        type(title);
        key(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet{named}; }));
    }
    // The three titles have to come first, in the order typed, followed by the rows that were
    // there before. A row inserted above its predecessor would show up here as a reversed order.
    EXPECT_TRUE(waitUntil([&] { return titlesFromHeading() == typed + before; }))
        << titlesFromHeading().join(u',').toStdString();
    screen(QStringLiteral("tasklist-new-tasks-under-heading"));

    // A new task left with Escape before it had a title goes, and the row it was made from is
    // selected again.
    const QSet<ID<TaskItem>> third = stores->navigation().selectedTaskIds();
    // Made from the row "Three", which is the selection saved just above, so the last check can
    // tell that Escape returned to the same row.
    WindowDriver::key(window->window(), Qt::Key_N, Qt::ControlModifier, QStringLiteral("n"));
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
    const ID<TaskItem> untitled = *stores->navigation().expandedTaskId();
    QQuickItem* field = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* row = line(untitled);
        field = row ? find(row, QStringLiteral("task-title-field")) : nullptr;
        return field && field->hasActiveFocus();
    }));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] {
        // The store may drop an abandoned task entirely or keep it marked as trashed; either
        // counts as gone.
        const std::optional<TaskItem> gone = store.task(untitled);
        return !gone || gone->isTrashed;
    }));
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == third; }));
}

// A selected row that leaves the page hands the selection to the row after it, so the keys go on from
// where the person was: moved to another list, or a new task taken back by Undo.
TEST_F(TaskListWindowTest, ASelectedRowThatLeavesThePageHandsTheSelectionToTheRowAfterIt) {
    published([&] { putErrands(3, [](TaskItem& t) { t.isInInbox = true; }); });
    show(SidebarItem::list(GtdList::inbox));
    // Gives the same ids as putErrands(): errand(1) ends in 301. No padding is needed because 300
    // plus a small number has three digits already.
    const auto errand = [](int n) {
        return ID<TaskItem>(QStringLiteral("6b0f4c1e-0000-4000-8000-000000000%1").arg(300 + n));
    };
    click(line(errand(1)));
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet{errand(1)}; }));
    // Acts on the selected row, errand 1. Once it has left the Inbox, the selection has to move to
    // errand 2, the row below it, and not be left empty.
    stores->actions().moves().moveTargetsToList(GtdList::someday);
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet{errand(2)}; }));

    // A new task named, then taken back step by step: once it is gone, the row after it is selected.
    WindowDriver::key(window->window(), Qt::Key_N, Qt::ControlModifier, QStringLiteral("n"));
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
    const ID<TaskItem> named = *stores->navigation().expandedTaskId();
    QQuickItem* field = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* row = line(named);
        field = row ? find(row, QStringLiteral("task-title-field")) : nullptr;
        return field && field->hasActiveFocus();
    }));
    type(QStringLiteral("Temp"));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet{named}; }));
    // Making and naming a task can take more than one undo step, so the loop goes on until the
    // task is gone or trashed. It also ends when nothing is left to undo, so it cannot run
    // forever.
    while (store.task(named) && !store.task(named)->isTrashed &&
           stores->actions().handler().undoManager()->canUndo()) {
        // The serial tells one undo step from the next. Waiting for it to change makes sure a
        // press has taken effect before the loop looks again; otherwise an extra press could also
        // undo the earlier move of errand 1.
        const quint64 step = stores->actions().handler().undoManager()->undoStepSerial();
        key(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
        ASSERT_TRUE(
            waitUntil([&] { return stores->actions().handler().undoManager()->undoStepSerial() != step; }));
    }
    // Accepts any single selected row as long as the page shows it. An empty selection, or one
    // that still names the vanished task, fails.
    EXPECT_TRUE(waitUntil([&] {
        const QSet<ID<TaskItem>> selected = stores->navigation().selectedTaskIds();
        return selected.size() == 1 && list() && list()->rows().showsTask(*selected.begin());
    }));
}

// Runs the same steps for a header that gets a name and for one left empty. After both, a Space
// has to start a new task, which shows that the keyboard went back to the list and not to the
// closed field.
TEST_F(TaskListWindowTest, ANewHeaderNamedOrLeftGivesTheKeyboardBackToTheList) {
    // Once the header's field closes, the keys act on the list again: a Space starts a new task instead
    // of going on with the header's name in a field nobody sees.
    const auto headerTitles = [&] {
        QStringList titles;
        for (const TaskItem& t : stores->store().snapshot().tasks)
            if (t.type == TaskType::header && t.projectId == garden && !t.isTrashed)
                titles << t.title;
        // Sorted so that two readings can be compared without regard to the order in which the
        // snapshot holds the tasks.
        titles.sort();
        return titles;
    };
    struct Case {
        const char* name;
        QString typed;
        Qt::Key closing;
    };
    const Case cases[] = {{"named", QStringLiteral("Shed"), Qt::Key_Return},
                          {"left", QString(), Qt::Key_Escape}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(SidebarItem::project(garden));
        ASSERT_NE(item(QStringLiteral("header-row")), nullptr);
        key(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("N"));
        QQuickItem* field = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // Finds the field through the window's focus item and not by searching the page, so
            // the wait ends only when the header's field really has the keyboard.
            QQuickItem* focused = window->window()->activeFocusItem();
            field = focused && focused->objectName() == u"header-title-field" ? focused : nullptr;
            return field != nullptr;
        }));
        const std::optional<ID<TaskItem>> header = stores->navigation().expandedTaskId();
        ASSERT_TRUE(header.has_value());
        // The field may be destroyed once the header closes. The guarded pointer then turns null,
        // and the check below counts that as having let go of the focus.
        const QPointer<QQuickItem> watched(field);
        type(c.typed);
        key(c.closing);
        ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId(); }));
        // In the second case nothing was typed, type() sent no key and Escape left the header, so
        // there is no title to look for.
        if (!c.typed.isEmpty()) {
            EXPECT_TRUE(waitUntil([&] { return headerTitles().contains(c.typed); }));
        }
        // Read after the header has closed, so in the first case it already contains "Shed". If
        // the Space went on to the old field, the title would become "Shed " and the comparison
        // further down would fail.
        const QStringList before = headerTitles();
        EXPECT_TRUE(waitUntil([&] { return !watched || !watched->hasActiveFocus(); }));
        type(QStringLiteral(" "));
        EXPECT_TRUE(waitUntil([&] {
            const std::optional<ID<TaskItem>> opened = stores->navigation().expandedTaskId();
            // The id must differ from the header's: the same one opened again would mean the Space
            // acted on the header.
            return opened && *opened != *header;
        }));
        EXPECT_EQ(headerTitles(), before);
        // Leaves the unnamed task so that no editor is open when the next case selects the page
        // again.
        key(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId(); }));
    }
}

TEST_F(TaskListWindowTest, DraggingARowBelowAnotherMovesIt) {
    QQuickItem* from = line(bank);
    QQuickItem* to = line(plants);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    // The premise of the test: were the first row already below the second, the order checked at
    // the end would prove nothing.
    ASSERT_LT(from->y(), to->y());
    const QPointF start = from->mapToScene(QPointF(from->width() / 2, from->height() / 2));
    // Two points above the lower edge puts the pointer in the bottom part of the row, which the
    // list takes as "after" this row. Nearer the top edge the same drag would mean "before".
    const QPointF end = to->mapToScene(QPointF(to->width() / 2, to->height() - 2));
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int step = 1; step <= 8; ++step)
        mouse(QEvent::MouseMove, start + (end - start) * step / 8.0, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, end, Qt::NoButton);
    EXPECT_TRUE(waitUntil([&] {
        const std::optional<TaskItem> moved = store.task(bank);
        const std::optional<TaskItem> other = store.task(plants);
        // Both tasks need a rank before the two can be compared. The moved one must rank strictly
        // higher; equal ranks would leave the order open.
        return moved && other && moved->order && other->order && *other->order < *moved->order;
    }));
    EXPECT_EQ(list()->drag()->lastDropDescription(), QStringLiteral("after:Water plants"));
    EXPECT_TRUE(waitUntil([&] { return line(plants)->y() < line(bank)->y(); }));
}

// Follows one drag of the add button from start to finish: the marks shown on the way, the task
// made between two rows, and its field ready for typing. A second drag then returns to the button
// to check that it makes nothing.
TEST_F(TaskListWindowTest, TheAddButtonDraggedBetweenTwoRowsMakesATaskThereAndOpensIt) {
    // The button and the row of the page on screen, once the freshly shown page has laid them out; the
    // list may make a row's item anew meanwhile, so the row is looked up again after the wait.
    WindowDriver::waitAtRest(line(plants));
    QQuickItem* button = WindowDriver::waitAtRest(window->window(), QStringLiteral("add-button"));
    ASSERT_NE(button, nullptr);
    const qsizetype before = store.snapshot().tasks.size();
    const QPointF start = centre(button);
    QQuickItem* to = line(plants);
    ASSERT_NE(to, nullptr);
    // The upper part of "Water plants": the new task goes above it, below "Call the bank".
    const QPointF end = to->mapToScene(QPointF(to->width() / 2, 5));
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Twelve steps with a short pause after each let the list update its drop mark as the pointer
    // travels.
    for (int step = 1; step <= 12; ++step) {
        mouse(QEvent::MouseMove, start + (end - start) * step / 12.0, Qt::LeftButton);
        settle(10);
    }
    // A reference to the window's own drag state, so each later read shows the current phase of
    // the drag and the same name serves both drags of this test.
    const AddPlaceDrag& drag = window->model().addPlaceDrag();
    ASSERT_TRUE(waitUntil([&] { return drag.active() && drag.markZone() == QStringLiteral("before"); }))
        << "active " << drag.active() << ", over " << drag.markRowId().toStdString() << " "
        << drag.markZone().toStdString() << ", lift at " << drag.point().x() << "," << drag.point().y()
        << ", pointer at " << end.x() << "," << end.y();
    EXPECT_EQ(drag.markRowId(), plants.rawValue);
    EXPECT_FALSE(drag.cancelled());
    QQuickItem* lift = WindowDriver::find(window->window()->contentItem(), QStringLiteral("add-place-lift"));
    QQuickItem* mark = WindowDriver::find(window->window()->contentItem(), QStringLiteral("add-place-line"));
    ASSERT_NE(lift, nullptr);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(lift->isVisible());
    EXPECT_TRUE(mark->isVisible());
    // Compares the middle of the line with the top of the row in scene coordinates and allows 2
    // for the line's own thickness and rounding.
    EXPECT_NEAR(mark->mapToScene(QPointF(0, mark->height() / 2)).y(),
                line(plants)->mapToScene(QPointF(0, 0)).y(), 2)
        << "the line sits on the row's top edge";
    screen(QStringLiteral("tasklist-add-drag"));
    mouse(QEvent::MouseButtonRelease, end, Qt::NoButton);

    // The task appears only after the release. One more than before also rules out a task made
    // while the pointer was still moving.
    ASSERT_TRUE(waitUntil([&] { return qsizetype(store.snapshot().tasks.size()) == before + 1; }));
    EXPECT_FALSE(drag.active());
    EXPECT_FALSE(mark->isVisible());
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
    const ID<TaskItem> made = *stores->navigation().expandedTaskId();
    QQuickItem* field = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* opened = line(made);
        field = opened ? find(opened, QStringLiteral("task-title-field")) : nullptr;
        return field && field->isVisible() && field->hasActiveFocus();
    }));
    type(QStringLiteral("Buy stamps"));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<TaskItem> task = store.task(made);
        return task && task->title == QStringLiteral("Buy stamps");
    }));
    const TaskItem task = *store.task(made);
    EXPECT_TRUE(task.isInInbox);
    ASSERT_TRUE(task.order && store.task(bank)->order && store.task(plants)->order);
    // The new rank has to fall strictly between those of its neighbours. That is what keeps the
    // task in this place when the list is built again from the store.
    EXPECT_LT(*store.task(bank)->order, *task.order);
    EXPECT_LT(*task.order, *store.task(plants)->order);
    screen(QStringLiteral("tasklist-add-dropped"));

    // Let go back over the button: nothing is made.
    QQuickItem* under = line(plants);
    ASSERT_NE(under, nullptr);
    const QPointF away = under->mapToScene(QPointF(under->width() / 2, under->height() - 3));
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int step = 1; step <= 12; ++step) {
        // Goes out and comes back: step 6 gives the factor 1 and reaches the row, step 9 gives
        // 0.5, and step 12 gives 0 and is back on the button. The first half makes it a real drag,
        // so the release on the button is a drop taken back and not a click.
        mouse(QEvent::MouseMove, start + (away - start) * (step <= 6 ? step : 12 - step) / 6.0,
              Qt::LeftButton);
        settle(10);
    }
    mouse(QEvent::MouseButtonRelease, start, Qt::NoButton);
    EXPECT_EVENTUALLY_EQ(drag.active(), false);
    EXPECT_EVENTUALLY_EQ(qsizetype(store.snapshot().tasks.size()), before + 1);
}

// Takes a picture of four pages in both palettes, then checks that the parts of the project page
// are there. The pictures prove only that something was drawn; the structure is checked by name
// afterwards.
TEST_F(TaskListWindowTest, PagesDrawTheirSectionsAndRowsInLightAndDark) {
    struct Shot {
        const char* name;
        SidebarItem item;
    };
    const Shot shots[] = {
        {"today", SidebarItem::list(GtdList::today)},
        {"upcoming", SidebarItem::list(GtdList::upcoming)},
        {"project", SidebarItem::project(garden)},
        {"anytime", SidebarItem::list(GtdList::anytime)},
    };
    for (const bool darkMode : {false, true}) {
        // Changes the palette of the running application, so the window that is already open has
        // to redraw itself in the new colours.
        QGuiApplication::setPalette(darkMode ? dark() : original);
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name);
            show(shot.item);
            ASSERT_NE(item(QStringLiteral("task-list")), nullptr);
            screen(QStringLiteral("tasklist-%1-%2")
                       .arg(QString::fromUtf8(shot.name),
                            darkMode ? QStringLiteral("dark") : QStringLiteral("light")));
        }
    }
    // The project page: its header row, subtasks under their parent and the logged section's header.
    show(SidebarItem::project(garden));
    EXPECT_NE(item(QStringLiteral("header-row")), nullptr);
    EXPECT_NE(item(QStringLiteral("line-section:logged")), nullptr);
    EXPECT_NE(line(ID<TaskItem>("6b0f4c1e-0000-4000-8000-000000000012")), nullptr);
    QQuickItem* ring =
        find(line(ID<TaskItem>("6b0f4c1e-0000-4000-8000-000000000011")), QStringLiteral("completion-ring"));
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->property("flagged").toBool());
}

// Runs three views in each palette: the two-line layout, large text and the calendar agenda. Each
// setting is taken back inside the loop, so the second palette starts from the same state as the
// first.
TEST_F(TaskListWindowTest, RowsFollowTheirLayoutAndTheUpcomingPageShowsItsAgendaInLightAndDark) {
    const ID<TaskItem> compost("6b0f4c1e-0000-4000-8000-000000000011");
    AgendaRow swim;
    swim.event.eventIdentifier = QStringLiteral("swim");
    swim.event.id = QStringLiteral("swim@2024-06-04T07:00:00Z");
    swim.event.title = QStringLiteral("Swimming lesson");
    swim.event.start = QDateTime(QDate(2024, 6, 4), QTime(7, 0), QTimeZone::utc());
    swim.event.end = swim.event.start.addSecs(3600);
    swim.event.colorHex = QStringLiteral("#F59E0B");
    swim.day = DayDate{2024, 6, 4};
    swim.timing = AgendaRow::Starts{swim.event.start};
    // Finds the part afresh on each call, because a change of layout or text size may rebuild the
    // row. A missing part counts as not visible.
    const auto visible = [&](const ID<TaskItem>& id, const char* part) {
        QQuickItem* row = line(id);
        QQuickItem* found = row ? find(row, QString::fromLatin1(part)) : nullptr;
        return found && found->isVisible();
    };
    for (const bool darkMode : {false, true}) {
        SCOPED_TRACE(darkMode ? "dark" : "light");
        const QString mode = darkMode ? QStringLiteral("dark") : QStringLiteral("light");
        QGuiApplication::setPalette(darkMode ? dark() : original);

        show(SidebarItem::project(garden));
        ASSERT_NE(list(), nullptr);
        list()->setRowLayout(TaskRowLayout::twoLine);
        EXPECT_TRUE(waitUntil([&] { return visible(compost, "task-chip-line"); }));
        screen(QStringLiteral("tasklist-two-lines-") + mode);
        list()->setRowLayout(TaskRowLayout::singleLine);
        EXPECT_TRUE(waitUntil([&] { return !visible(compost, "task-chip-line"); }));

        // Large text: titles wrap, chips and badges flow under them, and the row grows.
        const double oneLine = line(compost)->height();
        // Names just the one option; the others keep their defaults, and the empty value further
        // down restores them all.
        DisplayAccessibility::setCurrent({.largeText = true});
        EXPECT_TRUE(waitUntil([&] { return visible(compost, "task-flow"); }));
        EXPECT_GT(line(compost)->height(), oneLine);
        screen(QStringLiteral("tasklist-large-text-") + mode);
        DisplayAccessibility::setCurrent({});

        show(SidebarItem::list(GtdList::upcoming));
        // Puts the event straight into the list without a calendar behind it. Its day, 4 June,
        // lies within the range from 31 May to 14 June given beside it.
        list()->setCalendarAgenda({{swim.day, {swim}}}, DayRange{DayDate{2024, 5, 31}, DayDate{2024, 6, 14}});
        QQuickItem* event = item(QStringLiteral("line-event:") + swim.id());
        ASSERT_NE(event, nullptr);
        EXPECT_TRUE(event->isVisible());
        screen(QStringLiteral("tasklist-agenda-") + mode);
        // Takes the event out again, so the second round cannot find a row left over from the
        // first.
        list()->setCalendarAgenda({}, std::nullopt);
    }
}

TEST_F(TaskListWindowTest, ThePaperclipOpensTheTasksEditorAndClosesItAgain) {
    const ID<TaskItem> compost("6b0f4c1e-0000-4000-8000-000000000011");
    show(SidebarItem::project(garden));
    QQuickItem* paperclip = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The badge exists because the fixture stores an attachment for this task. Both lookups
        // stay in the poll since the row may be replaced while the page settles.
        QQuickItem* row = line(compost);
        paperclip = row ? find(row, QStringLiteral("badge-attachments")) : nullptr;
        return paperclip && paperclip->isVisible();
    }));
    click(paperclip);
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId() == compost; }));
    screen(QStringLiteral("tasklist-attachments-open"));
    // Revealed while the editor is open; a second click closes it.
    list()->gestures()->toggleAttachments(compost.rawValue);
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));
}

// Checks which parts a row shows and which it leaves out, then the projected rows of the weekly
// series: their title, their text size next to a real task's, and their menu.
TEST_F(TaskListWindowTest, RowsShowTheirBadgesTagChipsAndProjectedOccurrences) {
    const ID<TaskItem> compost("6b0f4c1e-0000-4000-8000-000000000011");
    const ID<TaskItem> passport("6b0f4c1e-0000-4000-8000-000000000016");
    const ID<TaskItem> dentist("6b0f4c1e-0000-4000-8000-000000000017");
    const struct {
        const char* name;
        SidebarItem page;
        ID<TaskItem> row;
        // `part` must be visible on the row and `absent` must not be. The overdue and the dated
        // task have no tag, and the tagged one has no due date, so each case uses a part that its
        // task really lacks.
        const char* part;
        const char* absent;
    } cases[] = {
        {"overdue", SidebarItem::list(GtdList::today), passport, "badge-due", "tag-chip"},
        {"tagged", SidebarItem::project(garden), compost, "tag-chip", "badge-due"},
        {"dated", SidebarItem::list(GtdList::upcoming), dentist, "badge-due", "tag-chip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.page);
        QQuickItem* row = line(c.row);
        ASSERT_NE(row, nullptr);
        QQuickItem* part = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (part = find(row, QString::fromLatin1(c.part))) != nullptr; }));
        EXPECT_TRUE(part && part->isVisible());
        QQuickItem* absent = find(row, QString::fromLatin1(c.absent));
        // A part that is not needed may be missing or may exist hidden, so both pass.
        EXPECT_TRUE(!absent || !absent->isVisible());
        screen(QStringLiteral("tasklist-parts-") + QString::fromLatin1(c.name));
    }
    // The tag chip names the tag.
    show(SidebarItem::project(garden));
    QQuickItem* chip = find(line(compost), QStringLiteral("tag-chip"));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->property("chip").toMap().value(QStringLiteral("name")).toString(),
              QStringLiteral("Errands"));

    // The weekly series shows its next occurrences as ghost rows, each with its own menu.
    show(SidebarItem::list(GtdList::upcoming));
    QString ghostId;
    // Takes the first projected row it meets and keeps its id, by which the row's item and its
    // menu are found below.
    ASSERT_TRUE(waitUntil([&] {
        for (const TaskListEntry& entry : list()->rows().entries())
            if (entry.kind == TaskListEntry::Kind::ghost) {
                ghostId = entry.id;
                return true;
            }
        return false;
    }));
    QQuickItem* ghostLine = item(QStringLiteral("line-") + ghostId);
    ASSERT_NE(ghostLine, nullptr);
    QQuickItem* title = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (title = find(ghostLine, QStringLiteral("ghost-title"))) != nullptr; }));
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Mow the lawn"));
    // Every text of a row is sized in one unit: a projected title draws as tall as a real task's title,
    // and a chip's name and a badge's date in the small row size, never in points the screen scales.
    const auto textIn = [](QQuickItem* under, const QString& text) {
        // A std::function because a lambda cannot call itself by name. The search goes down one
        // branch before the next and returns the first item with the given text. Asking for a font
        // as well skips items that carry a `text` property but do not draw it.
        std::function<QQuickItem*(QQuickItem*)> search = [&](QQuickItem* at) -> QQuickItem* {
            for (QQuickItem* child : at->childItems()) {
                if (child->property("text").toString() == text && child->property("font").isValid())
                    return child;
                if (QQuickItem* found = search(child))
                    return found;
            }
            return nullptr;
        };
        return search(under);
    };
    // QFont reports -1 as the pixel size of a font set in points, so comparing with 11 also shows
    // that the size was given in pixels.
    const auto pixels = [](QQuickItem* text) { return text->property("font").value<QFont>().pixelSize(); };
    show(SidebarItem::project(garden));
    QQuickItem* chipName = textIn(find(line(compost), QStringLiteral("tag-chip")), QStringLiteral("Errands"));
    ASSERT_NE(chipName, nullptr);
    EXPECT_EQ(pixels(chipName), 11);
    show(SidebarItem::list(GtdList::upcoming));
    QQuickItem* dentistTitle = find(line(dentist), QStringLiteral("task-title"));
    ASSERT_NE(dentistTitle, nullptr);
    EXPECT_EQ(pixels(title), pixels(dentistTitle));
    EXPECT_NEAR(title->property("implicitHeight").toDouble(),
                dentistTitle->property("implicitHeight").toDouble(), 1);
    // The due date, 5 June 2024, is four days after the tests' today, and the badge shows it as a
    // weekday.
    QQuickItem* date = textIn(find(line(dentist), QStringLiteral("badge-due")), QStringLiteral("Wednesday"));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(pixels(date), 11);
    // The list hands menus out by row id. The cast gives null for an id without an occurrence
    // menu, so the check that follows covers both cases.
    auto* menu = qobject_cast<GhostMenu*>(list()->ghostMenu(ghostId));
    ASSERT_NE(menu, nullptr);
    // Asked again, the row's menu is the same one.
    EXPECT_EQ(list()->ghostMenu(ghostId), menu);
    click(title);
    EXPECT_TRUE(waitUntil([&] { return menu->isOpen(); }));
    screen(QStringLiteral("tasklist-ghost-menu"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !menu->isOpen(); }));
    // Other rows have no occurrence menu.
    EXPECT_EQ(list()->ghostMenu(dentist.rawValue), nullptr);
}

// Runs three kinds of rows through the same steps: open the menu, check what it offers and what it
// leaves out, and choose an entry. The section header is the case in which no menu may open.
TEST_F(TaskListWindowTest, ASecondaryClickOpensTheRowsMenuAndItsEntryRuns) {
    // The rows' menu is made the first time a row asks for it, and kept from then on.
    QObject* menu = window->window()->findChild<QObject*>(QStringLiteral("list-menu"));
    EXPECT_EQ(menu, nullptr);
    // Searches for the menu on each call and stores it in the outer variable, so after a
    // successful wait the code below can use `menu`. Before the first row has asked for one the
    // search gives null.
    const auto opened = [&] {
        menu = window->window()->findChild<QObject*>(QStringLiteral("list-menu"));
        return menu && menu->property("opened").toBool();
    };
    const ID<TaskItem> header("6b0f4c1e-0000-4000-8000-000000000010");
    const ID<TaskItem> compost("6b0f4c1e-0000-4000-8000-000000000011");
    // Each case names its own proof that the chosen entry ran. The task's flag is set, while for
    // the header the store no longer returns the task once it is in the Trash.
    const struct {
        const char* name;
        SidebarItem page;
        QString line;
        // The entry the menu must offer, and the one it must not; none: no menu opens.
        const char* offers;
        const char* lacks;
        const char* chosen;
        std::function<bool()> done;
    } cases[] = {
        {"task row", SidebarItem::list(GtdList::inbox), QStringLiteral("line-") + bank.rawValue.toString(),
         "menu-flag", "menu-rename", "menu-flag", [&] { return store.task(bank)->isFlagged; }},
        {"header row", SidebarItem::project(garden), QStringLiteral("line-") + header.rawValue.toString(),
         "menu-rename", "menu-flag", "menu-move-to-trash", [&] { return !store.task(header).has_value(); }},
        {"section header",
         SidebarItem::project(garden),
         QStringLiteral("line-section:logged"),
         nullptr,
         nullptr,
         nullptr,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.page);
        rightClick(c.line);
        // To see that nothing opens, the test lets queued events run and a frame be drawn first;
        // an immediate check would pass too early. The earlier cases have already made the menu,
        // so its visibility can be read here.
        if (!c.offers) {
            ASSERT_TRUE(postedEventsRun());
            ASSERT_TRUE(WindowDriver::nextFrame(window->window()));
            EXPECT_FALSE(menu && menu->property("visible").toBool());
            continue;
        }
        ASSERT_TRUE(waitUntil(opened));
        EXPECT_NE(anywhere(QString::fromLatin1(c.offers)), nullptr);
        // The row the menu opened on is the one it acts on, and it shows selected.
        if (QString::fromLatin1(c.name) == QLatin1String("task row")) {
            EXPECT_EQ(stores->navigation().selectedTaskIds(), QSet<ID<TaskItem>>{bank});
            // A checkable entry's title stands in the column of the others'.
            const auto titleStart = [&](const char* name) {
                QQuickItem* entry = anywhere(QString::fromLatin1(name));
                QQuickItem* content = entry ? entry->property("contentItem").value<QQuickItem*>() : nullptr;
                return content
                           ? content->mapToScene(QPointF(content->property("leftPadding").toReal(), 0)).x()
                           : -1.0;
            };
            EXPECT_GT(titleStart("menu-complete"), 0);
            EXPECT_DOUBLE_EQ(titleStart("menu-flag"), titleStart("menu-complete"));
        }
        // This menu is shared by the rows, so entries for another kind of row must really be gone
        // from the window. Looking without a wait is right, because the menu is already fully
        // open.
        EXPECT_EQ(find(window->window()->contentItem(), QString::fromLatin1(c.lacks)), nullptr);
        screen(QStringLiteral("tasklist-menu-") + QString::fromLatin1(c.name).replace(u' ', u'-'));
        click(anywhere(QString::fromLatin1(c.chosen)));
        EXPECT_TRUE(waitUntil(c.done));
        // The next case uses the same menu object, so it has to be closed first, or the wait for
        // it to open would end on the old one.
        EXPECT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    }
    // The other rows keep theirs: the flagged task of the project page is untouched.
    EXPECT_TRUE(store.task(compost)->isFlagged);

    // A flagged task's menu shows its flag checked, in the row's menu and in the menu bar's Task menu.
    show(SidebarItem::project(garden));
    rightClick(QStringLiteral("line-") + compost.rawValue.toString());
    ASSERT_TRUE(waitUntil(opened));
    QQuickItem* flag = anywhere(QStringLiteral("menu-flag"));
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->property("checked").toBool());
    screen(QStringLiteral("tasklist-menu-flagged"));
    QMetaObject::invokeMethod(menu, "close");
    EXPECT_EQ(stores->navigation().selectedTaskIds(), QSet<ID<TaskItem>>{compost});
    // The menu bar is read through its command model, which needs no open menu. The flag there has
    // to follow the selection, which the right-click set to this task.
    const std::optional<AppMenuItem> barFlag =
        window->model().menuBar().commands().item(QStringLiteral("flag"));
    ASSERT_TRUE(barFlag.has_value());
    EXPECT_TRUE(barFlag->checked);
}

TEST_F(TaskListWindowTest, ThePlanEditorAndItsDeleteConfirmationShowOverTheWindow) {
    // The dialogs are made on demand, so the test waits for the object to exist before it can wait
    // for it to open. They are searched for as objects, since a popup is not an item in the page's
    // tree. The result is null when the wait runs out.
    const auto made = [&](const char* name) {
        QObject* found = nullptr;
        waitUntil(
            [&] { return (found = window->window()->findChild<QObject*>(QLatin1String(name))) != nullptr; });
        return found;
    };
    // Nothing shows the editor before it is asked for (it may not be made yet at all).
    const QObject* early = window->window()->findChild<QObject*>(QStringLiteral("plan-editor"));
    EXPECT_TRUE(early == nullptr || !early->property("visible").toBool());
    stores->actions().plans().newPlan();
    QObject* editor = made("plan-editor");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(waitUntil([&] { return editor->property("opened").toBool(); }));
    ASSERT_NE(window->model().planDialogs().editor(), nullptr);
    // Sets the name on the editor's model and does not type it, so the test is about the dialog's
    // button and what it stores, not about the text field.
    window->model().planDialogs().editor()->setName(QStringLiteral("Trip"));
    screen(QStringLiteral("tasklist-plan-editor"));
    click(anywhere(QStringLiteral("plan-editor-ok")));
    ASSERT_TRUE(waitUntil([&] { return store.activePlan().has_value(); }));
    EXPECT_EQ(store.activePlan()->name, QStringLiteral("Trip"));
    EXPECT_TRUE(waitUntil([&] { return !editor->property("visible").toBool(); }));

    // Kept because after the deletion there may be no active plan to ask for its id.
    const ID<Plan> created = store.activePlan()->id;
    stores->actions().plans().confirmDeletePlan(created);
    QObject* deletion = made("plan-delete-dialog");
    ASSERT_NE(deletion, nullptr);
    EXPECT_TRUE(waitUntil([&] { return deletion->property("opened").toBool(); }));
    screen(QStringLiteral("tasklist-plan-delete"));
    click(anywhere(QStringLiteral("plan-delete-confirm")));
    EXPECT_TRUE(waitUntil([&] { return !store.plan(created); }));
    EXPECT_TRUE(waitUntil([&] { return !deletion->property("visible").toBool(); }));
}

// Tries the ways to use the add button on one page: a click, the menu key and Shift+F10. It then
// runs two of the menu's commands and ends on a view where the button is hidden.
TEST_F(TaskListWindowTest, TheAddButtonRunsTheCommandsOfItsScreenFromAClickItsMenuAndTheKeyboard) {
    AddControl& control = window->model().addControl();
    // The counter stands in for the quick-entry panel, so the test can tell that the command ran
    // once without opening the panel.
    int quickEntries = 0;
    control.setShowQuickEntry([&] { ++quickEntries; });
    show(SidebarItem::project(garden));
    QQuickItem* button = anywhere(QStringLiteral("add-button"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(waitUntil([&] { return button->isVisible(); }));
    // Assistive technology reads the button by what a click does.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("New Task"));

    // A click: New Task opens an empty row for its title, once the page has come to rest under it.
    WindowDriver::waitAtRest(button);
    click(button);
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId().has_value(); }));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));

    // The keyboard: Tab reaches the button, the menu key opens the menu with the project page's commands.
    button->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return button->hasActiveFocus(); }));
    key(Qt::Key_Menu);
    QObject* menu = window->window()->findChild<QObject*>(QStringLiteral("add-menu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    // Reads the identifiers from the control's model, in the order the menu shows them. New Task
    // is not among them, as a plain click on the button does that.
    QStringList offered;
    for (const QVariant& entry : control.entries())
        offered << entry.toMap().value(QStringLiteral("identifier")).toString();
    EXPECT_EQ(offered, QStringList({"add-newHeader", "add-newProject", "add-newArea", "add-inboxTask"}));
    for (bool darkMode : {false, true}) {
        QGuiApplication::setPalette(darkMode ? dark() : original);
        screen(darkMode ? QStringLiteral("tasklist-add-menu-dark") : QStringLiteral("tasklist-add-menu"));
    }
    QGuiApplication::setPalette(original);

    // New Header from the menu makes a header on the project.
    const auto headers = [&] {
        // Trashed headers are left out, so the number rises only for a header that is really on
        // the project.
        return std::ranges::count_if(store.snapshot().tasks, [](const TaskItem& t) {
            return t.type == TaskType::header && t.projectId == garden && !t.isTrashed;
        });
    };
    const auto before = headers();
    click(anywhere(QStringLiteral("add-newHeader")));
    ASSERT_TRUE(waitUntil([&] { return headers() == before + 1; }));
    EXPECT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    // A new header opens its name field. Escape leaves it, so the keyboard is free when the button
    // takes the focus again.
    key(Qt::Key_Escape);
    settle(100);

    // Inbox Task opens the quick-entry panel.
    button->forceActiveFocus(Qt::TabFocusReason);
    // Shift+F10 is the second common key for a context menu; the first menu was opened with the
    // menu key, so both are covered.
    key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }));
    click(anywhere(QStringLiteral("add-inboxTask")));
    EXPECT_TRUE(waitUntil([&] { return quickEntries == 1; }));

    // The Logbook has no add control.
    stores->navigation().showView(AppView::logbook);
    EXPECT_TRUE(waitUntil([&] { return !button->isVisible(); }));
}

TEST_F(TaskListWindowTest, AProjectPageShowsItsDetailsBandAndItsControlsChangeTheProject) {
    show(SidebarItem::project(garden));
    QQuickItem* toggle = item(QStringLiteral("project-details-toggle"));
    ASSERT_NE(toggle, nullptr);
    click(toggle);
    QQuickItem* details = item(QStringLiteral("project-details"));
    ASSERT_NE(details, nullptr);
    // The band may open over several frames, so the item existing is not enough; it needs some
    // height before its place can be compared with the first row.
    ASSERT_TRUE(waitUntil([&] { return details->isVisible() && details->height() > 0; }));
    // The band sits above the first row, not over it.
    QQuickItem* firstRow = line(dig);
    ASSERT_NE(firstRow, nullptr);
    // The lower edge of the band may touch the top of the first row but not pass it.
    EXPECT_LE(details->mapToScene(QPointF(0, details->height())).y(),
              firstRow->mapToScene(QPointF(0, 0)).y());
    for (bool darkMode : {false, true}) {
        QGuiApplication::setPalette(darkMode ? dark() : original);
        screen(darkMode ? QStringLiteral("tasklist-project-details-dark")
                        : QStringLiteral("tasklist-project-details"));
    }
    QGuiApplication::setPalette(original);

    click(item(QStringLiteral("project-flag")));
    EXPECT_TRUE(waitUntil([&] { return store.project(garden)->isFlagged; }));
    click(item(QStringLiteral("project-review-interval-increment")));
    EXPECT_TRUE(waitUntil([&] { return store.project(garden)->reviewInterval == 15; }));

    // Notes typed into the band are saved once the field lets the keyboard go.
    QQuickItem* notes = item(QStringLiteral("project-notes"));
    ASSERT_NE(notes, nullptr);
    QQuickItem* source = find(notes, QStringLiteral("task-notes"));
    ASSERT_NE(source, nullptr);
    click(source);
    ASSERT_TRUE(waitUntil([&] { return source->hasActiveFocus(); }));
    type(QStringLiteral("Buy seeds"));
    // Clicking another control takes the keyboard away from the notes, which is what saves them.
    // It also presses the flag a second time; the test does not look at the flag after this.
    click(item(QStringLiteral("project-flag")));
    EXPECT_TRUE(waitUntil([&] { return store.project(garden)->notes == QStringLiteral("Buy seeds"); }));

    // At rest the notes are rendered, and a click on a checkbox ticks it and saves the notes at once.
    published([&] {
        // Only the notes are set in the patch, so the other fields of the project are left as they
        // are. Two open checkboxes give the next step one to tick and one that has to stay.
        ProjectPatch patch;
        patch.notes = FieldChange<QString>::set(QStringLiteral("Seeds:\n\n- [ ] beans\n- [ ] peas"));
        stores->actions().perform(Mutation::UpdateProject{garden, patch}, QStringLiteral("Edit Notes"));
    });
    QQuickItem* box = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The boxes are numbered from zero, so number 1 is the second one, "peas".
        box = find(notes, QStringLiteral("note-checkbox-1"));
        return box && box->isVisible();
    }));
    EXPECT_FALSE(source->isVisible()) << "the rendered face, not the source";
    screen(QStringLiteral("tasklist-project-details-notes"));
    WindowDriver::waitAtRest(box);
    // The next line reads the store without a wait and so depends on published() coming back only
    // after the change is in the store.
    published([&] { click(box); });
    EXPECT_EQ(store.project(garden)->notes, QStringLiteral("Seeds:\n\n- [ ] beans\n- [x] peas"));

    // When opens the shared date field under its button: typed words set the start date.
    click(item(QStringLiteral("project-when")));
    // A guarded pointer, because the popover may be destroyed when it closes. The check below
    // takes a vanished popover and a hidden one as the same result.
    const QPointer<QQuickItem> when = anywhere(QStringLiteral("when-popover"));
    ASSERT_NE(when, nullptr);
    QQuickItem* field = anywhere(QStringLiteral("date-field"));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    ASSERT_NE(anywhere(QStringLiteral("date-calendar")), nullptr);
    // Resolved against the tests' today, 1 June 2024, which gives the 2 June expected below. It
    // holds letters only, as type() requires.
    type(QStringLiteral("tomorrow"));
    WindowDriver::screens(window->window(), QStringLiteral("tasklist-project-details-when"));
    published([&] { key(Qt::Key_Return); });
    EXPECT_EQ(store.project(garden)->startDate, (DayDate{2024, 6, 2}));
    EXPECT_TRUE(waitUntil([&] { return !when || !when->isVisible(); })) << "a commit closes the popover";
    // Deadline opens the deadline's field; its calendar picks the day and Clear takes it away again.
    click(item(QStringLiteral("project-deadline")));
    ASSERT_NE(anywhere(QStringLiteral("deadline-popover")), nullptr);
    QQuickItem* clear = anywhere(QStringLiteral("date-clear"));
    ASSERT_NE(clear, nullptr);
    // Sets a deadline through the command while the popover is open, so that Clear has something
    // to remove. With no deadline before it the final check would pass even if Clear did nothing.
    published([&] { stores->actions().projects().setProjectDeadline(DayDate{2024, 6, 9}, garden); });
    WindowDriver::waitAtRest(clear);
    published([&] { click(clear); });
    EXPECT_EQ(store.project(garden)->dueDate, std::nullopt);

    click(item(QStringLiteral("project-details-toggle")));
    EXPECT_TRUE(waitUntil([&] { return find(page(), QStringLiteral("project-details")) == nullptr; }));
}

// Covers two drops whose result is more than a new order: a task let go on a status group's header
// takes that status, and a project let go among the tasks of Upcoming turns into a task.
TEST_F(TaskListWindowTest, DropsOnAStatusGroupAndOfAProjectRowGoThroughTheModel) {
    published([&] {
        // Gives the project a task in Someday, so that the grouped page has a Someday section with
        // a header to drop on.
        TaskItem later = task("6b0f4c1e-0000-4000-8000-000000000030");
        later.title = QStringLiteral("Build a shed");
        later.isInSomedayMaybe = true;
        later.projectId = garden;
        later.order = LexoRank::fromRaw(QStringLiteral("0|300"));
        put(later);
    });
    stores->navigation().setGtdStatusGrouped(true);
    show(SidebarItem::project(garden));
    TaskListViewModel* shown = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (shown = list()) && shown->page().pin == SidebarItem::project(garden); }));
    QString someday;
    // The section's id is made by the list, so it is found through its status group and then
    // turned into the name of its row.
    for (const ListModel::Section& section : shown->listModel().sections)
        if (section.statusGroup == StatusGroupID::someday)
            someday = QStringLiteral("line-section:") + section.id;
    ASSERT_FALSE(someday.isEmpty());
    QQuickItem* header = item(someday);
    ASSERT_NE(header, nullptr);
    // The gap the drag opens on its way moves the header down: the pointer follows it there.
    QQuickItem* dragged = line(dig);
    ASSERT_NE(dragged, nullptr);
    const QPointF start = centre(dragged);
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Measures the header again at each step. If it has moved down by the fourth step, the pointer
    // is halfway to where it stands now. With the fixed end point of drag() the release could miss
    // it.
    for (int step = 1; step <= 8; ++step)
        mouse(QEvent::MouseMove, start + (centre(header) - start) * step / 8.0, Qt::LeftButton);
    settle(30);
    // One more move after the pause puts the pointer on the header's final place, so the drop mark
    // is up to date when the button is let go in the same spot.
    mouse(QEvent::MouseMove, centre(header), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, centre(header), Qt::NoButton);
    EXPECT_TRUE(waitUntil([&] { return store.task(dig)->isInSomedayMaybe; }));
    EXPECT_EQ(shown->drag()->lastDropDescription(), QStringLiteral("group:someday"));
    // Grouping would change how the next page is laid out, so it is switched off before the second
    // half begins.
    stores->navigation().setGtdStatusGrouped(false);

    // The Kitchen project, starting on 5 June, is a row of Upcoming: let go below the rows, it becomes a
    // task of its area.
    published([&] {
        Project later = *store.project(kitchen);
        later.startDate = DayDate{2024, 6, 5};
        put(later);
    });
    show(SidebarItem::list(GtdList::upcoming));
    QQuickItem* projectRow = item(QStringLiteral("line-project-") + kitchen.rawValue.toString());
    ASSERT_NE(projectRow, nullptr);
    QQuickItem* space = item(QStringLiteral("task-list-space"));
    ASSERT_NE(space, nullptr);
    // Lets go 30 below the top of the free space, so the drop is on no row.
    drag(projectRow, space->mapToScene(QPointF(space->width() / 2, 30)));
    EXPECT_TRUE(waitUntil([&] {
        // The project must no longer be among the open ones. The check that follows finds the task
        // with its title in the area the project belonged to, so nothing was merely deleted.
        return std::ranges::none_of(store.openProjects(), [](const Project& p) { return p.id == kitchen; });
    }));
    EXPECT_TRUE(waitUntil([&] {
        for (const TaskItem& t : store.snapshot().tasks)
            if (t.title == QStringLiteral("Kitchen") && t.areaId == home)
                return true;
        return false;
    }));
}

// A project among tasks reads like them: its name in the face and size of the task titles beside it, in
// either density; a click on it opens the project.
TEST_F(TaskListWindowTest, AProjectRowReadsInTheTaskTitlesFontAndAClickOpensTheProject) {
    const ID<TaskItem> dentist{"6b0f4c1e-0000-4000-8000-000000000017"};
    published([&] {
        Project later = *store.project(kitchen);
        later.startDate = DayDate{2024, 6, 5};
        put(later);
    });
    for (const RowDensity density : {RowDensity::normal, RowDensity::compact}) {
        SCOPED_TRACE(int(density));
        setCurrentRowDensity(density);
        // Going by way of the Inbox makes each round enter Upcoming afresh with the density that
        // has just been set.
        show(SidebarItem::list(GtdList::inbox));
        show(SidebarItem::list(GtdList::upcoming));
        QQuickItem* name = nullptr;
        QQuickItem* title = nullptr;
        // The two rows may take up the new density at different moments, so the poll waits until
        // their sizes agree. The exact number is checked only after that.
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem* projectRow = item(QStringLiteral("line-project-") + kitchen.rawValue.toString());
            QQuickItem* taskRow = line(dentist);
            name = projectRow ? find(projectRow, QStringLiteral("project-title")) : nullptr;
            title = taskRow ? find(taskRow, QStringLiteral("task-title")) : nullptr;
            return name && title &&
                   name->property("font").value<QFont>().pixelSize() ==
                       title->property("font").value<QFont>().pixelSize();
        }));
        const QFont nameFont = name->property("font").value<QFont>();
        const QFont titleFont = title->property("font").value<QFont>();
        // Normal density uses 14 pixels and compact 13, so two rows that agree on a wrong size
        // still fail.
        EXPECT_EQ(nameFont.pixelSize(), density == RowDensity::compact ? 13 : 14);
        EXPECT_EQ(nameFont.family(), titleFont.family());
    }
    // TearDown does not reset the density, so the test puts it back itself for whatever runs
    // afterwards.
    setCurrentRowDensity(RowDensity::normal);
    screen(QStringLiteral("tasklist-project-row"));
    click(item(QStringLiteral("line-project-") + kitchen.rawValue.toString()));
    EXPECT_TRUE(
        waitUntil([&] { return stores->navigation().currentItem() == SidebarItem::project(kitchen); }));
}

// Three ways of deleting lead to the same question, and each is cancelled, so the occurrence has
// to survive all three rounds.
TEST_F(TaskListWindowTest, DeletingASelectedRepeatingOccurrenceOnTodayAsksFirst) {
    const ID<TaskItem> occurrence{"6b0f4c1e-0000-4000-8000-000000000041"};
    // Makes a daily series and today's occurrence of it. The occurrence points to its template and
    // names the slot it stands for, 1 June. Those two fields are what tell it from an ordinary
    // task, and so they decide that deleting it asks first.
    published([&] {
        RecurrenceRule daily;
        daily.rruleString = QStringLiteral("FREQ=DAILY");
        daily.dtstart = DayDate{2024, 5, 1};
        TaskItem series = task("6b0f4c1e-0000-4000-8000-000000000040");
        series.title = QStringLiteral("Stretch");
        series.isTemplate = true;
        series.rare.set(&TaskRareFields::recurrence, daily);
        series.isAnytime = true;
        put(series);
        TaskItem today = task(occurrence.rawValue.toUtf8().constData());
        today.title = QStringLiteral("Stretch");
        today.rare.set(&TaskRareFields::templateId, series.id);
        today.rare.set(&TaskRareFields::occurrenceDate, DayDate{2024, 6, 1});
        today.startDate = DayDate{2024, 6, 1};
        today.isInToday = true;
        today.order = LexoRank::fromRaw(QStringLiteral("0|400"));
        put(today);
    });
    show(SidebarItem::list(GtdList::today));
    // The question is made the first time a command asks, and kept from then on.
    QObject* confirmation = nullptr;
    const auto asked = [&] {
        confirmation = window->window()->findChild<QObject*>(QStringLiteral("confirmation"));
        return confirmation && confirmation->property("opened").toBool();
    };
    // The command itself, the Delete key and Backspace each ask before anything moves to the Trash; the
    // question's Cancel leaves the occurrence where it is.
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"the command", [&] { stores->actions().trashing().deleteSelection(); }},
        {"the Delete key", [&] { key(Qt::Key_Delete); }},
        {"Backspace", [&] { key(Qt::Key_Backspace); }},
    };
    for (const auto& [name, deleting] : ways) {
        SCOPED_TRACE(name);
        // Selects the row again in each round, since a round must not depend on what the cancelled
        // question left selected.
        click(line(occurrence));
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds().contains(occurrence); }));
        // The two keys reach whatever has the focus, so the list has to hold it. For the command
        // itself this makes no difference.
        item(QStringLiteral("task-list"))->forceActiveFocus();
        deleting();
        ASSERT_TRUE(waitUntil(asked));
        ASSERT_NE(stores->navigation().presentation().pendingDialog(), std::nullopt);
        // Tells the question for repeating tasks from other dialogs: get() gives null when the
        // pending dialog is of another kind.
        EXPECT_NE(stores->navigation().presentation().pendingDialog()->get<PendingDialog::TrashRecurring>(),
                  nullptr);
        // Read while the question is still open, so a delete that went ahead before the answer is
        // caught.
        EXPECT_FALSE(store.task(occurrence)->isTrashed);
        key(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !confirmation->property("visible").toBool(); }));
        EXPECT_FALSE(window->model().dialogs().presented());
        settle(100);
    }
}

// The page's list is destroyed when another page is shown, so its position has to come back from
// memory. The test scrolls down, leaves, checks what was remembered and returns.
TEST_F(TaskListWindowTest, APageBuiltAgainOpensWhereItsListStood) {
    published([&] { putErrands(60, [](TaskItem& t) { t.isInInbox = true; }); });
    // Pages are let go as soon as they leave the screen.
    window.reset();
    // Replaces the fixture's window with one that keeps no pages. The old one is gone by now, so
    // the two never share the stores.
    window = std::make_unique<MainWindow>(*stores, PageKeeping{false, 0, false}, queue);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->window()->isExposed(); }));
    show(SidebarItem::list(GtdList::inbox));
    auto* rows = qobject_cast<QQuickItem*>(item(QStringLiteral("task-list")));
    ASSERT_NE(rows, nullptr);
    QMetaObject::invokeMethod(rows, "positionViewAtIndex", Q_ARG(int, 30), Q_ARG(int, 0));
    // Gives the list time to report its new position, which the page remembers by the row at the
    // top.
    settle(400);
    // At the top now: the 31st line (positioned at the beginning).
    const QString topRow = list()->rows().entries()[30].id;

    show(SidebarItem::list(GtdList::today));
    ASSERT_TRUE(waitUntil([&] { return list() && list()->page().pin == SidebarItem::list(GtdList::today); }));
    const ViewPage inbox{AppView::lists, SidebarItem::list(GtdList::inbox)};
    // The position is remembered as the id of the top row and not as a distance, so it still
    // points to the right place when rows above it come or go.
    EXPECT_EQ(stores->actions().pages().pageMemo().scroll.value(inbox).topRowId, topRow);
    show(SidebarItem::list(GtdList::inbox));
    // The earlier pointer led to a list that has been let go, so the list has to be found again on
    // the new page.
    rows = qobject_cast<QQuickItem*>(item(QStringLiteral("task-list")));
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(waitUntil([&] {
        int index = -1;
        // One point below the upper edge of the view is inside the top row. Exactly on the edge,
        // rounding could give the row above.
        const double y = rows->property("contentY").toDouble() + 1;
        // indexAt() works in the coordinates of the scrolled content, hence contentY above. It
        // returns -1 when no row lies there, which the check below excludes before it uses the
        // index.
        QMetaObject::invokeMethod(rows, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, rows->width() / 2),
                                  Q_ARG(qreal, y));
        return index >= 0 && list() && list()->rows().entries()[size_t(index)].id == topRow;
    }));
}

// Records how many lines the list holds at each frame and looks at the first one. A list that put
// all 120 lines on screen at once would delay that frame, and the test would see the full number
// in front.
TEST_F(TaskListWindowTest, ALongListPutsItsLeadingLinesOnScreenFirstAndTheRestAfterThatFrame) {
    published([&] { putErrands(120, [](TaskItem& t) { t.isInInbox = true; }); });
    // A window that builds no page ahead, on Today: the Inbox's list is made as the window switches to it.
    window.reset();
    stores->navigation().select(SidebarItem::list(GtdList::today));
    window = std::make_unique<MainWindow>(*stores, PageKeeping{false, 0, false}, queue);
    window->show();
    ASSERT_TRUE(runLoopUntil([&] { return window->window()->isExposed() && list(); }));
    // The lines of the Inbox's list each time the window puts a frame on screen.
    std::vector<int> drawn;
    // frameSwapped comes after a frame has been handed to the screen, so the number recorded is
    // the one the list holds at that moment. Frames that still show Today are left out.
    const QMetaObject::Connection frames =
        QObject::connect(window->window(), &QQuickWindow::frameSwapped, [&] {
            if (list() && list()->page().pin == SidebarItem::list(GtdList::inbox))
                drawn.push_back(list()->rows().count());
        });
    stores->navigation().select(SidebarItem::list(GtdList::inbox));
    // Needs both the complete list and at least one recorded frame, so the first entry can be read
    // below and the rest of the lines are known to have followed.
    ASSERT_TRUE(runLoopUntil([&] { return list() && list()->rows().count() >= 120 && !drawn.empty(); }));
    QObject::disconnect(frames);
    EXPECT_EQ(drawn.front(), FirstFrameGate::firstFrameLines);
}

// Changes the font and the look in the open window and expects the rows, the header and the
// window's ground to follow without being opened again.
TEST_F(TaskListWindowTest, TheReadingFontAndTheAppearanceSwitchWhileTheWindowIsOpen) {
    show(SidebarItem::project(garden));
    const ID<TaskItem> compost("6b0f4c1e-0000-4000-8000-000000000011");
    // Looks for the header's label in the header row and for other names in the compost row. An
    // empty string comes back when there is no label, so a missing one cannot be taken for the
    // expected family.
    const auto family = [&](const QString& name) {
        QQuickItem* label = nullptr;
        waitUntil([&] {
            QQuickItem* row =
                name == QStringLiteral("header-title") ? item(QStringLiteral("header-row")) : line(compost);
            label = row ? find(row, name) : nullptr;
            return label != nullptr;
        });
        return label ? label->property("font").value<QFont>().family() : QString();
    };
    // Read before any change, since the family of the system font differs between machines and
    // cannot be written into the test.
    const QString systemFamily = family(QStringLiteral("task-title"));
    ASSERT_FALSE(systemFamily.isEmpty());
    test::TempDir dir;
    AppearanceStore appearance(UserDefaults::atPath(dir.file(QStringLiteral("defaults.json"))));
    // Not used by name again, but it has to stay alive for the whole loop, as it carries changes
    // of the store over to the application. It is declared after the store and is therefore
    // destroyed before it.
    AppliedAppearance applied(appearance, std::nullopt);
    struct Case {
        const char* name;
        ReadingFont font;
        AppAppearance look;
    };
    // Neighbouring cases differ in one setting: first the look, then the font, then the look
    // again. The second and third steps show that changing one leaves the other in place.
    const Case cases[] = {
        {"dyslexic-light", ReadingFont::openDyslexic, AppAppearance::light},
        {"dyslexic-dark", ReadingFont::openDyslexic, AppAppearance::dark},
        {"system-dark", ReadingFont::system, AppAppearance::dark},
        {"system-light", ReadingFont::system, AppAppearance::light},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCurrentReadingFont(c.font);
        appearance.setAppearance(c.look);
        const QString expected =
            c.font == ReadingFont::openDyslexic ? QStringLiteral("OpenDyslexic") : systemFamily;
        EXPECT_TRUE(waitUntil([&] { return family(QStringLiteral("task-title")) == expected; }));
        EXPECT_TRUE(waitUntil([&] { return family(QStringLiteral("header-title")) == expected; }));
        // The window itself takes the appearance's background.
        EXPECT_TRUE(waitUntil([&] {
            // Takes one pixel near the bottom right corner and calls it dark below the middle grey
            // of 128: a grey of 30 counts as dark, one of 240 as light. The image is grabbed again
            // in each poll because the change may take some frames.
            const QImage image = window->window()->grabWindow();
            const QRgb corner = image.pixel(image.width() - 2, image.height() - 2);
            return (qGray(corner) < 128) == (c.look == AppAppearance::dark);
        }));
        screen(QStringLiteral("tasklist-reading-font-%1").arg(QString::fromUtf8(c.name)));
    }
}

// The header of a project's group on Anytime has a menu of its own, with entries for the group and
// the project and none for a task. The last step runs one of them and ends on the project's page.
TEST_F(TaskListWindowTest, AProjectGroupsHeaderOpensItsMenuOnASecondaryClick) {
    // The rows' menu is made the first time a row asks for it, and kept from then on.
    QObject* menu = window->window()->findChild<QObject*>(QStringLiteral("list-menu"));
    EXPECT_EQ(menu, nullptr);
    const auto opened = [&] {
        menu = window->window()->findChild<QObject*>(QStringLiteral("list-menu"));
        return menu && menu->property("opened").toBool();
    };
    show(SidebarItem::list(GtdList::anytime));
    QString group;
    ASSERT_TRUE(waitUntil([&] {
        // The id of the group is made by the list, so the header is found by its kind and the
        // title it shows.
        for (const TaskListEntry& entry : list()->rows().entries())
            if (entry.kind == TaskListEntry::Kind::section && entry.sectionTitle == QStringLiteral("Garden"))
                group = entry.id;
        return !group.isEmpty();
    }));
    for (const bool darkMode : {false, true}) {
        QGuiApplication::setPalette(darkMode ? dark() : original);
        rightClick(QStringLiteral("line-") + group);
        ASSERT_TRUE(waitUntil(opened));
        EXPECT_NE(anywhere(QStringLiteral("menu-toggle-group")), nullptr);
        EXPECT_EQ(find(window->window()->contentItem(), QStringLiteral("menu-flag")), nullptr);
        screen(darkMode ? QStringLiteral("tasklist-menu-project-group-dark")
                        : QStringLiteral("tasklist-menu-project-group-light"));
        // Only the first round closes the menu, so the second can open it in the dark palette.
        // After that round it stays open for the click below.
        if (!darkMode) {
            QMetaObject::invokeMethod(menu, "close");
            ASSERT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
        }
    }
    // The menu opens with a fade: act on its entry once it has come to rest.
    QQuickItem* showProject = anywhere(QStringLiteral("menu-show-project"));
    ASSERT_NE(showProject, nullptr);
    WindowDriver::waitAtRest(showProject);
    click(anywhere(QStringLiteral("menu-show-project")));
    EXPECT_TRUE(
        waitUntil([&] { return stores->navigation().currentItem() == SidebarItem::project(garden); }));
}

// Covers opening by double-click and the clipboard keys on tasks: copy and paste on one page, cut
// to the Trash, and plain text pasted into an empty list.
TEST_F(TaskListWindowTest, DoubleClickingARowOpensItAndTheEditKeysCopyCutAndPasteTasks) {
    giveMenusTheClipboard();
    QGuiApplication::clipboard()->clear();

    // The list may make a row anew while it settles, and rows travel when one is added above them:
    // take the row that is still there at rest.
    const auto settled = [&](const ID<TaskItem>& id) {
        QPointer<QQuickItem> found;
        waitUntil([&] {
            found = line(id);
            if (found)
                WindowDriver::waitAtRest(found);
            return found && line(id) == found;
        });
        return found;
    };
    // A double-click: the first click selects the row, the second opens it.
    QPointer<QQuickItem> row = settled(bank);
    ASSERT_TRUE(row);
    QTest::mouseDClick(window->window(), Qt::LeftButton, Qt::NoModifier, centre(row).toPoint());
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId() == bank; }));
    screen(QStringLiteral("tasklist-double-click-opens"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));

    // Copy the selected row, paste it back on the same page: a second "Call the bank".
    click(settled(plants));
    ASSERT_TRUE(
        waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet<ID<TaskItem>>{plants}; }));
    // Sends the keys straight to the menu bar. The result tells whether it had an enabled command
    // for them, so a failure here means the key was not taken at all and not that the copy went
    // wrong.
    ASSERT_TRUE(window->model().menuBar().handleShortcut(Qt::Key_C, Qt::ControlModifier));
    EXPECT_TRUE(
        waitUntil([&] { return SystemClipboard::read().startsWith(QStringLiteral("Water plants\n")); }));
    // The row copied is `plants`, so the number of tasks called "Water plants" has to rise from
    // one to two. Trashed tasks are not counted.
    ASSERT_TRUE(window->model().menuBar().handleShortcut(Qt::Key_V, Qt::ControlModifier));
    const auto count = [&](const QString& title) {
        return std::ranges::count_if(store.snapshot().tasks,
                                     [&](const TaskItem& t) { return t.title == title && !t.isTrashed; });
    };
    EXPECT_TRUE(waitUntil([&] { return count(QStringLiteral("Water plants")) == 2; }));

    // Cut moves the selection to the Trash and leaves its text on the clipboard.
    click(settled(bank));
    ASSERT_TRUE(
        waitUntil([&] { return stores->navigation().selectedTaskIds() == QSet<ID<TaskItem>>{bank}; }));
    ASSERT_TRUE(window->model().menuBar().handleShortcut(Qt::Key_X, Qt::ControlModifier));
    EXPECT_TRUE(waitUntil([&] {
        // The store keeps trashed tasks in a list of their own, so the cut task is looked for
        // there by its id.
        return std::ranges::any_of(store.snapshot().trashedTasks,
                                   [&](const TaskItem& t) { return t.id == bank; });
    }));
    EXPECT_TRUE(SystemClipboard::read().startsWith(QStringLiteral("Call the bank\n")));

    // Text from elsewhere pastes on an empty page too.
    show(SidebarItem::list(GtdList::someday));
    QQuickItem* hint = item(QStringLiteral("task-list-empty"));
    ASSERT_NE(hint, nullptr);
    // Waits for full opacity so that the fade-out checked at the end starts from a hint that was
    // really showing.
    ASSERT_TRUE(waitUntil([&] { return hint->isVisible() && hint->opacity() == 1; }));
    // Two lines of plain text have to become two tasks, one for each line.
    QGuiApplication::clipboard()->setText(QStringLiteral("Learn the cello\nVisit Lisbon"));
    ASSERT_TRUE(window->model().menuBar().handleShortcut(Qt::Key_V, Qt::ControlModifier));
    EXPECT_TRUE(waitUntil([&] {
        return count(QStringLiteral("Learn the cello")) == 1 && count(QStringLiteral("Visit Lisbon")) == 1;
    }));
    // The hint fades out under the pasted rows, and once gone it is out of the keyboard's way.
    EXPECT_TRUE(waitUntil([&] { return !hint->isVisible(); }));
    EXPECT_EQ(hint->opacity(), 0);
    screen(QStringLiteral("tasklist-pasted-on-empty-page"));
}

// Shift-click selects the rows from the anchor to the row clicked, Ctrl-click adds or takes out one
// row, and Ctrl+A and Edit ▸ Select All take every row of the list, as in any desktop list.
TEST_F(TaskListWindowTest, ShiftAndCtrlClicksSelectRangesAndSelectAllTakesEveryRow) {
    giveMenusTheClipboard();
    published([&] { putErrands(6, [](TaskItem& t) { t.isInInbox = true; }); });
    show(SidebarItem::list(GtdList::inbox));
    ASSERT_TRUE(waitUntil([&] { return list() && list()->rows().count() >= 6; }));
    const auto errand = [](int n) {
        return ID<TaskItem>(QStringLiteral("6b0f4c1e-0000-4000-8000-000000000%1").arg(300 + n));
    };
    // Turns row numbers into the set of ids navigation reports. A set, because the order in which
    // rows were selected does not count.
    const auto errands = [&](std::initializer_list<int> numbers) {
        QSet<ID<TaskItem>> ids;
        for (const int n : numbers)
            ids.insert(errand(n));
        return ids;
    };
    // Sends press and release itself because the fixture's click() takes no modifiers. It waits
    // for the row to rest first, as a selection may still be redrawing it.
    const auto clickWith = [&](int n, Qt::KeyboardModifiers modifiers) {
        QQuickItem* row = line(errand(n));
        ASSERT_NE(row, nullptr);
        WindowDriver::waitAtRest(row);
        const QPointF point = centre(row);
        WindowDriver::mouse(window->window(), QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton,
                            modifiers);
        WindowDriver::mouse(window->window(), QEvent::MouseButtonRelease, point, Qt::NoButton, Qt::LeftButton,
                            modifiers);
    };
    // The clicks build on each other. Row 1 is the first anchor, and Shift on 4 takes 1 to 4. Ctrl
    // on 2 takes it out and makes it the anchor. Ctrl+Shift on 5 adds 2 to 5 to what is selected,
    // and Shift on 0 replaces it all with the range from 2 back to 0.
    const struct {
        int row;
        Qt::KeyboardModifiers modifiers;
        QSet<ID<TaskItem>> after;
    } clicks[] = {
        {1, Qt::NoModifier, errands({1})},
        {4, Qt::ShiftModifier, errands({1, 2, 3, 4})},
        {2, Qt::ControlModifier, errands({1, 3, 4})},
        {5, Qt::ControlModifier | Qt::ShiftModifier, errands({1, 2, 3, 4, 5})},
        {0, Qt::ShiftModifier, errands({0, 1, 2})},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.row);
        clickWith(c.row, c.modifiers);
        EXPECT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == c.after; }));
    }
    const auto washed = [&](int n) {
        QQuickItem* shown = line(errand(n));
        return shown && shown->property("entry").value<TaskListEntryView>().selected();
    };
    // Row 3 was selected two clicks earlier, so its missing wash shows that the last range
    // replaced the selection on screen as well.
    EXPECT_TRUE(waitUntil([&] { return washed(0) && washed(1) && washed(2) && !washed(3); }));
    screen(QStringLiteral("tasklist-shift-click-range"));

    // Every row that a click could select, in the list's order.
    QSet<ID<TaskItem>> every;
    // Entries without a task or not enabled cannot be selected by a click, so Select All is not
    // expected to take them either.
    for (const TaskListEntry& entry : list()->rows().entries())
        if (entry.taskId && entry.enabled)
            every.insert(*entry.taskId);
    // More than the six errands, so the set also holds tasks that were in the Inbox before. Select
    // All has to reach those too.
    ASSERT_GT(every.size(), 6);
    // With Ctrl held, the letter A arrives with the control character 1 as its text, as a desktop
    // sends it. The shortcut has to work by the key and not by the text.
    key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == every; }));
    // Brings the selection down to one row, or the menu's Select All would find everything
    // selected already and prove nothing.
    clickWith(3, Qt::NoModifier);
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == errands({3}); }));
    MenuBarDriver::chooseFromMenu(window->window(), "edit", "selectAll");
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == every; }));
}

// An empty page's hint shows the page's icon over its title and how to add a task; Tab reaches it and
// it shows its ring, and a paste while it holds the keyboard adds the clipboard's tasks to the page.
// An area page has its details switch beside its title.
TEST_F(TaskListWindowTest, TheEmptyHintTakesTheKeyboardAndAnAreaPageSwitchesItsDetails) {
    show(SidebarItem::list(GtdList::someday));
    QQuickItem* hint = item(QStringLiteral("task-list-empty"));
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(waitUntil([&] { return hint->isVisible(); }));
    QQuickItem* icon = find(hint, QStringLiteral("task-list-empty-icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->width(), 44);
    EXPECT_FALSE(icon->property("glyph").toString().isEmpty());
    // The reason given is the one a Tab press has. Qt Quick tells focus from the keyboard apart
    // from focus by mouse, and the ring is meant for the first.
    hint->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(waitUntil([&] { return hint->hasActiveFocus(); }));
    QQuickItem* ring = find(hint, QStringLiteral("task-list-empty-focus"));
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(waitUntil([&] { return ring->isVisible(); }));
    screen(QStringLiteral("tasklist-empty-hint-focused"));
    QGuiApplication::clipboard()->setText(QStringLiteral("Learn to juggle"));
    QTest::keyClick(window->window(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil([&] {
        return std::ranges::count_if(store.snapshot().tasks, [](const TaskItem& t) {
                   // The pasted task has to take the list of the page that held the keyboard, here
                   // Someday, and not go to the Inbox.
                   return t.title == QStringLiteral("Learn to juggle") && t.isInSomedayMaybe;
               }) == 1;
    }));

    show(SidebarItem::area(home));
    QQuickItem* toggle = item(QStringLiteral("area-details-toggle"));
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(waitUntil([&] { return toggle->isVisible(); }));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Area Details"));
    // The page holds both switches and shows the one that fits, so on an area page the project's
    // switch exists but stays hidden.
    EXPECT_FALSE(find(page(), QStringLiteral("project-details-toggle"))->isVisible());
    click(toggle);
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().isAreaDetailsExpanded(home); }));
    EXPECT_TRUE(waitUntil([&] { return toggle->property("highlighted").toBool(); }));
    screen(QStringLiteral("tasklist-area-details-open"));
    click(toggle);
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().isAreaDetailsExpanded(home); }));
}

// Checks four pages in both palettes. An area with a cue colour tints its own page and those of
// its projects, along with the bars above them, while other pages keep the plain bar material. The
// wash is judged by single pixels of the grabbed window.
TEST_F(TaskListWindowTest, AnAreasCueWashesItsPagesAndBarsAndTheListKeepsToItsColumn) {
    published([&] {
        Area area = *store.area(home);
        area.cueColor = QStringLiteral("#2E9E5B");
        put(area);
    });
    // Wider than the list's column of 1008 by a good margin, so a list that wrongly filled the
    // page would be noticed.
    window->window()->resize(1400, 760);
    const QColor cue(0x2E, 0x9E, 0x5B);
    // Greener than the plain ground of the window: the cue shows through.
    const auto greenish = [](QRgb pixel) {
        // Compares green minus red with the same difference in the ground. On a neutral ground,
        // where that is 0, a pixel with green 40 and red 30 counts as washed and one with 32 and
        // 30 does not. The palette is read at each call because the loop changes it.
        const QColor ground = QGuiApplication::palette().color(QPalette::Window);
        return qGreen(pixel) - qRed(pixel) > ground.green() - ground.red() + 3;
    };
    struct Case {
        const char* name;
        SidebarItem page;
        bool washed;
    };
    // The Kitchen project belongs to the area that was given the cue and the Garden project to
    // none, so the two project pages show that the colour comes from the area.
    const Case cases[] = {
        {"area", SidebarItem::area(home), true},
        {"project-in-area", SidebarItem::project(kitchen), true},
        {"project-of-no-area", SidebarItem::project(garden), false},
        {"inbox", SidebarItem::list(GtdList::inbox), false},
    };
    for (const bool darkMode : {false, true}) {
        QGuiApplication::setPalette(darkMode ? dark() : original);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (darkMode ? " dark" : " light"));
            show(c.page);
            QQuickItem* rows = item(QStringLiteral("task-list"));
            ASSERT_NE(rows, nullptr);
            QQuickItem* shown = page();
            ASSERT_NE(shown, nullptr);
            // The list never grows past its column; the page around it is as wide as the window allows.
            EXPECT_TRUE(waitUntil([&] { return shown->width() > 1008; }));
            EXPECT_EQ(rows->width(), 1008);
            QQuickItem* wash = find(shown, QStringLiteral("area-cue-wash"));
            ASSERT_NE(wash, nullptr);
            EXPECT_TRUE(waitUntil([&] { return wash->property("shown").toBool() == c.washed; }));
            EXPECT_EQ(window->model().titleBar().tinted(), c.washed);
            if (c.washed) {
                EXPECT_EQ(window->model().titleBar().tint().rgb(), cue.rgb());
            }
            // The tint may fade in or out, so the picture is taken a little after the property has
            // changed.
            settle(150);
            // One grab serves all the pixel checks of this page. Scene positions are used directly
            // as image positions, which holds while the window has a device pixel ratio of 1.
            const QImage image = window->window()->grabWindow();
            ASSERT_FALSE(image.isNull());
            // The title bar and the page's top bar over the page carry the wash's pieces, or else the bar
            // material, lighter than the page's ground.
            const QColor ground = QGuiApplication::palette().color(QPalette::Window);
            for (const QString& name :
                 {QStringLiteral("title-bar-background"), QStringLiteral("page-top-bar-cover")}) {
                SCOPED_TRACE(name.toStdString());
                // The title bar belongs to the window and the cover to the page, so the cover is
                // searched for only in the page on screen. Hidden pages may have one of the same
                // name.
                QQuickItem* bar =
                    name.startsWith(QLatin1String("title")) ? anywhere(name) : find(shown, name);
                ASSERT_NE(bar, nullptr);
                QQuickItem* material = find(bar, QStringLiteral("chrome-bar-material"));
                ASSERT_NE(material, nullptr);
                EXPECT_EQ(material->isVisible(), !c.washed);
                // A point 4 in from the right edge at half the bar's height.
                const QPointF barPoint = bar->mapToScene(QPointF(bar->width() - 4, bar->height() / 2));
                const QRgb pixel = image.pixel(barPoint.toPoint());
                EXPECT_EQ(greenish(pixel), c.washed);
                if (!c.washed) {
                    EXPECT_GT(QColor(pixel).lightness(), ground.lightness());
                }
            }
            // The rows begin under the page's top bar, also on a page built while it was hidden.
            QQuickItem* cover = find(shown, QStringLiteral("page-top-bar-cover"));
            // The minimum height comes first: with a cover of no height the next comparison could
            // pass even for rows that start at the very top of the page.
            EXPECT_GT(cover->height(), 20);
            EXPECT_GE(rows->mapToScene(QPointF()).y(), cover->mapToScene(QPointF(0, cover->height())).y());
            // 240 points below the page's top the wash is gone.
            QQuickItem* now = page();
            ASSERT_NE(now, nullptr);
            // 300 below the page's top is well past the end of the wash, and the point lies near
            // the right edge, so the plain ground should show there.
            const QPointF below = now->mapToScene(QPointF(now->width() - 4, 300));
            EXPECT_FALSE(greenish(image.pixel(below.toPoint())));
            screen(QStringLiteral("tasklist-cue-%1-%2")
                       .arg(QString::fromUtf8(c.name),
                            darkMode ? QStringLiteral("dark") : QStringLiteral("light")));
        }
    }
}

// A series command that writes nothing (the slot is skipped already) records no step and shows no notice:
// nothing could then undo the unrelated change made before it.
TEST_F(TaskListWindowTest, ASeriesCommandThatWritesNothingOffersNoUndo) {
    const ID<TaskItem> mow("6b0f4c1e-0000-4000-8000-000000000015");
    WorkspaceActions& actions = stores->actions();
    // 10 June 2024 is five weeks after the series began on 6 May and so is one of its slots. The
    // first skip writes something and therefore has to offer Undo.
    published([&] { actions.series().skipSlot(mow, DayDate{2024, 6, 10}); });
    ASSERT_TRUE(actions.undoToast());
    EXPECT_TRUE(actions.undoToast()->showsUndo);
    // An unrelated change that is now the latest one to undo. If the empty command below offered
    // an undo after all, it would be this flag that got lost.
    published([&] { actions.flags().toggleFlag(bank); });
    ASSERT_TRUE(store.task(bank)->isFlagged);
    // Takes the notice away, so one found after the second skip can only come from that skip.
    actions.setUndoToast(std::nullopt);

    // The same slot again, called outside published() because no change is expected from it.
    actions.series().skipSlot(mow, DayDate{2024, 6, 10});
    EXPECT_FALSE(actions.undoToast());
    actions.undoFromToast();
    // The flag has to be still set after the attempted undo. Letting the store catch up first
    // makes sure a wrong undo would already show.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_TRUE(store.task(bank)->isFlagged);
}

// A projected row's menu is the row's for as long as the row lives: after its series changes, a click
// still opens it, and its Edit repeat… turns the menu to the series' own repeat editor, whose Stop
// repeating stops the series and closes the menu.
TEST_F(TaskListWindowTest, AProjectedRowsMenuStaysLiveAfterItsSeriesChangesAndEditsItsRepeat) {
    const ID<TaskItem> mow("6b0f4c1e-0000-4000-8000-000000000015");
    show(SidebarItem::list(GtdList::upcoming));
    QString ghostId;
    ASSERT_TRUE(waitUntil([&] {
        for (const TaskListEntry& entry : list()->rows().entries())
            if (entry.kind == TaskListEntry::Kind::ghost) {
                ghostId = entry.id;
                return true;
            }
        return false;
    }));
    auto* menu = qobject_cast<GhostMenu*>(list()->ghostMenu(ghostId));
    ASSERT_NE(menu, nullptr);
    published([&] {
        // Copies the template out of the index, changes the title and stores it as a whole, so the
        // repeat rule goes along unchanged.
        TaskItem series = *store.indexes().templatesById.value(mow);
        series.title = QStringLiteral("Mow the front lawn");
        put(series);
    });
    QQuickItem* title = nullptr;
    // The projected row keeps its id when the series is renamed, so the same name still finds it.
    // Waiting for the new title makes sure the row has taken in the change before its menu is
    // compared.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* ghostLine = find(page(), QStringLiteral("line-") + ghostId);
        title = ghostLine ? find(ghostLine, QStringLiteral("ghost-title")) : nullptr;
        return title && title->property("text").toString() == QStringLiteral("Mow the front lawn");
    }));
    EXPECT_EQ(list()->ghostMenu(ghostId), menu) << "the row keeps its menu";
    WindowDriver::waitAtRest(title);
    click(title);
    ASSERT_TRUE(waitUntil([&] { return menu->isOpen(); }));
    QQuickItem* edit = anywhere(QStringLiteral("ghost-edit-repeat"));
    ASSERT_NE(edit, nullptr);
    WindowDriver::waitAtRest(edit);
    click(edit);
    // The series' repeat editor in the menu's own popover, with the form of the running series.
    EXPECT_TRUE(
        waitUntil([&] { return menu->isOpen() && menu->pageName() == QStringLiteral("repeatEditor"); }));
    // Navigation must not have opened a popover of its own: the repeat editor is a page inside the
    // row's menu, which the ancestor check below confirms.
    EXPECT_FALSE(stores->navigation().presentation().activePopover().has_value());
    QQuickItem* stop = anywhere(QStringLiteral("repeat-stop"));
    ASSERT_NE(stop, nullptr);
    EXPECT_TRUE(waitUntil([&] { return stop->isVisible(); }));
    QQuickItem* popover = anywhere(QStringLiteral("ghost-repeat-editor"));
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->isAncestorOf(stop)) << "the repeat editor sits in the occurrence's popover";
    WindowDriver::screens(window->window(), QStringLiteral("tasklist-ghost-edit-repeat"));
    WindowDriver::waitAtRest(stop);
    // A stopped series has no projected rows left: the row, and its menu, go.
    const QPointer<GhostMenu> watched = menu;
    published([&] { click(stop); });
    EXPECT_TRUE(waitUntil([&] { return !watched || !watched->isOpen(); }));
    const TaskItem* series = store.indexes().templatesById.value(mow);
    // Stopping keeps the template and marks it with the time it was stopped. The series is not
    // deleted, so its earlier occurrences still have something to refer to.
    ASSERT_NE(series, nullptr);
    ASSERT_TRUE(series->rare->recurrence);
    EXPECT_TRUE(series->rare->recurrence->stoppedAt.has_value());
}

// The row's Move… opens the menu on a month calendar at the occurrence's month with its day marked; the
// calendar changes month, and a day picked there moves the occurrence.
TEST_F(TaskListWindowTest, AProjectedRowMovesToADayOfAnotherMonth) {
    const ID<TaskItem> mow("6b0f4c1e-0000-4000-8000-000000000015");
    show(SidebarItem::list(GtdList::upcoming));
    QString ghostId;
    std::optional<DayDate> slot;
    ASSERT_TRUE(waitUntil([&] {
        for (const TaskListEntry& entry : list()->rows().entries())
            if (entry.kind == TaskListEntry::Kind::ghost && entry.seriesGhost->has_value()) {
                ghostId = entry.id;
                slot = (*entry.seriesGhost)->slot;
                return true;
            }
        return false;
    }));
    // The list lets the menu go once it closes.
    QPointer<GhostMenu> menu = qobject_cast<GhostMenu*>(list()->ghostMenu(ghostId));
    ASSERT_NE(menu, nullptr);
    QQuickItem* ghostLine = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (ghostLine = find(page(), QStringLiteral("line-") + ghostId)) != nullptr; }));
    QQuickItem* title = find(ghostLine, QStringLiteral("ghost-title"));
    ASSERT_NE(title, nullptr);
    WindowDriver::waitAtRest(title);
    // The row shows its Move control while the pointer is over it, so the mouse goes there first
    // and the test waits for the control to become visible.
    QTest::mouseMove(window->window(), WindowDriver::centre(title).toPoint());
    QQuickItem* move = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        move = find(ghostLine, QStringLiteral("ghost-move"));
        return move && move->isVisible();
    }));
    click(move);
    ASSERT_TRUE(waitUntil([&] { return menu->isOpen() && menu->pageName() == QStringLiteral("move"); }));
    QQuickItem* month = anywhere(QStringLiteral("date-calendar-title"));
    ASSERT_NE(month, nullptr);
    // Built with the same locale functions the window would show, so the test does not depend on
    // the language: for a slot in June 2024 it is "June 2024" in English.
    const QString slotMonth = QLocale().standaloneMonthName(slot->month) + u' ' + QString::number(slot->year);
    EXPECT_EQ(month->property("text").toString(), slotMonth);
    QQuickItem* next = anywhere(QStringLiteral("date-next-month"));
    ASSERT_NE(next, nullptr);
    WindowDriver::waitAtRest(next);
    click(next);
    EXPECT_TRUE(waitUntil([&] { return month->property("text").toString() != slotMonth; }));
    EXPECT_TRUE(menu->isOpen()) << "changing month keeps the calendar open";
    WindowDriver::screens(window->window(), QStringLiteral("tasklist-ghost-move-calendar"));
    // The 12th of the month after the slot's. From 3 June 2024 it is 2024-07-12, and from a day in
    // December 2024 it is 2025-01-12. The month is padded to two digits as the date text requires.
    const DayDate target =
        DayDate::fromText(QStringLiteral("%1-%2-12")
                              .arg(slot->month == 12 ? slot->year + 1 : slot->year)
                              .arg(slot->month == 12 ? 1 : slot->month + 1, 2, 10, QLatin1Char('0')))
            .value();
    QQuickItem* day = nullptr;
    // Goes through the window's items by hand because many share the name "date-day" and only the
    // date tells them apart. It starts at the content item's parent, if there is one, so that
    // popups beside the content are searched too, and it skips hidden days.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* content = window->window()->contentItem();
        QList<QQuickItem*> stack{content->parentItem() ? content->parentItem() : content};
        while (!stack.isEmpty() && !day) {
            QQuickItem* item = stack.takeLast();
            if (item->isVisible() && item->objectName() == QStringLiteral("date-day") &&
                item->property("dayText").toString() == target.description())
                day = item;
            stack.append(item->childItems());
        }
        return day != nullptr;
    }));
    WindowDriver::waitAtRest(day);
    published([&] { click(day); });
    EXPECT_TRUE(!menu || !menu->isOpen());
    bool moved = false;
    // The moved occurrence is now a task of the series that still names its original slot while
    // its start or due date is the chosen day. Keeping the slot is what ties it to its place in
    // the series.
    for (const TaskItem& t : store.snapshot().tasks)
        moved |= t.rare->templateId == mow && t.rare->occurrenceDate == *slot &&
                 (t.startDate == target || t.dueDate == target);
    EXPECT_TRUE(moved) << target.description().toStdString();
}

} // namespace
} // namespace vorlenk::test
