#include "Vorlenk/DesktopGrabber.h"
#include "Vorlenk/SettingsWindow.h"
#include "VorlenkUI/Design/Focus/FocusRing.h"
#include "VorlenkUI/Navigation/Keys/KeyboardSchemeStore.h"
#include "VorlenkUI/Shell/QuickEntry/QuickEntryController.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "VorlenkUI/TaskEditor/TaskEditor.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vorlenk::test {
namespace {

// One press of Tab: where the keyboard went and whether the window ringed it.
struct TabStop {
    QString name;
    bool rings = false;
};

FocusRing* ringOf(QQuickWindow* window) {
    FocusRing* ring = nullptr;
    waitUntil(
        [&] { return (ring = window->findChild<FocusRing*>(QStringLiteral("focus-ring"))) != nullptr; });
    return ring;
}

// The ring's line is drawn in its ink, whole: the middle of its left and of its right edge.
void expectDrawn(QQuickWindow* window, const FocusRing& ring, const QString& where) {
    ASSERT_TRUE(WindowDriver::nextFrame(window));
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    const QRectF frame = ring.frame();
    const QColor ink = ring.color();
    for (const QPointF point :
         {QPointF(frame.left() + 1, frame.center().y()), QPointF(frame.right() - 1, frame.center().y())}) {
        const QColor seen = image.pixelColor((point * image.devicePixelRatio()).toPoint());
        const int distance = std::abs(seen.red() - ink.red()) + std::abs(seen.green() - ink.green()) +
                             std::abs(seen.blue() - ink.blue());
        EXPECT_LT(distance, 60) << where.toStdString() << " at " << point.x() << "," << point.y() << ": "
                                << seen.name().toStdString() << " for " << ink.name().toStdString();
    }
}

// Presses Tab `count` times in `window`. After each press the control the keyboard landed on shows the
// window's ring when it is one that takes the keyboard (lists, menus and items that draw their own
// focus mark it themselves and show none): the ring goes round it, inside the window, drawn in the
// accent. Each stop leaves a picture, `picture`-<n>.
std::vector<TabStop> tabThrough(QQuickWindow* window, int count, const QString& picture,
                                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    std::vector<TabStop> stops;
    FocusRing* ring = ringOf(window);
    EXPECT_NE(ring, nullptr);
    if (!ring)
        return stops;
    for (int i = 0; i < count; ++i) {
        WindowDriver::key(window, modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        EXPECT_TRUE(WindowDriver::nextFrame(window));
        QQuickItem* holder = FocusRing::holderOf(window->activeFocusItem());
        TabStop stop{holder ? holder->objectName() : QString()};
        const QString where = picture + u'-' + QString::number(i) + u' ' + stop.name;
        if (holder && FocusRingStyle::rings(FocusRing::describe(holder), true)) {
            stop.rings = waitUntil([&] { return ring->shown() && ring->target() == holder; });
            EXPECT_TRUE(stop.rings) << where.toStdString();
            const QRectF control = holder->mapRectToScene(QRectF(0, 0, holder->width(), holder->height()));
            EXPECT_TRUE(ring->frame().contains(control.center())) << where.toStdString();
            EXPECT_TRUE(QRectF(QPointF(0, 0), window->size()).contains(ring->frame())) << where.toStdString();
            EXPECT_EQ(ring->color(), QGuiApplication::palette().color(QPalette::Highlight));
            expectDrawn(window, *ring, where);
        } else {
            EXPECT_FALSE(ring->shown()) << where.toStdString() << " marks its own focus";
        }
        WindowDriver::screen(window, picture + u'-' + QString::number(i), 0);
        stops.push_back(stop);
    }
    return stops;
}

bool ringedAt(const std::vector<TabStop>& stops, const QString& name) {
    return std::ranges::any_of(stops, [&](const TabStop& stop) { return stop.name == name && stop.rings; });
}

// The stops in order, for a failure's message.
std::string walk(const std::vector<TabStop>& stops) {
    QStringList names;
    for (const TabStop& stop : stops)
        names << stop.name + (stop.rings ? QStringLiteral(" (ringed)") : QString());
    return names.join(QStringLiteral(", ")).toStdString();
}

// The real main window over the fixture workspace on the offscreen platform, driven by Tab.
class FocusRingWindow : public MainWindowFixture {
public:
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};

    void TearDown() override {
        window.reset();
        QGuiApplication::setPalette(QPalette());
        ShellFixture::TearDown();
    }
    QQuickWindow* shown() const { return window->window(); }
    QQuickItem* item(const QString& name) { return WindowDriver::waitAtRest(shown(), name); }
};

// The filter bar stands above the list on screen and comes just before it in the Tab order, each time
// round: Tab leaves the bar's last control for the list, not for the add button below it.
TEST_F(FocusRingWindow, TabReachesTheFilterBarJustBeforeTheListUnderIt) {
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    stores->navigation().showList(GtdList::inbox);
    ASSERT_NE(item(QStringLiteral("task-list")), nullptr);
    const std::vector<TabStop> stops = tabThrough(shown(), 24, QStringLiteral("focus-ring-order"));
    int lists = 0;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (stops[i].name != QStringLiteral("task-list"))
            continue;
        ++lists;
        EXPECT_TRUE(stops[i - 1].name.startsWith(QStringLiteral("filter-"))) << walk(stops);
    }
    EXPECT_GE(lists, 1) << walk(stops);
}

