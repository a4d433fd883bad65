#pragma once

#include <QObject>

namespace vorlenk {

// The changes of a window's folds, filters and area focus, told after the new value is stored. Main thread
// only.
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
    void collapsedAreasChanged();
    void expandedTagsChanged();
    void logbookDateFilterChanged();
    void showsUpcomingReviewsChanged();
    void focusAreaIdChanged();
};

} // namespace vorlenk
