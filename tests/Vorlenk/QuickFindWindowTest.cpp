/*
 * Drives quick find with key and mouse events sent to an open main window, and checks each outcome
 * both in the stores and in the item tree, which can lag behind them. A typical test opens the
 * panel, lets expectOpen wait for focus and fade, types, acts on a hit and lets expectClosed wait
 * for the overlay to go. Hits are found by item names built from a kind and an id, so finding a
 * row also proves what kind of hit it is. The later tests add enough tasks to make lists scroll,
 * then compare row geometry with the visible part of the list.
 */
#include "VorlenkUI/QuickFind/QuickFindPanelModel.h"
#include "VorlenkUI/RowParts/RowPartStyle.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/EventLoop.h"
#include "support/MainWindowFixture.h"
#include "support/MenuBarDriver.h"
#include "support/WindowDriver.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QTest>

namespace vorlenk::test {
namespace {

// Quick find in the real main window on the offscreen platform over the fixture workspace: opened by
// its key and its menu entry, typed into, answered by Return, Escape and a click outside. Each step
// leaves a picture in the build tree's "screens" folder.
class QuickFindWindowTest : public MainWindowFixture {
public:
    // A fatal failure inside openMainWindow returns only from that call. The wrapper passes it on
    // to SetUp, and googletest then skips the test body, which would otherwise use a window that
    // never came up.
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }
    // The window goes first, while everything the base fixture is about to take down still stands.
    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
    }

    QuickFindStore& quickFind() { return stores->quickFind(); }
    // Waits for the item, so it suits items that are still being made; shown() looks once and has
    // to be polled where the answer may come late.
    QQuickItem* item(const QString& name) { return WindowDriver::waitFor(window->window(), name); }
    // An item that was never made counts as not shown. Visibility here includes that of the
    // parents but not opacity, which is why expectOpen checks the fade separately.
    bool shown(const QString& name) {
        QQuickItem* found = WindowDriver::find(window->window()->contentItem(), name);
        return found && found->isVisible();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->window(), key, modifiers);
        settle(50);
    }
    // Sends one key click per character and settles once at the end. toLatin1 turns a character
    // outside Latin-1 into 0, so the text must stay within that range.
    void type(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(window->window(), c.toLatin1());
        settle(50);
    }
    void screen(const QString& name) { WindowDriver::screen(window->window(), name, 250); }
    // The card is up, fully faded in, and its field holds the keyboard.
    void expectOpen() {
        // An ASSERT in this helper ends the helper, not the test that called it. The store is
        // asked first because the focus and the fade only follow once the panel is presented.
        ASSERT_TRUE(waitUntil([&] { return quickFind().isPresented(); }));
        QQuickItem* field = item(QStringLiteral("quick-find-field"));
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
        QQuickItem* overlay = item(QStringLiteral("quick-find-overlay"));
        // Exact equality holds only when the fade has ended, so a picture taken after this call
        // does not catch a half-transparent card.
        EXPECT_TRUE(waitUntil([&] { return overlay->opacity() == 1; }));
    }
    // The query must already be empty at the moment the store stops being presented, so it is read
    // without waiting. The overlay may take longer to leave and is polled.
    void expectClosed() {
        EXPECT_TRUE(waitUntil([&] { return !quickFind().isPresented(); }));
        EXPECT_EQ(quickFind().query(), QString());
        EXPECT_TRUE(waitUntil([&] { return !shown(QStringLiteral("quick-find-overlay")); }));
    }
    // Setting a colour by role alone sets it for the active, inactive and disabled groups alike.
    // Roles not named here keep what a default palette gives them.
    static QPalette darkPalette() {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x26, 0x26, 0x28));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x20));
        dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Button, QColor(0x33, 0x33, 0x36));
        dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Highlight, QColor(0x3B, 0x82, 0xF6));
        dark.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x58));
        dark.setColor(QPalette::PlaceholderText, QColor(0x88, 0x88, 0x8C));
        return dark;
    }
};

