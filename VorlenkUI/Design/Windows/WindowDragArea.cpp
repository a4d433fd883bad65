/*
 * Tells a click from a window drag by following one press to its end. The press records where the
 * pointer and the window were, and the first move past the threshold with the left button held
 * decides once who carries the window. A release or a lost grab then closes the press.
 */
#include "VorlenkUI/Design/Windows/WindowDragArea.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace vorlenk {

WindowDragArea::WindowDragArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

void WindowDragArea::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    moving_ = false;
    systemMove_ = false;
    pressedAt_ = event->globalPosition();
    windowAt_ = window() ? window()->position() : QPoint();
    event->accept();
}

void WindowDragArea::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || !(event->buttons() & Qt::LeftButton) || !window())
        return;
    const QPointF now = event->globalPosition();
    if (!moving_) {
        // A pointer 3 across and 2 down from the press makes 5 and is still a click; 4 and 2 make
        // 6 and start the move.
        if (!startsMove(pressedAt_, now))
            return;
        moving_ = true;
        emit moveStarted();
        systemMove_ = window()->startSystemMove();
    }
    if (systemMove_)
        return;
    // Measured from the press in global coordinates, so rounding does not add up from event to
    // event and the window's own movement does not disturb the sum.
    window()->setPosition(windowAt_ + (now - pressedAt_).toPoint());
    emit moved();
}

void WindowDragArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasMove = moving_;
    pressed_ = false;
    moving_ = false;
    if (wasMove) {
        emit moved();
        return;
    }
    emit clicked(int(event->button()));
}

// A release has already cleared moving_, so an ungrab after it reports no second move.
void WindowDragArea::mouseUngrabEvent() {
    // The window manager took the pointer for its move; the move has ended by the time it gives it back.
    if (moving_)
        emit moved();
    pressed_ = false;
    moving_ = false;
}

} // namespace vorlenk

#include "moc_WindowDragArea.cpp"
