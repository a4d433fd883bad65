#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace vorlenk {

// Tells a screen reader that an item is now the one the keys act on while the keyboard stays elsewhere: a
// highlighted result under a search field that keeps the typing. The item says so in its own state
// (Accessible.focused); this sends the focus event that makes the reader speak it. Main thread only.
class AccessibleFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AccessibleFocus(QObject* parent = nullptr) : QObject(parent) {}

    // Nothing for a null item, or while no assistive technology listens.
    Q_INVOKABLE static void tell(QQuickItem* item);
};

} // namespace vorlenk
