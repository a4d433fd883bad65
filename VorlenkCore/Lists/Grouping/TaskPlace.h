#pragma once

#include <QtGlobal>

namespace vorlenk {

// Where a task goes when a GTD list page is grouped, by position in the projects and areas of the snapshot
// it was worked out over: the first open project of its project id, and the first normal area of its area
// id, each none when there is no such record. A page groups the task under the project when there is one,
// else under the area, else loose.
struct TaskPlace {
    static constexpr qint32 none = -1;

    qint32 project = none;
    qint32 area = none;
    // Some project of its project id is in Someday, open or not: Anytime leaves the task out.
    bool inSomedayProject = false;

    bool operator==(const TaskPlace&) const = default;
};

} // namespace vorlenk
