#include "VorlenkUI/Shell/MainWindow.h"

#include "VorlenkUI/Sidebar/SidebarIconItem.h"

#include <QQmlComponent>
#include <stdexcept>

namespace vorlenk {

MainWindow::MainWindow(AppStores& stores, QObject* parent)
    : MainWindow(stores, PageKeeping::current(), PageBuildQueue::shared(), parent) {}

MainWindow::MainWindow(AppStores& stores, const PageKeeping& keeping, PageBuildQueue& queue, QObject* parent)
    : QObject(parent), model_(stores, keeping, queue) {
    SidebarIconItem::registerType();
    QQmlComponent component(&engine_, source());
    // A view that does not load must fail as documented, not crash inside the engine.
    if (!component.isReady())
        throw std::runtime_error("The main window could not be made: " +
                                 component.errorString().toStdString());
    QObject* root =
        component.createWithInitialProperties({{QStringLiteral("shell"), QVariant::fromValue(&model_)}});
    window_ = qobject_cast<QQuickWindow*>(root);
    if (!window_) {
        delete root;
        throw std::runtime_error("The main window could not be made: " +
                                 component.errorString().toStdString());
    }
}

MainWindow::~MainWindow() {
    delete window_.data();
}

void MainWindow::show() {
    window_->show();
    window_->raise();
    window_->requestActivate();
}

} // namespace vorlenk
