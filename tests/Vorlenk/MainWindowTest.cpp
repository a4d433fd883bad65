#include "VorlenkUI/Shell/Window/MainWindow.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Design/Appearance/AppliedAppearance.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Design/Chrome/ChromeMaterial.h"
#include "VorlenkUI/Design/Windows/PopupGrab.h"
#include "VorlenkUI/Navigation/ColumnFocus.h"
#include "VorlenkUI/Navigation/Keys/KeyboardSchemeStore.h"
#include "VorlenkUI/Sidebar/ListsSidebarModel.h"
#include "support/DatabaseDump.h"
#include "support/EventLoop.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/MainWindowFixture.h"
#include "support/MenuBarDriver.h"
#include "support/TagFixtures.h"
#include "support/WindowDriver.h"

#include <QAccessible>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform over the fixture workspace. Each step leaves a
// picture in the build tree's "screens" folder.
class MainWindowTest : public MainWindowFixture {
public:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }

    static QQuickItem* find(QQuickItem* item, const QString& name) { return WindowDriver::find(item, name); }
    QQuickItem* item(const QString& name) { return WindowDriver::waitFor(window->window(), name); }
    void click(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        WindowDriver::click(window->window(), target);
    }
    void mouse(QEvent::Type type, const QPointF& point, Qt::MouseButtons buttons, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        WindowDriver::mouse(window->window(), type, point, buttons, button, modifiers);
    }
    QPointF centre(const QString& name) {
        QQuickItem* target = item(name);
        EXPECT_NE(target, nullptr) << name.toStdString();
        return target ? WindowDriver::centre(target) : QPointF();
    }
    void doubleClick(const QString& name) {
        QTest::mouseDClick(window->window(), Qt::LeftButton, Qt::NoModifier, centre(name).toPoint());
        settle(50);
    }
    void userClick(const QString& name) {
        QTest::mouseClick(window->window(), Qt::LeftButton, Qt::NoModifier, centre(name).toPoint());
        settle(50);
    }
    // Presses on one item, moves in small steps onto another and lets go there.
    void drag(const QString& from, const QString& to) {
        const QPointF start = centre(from);
        const QPointF end = centre(to);
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 12; ++step) {
            mouse(QEvent::MouseMove, start + (end - start) * (step / 12.0), Qt::LeftButton, Qt::NoButton);
            settle(10);
        }
        mouse(QEvent::MouseButtonRelease, end, Qt::NoButton, Qt::LeftButton);
        settle(50);
    }
    void type(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(window->window(), c.toLatin1());
        settle(50);
    }
    void key(Qt::Key key) {
        QTest::keyClick(window->window(), key);
        settle(50);
    }
    QStringList sidebarKeys() {
        QStringList keys;
        for (const SidebarRow& row : window->model().listsSidebar().rows().rows())
            keys << row.key;
        return keys;
    }
    // The sidebar column alone, saved beside the window's pictures.
    void sidebarScreen(const QString& name) {
        settle(100);
        QQuickItem* column = item(QStringLiteral("lists-sidebar"));
        ASSERT_NE(column, nullptr);
        const QRectF area = column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
        // From the window's top, so the view switcher above the rows shows too.
        QRect frame = area.toAlignedRect();
        frame.setTop(0);
        const QImage image = window->window()->grabWindow().copy(frame);
        ASSERT_FALSE(image.isNull());
        const QString folder = QStringLiteral(VORLENK_SCREENS_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + u'/' + name + QStringLiteral(".png")));
    }
    // Saves the window's picture and checks that something was drawn.
    void screen(const QString& name) {
        settle(100);
        bool saved = false;
        const QImage image =
            WindowDriver::save(window->window(), QStringLiteral(VORLENK_SCREENS_DIR), name, &saved);
        ASSERT_FALSE(image.isNull());
        ASSERT_GE(image.width(), window->model().minimumWidth());
        EXPECT_TRUE(saved);
        const QRgb corner = image.pixel(0, 0);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; y += 7)
            for (int x = 0; x < image.width() && !drawn; x += 7)
                drawn = image.pixel(x, y) != corner;
        EXPECT_TRUE(drawn) << name.toStdString();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
        WindowDriver::key(window->window(), key, modifiers, text);
        settle(50);
    }
    // The menu of the menu bar with that id, opened.
    QMenu* openMenu(const QString& id) { return MenuBarDriver::open(window->window(), id); }
    // The menu bar's title at that place.
    QQuickItem* menuTitle(int index) {
        QQuickItem* bar = item(QStringLiteral("menuBar"));
        QQuickItem* found = nullptr;
        if (bar)
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, index));
        return found;
    }
    // The place on the bar of the menu that is open; -1 while none is.
    int openMenuIndex() { return MenuBarDriver::openIndex(window->window()); }
    QAction* menuEntry(const char* id) { return MenuBarDriver::entry(window->window(), QLatin1String(id)); }
    void choose(const char* id) {
        ASSERT_TRUE(MenuBarDriver::choose(window->window(), QLatin1String(id))) << id;
    }
    void menuKey(Qt::Key key) { ASSERT_TRUE(MenuBarDriver::key(key)) << key; }
    // The title the window's title bar shows while the page of the deck is visible.
    QString shownPageTitle() {
        const ViewPage page = stores->navigation().pages().untrackedPage;
        QQuickItem* shown = item(QStringLiteral("page-") + page.description());
        if (!shown || !shown->isVisible())
            return {};
        QQuickItem* title = item(QStringLiteral("view-title-text"));
        return title ? title->property("text").toString() : QString();
    }
    // The sidebar's row items on screen, in the list's order, with any two that overlap named.
    QString overlappingSidebarRows() {
        QQuickItem* list = item(QStringLiteral("sidebar"));
        if (!list)
            return QStringLiteral("no sidebar");
        QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
        std::vector<QQuickItem*> rows;
        for (QQuickItem* child : content->childItems())
            if (child->isVisible() && child->property("rowKey").isValid())
                rows.push_back(child);
        std::ranges::sort(rows, {}, [](QQuickItem* row) { return row->property("index").toInt(); });
        for (size_t i = 1; i < rows.size(); ++i)
            if (rows[i]->y() < rows[i - 1]->y() + rows[i - 1]->height() - 0.5)
                return rows[i]->objectName() + QStringLiteral(" over ") + rows[i - 1]->objectName();
        return {};
    }
    void putAreaWithProject(const char* areaId, const char* projectId, const QString& name) {
        Area area;
        area.id = ID<Area>(QString::fromLatin1(areaId));
        area.name = name;
        area.createdAt = area.updatedAt = at(2024, 1, 1);
        area.order = vorlenk::test::rank("0|c");
        put(area);
        Project inArea = project(projectId);
        inArea.name = name + QStringLiteral(" plans");
        inArea.areaId = area.id;
        put(inArea);
    }
};

TEST_F(MainWindowTest, TheWindowOpensOnTheInboxAndNavigatesThroughViewsAndHistory) {
    EXPECT_EQ(window->window()->title(), QStringLiteral("Inbox \u2014 Vorlenk"));
    EXPECT_EQ(window->window()->minimumSize(), QSize(720, 440));
    EXPECT_EQ(shownPageTitle(), QStringLiteral("Inbox"));
    EXPECT_FALSE(item(QStringLiteral("history-goBack"))->isEnabled());
    screen(QStringLiteral("01-inbox"));

    click(QStringLiteral("sidebar-project-") + garden.rawValue.toString());
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::project(garden));
    EXPECT_EQ(window->window()->title(), QStringLiteral("Garden \u2014 Vorlenk"));
    EXPECT_EQ(shownPageTitle(), QStringLiteral("Garden"));
    screen(QStringLiteral("02-project"));

    click(QStringLiteral("view-switcher-forecast"));
    EXPECT_EQ(stores->navigation().shownView(), AppView::forecast);
    // The Forecast page names its window of days: the remembered preset at first.
    EXPECT_EQ(window->window()->title(), QStringLiteral("Next 14 Days \u2014 Vorlenk"));
    EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("history-goBack"))->isEnabled(); }));
    screen(QStringLiteral("03-forecast"));

    click(QStringLiteral("history-goBack"));
    EXPECT_EQ(stores->navigation().shownView(), AppView::lists);
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::project(garden));
    EXPECT_EQ(shownPageTitle(), QStringLiteral("Garden"));
    EXPECT_TRUE(item(QStringLiteral("history-goForward"))->isEnabled());
    screen(QStringLiteral("04-back"));
}

// A kept page reads the window's display values from its deck: compact rows chosen while the Inbox page
// is hidden reach it, and it shows them as soon as it is on screen again.
TEST_F(MainWindowTest, ADensityChangeReachesAHiddenKeptPageWhenItIsShown) {
    setCurrentRowDensity(RowDensity::normal);
    // Looked up afresh each time: the deck's view may make its page items anew as pages join it.
    const QString inboxName =
        QStringLiteral("page-") + stores->navigation().pages().untrackedPage.description();
    const auto inbox = [&] { return item(inboxName); };
    ASSERT_NE(inbox(), nullptr);
    EXPECT_FALSE(inbox()->property("compact").toBool());
    EXPECT_EQ(inbox()->property("values").value<QObject*>(), &window->model().deck().values());

    click(QStringLiteral("sidebar-project-") + garden.rawValue.toString());
    ASSERT_TRUE(waitUntil([&] { return inbox() && !inbox()->isVisible(); }));
    setCurrentRowDensity(RowDensity::compact);
    EXPECT_TRUE(waitUntil([&] { return window->model().deck().values().compact(); }));
    // Every page of the deck, the hidden Inbox included, holds the one new snapshot.
    for (QObject* page : window->model().deck().pageObjects())
        EXPECT_TRUE(static_cast<KeptPage*>(page)->values()->compact())
            << static_cast<KeptPage*>(page)->identifier().toStdString();
    ASSERT_NE(inbox(), nullptr);
    EXPECT_TRUE(inbox()->property("compact").toBool());
    screen(QStringLiteral("05-compact-project"));

    click(QStringLiteral("history-goBack"));
    ASSERT_TRUE(waitUntil([&] { return inbox() && inbox()->isVisible(); }));
    EXPECT_TRUE(inbox()->property("compact").toBool());
    EXPECT_EQ(inbox()->property("values").value<QObject*>(), &window->model().deck().values());
    screen(QStringLiteral("06-compact-inbox"));
    setCurrentRowDensity(RowDensity::normal);
    EXPECT_TRUE(waitUntil([&] { return !inbox()->property("compact").toBool(); }));
}

// The task list of the page on screen, among the lists every kept page holds.
QQuickItem* shownList(QQuickItem* item) {
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == QLatin1String("task-list"))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shownList(child))
            return found;
    return nullptr;
}

