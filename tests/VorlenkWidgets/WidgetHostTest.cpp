#include "VorlenkWidgets/WidgetHost.h"

#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"
#include "VorlenkWidgets/WidgetAppearance.h"
#include "VorlenkWidgets/WidgetSymbolItem.h"
#include "WidgetFixtures.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

const Calendar hostBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
const QDateTime hostMorning = QDateTime(QDate(2026, 3, 10), QTime(9, 30), QTimeZone("Europe/Berlin")).toUTC();

// The widget host over a shared folder of the test's own, with its settings in the test's folder and
// the links it opens collected rather than opened.
class WidgetHostTest : public ::testing::Test {
public:
    TempDir dir;
    QString container = dir.file(QStringLiteral("group"));
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(hostMorning);
    QList<QUrl> opened;

    std::unique_ptr<WidgetHost> host(std::optional<QString> shared, std::shared_ptr<const Clock> time) {
        QDir().mkpath(shared.value_or(dir.path()));
        auto settings =
            std::make_unique<QSettings>(dir.file(QStringLiteral("widgets.conf")), QSettings::IniFormat);
        auto made = std::make_unique<WidgetHost>(shared, WidgetSnapshotFile::fallbackGroupIdentifier(), time,
                                                 hostBerlin, std::move(settings),
                                                 [this](const QUrl& url) { opened << url; });
        made->start();
        return made;
    }
    std::unique_ptr<WidgetHost> host() { return host(container, clock); }

    // Every widget in every size it comes in, saved as "widget-<kind>-<size>-<name>.png".
    void saveEverySize(WidgetHost& widgets, const QString& name) {
        for (const WidgetKind kind : allWidgetKinds) {
            WidgetView* view = widgets.view(kind);
            ASSERT_NE(view, nullptr);
            for (const WidgetFamily family : WidgetKindInfo::of(kind).families) {
                view->chooseFamily(toRaw(family));
                QQuickWindow* window = widgets.window(kind);
                ASSERT_NE(window, nullptr);
                ASSERT_TRUE(waitUntil([&] { return window->size() == widgetSize(family).toSize(); }));
                settle(50);
                bool saved = false;
                const QImage image = WindowDriver::save(
                    window, QStringLiteral(VORLENK_SCREENS_DIR),
                    QStringLiteral("widget-%1-%2-%3").arg(WidgetKindInfo::toRaw(kind), toRaw(family), name),
                    &saved);
                EXPECT_TRUE(saved) << WidgetKindInfo::toRaw(kind).toStdString() << " "
                                   << toRaw(family).toStdString();
                EXPECT_EQ(image.size(), widgetSize(family).toSize() * window->devicePixelRatio());
            }
        }
    }
};

TEST_F(WidgetHostTest, EveryWidgetInEverySizeFromASnapshotTheSampleAndNone) {
    WidgetSnapshotFile::write(busyDaySnapshot(hostMorning, hostBerlin), *WidgetSnapshotFile::path(container));
    {
        const auto widgets = host();
        EXPECT_TRUE(widgets->isLive());
        ASSERT_EQ(widgets->views().size(), 4u);
        // The next redraw comes when the design review ends.
        EXPECT_EQ(widgets->nextChange(),
                  QDateTime(QDate(2026, 3, 10), QTime(11, 0), QTimeZone("Europe/Berlin")));
        saveEverySize(*widgets, QStringLiteral("fixture"));
        // The Today widget's large size shows all seven lines; the small one as many as fit.
        WidgetView* today = widgets->view(WidgetKind::today);
        const QVariantList lines = today->content().value(QStringLiteral("lines")).toList();
        EXPECT_EQ(today->fitCount(lines, 5, 1000, -1), 7);
    }
    QFile::remove(*WidgetSnapshotFile::path(container));
    {
        const auto widgets = host();
        EXPECT_FALSE(widgets->isLive());
        EXPECT_EQ(widgets->entry().snapshot->todayTasks.front().title, QStringLiteral("Call the bank"));
        saveEverySize(*widgets, QStringLiteral("sample"));
        // The sample's rings do nothing.
        widgets->view(WidgetKind::today)->checkOff(QStringLiteral("sample-1"));
        EXPECT_FALSE(QDir(container + QStringLiteral("/widget-actions/queue")).exists());
    }
    QDir().mkpath(container + QStringLiteral("/widgets"));
    QFile broken(*WidgetSnapshotFile::path(container));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{}");
    broken.close();
    {
        const auto widgets = host();
        EXPECT_EQ(widgets->entry().snapshot, std::nullopt);
        EXPECT_TRUE(
            widgets->view(WidgetKind::inbox)->content().value(QStringLiteral("placeholder")).toBool());
        saveEverySize(*widgets, QStringLiteral("unreadable"));
    }
}

