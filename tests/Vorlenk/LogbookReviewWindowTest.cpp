#include "VorlenkUI/ListModel/FirstFrameGate.h"
#include "VorlenkUI/Shell/Pages/KeptPage.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/EventLoop.h"
#include "support/MainWindowFixture.h"
#include "support/MenuBarDriver.h"
#include "support/WindowDriver.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QTimer>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform over the fixture workspace, on its Review and Logbook
// pages. The queue holds Garden and Kitchen, both never reviewed; two logged tasks are added. Each page
// leaves a light and a dark picture in the build tree's "screens" folder.
class LogbookReviewWindowTest : public MainWindowFixture {
public:
    static inline const ID<TaskItem> post{"6b0f4c1e-0000-4000-8000-000000000040"};
    static inline const ID<TaskItem> mail{"6b0f4c1e-0000-4000-8000-000000000041"};

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            for (const auto& [id, title, hour] :
                 {std::tuple{post, "Post the letters", 9}, std::tuple{mail, "Answer the mail", 8}}) {
                TaskItem done = task(id.rawValue.toUtf8().constData());
                done.title = QString::fromUtf8(title);
                done.isAnytime = true;
                done.projectId = garden;
                done.rare.set(&TaskRareFields::loggedProjectName, QStringLiteral("Garden"));
                done.isCompleted = true, done.completion = 1, done.isLogged = true;
                done.completedAt = at(2024, 6, 1, hour);
                put(done);
            }
        });
        // Each row is its own commit: wait for both.
        ASSERT_TRUE(waitUntil([&] { return stores->logbook().rows().size() == 2; }));
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }
    void TearDown() override { QGuiApplication::setPalette(QPalette()); }

    QQuickItem* item(const QString& name) { return WindowDriver::waitFor(window->window(), name); }
    void click(const QString& name) {
        QQuickItem* target = WindowDriver::waitAtRest(window->window(), name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        WindowDriver::click(window->window(), target);
    }
    void chooseFromMenu(const char* menu, const char* entry) {
        MenuBarDriver::chooseFromMenu(window->window(), menu, entry);
    }
    // The window's picture in light and in dark.
    void screens(const QString& name) { WindowDriver::screens(window->window(), name); }
};

TEST_F(LogbookReviewWindowTest, TheReviewMenuMarksTheChosenProjectAndMovesOn) {
    click(QStringLiteral("view-switcher-review"));
    ASSERT_EQ(stores->navigation().shownView(), AppView::review);
    // Shown with nothing selected: the first project of the queue is.
    EXPECT_TRUE(waitUntil([&] { return stores->review().selectedProjectId() == garden; }));
    ASSERT_NE(item(QStringLiteral("review-header-neverReviewed")), nullptr);

    click(QStringLiteral("review-row-") + kitchen.rawValue.toString());
    EXPECT_EQ(stores->review().selectedProjectId(), kitchen);
    click(QStringLiteral("review-row-") + garden.rawValue.toString());
    EXPECT_EQ(stores->review().selectedProjectId(), garden);
    // A header takes no selection.
    click(QStringLiteral("review-header-neverReviewed"));
    EXPECT_EQ(stores->review().selectedProjectId(), garden);
    EXPECT_TRUE(waitUntil(
        [&] { return window->model().reviewSidebar().rows().lines()[1].values.value("selected").toBool(); }));
    // The page lists the chosen project's tasks, and follows the choice.
    const auto shownRows = [&] {
        PageDeck& deck = window->model().deck();
        const KeptPage* kept = deck.showing() ? deck.page(*deck.showing()) : nullptr;
        QStringList titles;
        if (kept && kept->list())
            for (const TaskListEntry& entry : kept->list()->rows().entries())
                if (entry.kind == TaskListEntry::Kind::task)
                    titles << entry.row.title;
        return titles;
    };
    EXPECT_TRUE(waitUntil([&] { return shownRows() == QStringList({"Dig the beds"}); }))
        << shownRows().join(", ").toStdString();
    EXPECT_NE(item(QStringLiteral("line-") + dig.rawValue.toString()), nullptr);
    screens(QStringLiteral("review-queue"));

    const qint64 before = store.snapshotVersion();
    chooseFromMenu("review", "markReviewed");
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > before; }));
    EXPECT_EQ(store.project(garden)->lastReviewedAt, clock->now());
    EXPECT_FALSE(store.project(kitchen)->lastReviewedAt);
    EXPECT_EQ(stores->review().selectedProjectId(), kitchen) << "the project that followed";
    // Garden, reviewed now, is next due in two weeks: it left the queue while upcoming projects are hidden.
    EXPECT_TRUE(waitUntil([&] {
        return window->model().reviewSidebar().rows().ids() ==
               QStringList({"header-neverReviewed", kitchen.rawValue});
    }));
    EXPECT_EQ(stores->review().selectedProjectId(), kitchen);
    EXPECT_TRUE(waitUntil([&] { return !shownRows().contains(QStringLiteral("Dig the beds")); }));
    screens(QStringLiteral("review-marked"));
}

