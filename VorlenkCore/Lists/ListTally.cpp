/*
 * Keeps running totals per list by adding or subtracting one task at a time. Tasks reach the
 * totals through applyBits(), either with bits worked out in apply() or with bits the caller
 * already has. A removal cancels an addition only if the task and parent are in the same state as
 * when added.
 */
#include "VorlenkCore/Lists/ListTally.h"

#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Lists/SidebarCounts.h"
#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

void ListTally::apply(const TaskItem& task, const TaskItem* parent, qint64 sign) {
    if (task.isCompleted)
        return;
    applyBits(task, ListMembership::listBits(task, parent, today_, dueSoonDays_), sign);
}

void ListTally::applyBits(const TaskItem& task, quint32 bits, qint64 sign) {
    // Completion is tested here too because addListed() does not pass through apply().
    if (task.isCompleted || bits == 0)
        return;
    // Carries the sign, so removing an overdue task lowers both numbers by one.
    const qint64 overdue = SidebarCounts::isOverdue(task, today_) ? sign : 0;
    for (const GtdList list : allGtdLists) {
        if (!(bits & ListMembership::bit(list)))
            continue;
        OutstandingCount& count = perList_[size_t(list)];
        count.total += sign;
        count.overdue += overdue;
    }
}

void ListTally::add(const ListTally& other) {
    for (size_t list = 0; list < perList_.size(); ++list) {
        perList_[list].total += other.perList_[list].total;
        perList_[list].overdue += other.perList_[list].overdue;
    }
}

std::map<GtdList, OutstandingCount> ListTally::counts() const {
    std::map<GtdList, OutstandingCount> result;
    for (const GtdList list : allGtdLists) {
        if (perList_[size_t(list)].total > 0)
            result.emplace(list, perList_[size_t(list)]);
    }
    return result;
}

} // namespace vorlenk
