#pragma once

class QWindow;

namespace vorlenk {

// What the desktop is told about a window beyond Qt's own flags, and what it can draw. These speak to an
// X11 window manager; on any other platform they do nothing and the desktop is taken to composite.
struct DesktopWindowHints {
    // Keeps the window out of taskbars and pagers (_NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER): a panel
    // or a widget is part of the program, not a window of its own to switch to. The window manager drops
    // the state whenever the window is hidden, so it is set again before every show, and at once when the
    // window is already shown.
    static void keepOffTaskbar(QWindow* window);
    // Whether a compositing manager draws the screen (it owns _NET_WM_CM_S<screen>). Only then does a
    // transparent pixel show what lies behind a window; without one it is black.
    static bool isComposited();
};

} // namespace vorlenk