TEST_F(WidgetHostTest, ClicksOpenLinksAndTheSizeAndPlaceAreKept) {
    WidgetSnapshotFile::write(busyDaySnapshot(hostMorning, hostBerlin), *WidgetSnapshotFile::path(container));
    {
        const auto widgets = host();
        QQuickWindow* inbox = widgets->window(WidgetKind::inbox);
        ASSERT_NE(inbox, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(inbox));
        QTest::mouseClick(inbox, Qt::LeftButton, {}, QPoint(85, 120));
        ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
        EXPECT_EQ(opened.last(), QUrl(QStringLiteral("vorlenk://open/list/inbox")));

        widgets->view(WidgetKind::summary)->chooseFamily(QStringLiteral("extraLarge"));
        widgets->view(WidgetKind::summary)->chooseFamily(QStringLiteral("small"));
        widgets->window(WidgetKind::forecast)->setPosition(400, 260);
        ASSERT_TRUE(
            waitUntil([&] { return widgets->view(WidgetKind::forecast)->position() == QPoint(400, 260); }));
        widgets->view(WidgetKind::inbox)->hide();
        EXPECT_FALSE(inbox->isVisible());
    }
    const auto again = host();
    EXPECT_EQ(again->view(WidgetKind::summary)->family(), QStringLiteral("extraLarge"));
    EXPECT_EQ(again->window(WidgetKind::summary)->width(), 752);
    EXPECT_EQ(again->window(WidgetKind::forecast)->position(), QPoint(400, 260));
    EXPECT_FALSE(again->window(WidgetKind::inbox)->isVisible());
    again->showAll();
    EXPECT_TRUE(again->window(WidgetKind::inbox)->isVisible());
    EXPECT_TRUE(WidgetPlacement::load(*std::make_unique<QSettings>(dir.file(QStringLiteral("widgets.conf")),
                                                                   QSettings::IniFormat),
                                      QRect(0, 0, 800, 600))[1]
                    .shown);
}

// The widgets take the application's appearance from its preferences, and read it again when woken; over
// a compositor they are rounded cards on a clear window, without one square cards that fill it.
TEST_F(WidgetHostTest, TheWidgetsFollowTheApplicationsAppearanceAndAreSquareWithoutACompositor) {
    WidgetSnapshotFile::write(busyDaySnapshot(hostMorning, hostBerlin), *WidgetSnapshotFile::path(container));
    const QString preferences = dir.file(QStringLiteral("defaults.json"));
    const auto choose = [&](const char* appearance) {
        UserDefaults::atPath(preferences)->set(QStringLiteral("appearance"), QString::fromLatin1(appearance));
    };
    choose("dark");
    WidgetAppearance appearance(UserDefaults::atPath(preferences), nullptr);
    struct Case {
        const char* name;
        const char* appearance;
        bool composited;
    };
    for (const Case& c : {Case{"dark-square", "dark", false}, Case{"light-square", "light", false},
                          Case{"dark-rounded", "dark", true}, Case{"light-rounded", "light", true}}) {
        SCOPED_TRACE(c.name);
        choose(c.appearance);
        // What a wake-up from the application does.
        appearance.refresh();
        const bool dark = std::string_view(c.appearance) == "dark";
        auto settings =
            std::make_unique<QSettings>(dir.file(QStringLiteral("widgets.conf")), QSettings::IniFormat);
        WidgetHost widgets(container, WidgetSnapshotFile::fallbackGroupIdentifier(), clock, hostBerlin,
                           std::move(settings), [](const QUrl&) {});
        widgets.look().setComposited(c.composited);
        widgets.start();
        EXPECT_EQ(widgets.look().dark(), dark);
        QQuickWindow* window = widgets.window(WidgetKind::today);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(window->color(), c.composited ? QColor(Qt::transparent) : WidgetLook::card(dark));
        settle(50);
        const QImage image = WindowDriver::save(window, QStringLiteral(VORLENK_SCREENS_DIR),
                                                QStringLiteral("widget-appearance-%1").arg(c.name));
        ASSERT_FALSE(image.isNull());
        const QColor corner = image.pixelColor(1, 1);
        const QColor middle = image.pixelColor(image.width() / 2, 3);
        if (c.composited) {
            // The picture has no alpha: a clear pixel outside the rounding comes out unlike the card.
            EXPECT_NE(corner.rgb(), middle.rgb()) << "no rounding";
        } else {
            EXPECT_EQ(corner.rgba(), middle.rgba()) << "the card reaches the corner";
        }
        EXPECT_EQ(middle.rgb(), WidgetLook::card(dark).rgb());
    }
}

// The menu's entries as it lists them: each size (the checked one with "*"), a separator ("-"), then
// adding a widget, removing this one and quitting.
QStringList menuEntries(const QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions())
        entries << (action->isSeparator()
                        ? QStringLiteral("-")
                        : action->text() + (action->isChecked() ? QStringLiteral("*") : QString()));
    return entries;
}

