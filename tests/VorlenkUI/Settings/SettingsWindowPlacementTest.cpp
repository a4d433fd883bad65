#include "VorlenkUI/Settings/SettingsWindowPlacement.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// A 1440 × 900 screen whose bottom 32 pixels are a panel.
const QRect available(0, 0, 1440, 868);
const QSize window(460, 560);

TEST(SettingsWindowPlacement, FirstOpensCentredOverTheMainWindowAndClearOfThePanels) {
    struct Case {
        const char* name;
        std::optional<QRect> mainFrame;
        QSize size;
        QPoint topLeft;
    };
    const std::vector<Case> cases{
        {"over the main window", QRect(200, 100, 960, 640), window, QPoint(449, 139)},
        {"no main window: the middle of the screen", std::nullopt, window, QPoint(489, 153)},
        {"an invalid frame counts as none", QRect(), window, QPoint(489, 153)},
        // The main window near the panel: moved up just enough to keep the margin above the panel.
        {"a main window low on the screen", QRect(300, 500, 700, 360), window, QPoint(419, 292)},
        {"a main window half off the left edge", QRect(-600, 50, 700, 500), window, QPoint(16, 19)},
        {"a main window off the right edge", QRect(1200, 200, 800, 600), window, QPoint(964, 219)},
        // Larger than the screen: its top-left corner, title bar and all, stays inside.
        {"a window taller than the screen", QRect(200, 100, 960, 640), QSize(460, 1200), QPoint(449, 16)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsWindowPlacement::firstTopLeft(c.size, c.mainFrame, available), c.topLeft) << c.name;
    // On a second screen to the right, the window stays on that screen.
    const QRect right(1440, 0, 1920, 1080);
    EXPECT_EQ(SettingsWindowPlacement::firstTopLeft(window, QRect(1500, 40, 400, 300), right),
              QPoint(1469, 16));
}

TEST(SettingsWindowPlacement, OneHeightForEveryTabWithinTheScreen) {
    EXPECT_EQ(SettingsWindowPlacement::height(520, 40, 868), 560);
    // A short screen: the margin above and below stays free, and the pane scrolls.
    EXPECT_EQ(SettingsWindowPlacement::height(520, 40, 500), 468);
    // Never shorter than the tab bar.
    EXPECT_EQ(SettingsWindowPlacement::height(520, 40, 60), 40);
    EXPECT_EQ(SettingsWindowPlacement::height(SettingsWindowPlacement::paneHeight, 20, 868),
              SettingsWindowPlacement::paneHeight + 20);
    // No screen known yet: the whole room.
    EXPECT_EQ(SettingsWindowPlacement::height(520, 40, 0), 560);
}

// The panes' room grows with the face's distance between lines, as the text of the tallest pane does,
// and never shrinks below the standard room.
TEST(SettingsWindowPlacement, ThePanesRoomGrowsWithTheFacesLines) {
    EXPECT_EQ(SettingsWindowPlacement::paneRoom(13.97), SettingsWindowPlacement::paneHeight) << "DejaVu Sans";
    EXPECT_EQ(SettingsWindowPlacement::paneRoom(10), SettingsWindowPlacement::paneHeight);
    EXPECT_EQ(SettingsWindowPlacement::paneRoom(std::nan("")), SettingsWindowPlacement::paneHeight);
    // Noto Sans lays the General pane out 563 pixels tall, its lines 16.34 pixels apart.
    EXPECT_GE(SettingsWindowPlacement::paneRoom(16.34), 563) << "Noto Sans";
    EXPECT_LT(SettingsWindowPlacement::paneRoom(16.34), SettingsWindowPlacement::paneRoom(20));
    // A face past any real one stops growing the room: the pane scrolls.
    EXPECT_EQ(SettingsWindowPlacement::paneRoom(1e9), SettingsWindowPlacement::paneRoom(56));
}

} // namespace
} // namespace vorlenk