TEST_F(MainWindowTest, TheKeyboardFollowsToTheNewPageOnlyFromTheOldPage) {
    QQuickItem* root = window->window()->contentItem();
    stores->navigation().showList(GtdList::today);
    ASSERT_TRUE(waitUntil([&] { return shownList(root) != nullptr; }));
    QQuickItem* today = shownList(root);
    today->forceActiveFocus();
    ASSERT_TRUE(today->hasActiveFocus());

    // From the list of one page to the list of the next, whether that page was built already or not.
    for (const GtdList list : {GtdList::anytime, GtdList::today}) {
        stores->navigation().showList(list);
        ASSERT_TRUE(waitUntil([&] {
            QQuickItem* shown = shownList(root);
            return shown && shown != today && shown->hasActiveFocus();
        })) << int(list);
        today = shownList(root);
    }

    // From the sidebar it stays in the sidebar.
    QQuickItem* sidebar = item(QStringLiteral("lists-sidebar"));
    sidebar->forceActiveFocus();
    stores->navigation().showList(GtdList::inbox);
    settle(200);
    QQuickItem* inbox = shownList(root);
    ASSERT_NE(inbox, nullptr);
    EXPECT_NE(inbox, today);
    EXPECT_FALSE(inbox->hasActiveFocus());
    EXPECT_TRUE(window->window()->activeFocusItem() == sidebar ||
                sidebar->isAncestorOf(window->window()->activeFocusItem()));
}

// A click on a list in the Lists sidebar takes the keyboard into the sidebar, as a click does in the
// sidebar of every other view: the arrows then move through the lists, not through the rows of the page
// that had the keyboard before the click.
TEST_F(MainWindowTest, AClickOnAListInTheSidebarTakesTheKeyboardThere) {
    QQuickItem* root = window->window()->contentItem();
    stores->navigation().showList(GtdList::inbox);
    ASSERT_TRUE(waitUntil([&] { return shownList(root) != nullptr; }));
    shownList(root)->forceActiveFocus();
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::content; }));

    userClick(QStringLiteral("sidebar-today"));
    ASSERT_TRUE(
        waitUntil([&] { return stores->navigation().currentItem() == SidebarItem::list(GtdList::today); }));
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::sidebar; }));
    QQuickItem* sidebar = item(QStringLiteral("lists-sidebar"));
    ASSERT_NE(sidebar, nullptr);
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* focused = window->window()->activeFocusItem();
        return focused && (focused == sidebar || sidebar->isAncestorOf(focused));
    }));

    key(Qt::Key_Down);
    EXPECT_TRUE(waitUntil(
        [&] { return stores->navigation().currentItem() == SidebarItem::list(GtdList::upcoming); }));
    EXPECT_TRUE(stores->navigation().selectedTaskIds().empty());
}

// The keyboard columns: the sidebar taking the keyboard makes it the window's focused column; Vim's "l"
// moves the column, and with it the keyboard, to the list on screen, and "h" back to the sidebar. A page
// built but not on screen takes nothing.
TEST_F(MainWindowTest, TheFocusedColumnAndTheKeyboardFollowEachOther) {
    QQuickItem* root = window->window()->contentItem();
    stores->keyboardScheme().setScheme(KeyboardScheme::vim);
    stores->navigation().showList(GtdList::today);
    ASSERT_TRUE(waitUntil([&] { return shownList(root) != nullptr; }));
    QQuickItem* today = shownList(root);
    QQuickItem* sidebar = item(QStringLiteral("lists-sidebar"));
    ASSERT_NE(sidebar, nullptr);
    sidebar->forceActiveFocus();
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::sidebar; }));

    press(Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::content; }));
    EXPECT_TRUE(waitUntil([&] { return today->hasActiveFocus(); }));
    EXPECT_EQ(shownList(root), today);

    press(Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::sidebar; }));
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* focused = window->window()->activeFocusItem();
        return focused && (focused == sidebar || sidebar->isAncestorOf(focused));
    }));
    EXPECT_FALSE(today->hasActiveFocus());
}

// Every view's sidebar is the window's sidebar column as the Lists sidebar is: Vim's "l" hands the
// keyboard to the content column and "h" brings it back into the sidebar of the view on screen, which
// tells the window it holds the keyboard; a click into it does the same.
TEST_F(MainWindowTest, EveryViewsSidebarTakesTheKeyboardAsTheSidebarColumn) {
    stores->keyboardScheme().setScheme(KeyboardScheme::vim);
    const struct {
        AppView view;
        const char* model;
        const char* item;
    } cases[] = {
        {AppView::tags, "tagsSidebar", "tag-outline"},
        {AppView::forecast, "forecastSidebar", "forecast-sidebar"},
        {AppView::review, "reviewSidebar", "review-queue"},
        {AppView::collections, "collectionsSidebar", "collection-list"},
        {AppView::logbook, "logbookSidebar", "logbook-filters"},
        {AppView::trash, "trashSidebar", "trash-bands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        stores->navigation().showView(c.view);
        QQuickItem* sidebar = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            sidebar = find(window->window()->contentItem(), QString::fromUtf8(c.item));
            return sidebar && sidebar->isVisible();
        }));
        auto* model = window->model().property(c.model).value<QObject*>();
        ASSERT_NE(model, nullptr);
        auto* focus = model->property("columnFocus").value<ColumnFocus*>();
        ASSERT_NE(focus, nullptr);
        const auto holdsKeyboard = [&] {
            QQuickItem* focused = window->window()->activeFocusItem();
            return focused && (focused == sidebar || sidebar->isAncestorOf(focused));
        };

        press(Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        EXPECT_TRUE(
            waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::content; }));
        EXPECT_TRUE(waitUntil([&] { return !focus->isFocused(); }));
        press(Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
        EXPECT_TRUE(
            waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::sidebar; }));
        EXPECT_TRUE(waitUntil(holdsKeyboard));
        EXPECT_TRUE(focus->isFocused());
        if (c.view == AppView::tags)
            screen(QStringLiteral("column-focus-tags-sidebar"));

        // Focus taken into the sidebar some other way claims the column too. The keyboard leaves it
        // first for another item of the window: an empty page's content (the Forecast's) takes none.
        stores->navigation().setFocusedColumn(KeyboardColumn::content);
        QQuickItem elsewhere(window->window()->contentItem());
        elsewhere.forceActiveFocus();
        EXPECT_TRUE(waitUntil([&] { return !focus->isFocused(); }));
        sidebar->forceActiveFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(
            waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::sidebar; }));
    }
}

// An area's chevron offers assistive technology one named action that folds or unfolds every area at
// once, named by what it will do from this area's state.
TEST_F(MainWindowTest, TheAreaChevronsAccessibilityActionFoldsOrUnfoldsEveryArea) {
    const ID<Area> work("6b0f4c1e-0000-4000-8000-0000000000a1");
    published([&] {
        Area area;
        area.id = work;
        area.name = QStringLiteral("Work");
        area.createdAt = area.updatedAt = at(2024, 1, 1);
        area.order = vorlenk::test::rank("0|b");
        put(area);
    });
    stores->navigation().showList(GtdList::inbox);
    QQuickItem* row = item(QStringLiteral("sidebar-area-") + home.rawValue.toString());
    ASSERT_NE(row, nullptr);
    QQuickItem* action = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        action = find(row, QStringLiteral("area-disclosure-all"));
        return action && action->isVisible();
    }));
    const auto named = [&](const char* name) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(action);
        return spoken && spoken->text(QAccessible::Name) == QString::fromUtf8(name);
    };
    const auto press = [&] {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(action);
        ASSERT_NE(spoken, nullptr);
        ASSERT_NE(spoken->actionInterface(), nullptr);
        EXPECT_TRUE(
            spoken->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    const QSet<ID<Area>> both{home, work};

    // Only Work is folded: Home is open, so its action folds all.
    stores->navigation().toggleAreaCollapsed(work);
    EXPECT_TRUE(waitUntil([&] { return named("Collapse All Areas"); }));
    press();
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().collapsedAreaIds() == both; }));
    EXPECT_TRUE(waitUntil([&] { return named("Expand All Areas"); }));
    screen(QStringLiteral("area-action-all-folded"));
    press();
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().collapsedAreaIds().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return named("Collapse All Areas"); }));
}

TEST_F(MainWindowTest, VimKeysTypedIntoTheWindowShowLists) {
    stores->keyboardScheme().setScheme(KeyboardScheme::vim);
    const std::pair<Qt::Key, QString> keys[] = {{Qt::Key_G, QStringLiteral("g")},
                                                {Qt::Key_T, QStringLiteral("t")}};
    for (const auto& [key, text] : keys) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QGuiApplication::sendEvent(window->window(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QGuiApplication::sendEvent(window->window(), &release);
    }
    EXPECT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Today \u2014 Vorlenk"); }));
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::list(GtdList::today));
    EXPECT_EQ(shownPageTitle(), QStringLiteral("Today"));
    screen(QStringLiteral("08-vim-today"));
}

TEST_F(MainWindowTest, KeysOnTheSelectionGoThroughTheCommandLayer) {
    const ID<TaskItem> bank("6b0f4c1e-0000-4000-8000-000000000006");
    const ID<TaskItem> plants("6b0f4c1e-0000-4000-8000-000000000007");
    stores->keyboardScheme().setScheme(KeyboardScheme::vim);
    stores->navigation().setSelectedTaskIds({bank});
    // Vim's j and k move the selection over the Inbox's rows; x completes the selected task.
    const struct {
        Qt::Key key;
        const char* text;
        QSet<ID<TaskItem>> selected;
    } steps[] = {
        {Qt::Key_J, "j", {plants}},
        {Qt::Key_J, "j", {plants}},
        {Qt::Key_K, "k", {bank}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        press(step.key, Qt::NoModifier, QString::fromLatin1(step.text));
        EXPECT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == step.selected; }));
    }
    press(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_TRUE(waitUntil([&] { return store.task(bank) && store.task(bank)->isCompleted; }));

    // Backspace moves the selected task to the Trash.
    stores->keyboardScheme().setScheme(KeyboardScheme::mac);
    stores->navigation().setSelectedTaskIds({plants});
    press(Qt::Key_Backspace, Qt::NoModifier, QString());
    EXPECT_TRUE(waitUntil([&] {
        const TaskRows& trashed = store.snapshot().trashedTasks;
        return std::ranges::any_of(trashed, [&](const TaskItem& t) { return t.id == plants; });
    }));
    screen(QStringLiteral("11-keys-on-the-selection"));
}

