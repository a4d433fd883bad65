#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/Grouping/TaskPlace.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/Values/GtdList.h"

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace vorlenk {

class ListTally;

// The live tasks of each GTD list, for one day and due-soon window, in snapshot order: a list page walks
// its members instead of testing every task. Built from a snapshot's indexes, or carried over from the
// previous snapshot's members through the rows that changed, the way the list counts are; either way equal
// to a fresh build. A subtask is a member with the parent it has in the snapshot. The member lists are
// immutable and shared by every copy, so copies are cheap and may be handed between threads. The members
// point into the snapshot of their indexes and are read only while those indexes are alive: the store
// keeps them beside the indexes it publishes them with. The members of a list that groups its page come
// with their places among the snapshot's projects and areas, one a member, so the page is grouped without
// reading its tasks.
class ListMembers {
public:
    using Members = std::vector<const TaskItem*>;
    using Places = std::vector<TaskPlace>;

    ListMembers(const WorkspaceIndexes& indexes, const DayDate& today, qint64 dueSoonDays);
    // The same, counting every task into `tally` (made for the same day and window) as ListTally::add does,
    // in the one walk over the tasks that finds their lists. From `parallelFrom` live tasks on, that walk
    // is cut into stretches walked on several threads at once, as for the indexes a start waits for.
    ListMembers(const WorkspaceIndexes& indexes, const DayDate& today, qint64 dueSoonDays, ListTally& tally,
                std::size_t parallelFrom = std::numeric_limits<std::size_t>::max());

    // Moves the members on to the snapshot of `now` from that of `before`, whose members these are:
    // `leaving` (rows of the previous snapshot) are taken out as they were counted with their old parent,
    // `arriving` (rows of the new one) are put in with their new parent; a row in both is counted again.
    // False, changing nothing, when a row to take out is not found, so the caller builds afresh.
    bool follow(const WorkspaceIndexes& before, const WorkspaceIndexes& now,
                const std::vector<const TaskItem*>& leaving, const std::vector<const TaskItem*>& arriving);

    const Members& of(GtdList list) const { return *lists_[size_t(list)]; }
    // Beside of(list) for a list that groups its page; empty for the others.
    const Places& placesOf(GtdList list) const { return *places_[size_t(list)]; }
    const DayDate& today() const { return today_; }
    qint64 dueSoonDays() const { return dueSoonDays_; }

private:
    DayDate today_;
    qint64 dueSoonDays_;
    std::array<std::shared_ptr<const Members>, allGtdLists.size()> lists_;
    std::array<std::shared_ptr<const Places>, allGtdLists.size()> places_;

    // The members of every list and the places of the grouped ones, in one walk over the live tasks.
    void build(const WorkspaceIndexes& indexes, ListTally* tally, std::size_t parallelFrom);
    // The places of every grouped list's members afresh.
    void placeAll(const WorkspaceSnapshot& snapshot);
};

} // namespace vorlenk