// The Inbox: Tab reaches both parts of the add button, each ringed, and no control inside a row of the
// sidebar or of the list (an area's chevron, a row's badges): rows are walked by the arrows inside
// their list, where Left and Right fold an area.
TEST_F(FocusRingWindow, TabReachesBothPartsOfTheAddButtonAndNoControlInsideARow) {
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    stores->navigation().showList(GtdList::inbox);
    ASSERT_NE(item(QStringLiteral("task-list")), nullptr);
    QQuickItem* menuButton = item(QStringLiteral("add-menu-button"));
    ASSERT_NE(menuButton, nullptr);
    ASSERT_TRUE(menuButton->isVisible());
    const std::vector<TabStop> stops = tabThrough(shown(), 24, QStringLiteral("focus-ring-add"));
    for (const TabStop& stop : stops) {
        EXPECT_FALSE(stop.name.startsWith(QStringLiteral("badge-"))) << walk(stops);
        EXPECT_FALSE(stop.name.startsWith(QStringLiteral("area-disclosure"))) << walk(stops);
    }
    EXPECT_TRUE(ringedAt(stops, QStringLiteral("add-button"))) << walk(stops);
    EXPECT_TRUE(ringedAt(stops, QStringLiteral("add-menu-button"))) << walk(stops);
    for (size_t i = 1; i < stops.size(); ++i)
        if (stops[i].name == QStringLiteral("add-menu-button")) {
            EXPECT_EQ(stops[i - 1].name, QStringLiteral("add-button")) << walk(stops);
        }
}

// Each round of Tab comes into the sidebar on its current row, whatever control of a row took the keys
// the round before.
TEST_F(FocusRingWindow, EveryRoundOfTabEntersTheSidebarOnItsCurrentRow) {
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    stores->navigation().showList(GtdList::inbox);
    ASSERT_NE(item(QStringLiteral("task-list")), nullptr);
    const std::vector<TabStop> stops = tabThrough(shown(), 40, QStringLiteral("focus-ring-sidebar-rounds"));
    int rounds = 0;
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        if (stops[i].name != QStringLiteral("view-switcher-logbook"))
            continue;
        ++rounds;
        EXPECT_EQ(stops[i + 1].name, QStringLiteral("sidebar-inbox")) << walk(stops);
    }
    EXPECT_GE(rounds, 2) << walk(stops);
}

// Shift+Tab walks back through the stops Tab walked, in the opposite order, round after round.
TEST_F(FocusRingWindow, ShiftTabWalksTheStopsOfTabBack) {
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    stores->navigation().showList(GtdList::inbox);
    ASSERT_NE(item(QStringLiteral("task-list")), nullptr);
    const std::vector<TabStop> forward = tabThrough(shown(), 36, QStringLiteral("focus-ring-forward"));
    const std::vector<TabStop> back =
        tabThrough(shown(), 35, QStringLiteral("focus-ring-back"), Qt::ShiftModifier);
    ASSERT_EQ(back.size(), forward.size() - 1);
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i].name.toStdString(), forward[forward.size() - 2 - i].name.toStdString())
            << "forward: " << walk(forward) << "\nback: " << walk(back);
}