TEST_F(QuickFindWindowTest, TheKeyOpensItTypingFindsAndReturnOpensTheTask) {
    // Made the first time it is asked for.
    EXPECT_EQ(WindowDriver::find(window->window()->contentItem(), QStringLiteral("quick-find-overlay")),
              nullptr);
    press(Qt::Key_F, Qt::ControlModifier);
    expectOpen();
    EXPECT_TRUE(shown(QStringLiteral("quick-find-state")));
    EXPECT_EQ(window->model().quickFind().stateTitle(), QStringLiteral("Start typing to search"));
    screen(QStringLiteral("quickfind-start-light"));

    // Bare keys while the panel is up are text for its field, never commands for the window.
    const NavigationPlace place = stores->navigation().currentPlace();
    // The place was noted before these letters, so a letter taken as a window shortcut would show
    // up as a changed place below.
    type(QStringLiteral("dig"));
    EXPECT_EQ(quickFind().query(), QStringLiteral("dig"));
    EXPECT_EQ(stores->navigation().currentPlace(), place);
    // A row's name is "quick-find-row-" followed by the hit's id, which for an open task is
    // "task:" and the task's own id.
    const QString row = QStringLiteral("quick-find-row-task:") + dig.rawValue.toString();
    QQuickItem* found = item(row);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(waitUntil([&] { return found->isVisible(); }));
    // No arrow was pressed: the first hit is selected by the search itself, which is what lets
    // Return work straight after typing.
    EXPECT_TRUE(found->property("selected").toBool());
    EXPECT_FALSE(shown(QStringLiteral("quick-find-state")));
    // Taken before Return, because opening the task has to change the item and the selection while
    // the view stays the same.
    const AppView view = stores->navigation().shownView();
    screen(QStringLiteral("quickfind-results-light"));

    press(Qt::Key_Return);
    expectClosed();
    EXPECT_EQ(stores->navigation().shownView(), view);
    // The task lives in the garden project, so that project's page is what opens, with the task
    // selected on it.
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::project(garden));
    EXPECT_EQ(stores->navigation().selectedTaskIds(), QSet<ID<TaskItem>>{dig});
    screen(QStringLiteral("quickfind-opened-task"));
}

// A found task of a list, not of a project, opens on the list whose page shows it, scrolled to its row
// and with the row selected: an Anytime task with a deadline far ahead is in Anytime, not Upcoming. The
// list's page may be new or one the window kept from an earlier visit, left at its top.
class QuickFindRevealWindowTest : public QuickFindWindowTest, public testing::WithParamInterface<bool> {};

