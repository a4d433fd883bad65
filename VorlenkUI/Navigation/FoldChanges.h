#pragma once

#include <QObject>

namespace vorlenk {

// The changes of a window's folds and filters, told after the new value is stored. Main thread only.
class FoldChanges : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void filtersChanged();
    void gtdStatusGroupedChanged();
    void collapsedTaskIdsChanged();
    void collapsedProjectsChanged();
    void expandedAreaDetailsChanged();
    void expandedProjectDetailsChanged();
};

} // namespace vorlenk