// Shift+Tab from the list onto the filter bar: the ring is on the filter, and the arrows pressed there
// leave the list's selection alone.
TEST_F(FocusRingWindow, AfterShiftTabTheArrowsAreTheRingedFiltersNotTheLists) {
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    stores->navigation().showList(GtdList::inbox);
    QQuickItem* list = item(QStringLiteral("task-list"));
    ASSERT_NE(list, nullptr);
    list->forceActiveFocus();
    WindowDriver::key(shown(), Qt::Key_Down);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().selectedTaskIds().empty(); }, 5000));
    const auto selected = stores->navigation().selectedTaskIds();
    WindowDriver::key(shown(), Qt::Key_Backtab, Qt::ShiftModifier);
    QQuickItem* holder = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            holder = FocusRing::holderOf(shown()->activeFocusItem());
            return holder && holder->objectName().startsWith(QStringLiteral("filter-"));
        },
        5000))
        << (holder ? holder->objectName().toStdString() : std::string("nothing"));
    FocusRing* ring = ringOf(shown());
    EXPECT_TRUE(waitUntil([&] { return ring->shown() && ring->target() == holder; }, 5000));
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}) {
        WindowDriver::key(shown(), key);
        EXPECT_TRUE(WindowDriver::nextFrame(shown()));
        EXPECT_EQ(stores->navigation().selectedTaskIds(), selected);
    }
}

// An empty Inbox: Tab walks its filter bar, the empty page, the add button and the sidebar, and every
// control it lands on shows its ring in light and dark; a click on a filter leaves the keyboard where it
// was, and the next Tab brings the ring back.
TEST_F(FocusRingWindow, TabRingsEveryControlOfAnEmptyInboxAndAClickRingsNone) {
    published([&] {
        for (const char* id :
             {"6b0f4c1e-0000-4000-8000-000000000006", "6b0f4c1e-0000-4000-8000-000000000007"}) {
            TaskItem moved = *store.task(ID<TaskItem>(id));
            moved.isInInbox = false;
            moved.isAnytime = true;
            put(moved);
        }
    });
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    stores->navigation().showList(GtdList::inbox);
    ASSERT_NE(item(QStringLiteral("task-list-empty")), nullptr);

    const std::vector<TabStop> stops = tabThrough(shown(), 20, QStringLiteral("focus-ring-inbox"));
    for (const char* name : {"view-switcher-lists", "view-switcher-tags", "filter-view", "filter-flagged",
                             "filter-overdue", "filter-tag", "filter-container", "add-button"})
        EXPECT_TRUE(ringedAt(stops, QString::fromLatin1(name))) << name << " in " << walk(stops);
    EXPECT_GE(std::ranges::count_if(stops, [](const TabStop& stop) { return stop.rings; }), 8);
    // The empty page draws its own ring; the window's is not drawn over it.
    EXPECT_TRUE(
        std::ranges::any_of(stops, [](const TabStop& s) { return s.name == "task-list-empty" && !s.rings; }));

    // In the dark the ring takes the dark accent.
    FocusRing* ring = ringOf(shown());
    QGuiApplication::setPalette(WindowDriver::darkPalette());
    const std::vector<TabStop> dark = tabThrough(shown(), 3, QStringLiteral("focus-ring-inbox-dark"));
    EXPECT_TRUE(std::ranges::any_of(dark, [](const TabStop& stop) { return stop.rings; }));
    EXPECT_EQ(ring->color(), WindowDriver::darkPalette().color(QPalette::Highlight));
    QGuiApplication::setPalette(QPalette());

    // A click on a filter toggles it and leaves the keyboard where it was, with no ring on the toggle;
    // the click after puts the filter back, and the next Tab brings the ring back.
    QQuickItem* overdue = item(QStringLiteral("filter-overdue"));
    ASSERT_NE(overdue, nullptr);
    WindowDriver::click(shown(), overdue);
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().filters().overdueOnly; }));
    EXPECT_FALSE(overdue->hasActiveFocus());
    EXPECT_TRUE(WindowDriver::nextFrame(shown()));
    EXPECT_NE(ring->target(), overdue);
    WindowDriver::screen(shown(), QStringLiteral("focus-ring-inbox-clicked"), 0);
    WindowDriver::click(shown(), overdue);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().filters().overdueOnly; }));
    WindowDriver::key(shown(), Qt::Key_Tab);
    EXPECT_TRUE(waitUntil([&] { return ring->shown() && ring->target() != overdue; }));
}