TEST_P(QuickFindRevealWindowTest, ReturnOnATaskOfAListOpensTheListThatShowsItAtItsRow) {
    const bool visitedBefore = GetParam();
    const ID<TaskItem> licence("6b0f4c1e-0000-4000-8000-000000000599");
    published([&] {
        // Sixty rows go ahead of the wanted one. Their ranks run from "0|8000" to "0|8059", which
        // as text all sort before the "0|9" given to the licence task, so its row comes last and
        // the list has to scroll.
        for (int n = 0; n < 60; ++n) {
            // 500 + n fills the last three digits of the id, giving 500 to 559; the licence task's
            // 599 stays clear of them.
            TaskItem t =
                task(QStringLiteral("6b0f4c1e-0000-4000-8000-000000000%1").arg(500 + n).toUtf8().constData());
            t.title = QStringLiteral("Errand %1").arg(n);
            t.isAnytime = true;
            t.order = LexoRank::fromRaw(QStringLiteral("0|8%1").arg(n, 3, 10, QChar(u'0')));
            put(t);
        }
        TaskItem t = task(licence.rawValue.toUtf8().constData());
        t.title = QStringLiteral("Renew the licence");
        t.isAnytime = true;
        t.dueDate = DayDate{2024, 8, 15};
        t.order = LexoRank::fromRaw(QStringLiteral("0|9"));
        put(t);
    });
    // The rows of the list's page in the window, once that page is on screen.
    const auto shownRows = [&]() -> QQuickItem* {
        // The name is built anew on each call, so after a change of list the lambda looks for the
        // new page and gives null until that page's rows are visible.
        const QString page =
            QStringLiteral("page-") + stores->navigation().pages().untrackedPage.description();
        QQuickItem* shownPage = WindowDriver::find(window->window()->contentItem(), page);
        // Searched within the page and not the whole window, since a page kept from an earlier
        // visit can hold a "task-list" of its own.
        QQuickItem* rows = shownPage ? WindowDriver::find(shownPage, QStringLiteral("task-list")) : nullptr;
        return rows && rows->isVisible() ? rows : nullptr;
    };
    // Going to Anytime and then away to the inbox leaves a kept Anytime page behind. Each wait
    // makes sure the page really came on screen before the next step; without the first, there
    // might be no earlier page to return to.
    if (visitedBefore) {
        stores->navigation().showList(GtdList::anytime);
        ASSERT_TRUE(waitUntil([&] { return shownRows() != nullptr; }));
        stores->navigation().showList(GtdList::inbox);
        ASSERT_TRUE(waitUntil([&] { return shownRows() != nullptr; }));
    }
    press(Qt::Key_F, Qt::ControlModifier);
    expectOpen();
    type(QStringLiteral("licence"));
    QQuickItem* hit = item(QStringLiteral("quick-find-row-task:") + licence.rawValue.toString());
    ASSERT_NE(hit, nullptr);
    // Return acts on the selected hit, so the test waits for the selection to reach this row
    // before pressing it.
    EXPECT_TRUE(waitUntil([&] { return hit->isVisible() && hit->property("selected").toBool(); }));
    press(Qt::Key_Return);
    expectClosed();
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::list(GtdList::anytime));
    EXPECT_EQ(stores->navigation().selectedTaskIds(), QSet<ID<TaskItem>>{licence});
    // Its row is in sight in the list on screen.
    EXPECT_TRUE(waitUntil([&] {
        // Looked up again on each poll, because the page on screen changes while the list is being
        // opened.
        QQuickItem* rows = shownRows();
        QQuickItem* row =
            rows ? WindowDriver::find(rows, QStringLiteral("line-") + licence.rawValue.toString()) : nullptr;
        if (!row || !row->isVisible())
            return false;
        // In the list's own coordinates its visible part runs from 0 to its height. A row 30 high
        // at y = -10 is cut off at the top and fails, as does one whose bottom passes the list's
        // height.
        const QRectF inList = row->mapRectToItem(rows, QRectF(0, 0, row->width(), row->height()));
        return inList.top() >= 0 && inList.bottom() <= rows->height();
    }));
    screen(visitedBefore ? QStringLiteral("quickfind-revealed-in-kept-anytime")
                         : QStringLiteral("quickfind-revealed-in-anytime"));
}

// The generator turns the flag into a readable suffix, so the cases end in "/NewPage" and
// "/KeptPage". Suffixes have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pages, QuickFindRevealWindowTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("KeptPage") : std::string("NewPage");
                         });

