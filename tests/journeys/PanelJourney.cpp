#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/PanelDesktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QThread>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

const QString skipTaskbar = QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR");

QString state(const QString& window) {
    return Desktop::property(window, QStringLiteral("_NET_WM_STATE"));
}

// How light a stretch of the screen is, from 0 (black) to 1 (white), averaged over a small square.
double lightness(const QImage& screen, QPoint at) {
    double sum = 0;
    int count = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            sum += screen.pixelColor(at + QPoint(dx, dy)).lightnessF();
            ++count;
        }
    }
    return sum / count;
}

// Preferences an earlier run left: the appearance the Settings chose.
void writePreferences(const AppProcess& app, const QByteArray& json) {
    const QString folder = app.configFolder() + QStringLiteral("/Vorlenk");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile preferences(folder + QStringLiteral("/defaults.json"));
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    preferences.write(json);
}

// The Today widget alone, in the screen's bottom right corner, clear of the main window (see below).
void placeTodayWidget(const AppProcess& app) {
    QFile placements(app.configFolder() + QStringLiteral("/Vorlenk/widgets.conf"));
    ASSERT_TRUE(QDir().mkpath(app.configFolder() + QStringLiteral("/Vorlenk")));
    ASSERT_TRUE(placements.open(QIODevice::WriteOnly));
    placements.write("[today]\nx=860\ny=560\n[inbox]\nshown=false\n[forecast]\nshown=false\n"
                     "[summary]\nshown=false\n");
}

// The main window where an earlier run left it: in the top left corner, at 800 × 500.
const QByteArray mainWindowFrame = R"("mainWindowFrame":"{{0, 0}, {800, 500}}")";

// On a desktop with a taskbar, only the main window has an entry: the quick-entry panel and the widgets
// are parts of the program, not windows to switch to. Settings opens the first time over the main window,
// clear of the panel.
TEST(PanelJourney, OnlyTheMainWindowIsOnTheTaskbarAndSettingsOpensOverIt) {
    PanelDesktop desktop;
    ASSERT_TRUE(desktop.isReady()) << "openbox and tint2 are needed (scripts/setup.sh installs them)";
    AppProcess app;
    ASSERT_NO_FATAL_FAILURE(writePreferences(app, "{" + mainWindowFrame + "}"));
    const QString window = app.start();
    ASSERT_FALSE(window.isEmpty());
    EXPECT_FALSE(state(window).contains(skipTaskbar)) << state(window).toStdString();
    // Its hot key right after a task was added in the window: the panel then came up in the screen's
    // corner.
    Desktop::focus(window);
    Desktop::key(QStringLiteral("ctrl+n"));
    Desktop::type(QStringLiteral("Buy milk"));
    Desktop::key({QStringLiteral("Return"), QStringLiteral("super+space")});

    QString output;
    const QString panel = Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Quick Entry"));
    ASSERT_FALSE(panel.isEmpty()) << "no quick-entry panel";
    EXPECT_TRUE(state(panel).contains(skipTaskbar)) << state(panel).toStdString();
    EXPECT_TRUE(Desktop::waitAtRest(Desktop::geometry(panel)));
    // The first opening comes to stand centred across the screen, in its upper half.
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const auto centred = [&](const QRect& shown) {
            return std::abs(shown.center().x() - screen.center().x()) <= 2 && shown.top() > screen.top() &&
                   shown.top() < screen.center().y();
        };
        QRect shown = Desktop::geometry(panel);
        for (const QDeadlineTimer deadline(60000); !centred(shown) && !deadline.hasExpired();) {
            QThread::msleep(100);
            shown = Desktop::geometry(panel);
        }
        EXPECT_TRUE(centred(shown)) << shown.x() << "," << shown.y();
    }
    Desktop::picture(QStringLiteral("panel-quick-entry"));
    Desktop::focus(panel);
    Desktop::key(QStringLiteral("Escape"));
    ASSERT_TRUE(Desktop::waitHidden(panel));
    // Shown again, it is still off the taskbar: the window manager forgets the state of a hidden window.
    ASSERT_EQ(app.startAgain({QStringLiteral("vorlenk://add")}, output), 0) << output.toStdString();
    const QString again = Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Quick Entry"));
    ASSERT_FALSE(again.isEmpty()) << "no quick-entry panel the second time";
    EXPECT_TRUE(state(again).contains(skipTaskbar)) << state(again).toStdString();
    Desktop::focus(again);
    Desktop::key(QStringLiteral("Escape"));
    ASSERT_TRUE(Desktop::waitHidden(again));

    ASSERT_NO_FATAL_FAILURE(placeTodayWidget(app));
    ASSERT_TRUE(app.startWidgets());
    const QString today = Desktop::windowOf(QStringLiteral("vorlenk-widgets"), QStringLiteral("Today"));
    ASSERT_FALSE(today.isEmpty()) << "no Today widget";
    EXPECT_TRUE(state(today).contains(skipTaskbar)) << state(today).toStdString();
    EXPECT_TRUE(Desktop::waitAtRest(Desktop::geometry(today)));

    Desktop::focus(window);
    Desktop::key(QStringLiteral("ctrl+comma"));
    const QString settings = Desktop::windowOf(QStringLiteral("vorlenk"), QStringLiteral("Settings"));
    ASSERT_FALSE(settings.isEmpty()) << "no Settings window";
    const QRect placed = Desktop::geometry(settings);
    EXPECT_TRUE(Desktop::waitAtRest(placed));
    Desktop::picture(QStringLiteral("panel-settings-first-open"));
    // Centred across the main window and over its middle; taller than the room above and below that
    // middle, it moves down just far enough to keep its title bar on the screen, and stays above the panel.
    const QRect main = Desktop::geometry(window);
    EXPECT_LE(std::abs(placed.center().x() - main.center().x()), 2) << placed.x() << " " << main.x();
    EXPECT_TRUE(placed.contains(main.center())) << placed.y() << " " << main.y();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE(placed.bottom(), screen.bottom() - PanelDesktop::panelHeight);
    EXPECT_GE(placed.top(), screen.top());
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