// The inline editor: Tab goes from field to field and through the bar's buttons, each ringed, and the
// editor stays open all the way.
TEST_F(FocusRingWindow, TabRingsTheEditorsFieldsAndBarButtonsAndKeepsItOpen) {
    ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, false}));
    QQuickItem* row = item(QStringLiteral("line-") + bank.rawValue.toString());
    ASSERT_NE(row, nullptr);
    QTest::mouseDClick(shown(), Qt::LeftButton, Qt::NoModifier, WindowDriver::centre(row).toPoint());
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId() == bank; }));
    QQuickItem* editor = item(QStringLiteral("task-editor"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return editor->property("openness").toDouble() == 1; }));

    const std::vector<TabStop> stops = tabThrough(shown(), 8, QStringLiteral("focus-ring-editor"));
    for (const char* name : {"task-notes", "editor-when", "editor-deadline", "editor-tags", "editor-repeat",
                             "editor-options", "editor-attach"})
        EXPECT_TRUE(ringedAt(stops, QString::fromLatin1(name))) << name << " in " << walk(stops);
    EXPECT_EQ(stores->navigation().expandedTaskId(), bank) << walk(stops);
}

// The open editor stands in the list's place in the window's walk. With the keys outside it, Tab from
// the control before the list comes into the editor at its first control and Shift+Tab from the control
// after it at its last, whichever control of it held the keys before; ringed there, the editor stays
// open once its delayed checks have run.
TEST_F(FocusRingWindow, TabAndShiftTabEnterTheOpenEditorAtItsEnds) {
    ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, false}));
    stores->navigation().showList(GtdList::inbox);
    QQuickItem* row = item(QStringLiteral("line-") + bank.rawValue.toString());
    ASSERT_NE(row, nullptr);
    QTest::mouseDClick(shown(), Qt::LeftButton, Qt::NoModifier, WindowDriver::centre(row).toPoint());
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId() == bank; }));
    QQuickItem* view = item(QStringLiteral("task-editor"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitUntil([&] { return view->property("openness").toDouble() == 1; }));
    auto* editor = qobject_cast<TaskEditor*>(view->property("editor").value<QObject*>());
    ASSERT_NE(editor, nullptr);
    // The editor's delayed checks wait until the walk is done, however long a busy machine takes over it.
    // The checks are held as long as the editor may ask for one: it still does as the window closes.
    const auto held = std::make_shared<std::vector<std::function<void()>>>();
    editor->setLater([held](int, std::function<void()> step) { held->push_back(std::move(step)); });
    FocusRing* ring = ringOf(shown());
    ASSERT_NE(ring, nullptr);
    const auto holder = [&] {
        QQuickItem* focused = FocusRing::holderOf(shown()->activeFocusItem());
        return focused ? focused->objectName() : QString();
    };

    const struct {
        const char* from;
        int key;
        const char* to;
    } entries[] = {
        {"filter-container", Qt::Key_Tab, "editor-ring"},
        {"add-button", Qt::Key_Backtab, "task-reminder-add"},
    };
    const auto named = [&](const char* name) {
        return WindowDriver::find(shown()->contentItem(), QString::fromLatin1(name));
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.from);
        QQuickItem* to = named(entry.to);
        ASSERT_NE(to, nullptr);
        // The keys on a control in the middle of the editor, then outside it.
        named("editor-tags")->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_EQ(holder(), QStringLiteral("editor-tags"));
        named(entry.from)->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_EQ(holder(), QString::fromLatin1(entry.from));
        WindowDriver::key(shown(), entry.key,
                          entry.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_TRUE(waitUntil([&] { return shown()->activeFocusItem() == to; }, 5000))
            << holder().toStdString();
        EXPECT_TRUE(waitUntil([&] { return ring->shown() && ring->target() == to; }, 5000));
        WindowDriver::screen(shown(),
                             QStringLiteral("focus-ring-editor-entry-") + QString::fromLatin1(entry.to), 0);
        for (std::function<void()>& step : std::exchange(*held, {}))
            step();
        EXPECT_EQ(stores->navigation().expandedTaskId(), bank);
    }
}

