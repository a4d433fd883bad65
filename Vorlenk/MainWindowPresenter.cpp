#include "Vorlenk/MainWindowPresenter.h"

#include <QGuiApplication>
#include <QWindow>

namespace vorlenk {

bool MainWindowPresenter::bringMainWindowForward() const {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || window->type() != Qt::Window || (canBeMain_ && !canBeMain_(window)))
            continue;
        // A minimised window is visible but not on screen; it comes back in the state it had.
        if (window->windowStates() & Qt::WindowMinimized)
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->raise();
        window->requestActivate();
        return true;
    }
    return false;
}

void MainWindowPresenter::presentMainWindow() const {
    if (!bringMainWindowForward() && reopen_)
        reopen_();
}

} // namespace vorlenk
