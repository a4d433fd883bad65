#pragma once

#include "VorlenkCore/Lists/Grouping/TaskPlace.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QHash>
#include <vector>

namespace vorlenk {

// Finds the place of tasks among one set of projects and areas, which it reads once; a task's place is
// then two look-ups of its ids.
class TaskPlaces {
public:
    TaskPlaces(const std::vector<Project>& projects, const std::vector<Area>& areas);

    TaskPlace of(const TaskItem& task) const;

private:
    struct ProjectEntry {
        qint32 open = TaskPlace::none;
        bool someday = false;
    };
    QHash<ID<Project>, ProjectEntry> projects_;
    QHash<ID<Area>, qint32> areas_;
};

} // namespace vorlenk