// The keys of any desktop list, in both schemes: the arrows move the selection of the focused list or
// sidebar, Shift extends it, Home and End go to the ends; the menu key opens the selected row's menu, F10
// and Alt with a menu's letter open the menu bar.
TEST_F(MainWindowTest, TheListKeysMoveTheSelectionAndTheMenuKeysOpenMenus) {
    const ID<TaskItem> bank("6b0f4c1e-0000-4000-8000-000000000006");
    const ID<TaskItem> plants("6b0f4c1e-0000-4000-8000-000000000007");
    QQuickItem* root = window->window()->contentItem();
    ASSERT_TRUE(waitUntil([&] { return shownList(root) != nullptr; }));
    for (const KeyboardScheme scheme : {KeyboardScheme::mac, KeyboardScheme::vim}) {
        SCOPED_TRACE(toRaw(scheme).toStdString());
        stores->keyboardScheme().setScheme(scheme);
        stores->navigation().showList(GtdList::inbox);
        stores->navigation().setSelectedTaskIds({});
        QQuickItem* list = shownList(root);
        ASSERT_NE(list, nullptr);
        list->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(
            waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::content; }));
        // With no row selected, the ring around the list shows where the keyboard is; a selected row's
        // wash shows it once the arrows select one.
        QQuickItem* ring = WindowDriver::find(root, QStringLiteral("task-list-focus-ring"));
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(waitUntil([&] { return ring->isVisible(); }));
        if (scheme == KeyboardScheme::mac)
            screen(QStringLiteral("29-focus-ring-around-the-list"));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QSet<ID<TaskItem>> selected;
        } steps[] = {
            {Qt::Key_Down, Qt::NoModifier, {bank}},
            {Qt::Key_Down, Qt::NoModifier, {plants}},
            {Qt::Key_Down, Qt::NoModifier, {plants}},
            {Qt::Key_Up, Qt::NoModifier, {bank}},
            {Qt::Key_Down, Qt::ShiftModifier, {bank, plants}},
            {Qt::Key_Up, Qt::ShiftModifier, {bank}},
            {Qt::Key_End, Qt::NoModifier, {plants}},
            {Qt::Key_Home, Qt::NoModifier, {bank}},
            {Qt::Key_PageDown, Qt::NoModifier, {plants}},
            {Qt::Key_PageUp, Qt::ShiftModifier, {bank, plants}},
        };
        for (const auto& step : steps) {
            press(step.key, step.modifiers, {});
            EXPECT_TRUE(waitUntil([&] { return stores->navigation().selectedTaskIds() == step.selected; }))
                << QKeySequence(step.key | step.modifiers).toString().toStdString();
        }
        EXPECT_FALSE(ring->isVisible());
    }
    screen(QStringLiteral("30-arrows-extend-the-selection"));

    // The menu key and Shift+F10 open the selected row's menu, at the row; the menu is made the first
    // time a row asks for it, and kept from then on.
    QObject* menu = window->window()->findChild<QObject*>(QStringLiteral("list-menu"));
    EXPECT_EQ(menu, nullptr);
    const auto opened = [&] {
        menu = window->window()->findChild<QObject*>(QStringLiteral("list-menu"));
        return menu && menu->property("opened").toBool();
    };
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        stores->navigation().setSelectedTaskIds({plants});
        press(key, modifiers, {});
        EXPECT_TRUE(waitUntil(opened));
        screen(QStringLiteral("31-menu-key-opens-the-row-menu"));
        key == Qt::Key_Menu ? press(Qt::Key_Escape, Qt::NoModifier, {}) : (void)0;
        QMetaObject::invokeMethod(menu, "close");
        EXPECT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    }

    // The sidebar: the arrows select the next list, which the page follows.
    stores->keyboardScheme().setScheme(KeyboardScheme::mac);
    QQuickItem* sidebar = item(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    sidebar->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::sidebar; }));
    press(Qt::Key_Down, Qt::NoModifier, {});
    EXPECT_TRUE(
        waitUntil([&] { return stores->navigation().currentItem() == SidebarItem::list(GtdList::today); }));
    press(Qt::Key_Up, Qt::NoModifier, {});
    EXPECT_TRUE(
        waitUntil([&] { return stores->navigation().currentItem() == SidebarItem::list(GtdList::inbox); }));
    // The row the keys selected is the sidebar's ringed row.
    QQuickItem* inboxRow = item(QStringLiteral("sidebar-inbox"));
    ASSERT_NE(inboxRow, nullptr);
    EXPECT_TRUE(waitUntil([&] { return inboxRow->property("current").toBool(); }));
    sidebarScreen(QStringLiteral("32-sidebar-focus-ring"));

    // Alt with a menu's marked letter opens that menu.
    // Mnemonics are shortcuts: the key goes through the toolkit's shortcut map, as a typed key does.
    QTest::keyClick(window->window(), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([&] { return openMenuIndex() == 3; }));
    menuKey(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return openMenuIndex() == -1; }));
}

TEST_F(MainWindowTest, TheTaskMenuCompletesAndFlagsTheSelection) {
    stores->navigation().select(SidebarItem::project(garden));
    stores->navigation().setSelectedTaskIds({dig});
    const struct {
        const char* entry;
        std::function<bool(const TaskItem&)> holds;
    } cases[] = {
        {"flag", [](const TaskItem& t) { return t.isFlagged; }},
        {"complete", [](const TaskItem& t) { return t.isCompleted; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QMenu* menu = openMenu(QStringLiteral("task"));
        ASSERT_NE(menu, nullptr);
        QAction* entry = menuEntry(c.entry);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isEnabled());
        choose(c.entry);
        EXPECT_TRUE(waitUntil([&] { return store.task(dig) && c.holds(*store.task(dig)); }));
    }
}

TEST_F(MainWindowTest, TheErrorAlertShowsAndOkClearsTheError) {
    // The alert is made the first time there is an error to show.
    EXPECT_EQ(window->window()->findChild<QObject*>(QStringLiteral("errorAlert")), nullptr);
    const LogCapture log;
    stores->actions().setLastError(QStringLiteral("The workspace is read-only."));
    QObject* alert = nullptr;
    EXPECT_TRUE(waitUntil([&] {
        alert = window->window()->findChild<QObject*>(QStringLiteral("errorAlert"));
        return alert && alert->property("opened").toBool();
    }));
    ASSERT_NE(alert, nullptr);
    screen(QStringLiteral("05-error"));
    EXPECT_EQ(log.containing(QStringLiteral("Binding loop")), QStringList())
        << "the wrapped message sizes nothing";
    click(QStringLiteral("errorAlert-ok"));
    EXPECT_TRUE(waitUntil([&] { return stores->actions().lastError().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return !alert->property("visible").toBool(); }));

    // The next error opens the same alert again.
    stores->actions().setLastError(QStringLiteral("The sync could not reach the server."));
    EXPECT_TRUE(waitUntil([&] { return alert->property("opened").toBool(); }));
    EXPECT_EQ(window->window()->findChild<QObject*>(QStringLiteral("errorAlert")), alert);
    click(QStringLiteral("errorAlert-ok"));
    EXPECT_TRUE(waitUntil([&] { return !alert->property("visible").toBool(); }));
}

// Return presses the alert's OK and Escape closes it, from the keyboard alone.
TEST_F(MainWindowTest, TheErrorAlertClosesWithReturnAndWithEscape) {
    const struct {
        const char* name;
        Qt::Key key;
    } cases[] = {{"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->actions().setLastError(QStringLiteral("The workspace is read-only."));
        QObject* alert = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            alert = window->window()->findChild<QObject*>(QStringLiteral("errorAlert"));
            return alert && alert->property("opened").toBool();
        }));
        key(c.key);
        EXPECT_TRUE(waitUntil([&] { return stores->actions().lastError().isEmpty(); }));
        EXPECT_TRUE(waitUntil([&] { return !alert->property("visible").toBool(); }));
    }
}

// Indent cannot nest a subtask: its key does nothing, where it used to raise an alert.
TEST_F(MainWindowTest, IndentOnASubtaskRaisesNoAlertAndChangesNothing) {
    const ID<TaskItem> seeds("6b0f4c1e-0000-4000-8000-000000000021");
    published([&] {
        TaskItem subtask = task(seeds.rawValue.toUtf8().constData());
        subtask.title = QStringLiteral("Buy seeds");
        subtask.parentId = dig;
        subtask.projectId = garden;
        put(subtask);
    });
    stores->navigation().select(SidebarItem::project(garden));
    stores->navigation().setSelectedTaskIds({seeds});
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<TaskItem> targets = stores->actions().targetTasks();
        return targets.size() == 1 && targets.front().id == seeds;
    }));
    const auto dumped = [&] {
        return database->writer().write([](Connection& db) { return dumpDatabase(db); });
    };
    const DatabaseDump before = dumped();
    press(Qt::Key_BracketRight, Qt::ControlModifier, QStringLiteral("]"));
    // A key pressed after it has been handled once the Forecast shows; an alert would hold the keyboard.
    press(Qt::Key_3, Qt::ControlModifier, QStringLiteral("3"));
    ASSERT_TRUE(waitUntil([&] {
        return stores->navigation().shownView() == AppView::forecast ||
               !stores->actions().lastError().isEmpty();
    }));
    EXPECT_EQ(stores->actions().lastError(), QString());
    EXPECT_EQ(window->window()->findChild<QObject*>(QStringLiteral("errorAlert")), nullptr);
    EXPECT_TRUE(sameDump(dumped(), before));
}

TEST_F(MainWindowTest, AConfirmationAsksAndItsButtonAnswers) {
    published([&] {
        TaskItem subtask = task("6b0f4c1e-0000-4000-8000-000000000020");
        subtask.title = QStringLiteral("Buy seeds");
        subtask.parentId = dig;
        subtask.projectId = garden;
        put(subtask);
    });
    // The confirmation is made the first time a command asks.
    const auto made = [&] { return window->window()->findChild<QObject*>(QStringLiteral("confirmation")); };
    EXPECT_EQ(made(), nullptr);
    stores->actions().completion().setCompleted({dig}, true);
    EXPECT_TRUE(waitUntil([&] { return made() && made()->property("opened").toBool(); }));
    QObject* confirmation = made();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->property("heading").toString(), QStringLiteral("Complete Task with Subtasks"));
    screen(QStringLiteral("07-confirmation"));
    click(QStringLiteral("confirmation-button-0"));
    EXPECT_TRUE(waitUntil([&] { return store.task(dig) && store.task(dig)->isCompleted; }));
    EXPECT_TRUE(waitUntil([&] { return !confirmation->property("visible").toBool(); }));
}