TEST_F(QuickFindWindowTest, TheArrowsWalkTheHitsAndEscapeCloses) {
    press(Qt::Key_F, Qt::ControlModifier);
    expectOpen();
    // "an" finds views, lists and tasks alike.
    type(QStringLiteral("an"));
    QuickFindPanelModel& panel = window->model().quickFind();
    // With three hits or more, two presses of Down can reach index 2 without meeting the end of
    // the list.
    ASSERT_GT(quickFind().hits().size(), 2u);
    // selectedRow counts the panel's lines, headings included, while selectedIndex counts hits
    // only. Two steps can therefore cross a heading and move more than two rows, so the check
    // below asks only for a greater row.
    const int first = panel.selectedRow();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(quickFind().selectedIndex(), 2);
    EXPECT_GT(panel.selectedRow(), first);
    press(Qt::Key_Up);
    EXPECT_EQ(quickFind().selectedIndex(), 1);
    // The same item is read again after the panel is closed and reopened, so this pointer relies
    // on the overlay being kept between openings.
    QQuickItem* field = item(QStringLiteral("quick-find-field"));
    // The field never saw the arrows: what was typed stands.
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("an"));
    press(Qt::Key_Escape);
    expectClosed();
    // Escape leaves the view as it was: walking over hits must not open them.
    EXPECT_EQ(stores->navigation().shownView(), AppView::lists);

    // Opened again it starts empty.
    press(Qt::Key_F, Qt::ControlModifier);
    expectOpen();
    EXPECT_EQ(field->property("text").toString(), QString());
    EXPECT_TRUE(shown(QStringLiteral("quick-find-state")));
    // The key closes it too.
    press(Qt::Key_F, Qt::ControlModifier);
    expectClosed();
}

// A screen reader hears the highlighted hit while the person types: the field keeps the focus and reads
// the hit typed or walked to as its description, and no hit ever says it is focused.
TEST_F(QuickFindWindowTest, TheFieldKeepsTheFocusAndReadsTheHighlightedHit) {
    press(Qt::Key_F, Qt::ControlModifier);
    expectOpen();
    QQuickItem* field = item(QStringLiteral("quick-find-field"));
    QQuickItem* results = item(QStringLiteral("quick-find-results"));
    ASSERT_NE(results, nullptr);
    QuickFindPanelModel& panel = window->model().quickFind();
    // The highlighted hit's line in the window, once it is there.
    const auto highlighted = [&]() -> QQuickItem* {
        // The highlighted line is found through the model: selected row, then that row's
        // identifier, then the item of that name. A negative row means no selection and gives
        // null.
        const int row = panel.selectedRow();
        if (row < 0)
            return nullptr;
        const QString name = panel.data(panel.index(row), QuickFindPanelModel::identifierRole).toString();
        QQuickItem* line = WindowDriver::find(results, name);
        // The item may exist before its selection has caught up with the model, so it counts only
        // once it says it is selected itself.
        return line && line->property("selected").toBool() ? line : nullptr;
    };
    const auto expectHeard = [&](const char* step) {
        // Adds the step's name to any failure below, since the same checks run after each key.
        SCOPED_TRACE(step);
        QQuickItem* line = nullptr;
        // The predicate stores the line it finds, so the checks below use the very item that ended
        // the wait.
        ASSERT_TRUE(waitUntil([&] { return (line = highlighted()) != nullptr; }));
        EXPECT_TRUE(field->hasActiveFocus());
        const QString name = panel.selectedName();
        EXPECT_FALSE(name.isEmpty());
        // The same text has to be in three places: the model's selected name, the line's
        // accessible name and the field's accessible description.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), name);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), name);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(field)->state().focused);
        // Goes through all items below the list, at any depth. Those without an accessible
        // interface give null and are passed over, as are roles other than list item.
        for (QQuickItem* other : results->findChildren<QQuickItem*>())
            if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(other);
                read && read->role() == QAccessible::ListItem) {
                EXPECT_FALSE(read->state().focused) << read->text(QAccessible::Name).toStdString();
            }
    };

    type(QStringLiteral("a"));
    // An ASSERT inside the lambda leaves only the lambda; this wrapper is what stops the test when
    // a line never gets highlighted.
    ASSERT_NO_FATAL_FAILURE(expectHeard("typed a"));
    type(QStringLiteral("n"));
    ASSERT_NO_FATAL_FAILURE(expectHeard("typed an"));
    ASSERT_GT(quickFind().hits().size(), 2u);
    // Kept so that Down must change the spoken name and Up must bring this one back.
    const QString first = panel.selectedName();
    press(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(expectHeard("walked down"));
    EXPECT_NE(panel.selectedName(), first);
    press(Qt::Key_Up);
    ASSERT_NO_FATAL_FAILURE(expectHeard("walked up"));
    EXPECT_EQ(panel.selectedName(), first);
    press(Qt::Key_Escape);
    expectClosed();
}

