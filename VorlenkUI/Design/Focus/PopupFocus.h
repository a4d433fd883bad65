#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace vorlenk {

// Whether an open popup of a window (a menu, a popover, a sheet) holds its keyboard. A part of the window
// that would take the keyboard back on its own, as a list does when an editor in it closes, leaves it
// there: the arrows and Escape belong to what is open. Main thread only.
class PopupFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PopupFocus(QObject* parent = nullptr) : QObject(parent) {}

    // For the window `item` is in; false when it is in none.
    Q_INVOKABLE static bool holdsKeyboard(const QQuickItem* item);
};

} // namespace vorlenk
