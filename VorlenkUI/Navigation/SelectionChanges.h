#pragma once

#include <QObject>

namespace vorlenk {

// The changes of a window's selection topic, told after the new value is stored. Main thread only.
class SelectionChanges : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void shownViewChanged();
    void selectionsChanged();
    void selectedTaskIdsChanged();
    void revealedTaskIdChanged();
    void collapsesColumnsChanged();
    void renamingItemChanged();
    void pendingNewItemChanged();
    void isSelectingChanged();
    void isSelectingProjectsChanged();
    void trashBandChanged();
    void selectedTrashRowIdsChanged();
};

} // namespace vorlenk
