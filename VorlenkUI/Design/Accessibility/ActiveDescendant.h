#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace vorlenk {

// Tells a screen reader which item of a list the keys act on while the keyboard stays elsewhere: the
// highlighted result under a search field that keeps the typing. The field keeps the focus; the item is
// the list's active descendant, never focused itself. Main thread only.
class ActiveDescendant : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ActiveDescendant(QObject* parent = nullptr) : QObject(parent) {}

    // Sends the list's active-descendant change for item, one of the list's accessible children.
    // Nothing for a null list or item, an item the list does not hold, or while no assistive technology
    // listens.
    Q_INVOKABLE static void tell(QQuickItem* list, QQuickItem* item);
};

} // namespace vorlenk
