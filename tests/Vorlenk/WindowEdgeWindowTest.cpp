#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Design/FlatControl.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/FrameFit.h"
#include "support/MainWindowFixture.h"
#include "support/MenuBarDriver.h"
#include "support/WindowDriver.h"

#include <QQuickItem>
#include <QTest>
#include <cmath>

namespace vorlenk::test {
namespace {

const QSize smallest(720, 440);
const QSize standard(960, 640);

// The real main window on the offscreen platform at its smallest size (and its standard size where
// that matters): popovers, bars, the day strip, the filter bar and the menus stay inside the window and
// inside what holds them. Pictures go to screens.
class WindowEdgeWindow : public MainWindowFixture {
public:
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};

    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
    }
    QQuickWindow* shown() const { return window->window(); }
    QRectF windowRect() const { return QRectF(QPointF(0, 0), shown()->size()); }
    QQuickItem* root() const {
        QQuickItem* content = shown()->contentItem();
        return content->parentItem() ? content->parentItem() : content;
    }
    // The shown item of that name anywhere in the window, popups included, once it stands still.
    QQuickItem* visible(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] { return (found = WindowDriver::findVisible(root(), name)) != nullptr; });
        if (found)
            WindowDriver::waitAtRest(found);
        return WindowDriver::findVisible(root(), name);
    }
    static QRectF sceneRect(const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // Whole points: a rectangle laid out on half points is inside when it is inside on rounding.
    static bool inside(const QRectF& outer, const QRectF& inner) {
        return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
    }
    void click(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        WindowDriver::waitAtRest(target);
        WindowDriver::click(shown(), target);
    }
    void screen(const QString& name) { WindowDriver::screen(shown(), name); }
    void openEditor() {
        QQuickItem* row = visible(QStringLiteral("line-") + bank.rawValue.toString());
        ASSERT_NE(row, nullptr);
        QTest::mouseDClick(shown(), Qt::LeftButton, Qt::NoModifier, WindowDriver::centre(row).toPoint());
        ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId() == bank; }));
        QQuickItem* editor = visible(QStringLiteral("task-editor"));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(waitUntil([&] { return editor->property("openness").toDouble() == 1; }));
    }
    void repeatBank() {
        RecurrenceRule weekdays;
        weekdays.rruleString = QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR");
        weekdays.dtstart = DayDate{2024, 6, 1};
        published([&] { ASSERT_TRUE(stores->actions().series().setRepeat(bank, weekdays)); });
    }
};

// With a repeat set the editor's bar shortens the repeat's sentence and the buttons' words rather than
// running past the editor: every button and the attach control stay inside it, and the Options popover
// with its follow-up form stays inside the window.
TEST_F(WindowEdgeWindow, TheEditorBarAndItsOptionsPopoverStayInsideTheSmallestWindow) {
    repeatBank();
    ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, false}, smallest));
    ASSERT_NO_FATAL_FAILURE(openEditor());
    QQuickItem* editor = visible(QStringLiteral("task-editor"));
    const QRectF card = sceneRect(editor);
    for (const char* name : {"editor-when", "editor-deadline", "editor-tags", "editor-repeat",
                             "editor-options", "editor-attach"}) {
        QQuickItem* control = visible(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(inside(card, sceneRect(control))) << name;
    }
    QQuickItem* repeat = visible(QStringLiteral("editor-repeat"));
    EXPECT_GE(repeat->property("titleRoom").toDouble(), 0) << "the sentence is shortened";
    screen(QStringLiteral("edge-editor-bar"));

    click(visible(QStringLiteral("editor-options")));
    click(visible(QStringLiteral("options-follow-up")));
    QQuickItem* options = visible(QStringLiteral("task-options"));
    ASSERT_NE(options, nullptr);
    QQuickItem* surface = visible(QStringLiteral("picker-surface"));
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(inside(windowRect(), sceneRect(surface)));
    // Its buttons can be reached: the form scrolls to what takes the keyboard.
    QQuickItem* ok = visible(QStringLiteral("options-ok"));
    ASSERT_NE(ok, nullptr);
    ok->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(waitUntil([&] { return inside(sceneRect(surface), sceneRect(ok)); }));
    screen(QStringLiteral("edge-options-popover"));
}