// Opened with a right click on the widget, the menu is a window of its own, whole where the widget is
// smaller than it; a size picked with a click closes it, and the menu opened again lists the same entries
// in the same order with the new size marked. Escape closes it too.
TEST_F(WidgetHostTest, ASizePickedFromTheMenuClosesItAndKeepsItsEntries) {
    WidgetSnapshotFile::write(busyDaySnapshot(hostMorning, hostBerlin), *WidgetSnapshotFile::path(container));
    const auto widgets = host();
    WidgetView* view = widgets->view(WidgetKind::today);
    view->chooseFamily(QStringLiteral("small"));
    QQuickWindow* window = widgets->window(WidgetKind::today);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(waitUntil([&] { return window->size() == view->size().toSize(); }));
    WidgetMenu* menu = widgets->menu(WidgetKind::today);
    ASSERT_NE(menu, nullptr);
    QStringList sizes;
    for (const QVariant& choice : view->sizeChoices())
        sizes << choice.toMap().value(QStringLiteral("label")).toString();
    ASSERT_GE(sizes.size(), 2);
    const QStringList tail{QStringLiteral("-"), widgets->gallery().addLabel(), view->hideLabel(),
                           view->quitLabel()};
    const auto expected = [&](int current) {
        QStringList entries = sizes;
        entries[current] += QStringLiteral("*");
        return entries + tail;
    };

    const QPoint inside(window->width() / 2, window->height() / 2);
    QTest::mouseClick(window, Qt::RightButton, {}, inside);
    ASSERT_TRUE(waitUntil([&] { return menu->isOpen(); }));
    EXPECT_EQ(menuEntries(menu->menu()), expected(0));
    // Its own window, at the click, reaching past the small widget it came from.
    EXPECT_NE(menu->menu().windowHandle(), window);
    EXPECT_EQ(menu->menu().pos(), window->mapToGlobal(inside));
    EXPECT_FALSE(window->geometry().contains(menu->menu().geometry()));
    // The second size, picked with the keys.
    QTest::keyClick(&menu->menu(), Qt::Key_Down);
    QTest::keyClick(&menu->menu(), Qt::Key_Down);
    QTest::keyClick(&menu->menu(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return view->family() != QStringLiteral("small"); }));
    EXPECT_TRUE(waitUntil([&] { return !menu->isOpen(); }));
    ASSERT_TRUE(waitUntil([&] { return window->size() == view->size().toSize(); }));

    // Opened again where the widget's view opens it (the offscreen platform gives a window no input
    // after a popup of the widgets module closed; the journeys click it again on a real display).
    menu->popup(window->mapToGlobal(inside));
    ASSERT_TRUE(waitUntil([&] { return menu->isOpen(); }));
    EXPECT_EQ(menuEntries(menu->menu()), expected(1));
    QDir().mkpath(QStringLiteral(VORLENK_SCREENS_DIR));
    EXPECT_TRUE(
        menu->menu().grab().save(QStringLiteral(VORLENK_SCREENS_DIR "/widget-menu-after-resize.png")));
    QTest::keyClick(&menu->menu(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !menu->isOpen(); }));
}

