#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace vorlenk::journey {

// A desktop with a window manager (openbox) and a panel along the bottom (tint2) holding a taskbar and
// a tray, for the journeys that need them: the others run on the bare display. Both end with it.
class PanelDesktop {
public:
    PanelDesktop();
    ~PanelDesktop();
    PanelDesktop(const PanelDesktop&) = delete;
    PanelDesktop& operator=(const PanelDesktop&) = delete;

    bool isReady() const { return ready_; }
    // The panel's height along the bottom of the screen.
    static constexpr int panelHeight = 32;

private:
    // Whether the panel's window came up while the panel ran; a panel stuck before it is started again.
    bool panelShown();
    QTemporaryDir folder_;
    QProcess windowManager_;
    QProcess panel_;
    bool ready_ = false;
};

} // namespace vorlenk::journey