// Every confirmation answers the keys of a desktop alert wherever it was asked from: Escape cancels,
// Tab and Shift+Tab walk its buttons, and Return takes the default button.
TEST_F(MainWindowTest, EveryConfirmationAnswersEscapeTabAndReturn) {
    const ID<Tag> errands("7c000000-0000-4000-8000-000000000001");
    published([&] {
        Tag errandsTag = tag("7c000000-0000-4000-8000-000000000001", "Errands");
        errandsTag.createdAt = errandsTag.updatedAt = at(2024, 1, 1);
        put(errandsTag);
        TaskItem trashed = task("6b0f4c1e-0000-4000-8000-000000000031");
        trashed.title = QStringLiteral("Old lamp");
        trashed.isTrashed = true;
        trashed.rare.set(&TaskRareFields::trashedAt, at(2024, 5, 30));
        put(trashed);
    });
    const auto dialog = [&] { return window->window()->findChild<QObject*>(QStringLiteral("confirmation")); };
    const auto opened = [&] { return dialog() && dialog()->property("opened").toBool(); };
    const auto inDialog = [&] {
        for (QQuickItem* at = window->window()->activeFocusItem(); at; at = at->parentItem())
            if (at->objectName().startsWith(QStringLiteral("confirmation-button-")))
                return at->objectName();
        return QString();
    };
    const struct {
        const char* name;
        AppView view;
        std::function<void()> ask;
        std::function<bool()> answered;
        // Return from the message, or from a button the keys moved to.
        int tabsBeforeReturn;
    } cases[] = {
        {"delete tag", AppView::tags,
         [&] {
             stores->navigation().selectTag(errands);
             stores->actions().tags().confirmDeleteTag(errands);
         },
         [&] { return !store.tag(errands).has_value(); }, 1},
        {"empty trash", AppView::trash, [&] { stores->actions().trashView().confirmEmptyTrash(); },
         [&] { return store.trashCount() == 0; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->navigation().show(c.view);
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().shownView() == c.view; }));
        settle(50);
        c.ask();
        ASSERT_TRUE(waitUntil(opened));
        WindowDriver::key(window->window(), Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return !opened(); })) << "Escape";
        EXPECT_FALSE(stores->navigation().presentation().pendingDialog());
        EXPECT_FALSE(c.answered());

        c.ask();
        ASSERT_TRUE(waitUntil(opened));
        const int buttons = int(window->model().dialogs().property("buttons").toList().size());
        ASSERT_GE(buttons, 2);
        QStringList walked;
        for (int i = 0; i < buttons; ++i) {
            WindowDriver::key(window->window(), Qt::Key_Tab);
            walked << inDialog();
        }
        EXPECT_FALSE(walked.contains(QString())) << walked.join(u',').toStdString();
        EXPECT_EQ(QSet<QString>(walked.begin(), walked.end()).size(), qsizetype(buttons))
            << walked.join(u',').toStdString();
        WindowDriver::key(window->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(inDialog(), walked.value(buttons - 2)) << "Shift+Tab";
        WindowDriver::key(window->window(), Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return !opened(); }));

        c.ask();
        ASSERT_TRUE(waitUntil(opened));
        for (int i = 0; i < c.tabsBeforeReturn; ++i)
            WindowDriver::key(window->window(), Qt::Key_Tab);
        WindowDriver::key(window->window(), Qt::Key_Return);
        EXPECT_TRUE(waitUntil(c.answered)) << "Return";
        EXPECT_TRUE(waitUntil([&] { return !opened(); }));
    }
}

// Whatever holds the keys when a view comes up tells a screen reader its name.
TEST_F(MainWindowTest, WhatHoldsTheKeysInEachViewHasAName) {
    for (const AppView view : allAppViews) {
        SCOPED_TRACE(toRaw(view).toStdString());
        stores->navigation().show(view);
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().shownView() == view; }));
        QQuickItem* keys = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            keys = window->window()->activeFocusItem();
            return keys && keys != window->window()->contentItem() && keys->isVisible();
        }));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(keys);
        ASSERT_NE(spoken, nullptr) << keys->metaObject()->className();
        EXPECT_FALSE(spoken->text(QAccessible::Name).isEmpty())
            << keys->metaObject()->className() << " " << keys->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, AStatusNoticeIsShownOverThePage) {
    QQuickItem* toast = item(QStringLiteral("status-toast"));
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->isVisible());
    stores->actions().showStatus(QStringLiteral("Two follow-ups created"));
    EXPECT_TRUE(waitUntil([&] { return toast->isVisible() && toast->opacity() == 1.0; }));
    EXPECT_EQ(find(toast, QStringLiteral("status-toast-text"))->property("text").toString(),
              QStringLiteral("Two follow-ups created"));
    // A capsule of the floating surfaces' material.
    EXPECT_DOUBLE_EQ(toast->property("radius").toDouble(), toast->height() / 2);
    const QColor ground = QGuiApplication::palette().color(QPalette::Window);
    EXPECT_EQ(toast->property("color").value<QColor>().rgba(), ChromeMaterial::regular(ground, false).rgba());
    screen(QStringLiteral("06-status"));
    // It casts a soft shadow: just below it the page is darker than beside it.
    const QImage shot = window->window()->grabWindow();
    const qreal scale = shot.devicePixelRatio();
    const QRectF box = toast->mapRectToScene(QRectF(0, 0, toast->width(), toast->height()));
    const auto lightness = [&](QPointF at) { return QColor(shot.pixel((at * scale).toPoint())).lightness(); };
    EXPECT_LT(lightness({box.center().x(), box.bottom() + 3}),
              lightness({box.left() - 40, box.bottom() + 3}));
    EXPECT_EQ(window->model().notices().statusText(), QStringLiteral("Two follow-ups created"));
    // The same text again is another notice: the toast takes it up as a new arrival.
    stores->actions().showStatus(QStringLiteral("Two follow-ups created"));
    EXPECT_TRUE(waitUntil(
        [&] { return toast->property("shownSerial").toInt() == window->model().notices().statusSerial(); }));
    EXPECT_EQ(window->model().notices().statusSerial(), 2);
    stores->actions().setStatusToast(std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return !toast->isVisible(); }));
}

TEST_F(MainWindowTest, ARowDensityChangeFadesTheWindowIntoItsNewRows) {
    QObject* fade = window->window()->findChild<QObject*>(QStringLiteral("density-fade"));
    ASSERT_NE(fade, nullptr);
    const RowDensity before = currentRowDensity();
    const RowDensity other = before == RowDensity::compact ? RowDensity::normal : RowDensity::compact;
    setCurrentRowDensity(other);
    EXPECT_TRUE(fade->property("running").toBool());
    EXPECT_EQ(fade->property("duration").toInt(), window->model().densityFadeMilliseconds());
    EXPECT_TRUE(waitUntil([&] { return !fade->property("running").toBool(); }));
    const char* density = other == RowDensity::compact ? "compact" : "normal";
    screen(QStringLiteral("06-density-") + QString::fromLatin1(density));
    setCurrentRowDensity(before);
}

TEST_F(MainWindowTest, TheMenuBarShowsTheMenusWithTheirStatesAndRunsAnEntry) {
    QQuickItem* bar = item(QStringLiteral("menuBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(waitUntil([&] { return bar->property("count").toInt() == 10; }));

    // The menus follow a change once the window has been still a moment, not in the turn that made it.
    int rebuilt = 0;
    QObject::connect(&window->model().menuBar(), &AppMenuBar::menusChanged, bar, [&] { ++rebuilt; });
    // Checked in that turn: how long "a moment" lasts on a busy machine is not the test's to know.
    stores->navigation().show(AppView::logbook);
    EXPECT_EQ(rebuilt, 0);
    // A menu that opens shows the states as they are: New Task is off on the Logbook, the other New
    // entries on.
    QMenu* file = openMenu(QStringLiteral("file"));
    ASSERT_NE(file, nullptr);
    const std::vector<std::pair<const char*, bool>> states{
        {"newTask", false}, {"newProject", true}, {"newHeader", false}, {"newCollection", true}};
    for (const auto& [id, enabled] : states) {
        QAction* entry = menuEntry(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->isEnabled(), enabled) << id;
        EXPECT_EQ(entry->isEnabled(),
                  window->model().menuBar().commands().item(QString::fromLatin1(id)).has_value())
            << id;
    }
    // The entry is named by its title alone, its shortcut held apart for the menu's column and readers.
    QAction* newTask = menuEntry("newTask");
    ASSERT_NE(newTask, nullptr);
    EXPECT_EQ(newTask->text(), QStringLiteral("New Task"));
    EXPECT_EQ(newTask->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    menuKey(Qt::Key_Escape);

    openMenu(QStringLiteral("view"));
    choose("goToday");
    EXPECT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Today \u2014 Vorlenk"); }));
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::list(GtdList::today));
}

// A desktop that keeps the keyboard with the window a menu opened from (weston) sends the window the keys
// and the clicks meant for the open menu: the menu takes them, and the window acts on none of them.
TEST_F(MainWindowTest, TheKeysAndAClickTheWindowGetsWhileAMenuIsOpenGoToTheMenu) {
    const PopupGrab grab;
    stores->navigation().showList(GtdList::inbox);
    stores->navigation().setSelectedTaskIds({});
    QMenu* file = openMenu(QStringLiteral("file"));
    ASSERT_NE(file, nullptr);
    // Opened by a click, nothing is highlighted: Down reaches the first enabled entry, then the next.
    press(Qt::Key_Down, Qt::NoModifier, {});
    ASSERT_TRUE(waitUntil([&] { return file->activeAction() == menuEntry("newTask"); }));
    press(Qt::Key_Down, Qt::NoModifier, {});
    EXPECT_TRUE(waitUntil([&] { return file->activeAction() == menuEntry("newProject"); }));
    EXPECT_TRUE(stores->navigation().selectedTaskIds().isEmpty());
    press(Qt::Key_Escape, Qt::NoModifier, {});
    EXPECT_TRUE(waitUntil([&] { return openMenuIndex() == -1; }));

    // Return chooses the highlighted entry.
    ASSERT_NE(openMenu(QStringLiteral("view")), nullptr);
    press(Qt::Key_Down, Qt::NoModifier, {});
    press(Qt::Key_Down, Qt::NoModifier, {});
    press(Qt::Key_Return, Qt::NoModifier, {});
    EXPECT_TRUE(waitUntil([&] { return openMenuIndex() == -1; }));
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().shownView() == AppView::tags; }));

    // A click on the window beside the menu closes it and does nothing else.
    stores->navigation().showList(GtdList::inbox);
    ASSERT_NE(openMenu(QStringLiteral("file")), nullptr);
    const QPoint beside(window->window()->width() - 40, window->window()->height() / 2);
    QTest::mouseClick(window->window(), Qt::LeftButton, Qt::NoModifier, beside);
    EXPECT_TRUE(waitUntil([&] { return openMenuIndex() == -1; }));
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::list(GtdList::inbox));
}

// The menus come after the window's first frame that shows the workspace, and the bar keeps the height
// their titles give it from the start, so nothing below it moves when they come.
TEST_F(MainWindowTest, TheMenusComeAfterTheFirstFrameWithoutMovingTheContent) {
    window.reset();
    window = std::make_unique<MainWindow>(*stores, PageKeeping{true, 12, true}, queue);
    QQuickItem* bar = WindowDriver::find(window->window()->contentItem(), QStringLiteral("menuBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(window->model().menuBar().isMade());
    EXPECT_EQ(bar->property("count").toInt(), 0);
    const double before = bar->implicitHeight();
    EXPECT_GT(before, 20);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return bar->property("count").toInt() == 10; }));
    EXPECT_TRUE(window->model().menuBar().isMade());
    EXPECT_EQ(bar->implicitHeight(), before);
    QQuickItem* title = nullptr;
    QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, 0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->implicitHeight() + bar->property("topPadding").toDouble() +
                  bar->property("bottomPadding").toDouble(),
              before);
}

// A workspace read only after the window's first frame, which changes nothing the window draws (nothing
// in it yet), still brings the menus.
TEST_F(MainWindowTest, TheMenusComeWhenAnEmptyWorkspaceIsReadAfterTheFirstFrame) {
    window.reset();
    const auto empty = AppDatabase::atPath(dir.file(QStringLiteral("empty.sqlite")), APIEnvironment::prod);
    WorkspaceStore late{empty, calendar, clock};
    MutationHandler lateHandler{empty, std::make_shared<NoSyncSignal>(), clock};
    AppStores lateStores(
        AppStores::Services{late, lateHandler, notifications, defaults, {}, calendar, clock});
    {
        MainWindow lateWindow(lateStores, PageKeeping{true, 12, true}, queue);
        int frames = 0;
        QObject::connect(lateWindow.window(), &QQuickWindow::frameSwapped, [&] { ++frames; });
        lateWindow.show();
        ASSERT_TRUE(waitUntil([&] { return frames > 0; }));
        EXPECT_FALSE(lateWindow.model().menuBar().isMade());
        late.start();
        ASSERT_TRUE(waitUntil([&] { return late.snapshotVersion() >= 1; }));
        EXPECT_TRUE(waitUntil([&] { return lateWindow.model().menuBar().isMade(); }));
    }
    late.stop();
}

