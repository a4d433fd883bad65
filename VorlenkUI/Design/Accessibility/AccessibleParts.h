#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace vorlenk {

// The accessibility of parts a control's style makes, which a view cannot reach with attached
// properties: a combo box's text field, whose text the box already gives as its value. Main thread only.
class AccessibleParts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AccessibleParts(QObject* parent = nullptr) : QObject(parent) {}

    // Leaves `part` (and what it holds) out of the accessible tree; `owner` is the view's control, whose
    // imports name the attached type. Nothing for a null part.
    Q_INVOKABLE static void hide(QQuickItem* part, QObject* owner);
    // Names `part`: a popup's own item, which no attached property of the view reaches.
    Q_INVOKABLE static void name(QQuickItem* part, const QString& name, QObject* owner);
};

} // namespace vorlenk
