#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/PanelDesktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

const QString widgetsClass = QStringLiteral("vorlenk-widgets");

// The widget host's placements as an earlier run left them: `conf` is the settings file's text.
void writePlacements(const AppProcess& app, const QByteArray& conf) {
    ASSERT_TRUE(QDir().mkpath(app.configFolder() + QStringLiteral("/Vorlenk")));
    QFile placements(app.configFolder() + QStringLiteral("/Vorlenk/widgets.conf"));
    ASSERT_TRUE(placements.open(QIODevice::WriteOnly));
    placements.write(conf);
}

// The window states as the window manager keeps them, one name each, in a fixed order.
QStringList states(const QString& window);
std::string text(const QStringList& names) {
    return names.join(u' ').toStdString();
}

QStringList states(const QString& window) {
    const QString line = Desktop::property(window, QStringLiteral("_NET_WM_STATE"));
    QStringList names;
    for (const QString& part : line.section(u'=', 1).split(u',', Qt::SkipEmptyParts))
        names << part.trimmed();
    names.sort();
    return names;
}

QString windowType(const QString& window) {
    return Desktop::property(window, QStringLiteral("_NET_WM_WINDOW_TYPE")).section(u'=', 1).trimmed();
}

const QStringList onTheDesktop{QStringLiteral("_NET_WM_STATE_BELOW"),
                               QStringLiteral("_NET_WM_STATE_SKIP_PAGER"),
                               QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")};

// Waits until the window's states are the given ones; the last states read otherwise.
QStringList waitStates(const QString& window, const QStringList& wanted) {
    QStringList now = states(window);
    for (const QDeadlineTimer deadline(30000); now != wanted && !deadline.hasExpired();) {
        QThread::msleep(100);
        now = states(window);
    }
    return now;
}

// A window of the host that came up beside the ones it had: a menu, once it is drawn.
QString newWindowOf(const QStringList& known) {
    for (const QDeadlineTimer deadline(30000); !deadline.hasExpired();) {
        for (const QString& window : Desktop::windowsOf(widgetsClass))
            if (!known.contains(window) && Desktop::geometry(window).height() > 40)
                return window;
        QThread::msleep(100);
    }
    return {};
}

// The widget's menu is a window of its own, whole beside the widget's small window; it closes on Escape,
// on a click elsewhere and on a choice. A widget added back from it takes the same states as the one
// that never left (off the taskbar and the pager), and after a restart both are on the desktop's layer.
TEST(WidgetsJourney, TheMenuIsAWindowOfItsOwnAndAnAddedWidgetIsLikeTheOthers) {
    PanelDesktop desktop;
    ASSERT_TRUE(desktop.isReady()) << "openbox and tint2 are needed (scripts/setup.sh installs them)";
    AppProcess app;
    // The Today widget in its smallest size, so the menu cannot fit in it; the others removed.
    ASSERT_NO_FATAL_FAILURE(
        writePlacements(app, "[today]\nfamily=small\nx=400\ny=200\n[inbox]\nshown=false\n"
                             "x=700\ny=200\n[forecast]\nshown=false\n[summary]\nshown=false\n"));
    ASSERT_TRUE(app.startWidgets());
    const QString today = Desktop::windowOf(widgetsClass, QStringLiteral("Today"));
    ASSERT_FALSE(today.isEmpty()) << "no Today widget";
    const QRect widget = Desktop::geometry(today);
    ASSERT_TRUE(Desktop::waitAtRest(widget));
    EXPECT_EQ(text(waitStates(today, onTheDesktop)), text(onTheDesktop));
    const QString type = windowType(today);

    const auto openMenu = [&] {
        Desktop::click(widget.center(), 3);
        return newWindowOf({today});
    };
    // Escape closes it, and so does a click on the desktop beside it.
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "a click elsewhere");
        const QString menu = openMenu();
        ASSERT_FALSE(menu.isEmpty()) << "no menu window";
        const QRect shown = Desktop::geometry(menu);
        EXPECT_FALSE(widget.contains(shown)) << "the menu is drawn inside the widget";
        EXPECT_GT(shown.height(), widget.height() / 2);
        ASSERT_TRUE(Desktop::waitAtRest(shown));
        Desktop::picture(byEscape ? QStringLiteral("widgets-menu") : QStringLiteral("widgets-menu-again"));
        if (byEscape)
            Desktop::key(QStringLiteral("Escape"));
        else
            Desktop::click(QPoint(1100, 100));
        EXPECT_TRUE(Desktop::waitHidden(menu)) << "the menu stayed";
    }

    // Add Widget › Inbox, by keys: past the three sizes to Add Widget, into its list, whose first entry
    // that can be picked is the removed Inbox.
    const QString menu = openMenu();
    ASSERT_FALSE(menu.isEmpty()) << "no menu window";
    ASSERT_TRUE(Desktop::waitAtRest(Desktop::geometry(menu)));
    Desktop::key({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                  QStringLiteral("Down"), QStringLiteral("Right")});
    const QString submenu = newWindowOf({today, menu});
    ASSERT_FALSE(submenu.isEmpty()) << "no Add Widget window";
    const QRect parentShown = Desktop::geometry(menu);
    const QRect listShown = Desktop::geometry(submenu);
    ASSERT_TRUE(Desktop::waitAtRest(listShown));
    Desktop::picture(QStringLiteral("widgets-add-widget"));
    // Beside its parent, not over it.
    EXPECT_LT(parentShown.intersected(listShown).width(), 8)
        << parentShown.x() << "+" << parentShown.width() << " " << listShown.x();
    Desktop::key(QStringLiteral("Return"));
    EXPECT_TRUE(Desktop::waitHidden(submenu)) << "the Add Widget list stayed";
    EXPECT_TRUE(Desktop::waitHidden(menu)) << "the menu stayed after the choice";
    const QString inbox = Desktop::windowOf(widgetsClass, QStringLiteral("Inbox"));
    ASSERT_FALSE(inbox.isEmpty()) << "the Inbox widget did not come back";
    ASSERT_TRUE(Desktop::waitAtRest(Desktop::geometry(inbox)));
    // In front of the windows until seen, and as much off the taskbar as the others.
    const QStringList inFront{QStringLiteral("_NET_WM_STATE_ABOVE"),
                              QStringLiteral("_NET_WM_STATE_SKIP_PAGER"),
                              QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")};
    EXPECT_EQ(text(waitStates(inbox, inFront)), text(inFront));
    EXPECT_EQ(windowType(inbox).toStdString(), type.toStdString());
    EXPECT_EQ(text(waitStates(today, onTheDesktop)), text(onTheDesktop));
    Desktop::picture(QStringLiteral("widgets-inbox-added"));

    ASSERT_TRUE(app.quitWidgets());
    ASSERT_TRUE(Desktop::waitHidden(today));
    ASSERT_TRUE(app.startWidgets());
    for (const QString& title : {QStringLiteral("Today"), QStringLiteral("Inbox")}) {
        SCOPED_TRACE(title.toStdString());
        const QString again = Desktop::windowOf(widgetsClass, title);
        ASSERT_FALSE(again.isEmpty());
        EXPECT_EQ(text(waitStates(again, onTheDesktop)), text(onTheDesktop));
        EXPECT_EQ(windowType(again).toStdString(), type.toStdString());
    }
    EXPECT_TRUE(app.quitWidgets());
}