// The View menu's Trash switch shows the Trash and stays on there (turning it off leaves the Trash shown);
// its Search entry opens quick find.
TEST_F(MainWindowTest, TheViewMenuSwitchesToTheTrashAndOpensSearch) {
    openMenu(QStringLiteral("view"));
    ASSERT_NE(menuEntry("viewMenuTrash"), nullptr);
    EXPECT_FALSE(menuEntry("viewMenuTrash")->isChecked());
    choose("viewMenuTrash");
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().shownView() == AppView::trash; }));
    openMenu(QStringLiteral("view"));
    EXPECT_TRUE(waitUntil([&] { return menuEntry("viewMenuTrash")->isChecked(); }));
    choose("viewMenuTrash");
    ASSERT_TRUE(postedEventsRun());
    EXPECT_EQ(stores->navigation().shownView(), AppView::trash);

    openMenu(QStringLiteral("view"));
    choose("viewMenuSearch");
    EXPECT_TRUE(waitUntil([&] { return stores->quickFind().isPresented(); }));
}

TEST_F(MainWindowTest, MenuShortcutsReachTheWindowAndTheShortcutsSheetOpensAndCloses) {
    press(Qt::Key_3, Qt::ControlModifier, QStringLiteral("3"));
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().shownView() == AppView::forecast; }));

    // The sheet is made the first time it is presented, and kept from then on.
    const auto made = [&] {
        return window->window()->findChild<QObject*>(QStringLiteral("keyboard-shortcuts-sheet"));
    };
    EXPECT_EQ(made(), nullptr);
    press(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
    EXPECT_TRUE(waitUntil([&] { return made() && made()->property("opened").toBool(); }));
    QObject* sheet = made();
    ASSERT_NE(sheet, nullptr);
    QQuickItem* back = item(QStringLiteral("shortcut-goBack"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(find(window->window()->contentItem(), QStringLiteral("shortcut-quickEntry")), nullptr);
    screen(QStringLiteral("10-keyboard-shortcuts"));
    click(QStringLiteral("shortcuts-done"));
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().presentation().keyboardShortcutsPresented(); }));
    EXPECT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));
}

// In a maximised window the Keyboard Shortcuts sheet takes the keyboard as it opens and scrolls by the
// wheel (the desktop's three lines a notch, with nothing coasting on), by Down, Page Down and End and by
// a click in its scroll bar's track, back up by Home; with the Vim keys on it lists them at its end.
TEST_F(MainWindowTest, TheShortcutsSheetScrollsByWheelKeysAndScrollBarAndListsTheVimKeys) {
    window->window()->showMaximized();
    ASSERT_TRUE(waitUntil([&] { return window->window()->windowStates().testFlag(Qt::WindowMaximized); }));
    press(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
    QQuickItem* list = item(QStringLiteral("shortcuts-list"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->hasActiveFocus(); })) << "the sheet's list has no keyboard";
    // The list itself, the named control a screen reader is told of, not a section inside it.
    EXPECT_EQ(window->window()->activeFocusItem(), list);
    WindowDriver::waitAtRest(list);
    const auto top = [&] {
        return list->property("contentY").toDouble() - list->property("originY").toDouble();
    };
    ASSERT_GT(list->property("contentHeight").toDouble(), list->height() * 1.5);
    ASSERT_EQ(top(), 0);

    const double line = QFontMetricsF(QGuiApplication::font()).lineSpacing();
    const QPointF over = WindowDriver::centre(list);
    WindowDriver::wheel(window->window(), over, QPoint(0, -120), 1000);
    EXPECT_NEAR(top(), 3 * line, 1) << "a notch down";
    EXPECT_FALSE(list->property("flicking").toBool());
    WindowDriver::wheel(window->window(), over, QPoint(0, 120), 1015);
    EXPECT_NEAR(top(), 0, 1) << "a notch up";
    list->setProperty("contentY", list->property("originY"));

    double before = top();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown}) {
        press(key, Qt::NoModifier, {});
        EXPECT_GT(top(), before) << "key " << key;
        before = top();
    }
    press(Qt::Key_End, Qt::NoModifier, {});
    EXPECT_TRUE(list->property("atYEnd").toBool());
    press(Qt::Key_Home, Qt::NoModifier, {});
    EXPECT_EQ(top(), 0);

    QQuickItem* bar = item(QStringLiteral("shortcuts-scroll-bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // The bar stands beside the shortcuts, not over their last letters.
    const double barLeft = bar->mapToScene(QPointF(0, 0)).x();
    int rows = 0;
    const std::function<void(QQuickItem*)> beside = [&](QQuickItem* under) {
        for (QQuickItem* child : under->childItems()) {
            if (child->objectName().startsWith(QStringLiteral("shortcut-")) && child->isVisible()) {
                ++rows;
                EXPECT_LE(child->mapToScene(QPointF(child->width(), 0)).x(), barLeft + 0.5)
                    << child->objectName().toStdString();
            }
            beside(child);
        }
    };
    beside(list);
    EXPECT_GT(rows, 5);
    const QPointF low = bar->mapToScene(QPointF(bar->width() / 2, bar->height() - 4));
    mouse(QEvent::MouseButtonPress, low, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, low, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return top() > 0; })) << "the scroll bar's track";
    screen(QStringLiteral("10-keyboard-shortcuts-scrolled"));
    EXPECT_EQ(find(window->window()->contentItem(), QStringLiteral("shortcut-vim-0")), nullptr);

    // The list makes only the rows near its view: the Vim keys' section shows at its end.
    stores->keyboardScheme().setScheme(KeyboardScheme::vim);
    press(Qt::Key_End, Qt::NoModifier, {});
    EXPECT_NE(item(QStringLiteral("shortcut-vim-0")), nullptr);
    screen(QStringLiteral("10-keyboard-shortcuts-vim"));
    stores->keyboardScheme().setScheme(KeyboardScheme::mac);
    press(Qt::Key_Escape, Qt::NoModifier, {});
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().presentation().keyboardShortcutsPresented(); }));
}

TEST_F(MainWindowTest, TheSidebarRenamesAProjectInPlace) {
    const QString row = QStringLiteral("sidebar-project-") + garden.rawValue.toString();
    doubleClick(row);
    EXPECT_EQ(stores->navigation().renamingItem(), SidebarItem::project(garden));
    QQuickItem* field = find(item(row), QStringLiteral("sidebar-rename-field"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Garden"));
    screen(QStringLiteral("13-sidebar-rename"));
    field->setProperty("text", QString());
    type(QStringLiteral(" Allotment "));
    key(Qt::Key_Return);
    EXPECT_TRUE(waitUntil(
        [&] { return store.project(garden) && store.project(garden)->name == QStringLiteral("Allotment"); }));
    EXPECT_FALSE(stores->navigation().renamingItem());
    EXPECT_TRUE(waitUntil([&] {
        const SidebarRow* r = window->model().listsSidebar().rows().row(QStringLiteral("project:") +
                                                                        garden.rawValue.toString());
        return r && r->title == QStringLiteral("Allotment") && !r->renaming;
    }));
}

// The sidebar's rows share one context menu and one cue picker, made the first time a row asks for
// them: each opens at the row that asked, and its entries act on that row, whichever row asked before.
TEST_F(MainWindowTest, TheSidebarRowsMenuAndCuePickerOpenAtAndActOnTheRowThatAsked) {
    const QString gardenRow = QStringLiteral("sidebar-project-") + garden.rawValue.toString();
    const QString homeRow = QStringLiteral("sidebar-area-") + home.rawValue.toString();
    EXPECT_EQ(window->window()->findChild<QObject*>(QStringLiteral("sidebar-row-menu")), nullptr);
    EXPECT_EQ(window->window()->findChild<QObject*>(QStringLiteral("area-cue-picker")), nullptr);
    const auto menuOf = [&](const QString& row) -> QObject* {
        QQuickItem* target = item(row);
        if (!target)
            return nullptr;
        WindowDriver::click(window->window(), target, Qt::RightButton);
        QObject* menu = nullptr;
        waitUntil([&] {
            menu = window->window()->findChild<QObject*>(QStringLiteral("sidebar-row-menu"));
            return menu && menu->property("opened").toBool();
        });
        EXPECT_NE(menu, nullptr) << row.toStdString();
        if (menu) {
            EXPECT_EQ(menu->property("parent").value<QQuickItem*>(), target) << "opens at its row";
        }
        return menu;
    };
    const auto choose = [&](QObject* menu, const QString& entry) {
        ASSERT_NE(menu, nullptr);
        QQuickItem* choice = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            choice = WindowDriver::waitFor(window->window(), entry);
            return choice && choice->isVisible() && choice->isEnabled();
        })) << entry.toStdString();
        WindowDriver::waitAtRest(choice);
        WindowDriver::click(window->window(), choice);
        EXPECT_TRUE(waitUntil([&] { return !menu->property("visible").toBool(); }));
    };
    struct Case {
        const QString& row;
        SidebarItem renamed;
    };
    // The area first, so the project's entry is chosen from the menu the area's row had.
    for (const Case& c :
         {Case{homeRow, SidebarItem::area(home)}, Case{gardenRow, SidebarItem::project(garden)}}) {
        choose(menuOf(c.row), QStringLiteral("menu-rename"));
        EXPECT_TRUE(waitUntil([&] { return stores->navigation().renamingItem() == c.renamed; }))
            << c.row.toStdString();
        QQuickItem* field = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            field = find(item(c.row), QStringLiteral("sidebar-rename-field"));
            return field && field->hasActiveFocus();
        })) << c.row.toStdString();
        key(Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return !stores->navigation().renamingItem(); }));
    }

    choose(menuOf(homeRow), QStringLiteral("menu-cueColour"));
    QObject* picker = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        picker = window->window()->findChild<QObject*>(QStringLiteral("area-cue-picker"));
        return picker && picker->property("opened").toBool();
    }));
    EXPECT_EQ(picker->property("anchorItem").value<QQuickItem*>(), item(homeRow));
    EXPECT_EQ(picker->property("areaKey").toString(), QStringLiteral("area:") + home.rawValue.toString());
    screen(QStringLiteral("13-sidebar-cue-picker"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] {
        return window->window()->findChild<QObject*>(QStringLiteral("area-cue-picker")) == nullptr ||
               !window->window()
                    ->findChild<QObject*>(QStringLiteral("area-cue-picker"))
                    ->property("visible")
                    .toBool();
    }));
}

