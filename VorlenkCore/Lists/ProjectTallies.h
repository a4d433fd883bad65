#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/ProjectTaskTally.h"
#include "VorlenkCore/Records/ID.h"

#include <QHash>

namespace vorlenk {

struct Project;
struct TaskItem;

// Every project's progress for one day, kept up to date task by task: a workspace that changed by a few
// tasks is tallied again without reading every task. Open and completed tasks of the lists count as they
// stand, logged ones as completed; headers, templates and tasks without a project count nowhere. A
// project none of whose tasks count is absent, as in a fresh tally.
class ProjectTallies {
public:
    explicit ProjectTallies(const DayDate& today) : today_(today) {}

    void add(const TaskItem& task, bool logged) { apply(task, logged, 1); }
    // Takes back what add() did for this task.
    void remove(const TaskItem& task, bool logged) { apply(task, logged, -1); }

    const QHash<ID<Project>, ProjectTaskTally>& tallies() const { return tallies_; }
    const DayDate& today() const { return today_; }

private:
    void apply(const TaskItem& task, bool logged, qint64 sign);

    DayDate today_;
    QHash<ID<Project>, ProjectTaskTally> tallies_;
};

} // namespace vorlenk