// The bar fits its buttons by the widths the flat control's rules give, which are the widths the view
// lays out: with room for every title, each button is as wide as the rules say.
TEST_F(WindowEdgeWindow, TheEditorBarsButtonsAreAsWideAsItsRulesSay) {
    ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, false}, standard));
    ASSERT_NO_FATAL_FAILURE(openEditor());
    for (const char* name :
         {"editor-when", "editor-deadline", "editor-tags", "editor-repeat", "editor-options"}) {
        QQuickItem* button = visible(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_LT(button->property("titleRoom").toDouble(), 0) << name << " keeps its whole title";
        EXPECT_NEAR(button->implicitWidth(),
                    FlatControl::naturalWidth(button->property("text").toString(), true), 1)
            << name;
    }
    QQuickItem* attach = visible(QStringLiteral("editor-attach"));
    ASSERT_NE(attach, nullptr);
    EXPECT_NEAR(attach->implicitWidth(), FlatControl::naturalWidth({}, true), 1);
    EXPECT_DOUBLE_EQ(FlatControl::titleWidth({}), 0);
}

// The repeat editor opened from the Task menu, with no editor open, shows in the window's own popover:
// at the smallest size it is cut to the window and scrolls, and Tab brings its Save button into view.
TEST_F(WindowEdgeWindow, TheWindowsRepeatPopoverStaysInsideTheSmallestWindowAndScrollsToItsButtons) {
    ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, true}, smallest));
    stores->navigation().showList(GtdList::inbox);
    stores->navigation().setSelectedTaskIds({bank});
    ASSERT_TRUE(window->model().menuBar().commands().trigger(QStringLiteral("repeatTask")));
    QQuickItem* pane = visible(QStringLiteral("recurrence-editor"));
    ASSERT_NE(pane, nullptr);
    QObject* popover = shown()->findChild<QObject*>(QStringLiteral("editor-popover"));
    ASSERT_NE(popover, nullptr);
    auto* frame = popover->property("background").value<QQuickItem*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(inside(windowRect(), sceneRect(frame)));
    QQuickItem* save = visible(QStringLiteral("repeat-save"));
    ASSERT_NE(save, nullptr);
    save->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(waitUntil([&] { return inside(sceneRect(frame), sceneRect(save)); }));
    screen(QStringLiteral("edge-repeat-popover"));
}

// The Forecast's day strip shows whole cells between its arrows at both sizes; the arrows page it by
// whole cells, and no cell is ever cut at the strip's ends.
TEST_F(WindowEdgeWindow, TheForecastDayStripShowsOnlyWholeCellsAndItsArrowsPageIt) {
    for (const QSize size : {standard, smallest}) {
        SCOPED_TRACE(size.width());
        ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, true}, size));
        stores->navigation().showView(AppView::forecast);
        QQuickItem* cells = visible(QStringLiteral("forecast-timeline-window"));
        ASSERT_NE(cells, nullptr);
        QQuickItem* later = visible(QStringLiteral("forecast-timeline-later"));
        QQuickItem* earlier = visible(QStringLiteral("forecast-timeline-earlier"));
        ASSERT_NE(later, nullptr);
        ASSERT_NE(earlier, nullptr);
        EXPECT_FALSE(earlier->isEnabled());
        const auto wholeCells = [&] {
            const QRectF shownCells = sceneRect(cells);
            int whole = 0;
            for (QQuickItem* cell : visible(QStringLiteral("forecast-timeline-content"))->childItems()) {
                if (!cell->objectName().startsWith(QStringLiteral("forecast-timeline-day-")))
                    continue;
                const QRectF rect = sceneRect(cell);
                if (!rect.intersects(shownCells))
                    continue;
                EXPECT_TRUE(inside(shownCells, rect)) << cell->objectName().toStdString() << " is cut";
                ++whole;
            }
            EXPECT_TRUE(inside(windowRect(), shownCells));
            return whole;
        };
        const int first = wholeCells();
        EXPECT_GE(first, 5);
        screen(QStringLiteral("edge-forecast-strip-") + QString::number(size.width()));
        click(later);
        EXPECT_TRUE(waitUntil([&] { return earlier->isEnabled(); }));
        EXPECT_EQ(wholeCells(), first);
        screen(QStringLiteral("edge-forecast-strip-paged-") + QString::number(size.width()));
        window.reset();
    }
}