TEST_F(QuickFindWindowTest, TheMenuOpensItAndAClickOutsideClosesIt) {
    ASSERT_NE(MenuBarDriver::open(window->window(), QStringLiteral("edit")), nullptr);
    ASSERT_TRUE(MenuBarDriver::choose(window->window(), QStringLiteral("find")));
    expectOpen();
    // Nothing matches this text, so the state message takes the place of the results, now with
    // another title than on an empty field.
    type(QStringLiteral("zzz"));
    EXPECT_TRUE(shown(QStringLiteral("quick-find-state")));
    EXPECT_EQ(window->model().quickFind().stateTitle(), QStringLiteral("No results"));
    screen(QStringLiteral("quickfind-no-results"));
    // Return with nothing to open changes nothing.
    press(Qt::Key_Return);
    EXPECT_TRUE(quickFind().isPresented());
    // A click on the card stays on the card.
    WindowDriver::click(window->window(), item(QStringLiteral("quick-find")));
    EXPECT_TRUE(quickFind().isPresented());
    // A click below the card lands on the backdrop.
    QQuickItem* card = item(QStringLiteral("quick-find"));
    // Halfway across the card and 60 below its lower edge: for a card 600 by 200 that is (300,
    // 260) in its own coordinates, then mapped to the window's.
    const QPointF below = card->mapToScene(QPointF(card->width() / 2, card->height() + 60));
    WindowDriver::mouse(window->window(), QEvent::MouseButtonPress, below, Qt::LeftButton, Qt::LeftButton);
    // On release no button is held any more, yet the left one is still the button that caused the
    // event, as Qt reports it.
    WindowDriver::mouse(window->window(), QEvent::MouseButtonRelease, below, Qt::NoButton, Qt::LeftButton);
    settle(50);
    expectClosed();
}

TEST_F(QuickFindWindowTest, AClickOnAHitOpensItAndTheResultsReadInLightAndDark) {
    // The palette belongs to the whole application and outlives this window, so it is kept here
    // and put back after the loop.
    const QPalette before = QGuiApplication::palette();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QGuiApplication::setPalette(dark ? darkPalette() : before);
        quickFind().open();
        expectOpen();
        type(QStringLiteral("ar"));
        EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("quick-find-results")); }));
        press(Qt::Key_Down);
        screen(dark ? QStringLiteral("quickfind-list-dark") : QStringLiteral("quickfind-list-light"));
        // Nothing behind the card shows through it: beside the typed text the field is the card's own ink.
        QQuickItem* card = item(QStringLiteral("quick-find"));
        ASSERT_NE(card, nullptr);
        const QColor ink = card->property("color").value<QColor>();
        // Checked on its own because rgb() below reports full opacity whatever the colour's alpha
        // is, so a see-through card would not show in that comparison's ink.
        EXPECT_EQ(ink.alpha(), 255);
        const QImage picture = window->window()->grabWindow();
        // 24 in from the right edge and 24 down falls in the field's strip, past the end of the
        // short text typed.
        const QPointF beside = card->mapToScene(QPointF(card->width() - 24, 24));
        // The grabbed picture is in device pixels, the mapped point in window units. A window 1000
        // wide grabbed at 2000 gives a scale of 2, so (300, 40) is read at (600, 80).
        const qreal scale = picture.width() / qreal(window->window()->width());
        EXPECT_EQ(picture.pixelColor((beside * scale).toPoint()).rgb(), ink.rgb());
        quickFind().close();
        expectClosed();
    }
    QGuiApplication::setPalette(before);

    quickFind().open();
    expectOpen();
    type(QStringLiteral("kitchen"));
    const QString row = QStringLiteral("quick-find-row-project:") + kitchen.rawValue.toString();
    QQuickItem* found = item(row);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(waitUntil([&] { return found->isVisible(); }));
    // A heading is no button.
    WindowDriver::click(window->window(), item(QStringLiteral("quick-find-header-projects")));
    EXPECT_TRUE(quickFind().isPresented());
    // The panel closes and the project opens from the click alone, without Return.
    WindowDriver::click(window->window(), found);
    expectClosed();
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::project(kitchen));
}