// Vim's "h" hands the keys from the list to the sidebar, and the row that takes the next key shows it:
// the sidebar's current row, the selected list's, draws its mark.
TEST_F(FocusRingWindow, VimsHShowsWhereTheKeysWentInTheSidebar) {
    stores->keyboardScheme().setScheme(KeyboardScheme::vim);
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    stores->navigation().showList(GtdList::inbox);
    QQuickItem* list = item(QStringLiteral("task-list"));
    ASSERT_NE(list, nullptr);
    list->forceActiveFocus();
    WindowDriver::key(shown(), Qt::Key_J, Qt::NoModifier, QStringLiteral("j"));
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().selectedTaskIds().empty(); }, 5000));
    WindowDriver::key(shown(), Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
    QQuickItem* inbox = item(QStringLiteral("sidebar-inbox"));
    ASSERT_NE(inbox, nullptr);
    EXPECT_TRUE(waitUntil([&] { return inbox->property("current").toBool(); }, 5000));
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* focused = shown()->activeFocusItem();
        return focused && (focused == inbox || inbox->isAncestorOf(focused) ||
                           focused->objectName() == QStringLiteral("sidebar"));
    }));
    WindowDriver::screen(shown(), QStringLiteral("focus-ring-vim-h"), 0);
}

// A dialog's button takes the keyboard from Tab and shows its ring above the dialog.
TEST_F(FocusRingWindow, TabRingsADialogsButton) {
    ASSERT_NO_FATAL_FAILURE(openMainWindow());
    stores->actions().setLastError(QStringLiteral("The sync could not reach the server."));
    QObject* alert = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        alert = shown()->findChild<QObject*>(QStringLiteral("errorAlert"));
        return alert && alert->property("opened").toBool();
    }));
    std::vector<TabStop> stops;
    for (int i = 0; i < 3 && !ringedAt(stops, QStringLiteral("errorAlert-ok")); ++i)
        for (const TabStop& stop :
             tabThrough(shown(), 1, QStringLiteral("focus-ring-dialog-") + QString::number(i)))
            stops.push_back(stop);
    EXPECT_TRUE(ringedAt(stops, QStringLiteral("errorAlert-ok")));
}

// Quick Entry: Tab rings the panel's field and controls in its own window.
TEST_F(FocusRingWindow, TabRingsTheQuickEntryPanelsControls) {
    QuickEntryController controller(stores->actions(), stores->actions().creation(), defaults);
    controller.isApplicationActive = [] { return true; };
    controller.show();
    ASSERT_TRUE(waitUntil([&] { return controller.isVisible() && controller.panel()->isExposed(); }));
    controller.model().setText(QStringLiteral("Call the plumber"));
    const std::vector<TabStop> stops =
        tabThrough(controller.panel(), 4, QStringLiteral("focus-ring-quick-entry"));
    EXPECT_GE(std::ranges::count_if(stops, [](const TabStop& stop) { return stop.rings; }), 2);
}

// Settings: Tab rings its controls in its own window.
TEST(FocusRingSettingsWindow, TabRingsTheSettingsControls) {
    TempDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    DesktopGrabber::State desktop;
    GlobalHotKey hotKey(defaults, std::make_unique<DesktopGrabber>(desktop));
    hotKey.registerHotKey();
    SettingsWindow settings(hotKey, defaults);
    settings.show();
    ASSERT_TRUE(waitUntil([&] { return settings.window()->isExposed(); }));
    const std::vector<TabStop> stops =
        tabThrough(settings.window(), 6, QStringLiteral("focus-ring-settings"));
    EXPECT_GE(std::ranges::count_if(stops, [](const TabStop& stop) { return stop.rings; }), 3);
}

} // namespace
} // namespace vorlenk::test
