#pragma once

#include "VorlenkIntents/MainWindowPresenting.h"

#include <functional>

class QWindow;

namespace vorlenk {

// Brings the main window to the user: the first visible window, in the application's window order, that
// can be a main window (never the quick-entry panel, a tool window or a dialog) is restored when
// minimised, raised and activated; when there is none, the main window is opened again. Main thread
// only.
class MainWindowPresenter : public MainWindowPresenting {
public:
    // Opens the main window when none is left to bring forward.
    MainWindowPresenter(std::function<bool(const QWindow*)> canBeMain, std::function<void()> reopen)
        : canBeMain_(std::move(canBeMain)), reopen_(std::move(reopen)) {}

    // True when a visible main window came forward.
    bool bringMainWindowForward() const;
    void presentMainWindow() const override;

private:
    std::function<bool(const QWindow*)> canBeMain_;
    std::function<void()> reopen_;
};

} // namespace vorlenk