TEST_F(MainWindowTest, KeysTypedBeforeANewProjectsNameFieldOpensNameIt) {
    // A quick typist (or a slow machine) sends the name before the field has opened: every key of a
    // case is delivered before the window gets a turn to make the field. "\b" is Backspace.
    struct Case {
        const char* typed;
        std::optional<Qt::Key> closing;
        const char* typedInField;
        const char* name;
    };
    const Case cases[] = {
        {"Errandz\b", std::nullopt, "s Run", "Errands Run"},
        {"Post", Qt::Key_Return, "", "Post"},
        {"Gone", Qt::Key_Escape, "", "New Project"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QStringList before = sidebarKeys();
        WindowDriver::key(window->window(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier,
                          QStringLiteral("N"));
        for (const QChar letter : QString::fromUtf8(c.typed)) {
            if (letter == u'\b')
                WindowDriver::key(window->window(), Qt::Key_Backspace);
            else
                WindowDriver::key(window->window(), letter.toUpper().unicode(), Qt::NoModifier, letter);
        }
        if (c.closing)
            WindowDriver::key(window->window(), *c.closing);
        if (!c.closing) {
            QQuickItem* field = nullptr;
            EXPECT_TRUE(waitUntil([&] {
                field = find(window->window()->contentItem(), QStringLiteral("sidebar-rename-field"));
                return field && field->hasActiveFocus();
            }));
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(waitUntil([&] {
                return field->property("text").toString() == QStringLiteral("Errand");
            })) << field->property("text").toString().toStdString();
            type(QString::fromUtf8(c.typedInField));
            key(Qt::Key_Return);
        }
        EXPECT_TRUE(waitUntil([&] { return !stores->navigation().renamingItem(); }));
        QString named;
        EXPECT_TRUE(waitUntil([&] {
            for (const SidebarRow& row : window->model().listsSidebar().rows().rows())
                if (!before.contains(row.key))
                    named = row.title;
            return named == QString::fromUtf8(c.name);
        })) << named.toStdString();
        EXPECT_EQ(find(window->window()->contentItem(), QStringLiteral("sidebar-rename-field")), nullptr);
    }
}

TEST_F(MainWindowTest, AProjectDraggedOntoAnAreaMovesIntoIt) {
    const QString from = QStringLiteral("sidebar-project-") + garden.rawValue.toString();
    const QString to = QStringLiteral("sidebar-area-") + home.rawValue.toString();
    drag(from, to);
    EXPECT_TRUE(waitUntil([&] { return store.project(garden) && store.project(garden)->areaId == home; }));
    EXPECT_TRUE(waitUntil([&] {
        const QStringList keys = sidebarKeys();
        return keys.indexOf(QStringLiteral("project:") + garden.rawValue.toString()) ==
               keys.indexOf(QStringLiteral("area:") + home.rawValue.toString()) + 1;
    })) << sidebarKeys().join(u' ').toStdString();
    EXPECT_FALSE(window->model().listsSidebar().drag().draggingProjects());
    screen(QStringLiteral("11-sidebar-dragged"));
}

TEST_F(MainWindowTest, TheFilterFieldNarrowsProjectsAndAreasAndEscapeClosesIt) {
    userClick(QStringLiteral("sidebar-filter-button"));
    QQuickItem* field = item(QStringLiteral("sidebar-filter-field"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    type(QStringLiteral("KITCH"));
    EXPECT_EQ(window->model().listsSidebar().filter(), QStringLiteral("KITCH"));
    EXPECT_TRUE(waitUntil([&] {
        return sidebarKeys().mid(8) == QStringList{QStringLiteral("band"),
                                                   QStringLiteral("area:") + home.rawValue.toString(),
                                                   QStringLiteral("project:") + kitchen.rawValue.toString()};
    })) << sidebarKeys().join(u' ').toStdString();
    screen(QStringLiteral("12-sidebar-filter"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->model().listsSidebar().filter());
    EXPECT_TRUE(sidebarKeys().contains(QStringLiteral("project:") + garden.rawValue.toString()));

    // Return, or Down, opens the first match (the area shown for it is none) and the rows take the keys.
    for (const Qt::Key opening : {Qt::Key_Return, Qt::Key_Down}) {
        SCOPED_TRACE(opening == Qt::Key_Return ? "return" : "down");
        stores->navigation().select(SidebarItem::list(GtdList::inbox));
        userClick(QStringLiteral("sidebar-filter-button"));
        ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
        type(QStringLiteral("kitch"));
        key(opening);
        EXPECT_TRUE(
            waitUntil([&] { return stores->navigation().shownItem() == SidebarItem::project(kitchen); }));
        EXPECT_TRUE(waitUntil([&] { return !field->hasActiveFocus(); }));
        EXPECT_TRUE(window->model().listsSidebar().columnFocus()->isFocused());
        // The filter stays typed over the rows; the clear button takes it away.
        EXPECT_EQ(window->model().listsSidebar().filter(), QStringLiteral("kitch"));
        window->model().listsSidebar().setFilter(std::nullopt);
    }
}

TEST_F(MainWindowTest, TheSidebarReadsInLightAndDark) {
    published([&] {
        TaskItem late = task("6b0f4c1e-0000-4000-8000-000000000030");
        late.title = QStringLiteral("Prune the roses");
        late.projectId = garden;
        late.isAnytime = true;
        late.dueDate = DayDate{2024, 5, 28};
        put(late);
    });
    stores->navigation().select(SidebarItem::project(garden));
    sidebarScreen(QStringLiteral("sidebar-light"));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x26, 0x26, 0x28));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x20));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x33, 0x33, 0x36));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Highlight, QColor(0x3B, 0x82, 0xF6));
    dark.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x58));
    const QPalette before = QGuiApplication::palette();
    QGuiApplication::setPalette(dark);
    sidebarScreen(QStringLiteral("sidebar-dark"));
    QGuiApplication::setPalette(before);
}

// A selected row's wash is the strong one while the sidebar has the keyboard and the faint one once the
// task list has it; increased contrast makes both stronger.
TEST_F(MainWindowTest, TheSelectedRowsWashFollowsTheKeyboardAndTheContrast) {
    struct Restore {
        ~Restore() { DisplayAccessibility::setCurrent({}); }
    } restore;
    const QString gardenRow = QStringLiteral("sidebar-project-") + garden.rawValue.toString();
    stores->navigation().select(SidebarItem::project(garden));
    QQuickItem* sidebarList = item(QStringLiteral("sidebar"));
    QQuickItem* taskList = item(QStringLiteral("task-list"));
    ASSERT_NE(sidebarList, nullptr);
    ASSERT_NE(taskList, nullptr);
    const auto washAlpha = [&] {
        QQuickItem* row = find(window->window()->contentItem(), gardenRow);
        QQuickItem* wash = row ? find(row, QStringLiteral("sidebar-row-wash")) : nullptr;
        return wash && wash->isVisible() ? wash->property("color").value<QColor>().alphaF() : -1.0;
    };
    const struct {
        const char* name;
        bool increasedContrast;
        bool sidebarHasKeyboard;
        double alpha;
        const char* picture;
    } cases[] = {
        {"the sidebar has the keyboard", false, true, 0.25, "sidebar-wash-strong"},
        {"the task list has the keyboard", false, false, 0.14, "sidebar-wash-faint"},
        {"increased contrast, the sidebar has the keyboard", true, true, 0.40,
         "sidebar-wash-strong-contrast"},
        {"increased contrast, the task list has the keyboard", true, false, 0.25, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayAccessibility::setCurrent({.increaseContrast = c.increasedContrast});
        (c.sidebarHasKeyboard ? sidebarList : taskList)->forceActiveFocus(Qt::TabFocusReason);
        EXPECT_TRUE(waitUntil([&] { return std::abs(washAlpha() - c.alpha) < 0.01; })) << washAlpha();
        if (c.picture)
            sidebarScreen(QString::fromLatin1(c.picture));
    }
}

TEST_F(MainWindowTest, AnAreaIsFocusedColouredAndOffersItsMenu) {
    ListsSidebarModel& sidebar = window->model().listsSidebar();
    const QString areaRow = QStringLiteral("sidebar-area-") + home.rawValue.toString();
    QTest::mouseClick(window->window(), Qt::RightButton, Qt::NoModifier, centre(areaRow).toPoint());
    QQuickItem* focusItem = item(QStringLiteral("menu-focus"));
    ASSERT_NE(focusItem, nullptr);
    EXPECT_TRUE(waitUntil([&] { return focusItem->isVisible(); }));
    screen(QStringLiteral("13-sidebar-area-menu"));
    QTest::mouseClick(window->window(), Qt::LeftButton, Qt::NoModifier,
                      centre(QStringLiteral("menu-focus")).toPoint());
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().focusAreaId() == home; }));

    sidebar.runMenu(QStringLiteral("focus:") + home.rawValue.toString(), QStringLiteral("cueColour"));
    QQuickItem* swatch = item(QStringLiteral("area-cue-3B82F6"));
    ASSERT_NE(swatch, nullptr);
    EXPECT_TRUE(waitUntil([&] { return swatch->isVisible(); }));
    screen(QStringLiteral("14-sidebar-cue-picker"));
    QTest::mouseClick(window->window(), Qt::LeftButton, Qt::NoModifier,
                      centre(QStringLiteral("area-cue-3B82F6")).toPoint());
    EXPECT_TRUE(waitUntil(
        [&] { return store.area(home) && store.area(home)->cueColor == QStringLiteral("#3B82F6"); }));
    sidebarScreen(QStringLiteral("sidebar-focus"));
    QQuickItem* clear = find(item(QStringLiteral("sidebar-area-focus-") + home.rawValue.toString()),
                             QStringLiteral("area-focus-clear"));
    ASSERT_NE(clear, nullptr);
    QTest::mouseClick(window->window(), Qt::LeftButton, Qt::NoModifier,
                      clear->mapToScene(QPointF(clear->width() / 2, clear->height() / 2)).toPoint());
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().focusAreaId(); }));
}

// New areas and projects take their own rows at once, and a window opened over a workspace that
// gained rows before it was shown draws them in place too: none is stacked over the Inbox.
TEST_F(MainWindowTest, NewAreasAndProjectsAreDrawnInTheirOwnRowsFromTheFirstFrame) {
    ASSERT_NE(item(QStringLiteral("sidebar-project-") + garden.rawValue.toString()), nullptr);
    EXPECT_EQ(overlappingSidebarRows(), QString());
    published([&] {
        putAreaWithProject("6b0f4c1e-0000-4000-8000-0000000000c1", "6b0f4c1e-0000-4000-8000-0000000000c2",
                           QStringLiteral("Work"));
    });
    ASSERT_NE(item(QStringLiteral("sidebar-project-6b0f4c1e-0000-4000-8000-0000000000c2")), nullptr);
    // One frame, no waiting for motion to end.
    ASSERT_TRUE(WindowDriver::nextFrame(window->window()));
    EXPECT_EQ(overlappingSidebarRows(), QString());
    sidebarScreen(QStringLiteral("15-sidebar-new-area"));

    // As after a restart: the window is made, the workspace gains more, then the window is shown.
    window.reset();
    window = std::make_unique<MainWindow>(*stores, PageKeeping{true, 12, true}, queue);
    published([&] {
        putAreaWithProject("6b0f4c1e-0000-4000-8000-0000000000c3", "6b0f4c1e-0000-4000-8000-0000000000c4",
                           QStringLiteral("Club"));
    });
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->window()->isExposed(); }));
    ASSERT_NE(item(QStringLiteral("sidebar-project-6b0f4c1e-0000-4000-8000-0000000000c4")), nullptr);
    ASSERT_TRUE(WindowDriver::nextFrame(window->window()));
    EXPECT_EQ(overlappingSidebarRows(), QString());
    sidebarScreen(QStringLiteral("16-sidebar-after-restart"));
    // The Inbox row is still the one a click on it reaches.
    userClick(QStringLiteral("sidebar-today"));
    ASSERT_TRUE(
        waitUntil([&] { return stores->navigation().currentItem() == SidebarItem::list(GtdList::today); }));
    userClick(QStringLiteral("sidebar-inbox"));
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::list(GtdList::inbox));
}

