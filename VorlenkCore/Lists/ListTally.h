#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/OutstandingCount.h"
#include "VorlenkCore/Values/GtdList.h"

#include <array>
#include <map>

namespace vorlenk {

struct TaskItem;

// The sidebar's open-task counts per list for one day and due-soon window, kept up to date task by task:
// a workspace that changed by a few tasks is counted again without reading every task. Each task counts
// with the parent it had when it was added, so one that leaves is taken back with that same parent.
class ListTally {
public:
    ListTally(const DayDate& today, qint64 dueSoonDays) : today_(today), dueSoonDays_(dueSoonDays) {}

    void add(const TaskItem& task, const TaskItem* parent) { apply(task, parent, 1); }
    // What add() does for a task whose lists with its parent, for this day and window, are `bits`
    // (ListMembership::listBits), found once for other uses too.
    void addListed(const TaskItem& task, quint32 bits) { applyBits(task, bits, 1); }
    // Takes back what add() did for this task with this parent.
    void remove(const TaskItem& task, const TaskItem* parent) { apply(task, parent, -1); }
    // Adds the counts of another tally of the same day and window, as of a walk over other tasks.
    void add(const ListTally& other);

    // Lists without tasks are absent; see SidebarCounts::lists.
    std::map<GtdList, OutstandingCount> counts() const;
    const DayDate& today() const { return today_; }
    qint64 dueSoonDays() const { return dueSoonDays_; }

private:
    void apply(const TaskItem& task, const TaskItem* parent, qint64 sign);
    void applyBits(const TaskItem& task, quint32 bits, qint64 sign);

    DayDate today_;
    qint64 dueSoonDays_;
    std::array<OutstandingCount, allGtdLists.size()> perList_{};
};

} // namespace vorlenk
