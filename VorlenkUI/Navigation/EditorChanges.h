#pragma once

#include <QObject>

namespace vorlenk {

// The changes of a window's editor topic, told after the new value is stored. Main thread only.
class EditorChanges : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void expandedTaskIdChanged();
    void focusedSubtaskIdChanged();
    void focusedColumnChanged();
};

} // namespace vorlenk
