#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/PanelDesktop.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// The tray item shows the program's icon; a click on it, or "Show Vorlenk" in its menu, brings a
// minimised window back; closing the window leaves the program in the tray, and its Quit ends it.
TEST(TrayJourney, TheTrayItemBringsTheWindowBackAndKeepsTheProgramUntilQuit) {
    PanelDesktop desktop;
    ASSERT_TRUE(desktop.isReady()) << "openbox and tint2 are needed (scripts/setup.sh installs them)";
    AppProcess app;
    const QString window = app.start();
    ASSERT_FALSE(window.isEmpty());
    const QString item = Desktop::trayIconOf(QStringLiteral("vorlenk"));
    ASSERT_FALSE(item.isEmpty()) << "no tray item";
    const QRect icon = Desktop::geometry(item);
    // Drawn, not blank: the icon comes from the program's own resources.
    EXPECT_TRUE(Desktop::waitAtRest(icon, 10000)) << "the tray item shows no icon";
    Desktop::picture(QStringLiteral("tray-item"));

    Desktop::minimize(window);
    ASSERT_TRUE(Desktop::waitHidden(window));
    Desktop::click(icon.center());
    EXPECT_EQ(Desktop::windowOf(QStringLiteral("vorlenk"), {}, 10000), window)
        << "a click did not restore it";

    Desktop::minimize(window);
    ASSERT_TRUE(Desktop::waitHidden(window));
    Desktop::click(icon.center(), 3);
    const QString menu = Desktop::windowOf(QStringLiteral("vorlenk"), {}, 10000);
    ASSERT_FALSE(menu.isEmpty()) << "no tray menu";
    EXPECT_TRUE(Desktop::waitAtRest(Desktop::geometry(menu)));
    // Quick Entry with the hot key as the File menu names it, then Show Vorlenk.
    Desktop::picture(QStringLiteral("tray-menu"));
    Desktop::key({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    EXPECT_EQ(Desktop::windowOf(QStringLiteral("vorlenk"), {}, 10000).toStdString(), window.toStdString())
        << "Show Vorlenk did not restore it";

    // Closed as the window manager closes it, the window goes and the program stays in the tray.
    Desktop::activate(window);
    Desktop::key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(Desktop::waitHidden(window));
    Desktop::picture(QStringLiteral("tray-window-closed"));
    Desktop::click(icon.center());
    // A closed window is made anew, under a new id.
    const QString reopened = Desktop::windowOf(QStringLiteral("vorlenk"), {}, 10000);
    ASSERT_FALSE(reopened.isEmpty()) << "the program did not stay in the tray";
    EXPECT_TRUE(Desktop::waitAtRest(Desktop::geometry(reopened)));
    Desktop::picture(QStringLiteral("tray-window-reopened"));

    // With the window closed again, the menu's last entry quits.
    Desktop::activate(reopened);
    Desktop::key(QStringLiteral("alt+F4"));
    ASSERT_TRUE(Desktop::waitHidden(reopened));
    Desktop::click(icon.center(), 3);
    const QString lastMenu = Desktop::windowOf(QStringLiteral("vorlenk"), {}, 10000);
    ASSERT_FALSE(lastMenu.isEmpty()) << "no tray menu";
    EXPECT_TRUE(Desktop::waitAtRest(Desktop::geometry(lastMenu)));
    Desktop::key({QStringLiteral("Up"), QStringLiteral("Return")});
    EXPECT_TRUE(app.waitForExit()) << "Quit did not end the program: " << app.errors().toStdString();
}

} // namespace
} // namespace vorlenk::journey