TEST_F(LogbookReviewWindowTest, ALogbookRowChosenOnThePageIsRestoredFromTheMenu) {
    click(QStringLiteral("view-switcher-logbook"));
    ASSERT_EQ(stores->navigation().shownView(), AppView::logbook);
    const QString postRow = QStringLiteral("task:") + post.rawValue.toString();
    const QString mailRow = QStringLiteral("task:") + mail.rawValue.toString();
    EXPECT_EQ(window->model().logbookPage().rows().ids(), (QStringList{"header-today", postRow, mailRow}));
    ASSERT_NE(item(QStringLiteral("logbook-bucket-today")), nullptr);
    ASSERT_NE(item(QStringLiteral("logbook-filter-all")), nullptr);

    click(QStringLiteral("logbook-row-") + postRow);
    EXPECT_EQ(stores->logbook().selectedRowIds(), QSet<QString>{postRow});
    screens(QStringLiteral("logbook-selected"));

    const qint64 before = store.snapshotVersion();
    chooseFromMenu("logbook", "restoreFromLogbook");
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > before; }));
    // Post is live work again; mail stays in the Logbook.
    ASSERT_TRUE(store.task(post).has_value());
    EXPECT_FALSE(store.task(post)->isLogged);
    EXPECT_FALSE(store.task(post)->isCompleted);
    EXPECT_EQ(LogbookStore::rowIds(stores->logbook().rows()), QList<QString>{mailRow});
    EXPECT_EQ(stores->logbook().selectedRowIds(), QSet<QString>{mailRow}) << "the row after it";
    EXPECT_TRUE(waitUntil([&] {
        return window->model().logbookPage().rows().ids() == QStringList({"header-today", mailRow});
    }));

    // A period with nothing logged shows the empty state.
    click(QStringLiteral("logbook-filter-lastYear"));
    EXPECT_EQ(stores->navigation().logbookDateFilter(), LogbookDateFilter::lastYear);
    EXPECT_TRUE(stores->logbook().selectedRowIds().isEmpty());
    QQuickItem* empty = item(QStringLiteral("logbook-empty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(waitUntil([&] { return empty->isVisible(); }));
    screens(QStringLiteral("logbook-empty"));
}

// On a wide window the Logbook's rows keep to the content column at the leading side, and the list is
// the window's content column: Vim's "l" from the sidebar hands it the keyboard, and a click into it
// tells the window the content column has the keyboard.
TEST_F(LogbookReviewWindowTest, TheLogbookKeepsToTheContentColumnAndTakesItsKeyboard) {
    window->window()->resize(1600, 700);
    stores->keyboardScheme().setScheme(KeyboardScheme::vim);
    click(QStringLiteral("view-switcher-logbook"));
    ASSERT_EQ(stores->navigation().shownView(), AppView::logbook);
    QQuickItem* column = item(QStringLiteral("archive-column"));
    QQuickItem* list = item(QStringLiteral("logbook-list"));
    ASSERT_NE(column, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(waitUntil([&] { return column->width() == 1008; }));
    EXPECT_EQ(list->width(), 1008);
    EXPECT_EQ(column->mapToScene(QPointF()).x(), column->parentItem()->mapToScene(QPointF()).x());

    QQuickItem* filters = item(QStringLiteral("logbook-filters"));
    ASSERT_NE(filters, nullptr);
    filters->forceActiveFocus();
    stores->navigation().setFocusedColumn(KeyboardColumn::sidebar);
    ASSERT_FALSE(list->hasActiveFocus());
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        QGuiApplication::sendEvent(window->window(), &key);
    }
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::content; }));
    EXPECT_TRUE(waitUntil([&] { return list->hasActiveFocus(); }));
    EXPECT_TRUE(window->model().logbookPage().keyboardFocused());

    filters->forceActiveFocus();
    EXPECT_TRUE(waitUntil([&] { return !window->model().logbookPage().keyboardFocused(); }));
    stores->navigation().setFocusedColumn(KeyboardColumn::sidebar);
    click(QStringLiteral("logbook-row-task:") + post.rawValue.toString());
    EXPECT_TRUE(waitUntil([&] { return list->hasActiveFocus(); }));
    // The row draws its kind with the leading symbol all list rows share, as tall as its title, and
    // hidden from assistive technology.
    QQuickItem* symbol =
        WindowDriver::find(item(QStringLiteral("logbook-row-task:") + post.rawValue.toString()),
                           QStringLiteral("row-leading-symbol"));
    ASSERT_NE(symbol, nullptr);
    EXPECT_TRUE(symbol->isVisible());
    EXPECT_EQ(symbol->height(), 14);
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().focusedColumn() == KeyboardColumn::content; }));
    screens(QStringLiteral("logbook-wide"));
}

