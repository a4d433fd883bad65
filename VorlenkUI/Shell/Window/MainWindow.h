#pragma once

#include "VorlenkUI/Design/Icons/PaintedIconPicture.h"
#include "VorlenkUI/Shell/Window/IdleGarbageCollector.h"
#include "VorlenkUI/Shell/Window/MainWindowModel.h"
#include "VorlenkUI/Shell/Window/WindowEngine.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRect>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

// The main window: its model and the view loaded from the application's resources. The window is made
// hidden; show() puts it on screen and brings it forward. Its size and place are remembered under
// "mainWindowFrame" and given back when it is made again, never below its minimum size and never off
// every screen. The icons of its first frame that shows the workspace are kept for the next start, under
// "mainWindowFirstPictures". Main thread only.
class MainWindow : public QObject {
    Q_OBJECT

public:
    static QUrl source() { return QUrl(QStringLiteral("qrc:/qt/qml/Vorlenk/Shell/MainWindow.qml")); }

    // Throws std::runtime_error with the view's errors when the view cannot be made. Runs in the engine
    // of the view read ahead, or in one of its own when given none.
    explicit MainWindow(AppStores& stores, std::unique_ptr<WindowEngine> windowEngine = {},
                        QObject* parent = nullptr);
    // With the deck's switches and build queue given.
    MainWindow(AppStores& stores, const PageKeeping& keeping, PageBuildQueue& queue,
               std::unique_ptr<WindowEngine> windowEngine = {}, QObject* parent = nullptr);
    ~MainWindow() override;

    static inline const QString frameKey = QStringLiteral("mainWindowFrame");
    // Whether the window was left maximised: it opens so again, its frame kept for when it is restored.
    static inline const QString maximizedKey = QStringLiteral("mainWindowMaximized");
    // The frame a window opens at from the one remembered: at least `minimum` in size, within the room of
    // the screen (of `screens`, their available areas) that holds most of it, or at the first screen's
    // corner when it overlaps none; none when nothing usable was remembered.
    static std::optional<QRect> restoredFrame(const std::optional<QRect>& remembered, QSize minimum,
                                              const std::vector<QRect>& screens);

    MainWindowModel& model() { return model_; }
    QQuickWindow* window() const { return window_; }
    // Shows the window and brings it in front of the others.
    void show();

private:
    void rememberFrame();
    // Once the window is up, the frame the desktop drew round it is brought within the screen's room too.
    void fitDecoration();
    void keepFirstPictures(const std::vector<PaintedIconPicture>& pictures);

    std::shared_ptr<UserDefaults> defaults_;
    QTimer frameWrite_;
    MainWindowModel model_;
    std::unique_ptr<WindowEngine> windowEngine_;
    QQmlEngine& engine_;
    QPointer<QQuickWindow> window_;
    std::unique_ptr<IdleGarbageCollector> idleCollector_;
    QMetaObject::Connection firstPictures_;
    QMetaObject::Connection menusAfterFirstFrame_;
    QMetaObject::Connection decorationFit_;
};

} // namespace vorlenk
