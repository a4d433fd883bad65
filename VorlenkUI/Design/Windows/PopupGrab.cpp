#include "VorlenkUI/Design/Windows/PopupGrab.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

namespace vorlenk {
namespace {

// The shown popup menu, the last opened of them (a submenu over its menu); none while no menu is open.
// Tool tips are windows of their own type and take nothing.
QWindow* shownPopup() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (auto window = windows.crbegin(); window != windows.crend(); ++window)
        if ((*window)->type() == Qt::Popup && (*window)->isVisible())
            return *window;
    return nullptr;
}

// The Qt Quick window an event is for: the window itself, or for a shortcut's first look, the item
// that holds its keyboard.
QQuickWindow* quickWindowOf(QObject* watched) {
    if (auto* window = qobject_cast<QQuickWindow*>(watched))
        return window;
    auto* item = qobject_cast<QQuickItem*>(watched);
    return item ? item->window() : nullptr;
}

} // namespace

PopupGrab::PopupGrab(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

PopupGrab::~PopupGrab() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool PopupGrab::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool key =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!key && !press)
        return false;
    // A press reaches the window before its items; a key's shortcut look asks the focused item first.
    QQuickWindow* window = press ? qobject_cast<QQuickWindow*>(watched) : quickWindowOf(watched);
    if (!window)
        return false;
    QWindow* popup = shownPopup();
    if (!popup || popup == window)
        return false;
    if (key) {
        // The menu's window hands the key to the menu, which takes the arrows, Return and Escape as
        // its own, and so also from the window's shortcuts.
        QCoreApplication::sendEvent(popup, event);
        return true;
    }
    // Outside the menu, where the menu's window closes it; the click does nothing else.
    const auto* click = static_cast<const QMouseEvent*>(event);
    const QPointF global = click->globalPosition();
    QMouseEvent outside(type, popup->mapFromGlobal(global), global, click->button(), click->buttons(),
                        click->modifiers(), click->pointingDevice());
    outside.setTimestamp(click->timestamp());
    QCoreApplication::sendEvent(popup, &outside);
    return true;
}

} // namespace vorlenk