// A Logbook longer than a first frame, opened with a click: the window's first frame of it holds only its
// leading lines, and the rest follows once that frame is on screen, so the first frame does not wait for
// every line of years of work.
TEST_F(LogbookReviewWindowTest, ALongLogbookPutsItsLeadingLinesOnScreenFirstAndTheRestAfterThatFrame) {
    published([&] {
        for (int i = 0; i < 150; ++i) {
            TaskItem done = task(QStringLiteral("7e000000-0000-4000-8000-%1")
                                     .arg(i, 12, 10, QLatin1Char('0'))
                                     .toUtf8()
                                     .constData());
            done.title = QStringLiteral("Logged %1").arg(i);
            done.isAnytime = true;
            done.isCompleted = true, done.completion = 1, done.isLogged = true;
            done.completedAt = at(2024, 5, 1 + i % 28, 9);
            put(done);
        }
    });
    ASSERT_TRUE(waitUntil([&] { return stores->logbook().rows().size() == 152; }));
    LogbookPage& page = window->model().logbookPage();
    const int all = int(stores->logbook().items().size());
    // The Logbook's lines each time the window puts a frame of it on screen.
    std::vector<int> drawn;
    const QMetaObject::Connection frames =
        QObject::connect(window->window(), &QQuickWindow::frameSwapped, window->window(), [&] {
            if (stores->navigation().shownView() == AppView::logbook)
                drawn.push_back(page.rows().count());
        });
    QQuickItem* logbook = WindowDriver::waitAtRest(window->window(), QStringLiteral("view-switcher-logbook"));
    ASSERT_NE(logbook, nullptr);
    const QPointF point = WindowDriver::centre(logbook);
    WindowDriver::mouse(window->window(), QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    WindowDriver::mouse(window->window(), QEvent::MouseButtonRelease, point, Qt::NoButton, Qt::LeftButton);
    // The loop as the application runs it, waiting for events between its turns: work left for the
    // moment it would wait runs then.
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (page.rows().count() == all && !drawn.empty())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(frames);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), FirstFrameGate::firstFrameLines);
    EXPECT_EQ(page.rows().count(), all);
}

} // namespace
} // namespace vorlenk::test
