/*
 * Makes a QML engine, readies it through ViewModules, then starts loading the main window's source
 * in the background.
 */
#include "VorlenkUI/Shell/MainWindowView.h"

#include "VorlenkUI/Design/ViewModules.h"
#include "VorlenkUI/Shell/MainWindow.h"

namespace vorlenk {

MainWindowView::MainWindowView() : engine_(std::make_unique<QQmlEngine>()) {
    ViewModules::prepare(*engine_);
    ahead_ =
        std::make_unique<QQmlComponent>(engine_.get(), MainWindow::source(), QQmlComponent::Asynchronous);
}

} // namespace vorlenk
