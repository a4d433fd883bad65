#include "VorlenkUI/Shell/MainWindow.h"

#include "VorlenkUI/Shell/ShellFixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform over the fixture workspace. Each step leaves a
// picture in the build tree's "screens" folder.
class MainWindowTest : public ShellFixture {
public:
    PageBuildQueue queue;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        ShellFixture::SetUp();
        window = std::make_unique<MainWindow>(*stores, PageKeeping{true, 12, true}, queue);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return window->window()->isExposed(); }));
    }

    static QQuickItem* find(QQuickItem* item, const QString& name) {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* item(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] { return (found = find(window->window()->contentItem(), name)) != nullptr; });
        return found;
    }
    void click(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        const QPointF point = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        const QPointF global = window->window()->mapToGlobal(point);
        QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QGuiApplication::sendEvent(window->window(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QGuiApplication::sendEvent(window->window(), &release);
        settle(50);
    }
    // Saves the window's picture and checks that something was drawn.
    void screen(const QString& name) {
        settle(100);
        const QImage image = window->window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        ASSERT_GE(image.width(), window->model().minimumWidth());
        const QString folder = QStringLiteral(VORLENK_SCREENS_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + u'/' + name + QStringLiteral(".png")));
        const QRgb corner = image.pixel(0, 0);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; y += 7)
            for (int x = 0; x < image.width() && !drawn; x += 7)
                drawn = image.pixel(x, y) != corner;
        EXPECT_TRUE(drawn) << name.toStdString();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QGuiApplication::sendEvent(window->window(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QGuiApplication::sendEvent(window->window(), &up);
        settle(50);
    }
    // The menu of the menu bar with that id, opened.
    QObject* openMenu(const QString& id) {
        QObject* found = nullptr;
        waitUntil([&] {
            found = window->window()->findChild<QObject*>(QStringLiteral("menu-") + id);
            return found != nullptr;
        });
        if (found)
            QMetaObject::invokeMethod(found, "open");
        return found;
    }
    // The title the visible page of the deck shows.
    QString shownPageTitle() {
        const ViewPage page = stores->navigation().pages().untrackedPage;
        QQuickItem* shown = item(QStringLiteral("page-") + page.description());
        if (!shown || !shown->isVisible())
            return {};
        QQuickItem* title = find(shown, QStringLiteral("pageTitle"));
        return title ? title->property("text").toString() : QString();
    }
};

TEST_F(MainWindowTest, TheWindowOpensOnTheInboxAndNavigatesThroughViewsAndHistory) {
    EXPECT_EQ(window->window()->title(), QStringLiteral("Inbox"));
    EXPECT_EQ(window->window()->minimumSize(), QSize(720, 440));
    EXPECT_EQ(shownPageTitle(), QStringLiteral("Inbox"));
    EXPECT_FALSE(item(QStringLiteral("history-goBack"))->isEnabled());
    screen(QStringLiteral("01-inbox"));

    click(QStringLiteral("sidebar-row-7"));
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::project(garden));
    EXPECT_EQ(window->window()->title(), QStringLiteral("Garden"));
    EXPECT_EQ(shownPageTitle(), QStringLiteral("Garden"));
    screen(QStringLiteral("02-project"));

    click(QStringLiteral("view-switcher-forecast"));
    EXPECT_EQ(stores->navigation().shownView(), AppView::forecast);
    EXPECT_EQ(window->window()->title(), QStringLiteral("Forecast"));
    EXPECT_TRUE(waitUntil([&] { return item(QStringLiteral("history-goBack"))->isEnabled(); }));
    screen(QStringLiteral("03-forecast"));

    click(QStringLiteral("history-goBack"));
    EXPECT_EQ(stores->navigation().shownView(), AppView::lists);
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::project(garden));
    EXPECT_EQ(shownPageTitle(), QStringLiteral("Garden"));
    EXPECT_TRUE(item(QStringLiteral("history-goForward"))->isEnabled());
    screen(QStringLiteral("04-back"));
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
    EXPECT_TRUE(waitUntil([&] { return window->window()->title() == QStringLiteral("Today"); }));
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::list(GtdList::today));
    EXPECT_EQ(shownPageTitle(), QStringLiteral("Today"));
    screen(QStringLiteral("08-vim-today"));
}

