#pragma once

#include "VorlenkUI/Shell/MainWindowModel.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>
#include <memory>

namespace vorlenk {

// The main window: its model and the view loaded from the application's resources. The window is made
// hidden; show() puts it on screen and brings it forward. Main thread only.
class MainWindow : public QObject {
    Q_OBJECT

public:
    static QUrl source() { return QUrl(QStringLiteral("qrc:/vorlenk/qml/MainWindow.qml")); }

    // Throws std::runtime_error with the view's errors when the view cannot be made.
    explicit MainWindow(AppStores& stores, QObject* parent = nullptr);
    // With the deck's switches and build queue given.
    MainWindow(AppStores& stores, const PageKeeping& keeping, PageBuildQueue& queue,
               QObject* parent = nullptr);
    ~MainWindow() override;

    MainWindowModel& model() { return model_; }
    QQuickWindow* window() const { return window_; }
    // Shows the window and brings it in front of the others.
    void show();

private:
    MainWindowModel model_;
    QQmlEngine engine_;
    QPointer<QQuickWindow> window_;
};

} // namespace vorlenk