// With a filter on, the filter bar's toggles drop their titles before Clear Filters runs off the
// window, on a list page and on the Forecast.
TEST_F(WindowEdgeWindow, ClearFiltersStaysInsideTheSmallestWindow) {
    ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, true}, smallest));
    ListFilters flagged;
    flagged.flaggedOnly = true;
    stores->navigation().setFilters(flagged);
    for (const AppView view : {AppView::lists, AppView::forecast}) {
        stores->navigation().showView(view);
        QQuickItem* page =
            visible(view == AppView::forecast
                        ? QStringLiteral("forecast-content")
                        : QStringLiteral("page-") + stores->navigation().pages().untrackedPage.description());
        ASSERT_NE(page, nullptr);
        QQuickItem* bar = nullptr;
        QQuickItem* clear = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            bar = WindowDriver::find(page, QStringLiteral("filters-toolbar"));
            clear = bar ? WindowDriver::find(bar, QStringLiteral("filter-clear")) : nullptr;
            return clear && clear->isVisible() &&
                   bar->property("model").value<QObject*>()->property("glyphsOnly").toBool();
        }));
        EXPECT_TRUE(waitUntil([&] {
            return inside(sceneRect(bar), sceneRect(clear)) && inside(windowRect(), sceneRect(clear));
        }));
        screen(QStringLiteral("edge-clear-filters-") + QString::number(int(view)));
    }
}

// The View menu opens below its title, as a popup window of its own: at the smallest size it reaches past
// the window's lower edge rather than scrolling inside it, and shows every entry where the screen has room.
TEST_F(WindowEdgeWindow, TheViewMenuOpensBelowItsTitleAndUsesTheScreenBeyondTheWindow) {
    for (const QSize size : {standard, smallest}) {
        SCOPED_TRACE(size.width());
        ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, true}, size));
        QMenu* menu = MenuBarDriver::open(shown(), QStringLiteral("view"));
        ASSERT_NE(menu, nullptr);
        QQuickItem* title = nullptr;
        QMetaObject::invokeMethod(MenuBarDriver::bar(shown()), "itemAt", Q_RETURN_ARG(QQuickItem*, title),
                                  Q_ARG(int, MenuBarDriver::openIndex(shown())));
        ASSERT_NE(title, nullptr);
        const QPointF below = title->mapToGlobal(QPointF(0, title->height()));
        EXPECT_GE(menu->geometry().top(), below.y() - 1);
        const QRect screen = menu->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(menu->geometry()));
        if (menu->sizeHint().height() <= screen.height()) {
            EXPECT_GE(menu->height(), menu->sizeHint().height()) << "cut though the screen has room";
        }
        if (size == smallest && menu->sizeHint().height() <= screen.height()) {
            EXPECT_GT(menu->geometry().bottom(), shown()->geometry().bottom())
                << "kept inside the window though the screen has room below it";
        }
        ASSERT_TRUE(MenuBarDriver::key(Qt::Key_Escape));
        window.reset();
    }
}

// Every menu of the bar, opened by a click on its title at the standard size and the smallest: each Down
// moves to the next enabled entry in one press, passing over separators and disabled entries, reaches the
// last and goes round to the first; Up from the first goes round to the last.
TEST_F(WindowEdgeWindow, EveryMenuOfTheBarReachesEveryEnabledEntryByKeys) {
    for (const QSize size : {standard, smallest}) {
        SCOPED_TRACE(size.width());
        ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, true}, size));
        QQuickItem* bar = visible(QStringLiteral("menuBar"));
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(waitUntil(
            [&] { return window->model().menuBar().isMade() && bar->property("count").toInt() > 0; }));
        const int menus = bar->property("count").toInt();
        for (int index = 0; index < menus; ++index) {
            QQuickItem* title = nullptr;
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, index));
            ASSERT_NE(title, nullptr);
            click(title);
            ASSERT_TRUE(waitUntil([&] { return MenuBarDriver::openIndex(shown()) == index; }));
            QMenu* menu = MenuBarDriver::popup(shown())->menu();
            const std::string name = menu->objectName().toStdString();
            SCOPED_TRACE(name);
            std::vector<QAction*> enabled;
            for (QAction* action : menu->actions())
                if (action->isEnabled() && !action->isSeparator() && action->isVisible())
                    enabled.push_back(action);
            ASSERT_FALSE(enabled.empty());
            for (size_t step = 0; step <= enabled.size(); ++step) {
                ASSERT_TRUE(MenuBarDriver::key(Qt::Key_Down));
                EXPECT_EQ(menu->activeAction(), enabled[step % enabled.size()])
                    << "step " << step << " reached "
                    << (menu->activeAction() ? menu->activeAction()->text().toStdString() : "nothing");
            }
            // The entry reached is in view inside the menu.
            ASSERT_TRUE(MenuBarDriver::key(Qt::Key_Up));
            EXPECT_EQ(menu->activeAction(), enabled.back());
            EXPECT_TRUE(menu->rect().contains(menu->actionGeometry(enabled.back())));
            ASSERT_TRUE(MenuBarDriver::key(Qt::Key_Escape));
            ASSERT_TRUE(waitUntil([&] { return MenuBarDriver::openIndex(shown()) == -1; }));
        }
        window.reset();
    }
}