// A logged task's hit says so with the pill every list row shares: its caption text on a capsule, padded
// as the other rows' pills are.
TEST_F(QuickFindWindowTest, ALoggedTasksHitWearsTheSharedRowPill) {
    const ID<TaskItem> receipts("6b0f4c1e-0000-4000-8000-000000000151");
    published([&] {
        TaskItem done = task(receipts.rawValue.toUtf8().constData());
        done.title = QStringLiteral("File the receipts");
        done.isAnytime = true;
        // The three fields are set together so the task is both done and logged, which gives its
        // hit the "logged:" prefix looked for below.
        done.isCompleted = true, done.completion = 1, done.isLogged = true;
        done.completedAt = at(2024, 6, 1, 9);
        put(done);
    });
    quickFind().open();
    expectOpen();
    type(QStringLiteral("receipts"));
    QQuickItem* row = item(QStringLiteral("quick-find-row-logged:") + receipts.rawValue.toString());
    ASSERT_NE(row, nullptr);
    QQuickItem* pill = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Searched within this row, so a pill on another hit cannot satisfy the check.
        pill = WindowDriver::find(row, QStringLiteral("quick-find-pill"));
        return pill && pill->isVisible();
    }));
    EXPECT_EQ(pill->property("text").toString(), QStringLiteral("Logged"));
    EXPECT_EQ(pill->property("leftPadding").toDouble(), RowPartStyle::pillPaddingH());
    EXPECT_EQ(pill->property("topPadding").toDouble(), RowPartStyle::pillPaddingV());
    // pixelSize is a whole number, so the style's size is cut to one as well. A font sized in
    // points would report -1 and fail.
    EXPECT_EQ(pill->property("font").value<QFont>().pixelSize(), int(RowPartStyle::captionSize()));
    screen(QStringLiteral("quickfind-logged-pill"));
    quickFind().close();
    expectClosed();
}