// The window, page by page, in the dark appearance restored at start and in the one chosen while it runs.
std::vector<QImage> darkPages(MainWindowTest& test, const QString& prefix) {
    std::vector<QImage> pictures;
    const std::vector<std::function<void()>> pages{
        // The window opens where the last one was left: the Lists view first.
        [&] {
            test.stores->navigation().show(AppView::lists);
            test.stores->navigation().select(SidebarItem::list(GtdList::inbox));
        },
        [&] { test.stores->navigation().select(SidebarItem::project(MainWindowTest::garden)); },
        [&] { test.stores->navigation().show(AppView::logbook); },
        [&] { test.stores->navigation().show(AppView::forecast); },
    };
    for (size_t index = 0; index < pages.size(); ++index) {
        pages[index]();
        // Past the view switch's crossfade.
        settle(400);
        bool saved = false;
        pictures.push_back(WindowDriver::save(test.window->window(), QStringLiteral(VORLENK_SCREENS_DIR),
                                              prefix + QString::number(index), &saved));
    }
    return pictures;
}

// The share of pixels of two pictures of one size that differ by more than a shade, outside `skip`.
double differing(const QImage& a, const QImage& b, const QRect& skip) {
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (skip.contains(x, y))
                continue;
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                    std::abs(p.blue() - q.blue()) >
                24)
                ++count;
        }
    return double(count) / (double(a.width()) * a.height());
}

TEST_F(MainWindowTest, TheDarkAppearanceRestoredAtStartLooksAsWhenChosenWhileRunning) {
    const QPalette platform = QGuiApplication::palette();
    window.reset();
    std::vector<QImage> restored;
    {
        AppearanceStore appearance(defaults);
        appearance.setAppearance(AppAppearance::dark);
        // As at start: the stored appearance is applied before the window is made.
        const AppliedAppearance applied(appearance, std::nullopt);
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
        restored = darkPages(*this, QStringLiteral("17-dark-restored-"));
        window.reset();
    }
    QGuiApplication::setPalette(platform);
    std::vector<QImage> chosen;
    {
        AppearanceStore appearance(defaults);
        appearance.setAppearance(AppAppearance::light);
        const AppliedAppearance applied(appearance, std::nullopt);
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
        settle(100);
        appearance.setAppearance(AppAppearance::dark);
        chosen = darkPages(*this, QStringLiteral("17-dark-chosen-"));
        window.reset();
    }
    QGuiApplication::setPalette(platform);
    ASSERT_EQ(restored.size(), chosen.size());
    // The history buttons name other pages in the two runs, which moves the title beside them.
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    QQuickItem* back = item(QStringLiteral("history-goBack"));
    ASSERT_NE(back, nullptr);
    const QRectF bar = back->parentItem()->mapRectToScene(
        QRectF(0, 0, back->parentItem()->width(), back->parentItem()->height()));
    const QRect skip(bar.toAlignedRect().left(), 0, 100000, bar.toAlignedRect().bottom() + 1);
    for (size_t index = 0; index < restored.size(); ++index)
        EXPECT_LT(differing(restored[index], chosen[index], skip), 0.005) << "page " << index;
}

// A menu closed with Escape leaves the menu bar at rest: no title stays highlighted, the next click on a
// title opens its menu at once, and the next key goes to the window, not to the bar.
TEST_F(MainWindowTest, AMenuClosedWithEscapeLeavesTheMenuBarAtRest) {
    QQuickItem* bar = item(QStringLiteral("menuBar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(waitUntil([&] { return bar->property("count").toInt() == 10; }));
    // The pointer comes over the title and stays there, as a hand's does.
    const auto clickTitle = [&](int index) {
        const QPoint point = WindowDriver::centre(menuTitle(index)).toPoint();
        QTest::mouseMove(window->window(), point);
        settle(20);
        QTest::mouseClick(window->window(), Qt::LeftButton, Qt::NoModifier, point);
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        clickTitle(1);
        ASSERT_TRUE(waitUntil([&] { return openMenuIndex() == 1; }));
        EXPECT_TRUE(menuTitle(1)->property("highlighted").toBool());
        menuKey(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return openMenuIndex() == -1; }));
        settle(100);
        for (int index = 0; index < 10; ++index)
            EXPECT_FALSE(menuTitle(index)->property("highlighted").toBool()) << index;
        EXPECT_FALSE(bar->hasActiveFocus() || bar->isAncestorOf(window->window()->activeFocusItem()));
        // One click on another title opens its menu.
        clickTitle(2);
        EXPECT_TRUE(waitUntil([&] { return openMenuIndex() == 2; }));
        menuKey(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return openMenuIndex() == -1; }));
        // A key after that opens nothing.
        key(Qt::Key_Space);
        ASSERT_TRUE(postedEventsRun());
        EXPECT_TRUE(waitUntil([&] { return openMenuIndex() == -1; }));
    }
    screen(QStringLiteral("18-menu-bar-at-rest"));
}

// A menu's entries are made as it opens, from the model as it is then, and only that menu's.
TEST_F(MainWindowTest, AMenusEntriesAreMadeAsItOpens) {
    ASSERT_NE(item(QStringLiteral("menuBar")), nullptr);
    AppMenuPopup* popup = MenuBarDriver::popup(window->window());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->menu(), nullptr);
    ASSERT_NE(openMenu(QStringLiteral("view")), nullptr);
    EXPECT_NE(menuEntry("goToday"), nullptr);
    EXPECT_EQ(menuEntry("undo"), nullptr);
    choose("goToday");
    EXPECT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Today \u2014 Vorlenk"); }));
}

// F10 opens the first menu and the arrow keys walk the bar from there, one menu open at a time, as in
// any desktop menu bar; Escape puts the bar back at rest.
TEST_F(MainWindowTest, F10OpensTheFirstMenuAndTheArrowKeysWalkTheBar) {
    QQuickItem* bar = item(QStringLiteral("menuBar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(waitUntil([&] { return bar->property("count").toInt() == 10; }));
    // The menu open at that moment, by its place on the bar; one popup at most is ever open.
    const auto opened = [&] {
        std::vector<int> open;
        if (openMenuIndex() >= 0)
            open.push_back(openMenuIndex());
        return open;
    };
    const auto onlyOpen = [&](int index) {
        return waitUntil([&] { return opened() == std::vector<int>{index}; });
    };
    key(Qt::Key_F10);
    ASSERT_TRUE(onlyOpen(0));
    const struct {
        Qt::Key key;
        int open;
    } steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_Left, 0}, {Qt::Key_Left, 9}};
    for (const auto& step : steps) {
        menuKey(step.key);
        EXPECT_TRUE(onlyOpen(step.open)) << step.open << " open: " << ::testing::PrintToString(opened());
    }
    menuKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return opened().empty(); }));
    EXPECT_TRUE(waitUntil(
        [&] { return !(bar->hasActiveFocus() || bar->isAncestorOf(window->window()->activeFocusItem())); }));
    // From rest, F10 starts again at the first menu.
    key(Qt::Key_F10);
    EXPECT_TRUE(onlyOpen(0));
    menuKey(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return opened().empty(); }));
}

// Undo and Redo sit in the Edit menu named after their steps, run from any page (the Logbook has no task
// list) by the menu and by their keys, and the shortcuts sheet lists them.
TEST_F(MainWindowTest, TheEditMenuUndoesAndRedoesNamedStepsFromEveryPage) {
    published([&] { stores->actions().completion().setCompleted({dig}, true); });
    ASSERT_TRUE(store.task(dig)->isCompleted);
    stores->navigation().show(AppView::logbook);
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().shownView() == AppView::logbook; }));

    ASSERT_NE(openMenu(QStringLiteral("edit")), nullptr);
    QAction* undo = menuEntry("undo");
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_TRUE(undo->text().startsWith(QStringLiteral("Undo "))) << undo->text().toStdString();
    EXPECT_FALSE(menuEntry("redo")->isEnabled());
    choose("undo");
    EXPECT_TRUE(waitUntil([&] { return !store.task(dig)->isCompleted; }));

    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("Z"));
    EXPECT_TRUE(waitUntil([&] { return store.task(dig)->isCompleted; }));
    press(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
    EXPECT_TRUE(waitUntil([&] { return !store.task(dig)->isCompleted; }));
    ASSERT_NE(openMenu(QStringLiteral("edit")), nullptr);
    QAction* redo = menuEntry("redo");
    ASSERT_NE(redo, nullptr);
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_TRUE(redo->text().startsWith(QStringLiteral("Redo ")));
    menuKey(Qt::Key_Escape);

    press(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
    EXPECT_NE(item(QStringLiteral("shortcut-undo")), nullptr);
    EXPECT_NE(item(QStringLiteral("shortcut-redo")), nullptr);
}

// The Review and Collections pages with nothing chosen say so once: one note, not the list's empty hint
// under it as well. The Review queue chooses its first project by itself, so nothing is left to review:
// the queue's "All Up to Date" says so, and the content column adds no "Nothing to Review" beside it.
TEST_F(MainWindowTest, ReviewAndCollectionsDrawOneEmptyState) {
    published([&] {
        for (const ID<Project>& id : {garden, kitchen}) {
            Project project = *store.project(id);
            project.lastReviewedAt = at(2024, 5, 31);
            put(project);
        }
    });
    // A name ending in '*' counts every item whose name starts with the rest.
    const auto visibleNamed = [&](const QString& name) {
        int count = 0;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            if (!at->isVisible())
                return;
            if (name.endsWith(u'*') ? at->objectName().startsWith(name.chopped(1)) : at->objectName() == name)
                ++count;
            for (QQuickItem* child : at->childItems())
                walk(child);
        };
        walk(window->window()->contentItem());
        return count;
    };
    for (const auto& [view, note, other] :
         {std::tuple{AppView::review, QStringLiteral("review-queue-empty"),
                     QStringLiteral("review-content-empty")},
          std::tuple{AppView::collections, QStringLiteral("collection-content-empty"), QString()}}) {
        SCOPED_TRACE(note.toStdString());
        stores->navigation().show(view);
        ASSERT_TRUE(waitUntil([&, note = note] { return visibleNamed(note) == 1; }));
        ASSERT_TRUE(WindowDriver::nextFrame(window->window()));
        EXPECT_EQ(visibleNamed(QStringLiteral("task-list-empty")), 0);
        if (!other.isEmpty()) {
            EXPECT_EQ(visibleNamed(other), 0);
        }
        // Nothing chosen lists nothing: no other page's tasks under the note, and no filters for them.
        EXPECT_EQ(visibleNamed(QStringLiteral("line-*")), 0);
        EXPECT_EQ(visibleNamed(QStringLiteral("filter-flagged")), 0);
        screen(QStringLiteral("20-one-empty-state-") + note);
    }
}