// At the first start's size, a narrower one and the smallest, nothing is cut at its container's edge: the
// filter bar of a project and of the Forecast keeps every control inside it and the page, Group by
// Status among them.
TEST_F(WindowEdgeWindow, NothingIsCutAtThePagesEdgesFromTheFirstStartsSizeToTheSmallest) {
    for (const QSize size : {standard, QSize(780, 595), smallest}) {
        SCOPED_TRACE(size.width());
        ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, true}, size));
        for (const AppView view : {AppView::lists, AppView::forecast}) {
            SCOPED_TRACE(int(view));
            stores->navigation().showView(view);
            if (view == AppView::lists)
                stores->navigation().select(SidebarItem::project(garden));
            QQuickItem* page = nullptr;
            QQuickItem* bar = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                page = WindowDriver::findVisible(
                    root(),
                    view == AppView::forecast
                        ? QStringLiteral("forecast-content")
                        : QStringLiteral("page-") + stores->navigation().pages().untrackedPage.description());
                bar = page ? WindowDriver::findVisible(page, QStringLiteral("filters-toolbar")) : nullptr;
                return bar && (view == AppView::forecast ||
                               WindowDriver::findVisible(bar, QStringLiteral("filter-status-grouping")));
            }));
            for (const char* name : {"filter-view", "filter-flagged", "filter-overdue", "filter-tag",
                                     "filter-container", "filter-status-grouping"}) {
                QQuickItem* control = WindowDriver::findVisible(bar, QString::fromLatin1(name));
                // The Forecast groups by nothing; every other control is on both bars.
                if (view == AppView::forecast && qstrcmp(name, "filter-status-grouping") == 0) {
                    EXPECT_EQ(control, nullptr) << name;
                    continue;
                }
                ASSERT_NE(control, nullptr) << name;
                EXPECT_TRUE(waitUntil([&] {
                    return inside(sceneRect(page), sceneRect(control)) &&
                           inside(sceneRect(bar), sceneRect(control));
                })) << name;
            }
            screen(QStringLiteral("edge-filters-") + QString::number(int(view)) + QLatin1Char('-') +
                   QString::number(size.width()));
        }

        window.reset();
    }
}