// Return on a logged task's hit far down a long Logbook opens the Logbook at its row, selected, as a
// list's hit opens at its row.
TEST_F(QuickFindWindowTest, ReturnOnALoggedTaskOpensTheLogbookAtItsRow) {
    const ID<TaskItem> receipts("6b0f4c1e-0000-4000-8000-000000000151");
    constexpr int logged = 400;
    published([&] {
        for (int n = 0; n < logged; ++n) {
            // Padding to twelve digits completes the id: 7 becomes "000000000007". The "8002"
            // group keeps these ids apart from the receipts task's "8000".
            TaskItem done = task(QStringLiteral("6b0f4c1e-0000-4000-8002-%1")
                                     .arg(n, 12, 10, QChar(u'0'))
                                     .toUtf8()
                                     .constData());
            done.title = QStringLiteral("Swept %1").arg(n);
            done.isAnytime = true;
            done.isCompleted = true, done.completion = 1, done.isLogged = true;
            // Each task is done ten minutes before the previous one: 0 at 09:00, 6 at 08:00.
            done.completedAt = at(2024, 6, 1, 9).addSecs(-600 * n);
            put(done);
        }
        TaskItem done = task(receipts.rawValue.toUtf8().constData());
        done.title = QStringLiteral("File the receipts");
        done.isAnytime = true;
        done.isCompleted = true, done.completion = 1, done.isLogged = true;
        // Older than all the others: 400 steps of 600 seconds are 66 hours 40 minutes, so 1 June
        // 09:00 becomes 29 May 14:20.
        done.completedAt = at(2024, 6, 1, 9).addSecs(-600 * logged);
        put(done);
    });
    // Return can only reveal a row the Logbook has, so all 401 tasks must have arrived first. The
    // bound is a minimum, and the wait is longer because of the number of rows.
    ASSERT_TRUE(waitUntil([&] { return stores->logbook().rows().size() >= size_t(logged + 1); }, 10000));
    quickFind().open();
    expectOpen();
    type(QStringLiteral("receipts"));
    QQuickItem* hit = item(QStringLiteral("quick-find-row-logged:") + receipts.rawValue.toString());
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(waitUntil([&] { return hit->isVisible() && hit->property("selected").toBool(); }));
    press(Qt::Key_Return);
    expectClosed();
    EXPECT_EQ(stores->navigation().shownView(), AppView::logbook);
    // The Logbook names its row "task:" and the id, although the hit for the same task is named
    // "logged:".
    const QString rowId = QStringLiteral("task:") + receipts.rawValue.toString();
    EXPECT_EQ(stores->logbook().selectedRowIds(), QSet<QString>{rowId});
    // Its row is in sight in the Logbook's list, far below the list's top.
    QQuickItem* rows = item(QStringLiteral("logbook-list"));
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* row = WindowDriver::find(rows, QStringLiteral("logbook-row-") + rowId);
        if (!rows->isVisible() || !row || !row->isVisible())
            return false;
        const QRectF inList = row->mapRectToItem(rows, QRectF(0, 0, row->width(), row->height()));
        return inList.top() >= 0 && inList.bottom() <= rows->height();
    }));
    // A Qt list view can move its origin as it estimates row heights, so the distance scrolled is
    // measured from originY and not from 0.
    EXPECT_GT(rows->property("contentY").toDouble() - rows->property("originY").toDouble(), 1000.0);
    screen(QStringLiteral("quickfind-revealed-in-logbook"));
}

TEST_F(QuickFindWindowTest, ALongListScrollsAndTheSelectionIsBroughtIntoView) {
    for (int n = 0; n < 30; ++n) {
        TaskItem errand = task(QStringLiteral("6b0f4c1e-0000-4000-8000-0000000001%1")
                                   .arg(n, 2, 10, QChar(u'0'))
                                   .toUtf8()
                                   .constData());
        errand.title = QStringLiteral("Errand %1").arg(n + 1);
        errand.isInInbox = true;
        put(errand);
    }
    press(Qt::Key_F, Qt::ControlModifier);
    expectOpen();
    type(QStringLiteral("errand"));
    // The tasks may become searchable later than the text was typed, so each poll sets the query
    // again. The counts below hold only with all 30 among the hits.
    ASSERT_TRUE(waitUntil([&] {
        quickFind().setQuery(QStringLiteral("errand"));
        return quickFind().hits().size() == 30;
    }));
    QQuickItem* results = item(QStringLiteral("quick-find-results"));
    ASSERT_NE(results, nullptr);
    // At its greatest height the list no longer grows to fit its lines, so the rest can only be
    // reached by scrolling.
    EXPECT_TRUE(waitUntil([&] { return results->height() == QuickFindPanelModel::resultsMaxHeight(); }));
    // Whether the line of that hit lies wholly inside the list's visible part.
    const auto inView = [&](int hit) {
        // Takes an index into the hits, not a panel row, and it must be below the number of hits.
        // A line the list has not built counts as out of view.
        QQuickItem* line = WindowDriver::find(results, QStringLiteral("quick-find-row-") +
                                                           quickFind().hits()[size_t(hit)].id());
        if (!line || !line->isVisible())
            return false;
        const QRectF box = line->mapRectToItem(results, QRectF(0, 0, line->width(), line->height()));
        return box.top() >= 0 && box.bottom() <= results->height();
    };
    EXPECT_TRUE(inView(0));
    for (int step = 0; step < 20; ++step)
        press(Qt::Key_Down);
    EXPECT_EQ(quickFind().selectedIndex(), 20);
    EXPECT_TRUE(waitUntil([&] { return inView(20); }));
    EXPECT_FALSE(inView(0));
    screen(QStringLiteral("quickfind-scrolled"));
    // Fifteen more steps from 20 would make 35; the selection stops at the last hit, 29, and does
    // not wrap round to the first.
    for (int step = 0; step < 15; ++step)
        press(Qt::Key_Down);
    EXPECT_EQ(quickFind().selectedIndex(), 29);
    EXPECT_TRUE(waitUntil([&] { return inView(29); }));
    press(Qt::Key_Return);
    expectClosed();
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::list(GtdList::inbox));
    EXPECT_EQ(stores->navigation().selectedTaskIds().size(), 1);
}

