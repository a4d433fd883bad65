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
    // The room under the tab bar in a face whose lines stand `paneLineSpacing` pixels apart (DejaVu
    // Sans at the standard size): the General pane's height there.
    static constexpr int paneHeight = 540;
    static constexpr double paneLineSpacing = 14;
    // The lines of text the General pane stacks: each pixel a face puts between its lines beyond
    // `paneLineSpacing` makes the pane taller by that many pixels (Noto Sans, 16.3 pixels apart, lays it
    // out 563 pixels tall).
    static constexpr int paneTextLines = 12;

    // The room under the tab bar for the tallest pane in a face whose lines stand that far apart: never
    // less than `paneHeight`.
    static int paneRoom(double lineSpacing);

    // Centred over the main window's frame when there is one, else over the screen's available area
    // (the part without panels and docks); then moved, as little as it takes, to lie in that area with
    // the margin, its top-left kept inside when it is larger than the area.
    static QPoint firstTopLeft(QSize window, const std::optional<QRect>& mainFrame, const QRect& available);

    // The pane's room under the tab bar, no taller than the available height less the margin above and
    // below (when one is known).
    static int height(int pane, int tabBar, int availableHeight);
};

} // namespace vorlenk
