#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace vorlenk {

// Where the Settings window first opens and how tall it stands. Screen coordinates run down from the
// top-left. It keeps one height whatever tab is chosen, so switching tabs never resizes the window under
// the pointer: the room of the tallest pane at the standard text size, where a pane taller than that
// (with large text, or many calendars) scrolls.
struct SettingsWindowPlacement {
    // Kept clear between the window and the edges of the area windows may use.
    static constexpr int margin = 16;
    // The room under the tab bar.
    static constexpr int paneHeight = 540;

    // Centred over the main window's frame when there is one, else over the screen's available area
    // (the part without panels and docks); then moved, as little as it takes, to lie in that area with
    // the margin, its top-left kept inside when it is larger than the area.
    static QPoint firstTopLeft(QSize window, const std::optional<QRect>& mainFrame, const QRect& available);

    // The pane's room under the tab bar, no taller than the available height less the margin above and
    // below (when one is known).
    static int height(int pane, int tabBar, int availableHeight);
};

} // namespace vorlenk
