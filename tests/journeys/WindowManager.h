#pragma once

#include <QProcess>

namespace vorlenk::journey {

// A window manager (openbox) alone on the journeys' display, with no compositor and no panel: it places,
// decorates and stacks the program's windows and menus as a person's desktop does, and the screen's room
// is all of the screen. It ends with this.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool isReady() const { return ready_ && process_.state() == QProcess::Running; }

private:
    static bool managing();
    QProcess process_;
    bool ready_ = false;
};

} // namespace vorlenk::journey