// A dark appearance darkens the menu bar with the rest of the window, and the widgets with the program;
// with no compositor on this desktop, a widget fills its window to the corners, never with black.
TEST(PanelJourney, ADarkAppearanceDarkensTheMenuBarAndTheWidgets) {
    PanelDesktop desktop;
    ASSERT_TRUE(desktop.isReady()) << "openbox and tint2 are needed (scripts/setup.sh installs them)";
    AppProcess app;
    ASSERT_NO_FATAL_FAILURE(writePreferences(app, R"({"appearance":"dark",)" + mainWindowFrame + "}"));
    ASSERT_NO_FATAL_FAILURE(placeTodayWidget(app));
    const QString window = app.start();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(app.startWidgets());
    const QString today = Desktop::windowOf(QStringLiteral("vorlenk-widgets"), QStringLiteral("Today"));
    ASSERT_FALSE(today.isEmpty()) << "no Today widget";
    const QRect widget = Desktop::geometry(today);
    EXPECT_TRUE(Desktop::waitAtRest(widget));
    Desktop::activate(window);
    EXPECT_TRUE(app.waitAtRest());
    const QImage screen(Desktop::picture(QStringLiteral("panel-dark-menu-bar-and-widget")));
    ASSERT_FALSE(screen.isNull());

    // The menu bar runs along the window's top, under the window manager's title bar.
    const QRect frame = Desktop::geometry(window);
    EXPECT_LT(lightness(screen, frame.topLeft() + QPoint(frame.width() - 40, 10)), 0.3) << "a light menu bar";
    // The widget's card is dark, and so is its corner: not the black of a clear pixel, nor light.
    EXPECT_LT(lightness(screen, widget.center()), 0.3) << "a light widget";
    const QColor corner = screen.pixelColor(widget.topLeft() + QPoint(1, 1));
    const QColor card = screen.pixelColor(widget.topLeft() + QPoint(widget.width() / 2, 4));
    EXPECT_EQ(corner.rgb(), card.rgb()) << "a corner unlike the card";
    EXPECT_TRUE(app.quit()) << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