// A repeating task with two tags in the smallest window: the row shows its whole title and gives up the
// repeat chip's words and a tag chip instead; at the standard size both chips show beside it. Every
// part stays inside the row.
TEST_F(WindowEdgeWindow, ARowInANarrowWindowKeepsItsWholeTitleBeforeItsChips) {
    repeatBank();
    published([&] {
        TaskItem shown = *store.task(bank);
        int n = 0;
        for (const char* name : {"Groceries", "Weekly shop"}) {
            Tag tag;
            tag.id = ID<Tag>(QStringLiteral("6b0f4c1e-0000-4000-8000-0000000000b%1").arg(n++));
            tag.name = QString::fromLatin1(name);
            tag.createdAt = tag.updatedAt = at(2024, 1, 1);
            put(tag);
            shown.tagIds.push_back(tag.id);
        }
        shown.title = QStringLiteral("Buy milk and bread at the market");
        put(shown);
    });
    for (const auto& [size, allChips] : {std::pair{standard, true}, std::pair{smallest, false}}) {
        SCOPED_TRACE(size.width());
        ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, true}, size));
        stores->navigation().showList(GtdList::inbox);
        QQuickItem* row = visible(QStringLiteral("line-") + bank.rawValue.toString());
        ASSERT_NE(row, nullptr);
        QQuickItem* title = nullptr;
        QQuickItem* chips = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            title = WindowDriver::findVisible(row, QStringLiteral("task-title"));
            chips = WindowDriver::findVisible(row, QStringLiteral("row-tag-chips"));
            return title && chips && WindowDriver::findVisible(row, QStringLiteral("row-badges"));
        }));
        WindowDriver::waitAtRest(title);
        EXPECT_FALSE(title->property("truncated").toBool()) << "the title is whole";
        EXPECT_EQ(title->property("text").toString(), QStringLiteral("Buy milk and bread at the market"));
        int shownChips = 0;
        for (QQuickItem* chip : chips->childItems())
            if (chip->property("chip").isValid() && chip->isVisible()) {
                ++shownChips;
                EXPECT_TRUE(inside(sceneRect(row), sceneRect(chip)));
            }
        if (allChips)
            EXPECT_EQ(shownChips, 2);
        else
            EXPECT_LT(shownChips, 2) << "a chip gives way before the title";
        QQuickItem* badges = WindowDriver::findVisible(row, QStringLiteral("row-badges"));
        EXPECT_TRUE(inside(sceneRect(row), sceneRect(badges)));
        EXPECT_LE(sceneRect(title).right(), sceneRect(badges).left());
        screen(QStringLiteral("edge-row-title-") + QString::number(size.width()));
        window.reset();
    }
}

// The question asked when tasks with open subtasks are completed has four long answers: at the standard
// size and the smallest, every button stays inside the dialog's frame and the window, one under another
// where a row of them would run past the frame, in each desktop's face.
TEST_F(WindowEdgeWindow, TheSubtasksQuestionsButtonsStayInsideItsFrame) {
    published([&] {
        int n = 0;
        for (const ID<TaskItem>& parent : {bank, ID<TaskItem>(dig)}) {
            TaskItem subtask =
                task(QStringLiteral("6b0f4c1e-0000-4000-8000-00000000003%1").arg(n++).toUtf8().constData());
            subtask.title = QStringLiteral("First step");
            subtask.parentId = parent;
            if (parent == dig)
                subtask.projectId = garden;
            else
                subtask.isInInbox = true;
            put(subtask);
        }
    });
    for (const QSize size : {standard, smallest}) {
        SCOPED_TRACE(size.width());
        ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, true}, size));
        const auto dialog = [&] { return shown()->findChild<QObject*>(QStringLiteral("confirmation")); };
        stores->actions().completion().setCompleted({bank, dig}, true);
        ASSERT_TRUE(waitUntil([&] { return dialog() && dialog()->property("opened").toBool(); }));
        EXPECT_EQ(dialog()->property("heading").toString(), QStringLiteral("Complete 2 Tasks with Subtasks"));
        auto* frame = dialog()->property("background").value<QQuickItem*>();
        ASSERT_NE(frame, nullptr);
        const int count = window->model().dialogs().property("buttons").toList().size();
        ASSERT_EQ(count, 4);
        for (int i = 0; i < count; ++i) {
            QQuickItem* button = visible(QStringLiteral("confirmation-button-") + QString::number(i));
            ASSERT_NE(button, nullptr) << i;
            WindowDriver::waitAtRest(frame);
            EXPECT_TRUE(inside(sceneRect(frame), sceneRect(button))) << i;
            EXPECT_TRUE(inside(windowRect(), sceneRect(button))) << i;
        }
        // Nor does its question or anything else it shows run past it, in the face the run draws with.
        EXPECT_EQ(FrameFit::pastFrame(FrameFit::popupOf(frame)), "") << FrameFit::drawnFamily().toStdString();
        screen(QStringLiteral("edge-subtasks-question-") + QString::number(size.width()));
        WindowDriver::key(shown(), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !dialog()->property("visible").toBool(); }));
        window.reset();
    }
}

} // namespace
} // namespace vorlenk::test