// The host stands in for the desktop's gallery: every widget's menu lists each kind under Add Widget, the
// ones on the desktop greyed, and adding a removed one brings it back in front of the windows. At the
// first start every widget comes up in front, once: a later start keeps them on the desktop's layer.
TEST_F(WidgetHostTest, TheMenuAddsARemovedWidgetBackInFrontAndOnlyTheFirstStartShowsThemAllInFront) {
    WidgetSnapshotFile::write(busyDaySnapshot(hostMorning, hostBerlin), *WidgetSnapshotFile::path(container));
    const auto onBottom = [](QQuickWindow* window) {
        return window->flags().testFlag(Qt::WindowStaysOnBottomHint);
    };
    const auto enabledKinds = [](WidgetHost& widgets) {
        QStringList kinds;
        for (const QVariant& entry : widgets.gallery().entries())
            if (entry.toMap().value(QStringLiteral("enabled")).toBool())
                kinds << entry.toMap().value(QStringLiteral("kind")).toString();
        return kinds;
    };
    {
        const auto first = host();
        for (const WidgetKind kind : allWidgetKinds) {
            SCOPED_TRACE(WidgetKindInfo::toRaw(kind).toStdString());
            EXPECT_TRUE(first->view(kind)->inFront());
            EXPECT_FALSE(onBottom(first->window(kind)));
            EXPECT_TRUE(first->window(kind)->flags().testFlag(Qt::WindowStaysOnTopHint));
        }
        EXPECT_EQ(enabledKinds(*first), QStringList());
        // Seen once the widgets had the keyboard and the person turned to another program; a program
        // that never had it turns from nothing.
        first->applicationStateChanged(Qt::ApplicationInactive);
        EXPECT_TRUE(first->view(WidgetKind::today)->inFront());
        first->applicationStateChanged(Qt::ApplicationActive);
        first->applicationStateChanged(Qt::ApplicationInactive);
        for (const WidgetKind kind : allWidgetKinds) {
            SCOPED_TRACE(WidgetKindInfo::toRaw(kind).toStdString());
            EXPECT_FALSE(first->view(kind)->inFront());
            EXPECT_TRUE(onBottom(first->window(kind)));
        }
        first->view(WidgetKind::inbox)->hide();
        EXPECT_EQ(enabledKinds(*first), QStringList{QStringLiteral("inbox")});
    }
    const auto widgets = host();
    for (const WidgetKind kind : allWidgetKinds) {
        SCOPED_TRACE(WidgetKindInfo::toRaw(kind).toStdString());
        EXPECT_FALSE(widgets->view(kind)->inFront());
        EXPECT_TRUE(onBottom(widgets->window(kind)));
    }
    QQuickWindow* today = widgets->window(WidgetKind::today);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(today));
    WidgetMenu* menu = widgets->menu(WidgetKind::today);
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(today, Qt::RightButton, {}, QPoint(today->width() / 2, today->height() / 2));
    ASSERT_TRUE(waitUntil([&] { return menu->isOpen(); }));
    QMenu* add = menu->addMenu();
    ASSERT_NE(add, nullptr);
    QStringList names;
    for (const WidgetKind kind : allWidgetKinds)
        names << WidgetKindInfo::of(kind).displayName;
    EXPECT_EQ(menuEntries(*add), names);
    QStringList enabled;
    for (const QAction* action : add->actions())
        if (action->isEnabled())
            enabled << action->text();
    EXPECT_EQ(enabled, QStringList{WidgetKindInfo::of(WidgetKind::inbox).displayName});
    // Add Widget's list opens beside the menu, not over it, and its choice closes both.
    QAction* addEntry = menu->menu().actions().at(menu->menu().actions().indexOf(add->menuAction()));
    QTest::mouseClick(&menu->menu(), Qt::LeftButton, {}, menu->menu().actionGeometry(addEntry).center());
    ASSERT_TRUE(waitUntil([&] { return add->isVisible(); }));
    EXPECT_FALSE(add->geometry().intersects(menu->menu().geometry().adjusted(4, 0, -4, 0)));
    QAction* inboxEntry = add->actions().at(1);
    QTest::mouseClick(add, Qt::LeftButton, {}, add->actionGeometry(inboxEntry).center());
    EXPECT_TRUE(waitUntil([&] { return !menu->isOpen() && !add->isVisible(); }));

    QQuickWindow* inbox = widgets->window(WidgetKind::inbox);
    EXPECT_TRUE(waitUntil([&] { return inbox->isVisible(); }));
    EXPECT_TRUE(widgets->view(WidgetKind::inbox)->inFront());
    EXPECT_FALSE(onBottom(inbox));
    EXPECT_EQ(enabledKinds(*widgets), QStringList());
    // A kind already on the desktop is not added twice, nor brought forward.
    widgets->gallery().add(QStringLiteral("today"));
    EXPECT_FALSE(widgets->view(WidgetKind::today)->inFront());
    // Moved by the person, the added widget settles on the desktop where it was put.
    inbox->setPosition(420, 300);
    EXPECT_TRUE(waitUntil([&] { return !widgets->view(WidgetKind::inbox)->inFront(); }));
    EXPECT_TRUE(onBottom(inbox));
    EXPECT_TRUE(WidgetPlacement::load(*std::make_unique<QSettings>(dir.file(QStringLiteral("widgets.conf")),
                                                                   QSettings::IniFormat),
                                      QRect(0, 0, 800, 600))[1]
                    .shown);
}

// A flagged task's flag is a solid mark: the middle of the flag's cloth is inked, where the outline
// leaves it clear.
TEST(WidgetSymbolTest, TheFlagOfAFlaggedTaskIsFilled) {
    struct Case {
        const char* name;
        bool clothInked;
    };
    for (const Case& c : {Case{"flag.fill", true}, Case{"flag", false}}) {
        WidgetSymbolItem symbol;
        symbol.setSize(QSizeF(48, 48));
        symbol.setName(QString::fromUtf8(c.name));
        symbol.setColor(QColor(0xFF, 0x95, 0x00));
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            symbol.paint(&painter);
        }
        EXPECT_EQ(qAlpha(image.pixel(24, 16)) > 200, c.clothInked) << c.name;
        // The pole is drawn either way.
        EXPECT_GT(qAlpha(image.pixel(8, 38)), 200) << c.name;
    }
}

} // namespace
} // namespace vorlenk::test