// A view's empty note is made the first time it shows, not with the window (hidden, it would still lay out
// its title for the first frame), and shows and hides with its view from then on.
TEST_F(MainWindowTest, AViewsEmptyNoteIsMadeWhenItFirstShows) {
    const auto note = [&](const QString& name) { return window->window()->findChild<QQuickItem*>(name); };
    for (const char* name : {"review-content-empty", "tag-content-empty", "collection-content-empty"})
        EXPECT_EQ(note(QLatin1String(name)), nullptr) << name;
    for (const auto& [view, name] : {std::pair{AppView::tags, "tag-content-empty"},
                                     std::pair{AppView::collections, "collection-content-empty"}}) {
        SCOPED_TRACE(name);
        stores->navigation().show(view);
        QQuickItem* shown = nullptr;
        ASSERT_TRUE(waitUntil([&, name = name] {
            shown = note(QLatin1String(name));
            return shown && shown->isVisible() && shown->height() > 0;
        }));
        stores->navigation().show(AppView::lists);
        EXPECT_TRUE(waitUntil([&] { return !shown->isVisible(); }));
        stores->navigation().show(view);
        EXPECT_TRUE(waitUntil([&] { return shown->isVisible(); }));
        EXPECT_EQ(note(QLatin1String(name)), shown) << "made once";
    }
}

// A sidebar taller than the window makes only its rows on screen for the window's first frame; the rows
// just past its bottom edge follow once that frame is drawn, ready before the sidebar is scrolled, and rows
// farther down wait until a scroll brings them near.
TEST_F(MainWindowTest, TheSidebarsFirstFrameMakesItsRowsOnScreenAndTheRowsBelowFollow) {
    window.reset();
    const auto projectId = [](int i) {
        return QStringLiteral("6b0f4c1e-0000-4000-8000-1000000000%1").arg(i, 2, 10, QLatin1Char('0'));
    };
    published([&] {
        for (int i = 0; i < 60; ++i) {
            Project more = project(projectId(i).toUtf8().constData());
            more.name = QStringLiteral("Project %1").arg(i, 2, 10, QLatin1Char('0'));
            more.order = vorlenk::test::rank(QStringLiteral("0|c%1").arg(i + 10).toUtf8().constData());
            put(more);
        }
    });
    window = std::make_unique<MainWindow>(*stores, PageKeeping{true, 12, true}, queue);
    window->window()->resize(960, 640);
    // Each made row's top in the list's own frame, and the list's height.
    const auto madeRows = [&] {
        std::map<QString, qreal> tops;
        QQuickItem* list = find(window->window()->contentItem(), QStringLiteral("sidebar"));
        if (!list)
            return std::pair{tops, qreal(0)};
        QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* child : content->childItems())
            if (child->property("rowKey").isValid())
                tops[child->objectName()] = child->mapToItem(list, QPointF()).y();
        return std::pair{tops, list->height()};
    };
    std::optional<std::pair<std::map<QString, qreal>, qreal>> firstFrame;
    QObject::connect(window->window(), &QQuickWindow::frameSwapped, window.get(), [&] {
        if (!firstFrame)
            firstFrame = madeRows();
    });
    window->show();
    ASSERT_TRUE(waitUntil([&] { return firstFrame.has_value(); }));
    const auto& [firstRows, height] = *firstFrame;
    ASSERT_GT(height, 100);
    ASSERT_GT(firstRows.size(), 5U);
    for (const auto& [name, top] : firstRows)
        EXPECT_LT(top, height) << name.toStdString() << " lies below the sidebar's edge";

    // A row just past the bottom edge, and not the last one, which lies far below.
    const QString last = QStringLiteral("sidebar-project-") + projectId(59);
    EXPECT_TRUE(waitUntil([&] {
        const auto [rows, shownHeight] = madeRows();
        return std::ranges::any_of(
            rows, [shownHeight = shownHeight](const auto& row) { return row.second >= shownHeight; });
    }));
    QQuickItem* list = find(window->window()->contentItem(), QStringLiteral("sidebar"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->property("cacheBuffer").toInt() >= 320; }));
    QMetaObject::invokeMethod(list, "forceLayout");
    EXPECT_EQ(madeRows().first.count(last), 0U);
    // The keys still reach every row: the selection brings the last one into sight.
    stores->navigation().select(SidebarItem::project(ID<Project>(projectId(59))));
    EXPECT_TRUE(waitUntil([&] { return madeRows().first.count(last) == 1; }));
}

// The window opens where it was left and at the size it had, never below its minimum nor off every screen.
TEST_F(MainWindowTest, TheWindowsSizeAndPlaceAreRemembered) {
    window->window()->setGeometry(QRect(40, 50, 740, 600));
    ASSERT_TRUE(waitUntil([&] { return window->window()->geometry() == QRect(40, 50, 740, 600); }));
    window.reset();
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    EXPECT_EQ(window->window()->geometry(), QRect(40, 50, 740, 600));
    EXPECT_EQ(window->window()->minimumSize(), QSize(720, 440));

    // Left maximised, it opens maximised; restored, it is no longer remembered so.
    window->window()->showMaximized();
    ASSERT_TRUE(waitUntil([&] { return defaults->boolValue(MainWindow::maximizedKey).value_or(false); }));
    window.reset();
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    EXPECT_EQ(window->window()->visibility(), QWindow::Maximized);
    // A start that hands its arguments over shows the window once more; it stays maximised, and comes
    // back so from the task bar.
    window->show();
    EXPECT_EQ(window->window()->windowStates(), Qt::WindowMaximized);
    window->window()->setWindowStates(Qt::WindowMaximized | Qt::WindowMinimized);
    window->show();
    EXPECT_EQ(window->window()->windowStates(), Qt::WindowMaximized);
    window->window()->showNormal();
    ASSERT_TRUE(waitUntil([&] { return !defaults->boolValue(MainWindow::maximizedKey).value_or(true); }));

    const std::vector<QRect> screens{QRect(0, 0, 1920, 1080)};
    EXPECT_EQ(MainWindow::restoredFrame(std::nullopt, QSize(720, 440), screens), std::nullopt);
    EXPECT_EQ(MainWindow::restoredFrame(QRect(10, 20, 300, 200), QSize(720, 440), screens),
              QRect(10, 20, 720, 440));
    EXPECT_EQ(MainWindow::restoredFrame(QRect(5000, 4000, 900, 600), QSize(720, 440), screens),
              QRect(0, 0, 900, 600));
    // A frame kept at another scale, or partly off the screen, opens within the screen's room.
    const std::vector<QRect> two{QRect(0, 30, 1920, 1050), QRect(1920, 0, 1280, 800)};
    const struct {
        const char* name;
        QRect remembered;
        QRect opened;
    } placed[] = {
        {"fits: kept", QRect(60, 70, 1010, 700), QRect(60, 70, 1010, 700)},
        {"under the panel", QRect(60, 0, 1010, 700), QRect(60, 30, 1010, 700)},
        {"past the right and bottom", QRect(1500, 900, 900, 600), QRect(1020, 480, 900, 600)},
        {"kept at 1x, opened at 2x", QRect(100, 100, 2560, 1600), QRect(0, 30, 1920, 1050)},
        {"mostly on the second screen", QRect(1800, 300, 1400, 900), QRect(1920, 0, 1280, 800)},
        {"left of the first", QRect(-600, 100, 900, 600), QRect(0, 100, 900, 600)},
    };
    for (const auto& c : placed)
        EXPECT_EQ(MainWindow::restoredFrame(c.remembered, QSize(720, 440), two), c.opened) << c.name;
    // A screen smaller than the window's least size: the least size, from the screen's corner.
    EXPECT_EQ(MainWindow::restoredFrame(QRect(0, 0, 800, 500), QSize(720, 440), {QRect(0, 0, 640, 400)}),
              QRect(0, 0, 720, 440));
}

// A page built ahead in idle time joins the deck without making the views of the pages already there
// anew: the page on screen keeps its items, and with them an open popup, an editor or the keyboard.
TEST_F(MainWindowTest, APageJoiningTheDeckLeavesThePageOnScreenAsItIs) {
    const QString inboxName =
        QStringLiteral("page-") + stores->navigation().pages().untrackedPage.description();
    const QPointer<QQuickItem> shown = item(inboxName);
    ASSERT_FALSE(shown.isNull());
    const QPointer<QQuickItem> list = find(shown, QStringLiteral("task-list"));
    ASSERT_FALSE(list.isNull());
    const qsizetype before = window->model().deck().pageObjects().size();
    // A page the deck has not built yet.
    std::optional<ViewPage> ahead;
    for (const SidebarItem& candidate :
         {SidebarItem::project(kitchen), SidebarItem::area(home), SidebarItem::list(GtdList::delegated)})
        if (!ahead && !window->model().deck().page(ViewPage{AppView::lists, candidate}))
            ahead = ViewPage{AppView::lists, candidate};
    ASSERT_TRUE(ahead.has_value());
    window->model().deck().buildAhead(*ahead);
    ASSERT_EQ(window->model().deck().pageObjects().size(), before + 1);
    // Whatever the building let go of is gone by now.
    ASSERT_TRUE(postedEventsRun());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown.isNull());
    EXPECT_FALSE(list.isNull());
    EXPECT_EQ(item(inboxName), shown.data());
}

// A project page whose project goes away under it goes back to the page the user came from: a task of
// the Inbox converted to a project, and the conversion undone with the key.
TEST_F(MainWindowTest, APageWhoseSubjectGoesAwayGoesBackToWhereTheUserCameFrom) {
    const ID<TaskItem> bank("6b0f4c1e-0000-4000-8000-000000000006");
    stores->navigation().setSelectedTaskIds({bank});
    ASSERT_NO_FATAL_FAILURE(MenuBarDriver::chooseFromMenu(window->window(), "task", "convertToProject"));
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<SidebarItem> shown = stores->navigation().currentItem();
        return shown && shown->get<ID<Project>>() && shownPageTitle() == QStringLiteral("Call the bank");
    }));
    screen(QStringLiteral("33-converted-to-project"));
    press(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
    EXPECT_TRUE(waitUntil([&] { return store.task(bank).has_value(); }));
    EXPECT_TRUE(waitUntil([&] {
        return stores->navigation().currentItem() == SidebarItem::list(GtdList::inbox) &&
               shownPageTitle() == QStringLiteral("Inbox");
    })) << window->window()->title().toStdString();
    EXPECT_EQ(window->window()->title(), QStringLiteral("Inbox \u2014 Vorlenk"));
    screen(QStringLiteral("34-conversion-undone"));
}

} // namespace
} // namespace vorlenk::test