// At twice the scale, on a screen of the journeys' size, the widgets of a first start come up whole
// within the screen, clear of the panel, and none covers another: the three the screen holds side by
// side show, and the Summary, for which it has no place left, waits in the widgets' list.
TEST(WidgetsJourney, EveryWidgetIsWithinTheScreenAtTwiceTheScaleAndNoneCoversAnother) {
    PanelDesktop desktop;
    ASSERT_TRUE(desktop.isReady()) << "openbox and tint2 are needed (scripts/setup.sh installs them)";
    AppProcess app;
    ASSERT_TRUE(app.startWidgets({QStringLiteral("QT_SCALE_FACTOR=2")}));
    QRect room = QGuiApplication::primaryScreen()->geometry();
    room.setBottom(room.bottom() - PanelDesktop::panelHeight);
    std::vector<QRect> frames;
    for (const QString& title :
         {QStringLiteral("Today"), QStringLiteral("Inbox"), QStringLiteral("Forecast")}) {
        SCOPED_TRACE(title.toStdString());
        const QString window = Desktop::windowOf(widgetsClass, title);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(Desktop::waitAtRest(Desktop::geometry(window)));
        const QRect shown = Desktop::geometry(window);
        EXPECT_TRUE(room.contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        for (const QRect& other : frames)
            EXPECT_FALSE(shown.intersects(other))
                << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " over "
                << other.x() << "," << other.y() << " " << other.width() << "x" << other.height();
        frames.push_back(shown);
    }
    // The host keeps the first places before it opens a window: the Summary's says hidden.
    const QSettings kept(app.configFolder() + QStringLiteral("/Vorlenk/widgets.conf"), QSettings::IniFormat);
    EXPECT_EQ(kept.value(QStringLiteral("summary/shown")).toString(), QStringLiteral("false"));
    for (const QString& window : Desktop::windowsOf(widgetsClass)) {
        const QRect shown = Desktop::geometry(window);
        // The tray's icon window is no widget.
        if (shown.width() <= 64 && shown.height() <= 64)
            continue;
        EXPECT_TRUE(std::ranges::find(frames, shown) != frames.end())
            << "another widget at " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
            << shown.height();
    }
    Desktop::picture(QStringLiteral("widgets-twice-the-scale"));
    EXPECT_TRUE(app.quitWidgets());
}

} // namespace
} // namespace vorlenk::journey