// More hits than the list hands over at once: the first lines come with the keystroke, the rest as the
// list is scrolled to its end, and the keyboard reaches a hit past them.
TEST_F(QuickFindWindowTest, AListOfMoreHitsThanComeAtOnceGrowsAsItScrolls) {
    // Two full batches and 50 more, so that a single refill is not enough: with batches of 100
    // this would be 250 tasks.
    constexpr int errands = QuickFindPanelModel::linesAtOnce * 2 + 50;
    database->writer().write([&](Connection& db) {
        for (int n = 0; n < errands; ++n) {
            TaskItem errand = task(QStringLiteral("6b0f4c1e-0000-4000-8000-%1")
                                       .arg(n, 12, 10, QChar(u'0'))
                                       .toUtf8()
                                       .constData());
            errand.title = QStringLiteral("Errand %1").arg(n + 1);
            errand.isInInbox = true;
            TableRows::save(db, Synced<TaskItem>{errand, SyncMeta{SyncState::synced, {}, {}, {}, 0, {}}});
        }
    });
    press(Qt::Key_F, Qt::ControlModifier);
    expectOpen();
    type(QStringLiteral("errand"));
    ASSERT_TRUE(waitUntil([&] {
        quickFind().setQuery(QStringLiteral("errand"));
        return quickFind().hits().size() == size_t(errands);
    }));
    QQuickItem* results = item(QStringLiteral("quick-find-results"));
    ASSERT_NE(results, nullptr);
    // Takes the model the list itself shows. The cast gives null for any other type, which the
    // next check catches.
    auto* panel = qobject_cast<QuickFindPanelModel*>(results->property("model").value<QObject*>());
    ASSERT_NE(panel, nullptr);
    // One heading above the tasks.
    ASSERT_TRUE(waitUntil([&] { return panel->count() > 0; }));
    EXPECT_LE(panel->count(), QuickFindPanelModel::linesAtOnce + 1);
    // Reaching the end brings in further lines, which moves the end away again. The jump is
    // therefore repeated until the tasks and their one heading are all there.
    EXPECT_TRUE(waitUntil([&] {
        QMetaObject::invokeMethod(results, "positionViewAtEnd");
        return panel->count() == errands + 1;
    })) << "the list stopped at "
        << panel->count() << " lines";

    // Differs from the text before only in its capital letter, which is enough to count as another
    // search and shorten the list again.
    quickFind().setQuery(QStringLiteral("Errand"));
    ASSERT_TRUE(waitUntil([&] { return panel->count() > 0 && panel->count() < errands; }))
        << "another text starts its list at the top";
    // Ten hits past the first batch, so moving the selection there has to bring in more lines
    // without any scrolling.
    const int past = QuickFindPanelModel::linesAtOnce + 10;
    for (int step = 0; step < past; ++step)
        panel->moveDown();
    EXPECT_EQ(quickFind().selectedIndex(), past);
    // A negative row would mean the selected hit has no line yet, and it would turn into a huge
    // index in the next check.
    ASSERT_GE(panel->selectedRow(), 0);
    EXPECT_EQ(panel->lines()[size_t(panel->selectedRow())].id, quickFind().hits()[size_t(past)].id());
}

} // namespace
} // namespace vorlenk::test
