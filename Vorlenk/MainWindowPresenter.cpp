#include "Vorlenk/MainWindowPresenter.h"

#include <QGuiApplication>
#include <QWindow>

namespace vorlenk {

bool MainWindowPresenter::bringMainWindowForward() const {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || window->type() != Qt::Window || (canBeMain_ && !canBeMain_(window)))
            continue;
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