TEST_F(MainWindowTest, TheErrorAlertShowsAndOkClearsTheError) {
    QObject* alert = window->window()->findChild<QObject*>(QStringLiteral("errorAlert"));
    ASSERT_NE(alert, nullptr);
    EXPECT_FALSE(alert->property("visible").toBool());
    stores->actions().setLastError(QStringLiteral("The workspace is read-only."));
    EXPECT_TRUE(waitUntil([&] { return alert->property("opened").toBool(); }));
    screen(QStringLiteral("05-error"));
    click(QStringLiteral("errorAlert-ok"));
    EXPECT_TRUE(waitUntil([&] { return stores->actions().lastError().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return !alert->property("visible").toBool(); }));
}

TEST_F(MainWindowTest, AConfirmationAsksAndItsButtonAnswers) {
    published([&] {
        TaskItem subtask = task("6b0f4c1e-0000-4000-8000-000000000020");
        subtask.title = QStringLiteral("Buy seeds");
        subtask.parentId = dig;
        subtask.projectId = garden;
        put(subtask);
    });
    QObject* confirmation = window->window()->findChild<QObject*>(QStringLiteral("confirmation"));
    ASSERT_NE(confirmation, nullptr);
    stores->actions().setCompleted({dig}, true);
    EXPECT_TRUE(waitUntil([&] { return confirmation->property("opened").toBool(); }));
    EXPECT_EQ(confirmation->property("title").toString(), QStringLiteral("Complete Task with Subtasks"));
    screen(QStringLiteral("07-confirmation"));
    click(QStringLiteral("confirmation-button-0"));
    EXPECT_TRUE(waitUntil([&] { return store.task(dig) && store.task(dig)->isCompleted; }));
    EXPECT_TRUE(waitUntil([&] { return !confirmation->property("visible").toBool(); }));
}

TEST_F(MainWindowTest, AStatusNoticeIsShownOverThePage) {
    stores->actions().showStatus(QStringLiteral("Two follow-ups created"));
    screen(QStringLiteral("06-status"));
    EXPECT_EQ(window->model().statusText(), QStringLiteral("Two follow-ups created"));
}

TEST_F(MainWindowTest, TheMenuBarShowsTheMenusWithTheirStatesAndRunsAnEntry) {
    QQuickItem* bar = item(QStringLiteral("menuBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(waitUntil([&] { return bar->property("count").toInt() == 9; }));

    stores->navigation().show(AppView::logbook);
    QObject* file = openMenu(QStringLiteral("file"));
    ASSERT_NE(file, nullptr);
    // The view's entries follow the model: New Task is off on the Logbook, the other New entries on.
    const std::vector<std::pair<const char*, bool>> states{
        {"newTask", false}, {"newProject", true}, {"newHeader", false}, {"newCollection", true}};
    for (const auto& [id, enabled] : states) {
        QQuickItem* entry = item(QStringLiteral("menu-item-") + QLatin1String(id));
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_TRUE(waitUntil([&] { return entry->isEnabled() == enabled; })) << id;
        EXPECT_EQ(entry->isEnabled(),
                  window->model().menuBar().commands().item(QString::fromLatin1(id)).has_value())
            << id;
    }
    screen(QStringLiteral("09-file-menu"));
    QMetaObject::invokeMethod(file, "close");

    openMenu(QStringLiteral("view"));
    click(QStringLiteral("menu-item-goToday"));
    EXPECT_TRUE(waitUntil([&] { return window->window()->title() == QStringLiteral("Today"); }));
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::list(GtdList::today));
}

TEST_F(MainWindowTest, MenuShortcutsReachTheWindowAndTheShortcutsSheetOpensAndCloses) {
    press(Qt::Key_3, Qt::ControlModifier, QStringLiteral("3"));
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().shownView() == AppView::forecast; }));

    QObject* sheet = window->window()->findChild<QObject*>(QStringLiteral("keyboard-shortcuts-sheet"));
    ASSERT_NE(sheet, nullptr);
    press(Qt::Key_Slash, Qt::ControlModifier, QStringLiteral("/"));
    EXPECT_TRUE(waitUntil([&] { return sheet->property("opened").toBool(); }));
    QQuickItem* back = item(QStringLiteral("shortcut-goBack"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(find(window->window()->contentItem(), QStringLiteral("shortcut-quickEntry")), nullptr);
    screen(QStringLiteral("10-keyboard-shortcuts"));
    click(QStringLiteral("shortcuts-done"));
    EXPECT_TRUE(waitUntil([&] { return !stores->navigation().presentation().keyboardShortcutsPresented(); }));
    EXPECT_TRUE(waitUntil([&] { return !sheet->property("visible").toBool(); }));
}

} // namespace
} // namespace vorlenk::test
