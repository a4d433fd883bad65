#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <cmath>

namespace vorlenk {

// The background of a frameless window, by which the window is dragged: a left press that travels a
// few points starts a move (the window manager's own where it offers one, else the window follows the
// pointer), a press that comes back without one is a click. What lies on top of it takes its own
// presses first.
class WindowDragArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    // How far, in points along both axes together, a press travels before it becomes a move.
    static constexpr double moveThreshold = 6;
    static bool startsMove(QPointF pressedAt, QPointF now) {
        return std::abs(now.x() - pressedAt.x()) + std::abs(now.y() - pressedAt.y()) >= moveThreshold;
    }

    explicit WindowDragArea(QQuickItem* parent = nullptr);

signals:
    // A move began: whoever placed the window lets it go where it is taken.
    void moveStarted();
    // The window was moved by the drag, to where it now is.
    void moved();
    // A press released without a move, with its button (Qt.LeftButton, Qt.RightButton).
    void clicked(int button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    QPointF pressedAt_;
    QPoint windowAt_;
    bool pressed_ = false;
    bool moving_ = false;
    // The window manager carries the move on; the window need not follow the pointer itself.
    bool systemMove_ = false;
};

} // namespace vorlenk
