// List contents and counts of the workspace store.
#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Lists/Grouping/ContainerRows.h"
#include "VorlenkCore/Lists/Plans/PlanLayout.h"
#include "VorlenkCore/Lists/ProjectAreas.h"
#include "VorlenkCore/Lists/SidebarCounts.h"
#include "VorlenkCore/ReadModel/ListMembers.h"
#include "VorlenkCore/ReadModel/UnlistedTasks.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <algorithm>

namespace vorlenk {

namespace {

// Upcoming: by start day, then the manual order.
bool upcomingPrecedes(const TaskItem& a, const TaskItem& b) {
    // Stands in for a missing start day, so undated tasks sort after those dated earlier. Two
    // undated tasks tie on the day and are ordered by rank: a task starting 3 May precedes one of
    // 9 May whatever their ranks, and both precede an undated one.
    static const DayDate last{9999, 12, 31};
    const DayDate& startA = a.startDate ? *a.startDate : last;
    const DayDate& startB = b.startDate ? *b.startDate : last;
    if (startA != startB)
        return startA < startB;
    return WorkspaceSnapshot::rankPrecedes(a, b);
}

} // namespace

SnapshotTasks WorkspaceStore::tasksInProject(const ID<Project>& projectId) const {
    return {liveSource(), indexes_->topLevelTasksByProject.value(projectId)};
}

SnapshotTasks WorkspaceStore::tasksInArea(const ID<Area>& areaId) const {
    return {liveSource(), indexes_->looseTasksByArea.value(areaId)};
}

SnapshotTasks WorkspaceStore::tasksIn(GtdList list) const {
    // The members of the indexes' snapshot, which the list keeps alive.
    const std::shared_ptr<const ListMembers> members = listMembers();
    // A copy, because the member lists are cached and shared; sorting them in place would change
    // the order for the other readers.
    std::vector<const TaskItem*> result = members->of(list);
    if (list == GtdList::upcoming) {
        // Stable, so tasks equal in both day and rank keep the order they had among the members.
        std::stable_sort(result.begin(), result.end(),
                         [](const TaskItem* a, const TaskItem* b) { return upcomingPrecedes(*a, *b); });
    }
    return {liveSource(), std::move(result)};
}

std::shared_ptr<const ListMembers> WorkspaceStore::listMembers() const {
    // Rebuilt when the day or the due-soon span changes. The snapshot is not compared here, so
    // code that replaces indexes_ has to drop listMembers_ as well, or the old members would be
    // served.
    if (!listMembers_ || listMembers_->today() != today_ || listMembers_->dueSoonDays() != dueSoonDays_) {
        listMembers_ = Perf::interval(QLatin1StringView("list.members"), [&] {
            return std::make_shared<const ListMembers>(*indexes_, today_, dueSoonDays_);
        });
    }
    return listMembers_;
}

WorkspaceStore::TodaySections WorkspaceStore::todaySections() const {
    std::vector<const TaskItem*> main;
    std::vector<const TaskItem*> due;
    const SnapshotTasks today = tasksIn(GtdList::today);
    // Each task of Today goes into exactly one of the two sections, and both keep the order of the
    // list.
    for (const TaskItem* task : today.items()) {
        if (ListMembership::isTodayDueOnly(*task, today_, dueSoonDays_))
            due.push_back(task);
        else
            main.push_back(task);
    }
    return {{liveSource(), std::move(main)}, {liveSource(), std::move(due)}};
}

std::vector<PlanLayout::Group> WorkspaceStore::todayGroups() const {
    // Kept in a named local so that the items of both sections stay valid during the call below.
    const TodaySections sections = todaySections();
    std::vector<ID<Area>> areaOrder;
    for (const Area& area : areas())
        areaOrder.push_back(area.id);
    return PlanLayout::groups(sections.main.items(), sections.due.items(), indexes_->projectsById, areaOrder);
}

std::vector<TaskItem> WorkspaceStore::container(const ContainerKey& key,
                                                const GtdTransitions::ViewContext& view) const {
    // Reads the tasks of the current snapshot directly, without the cached list members.
    return ContainerRows::rows(key, snapshot_->tasks, view, today_, dueSoonDays_);
}

std::optional<TaskItem> WorkspaceStore::task(const ID<TaskItem>& id) const {
    const TaskItem* found = indexes_->task(id);
    return found ? std::optional(*found) : std::nullopt;
}

TaskRows::Row WorkspaceStore::taskRow(const ID<TaskItem>& id) const {
    const TaskItem* found = indexes_->task(id);
    // The row shares ownership of the indexes and points at the task inside them. Nothing is
    // copied, but one row held for long keeps the whole indexes alive.
    return found ? TaskRows::Row(indexes_, found) : nullptr;
}

OutstandingCount WorkspaceStore::outstanding(GtdList list, const std::optional<ID<Area>>& area) const {
    // Everything the counts depend on is in the key. Only one entry is kept, so asking in turn for
    // two areas recounts each time, while asking for several lists of one area counts once.
    const ListCountKey key{snapshotVersion_, today_, dueSoonDays_, area};
    if (!listCounts_ || listCounts_->first != key) {
        auto counts = Perf::interval(QLatin1StringView("sidebar.count"), [&] { return listedCounts(area); });
        listCounts_.emplace(key, std::move(counts));
    }
    const auto it = listCounts_->second.find(list);
    // A list without an entry has nothing outstanding and reads as zero.
    return it == listCounts_->second.end() ? OutstandingCount::zero() : it->second;
}

qint64 WorkspaceStore::count(GtdList list, const std::optional<ID<Area>>& area) const {
    return outstanding(list, area).total;
}

ProjectTaskTally WorkspaceStore::projectTally(const ID<Project>& projectId) const {
    // The tallies depend on neither the due-soon span nor an area, so those fields are fixed. A
    // change of the due-soon setting therefore leaves this cache valid.
    const ListCountKey key{snapshotVersion_, today_, 0, std::nullopt};
    if (!projectTallies_ || projectTallies_->first != key) {
        auto tallies = Perf::interval(QLatin1StringView("sidebar.projectTally"), [&] {
            // Logged tasks are counted with the live ones, so finished work still adds to a
            // project's completion after it has been logged.
            return SidebarCounts::projects(snapshot_->tasks, snapshot_->loggedTasks, today_);
        });
        projectTallies_.emplace(key, std::move(tallies));
    }
    return projectTallies_->second.value(projectId);
}

std::map<GtdList, OutstandingCount> WorkspaceStore::listedCounts(const std::optional<ID<Area>>& area) const {
    auto counts = makeListCounts(area);
    // Corrects the counts in place, so it has to run after they are made and with the same area.
    UnlistedTasks::takeBack(counts, *snapshot_, *indexes_, today_, dueSoonDays_, area);
    return counts;
}

std::map<GtdList, OutstandingCount>
WorkspaceStore::makeListCounts(const std::optional<ID<Area>>& area) const {
    const auto parent = [this](const TaskItem& task) { return indexes_->parent(task); };
    // Counted over all tasks even when an area is given, because the Inbox figure is taken from
    // here.
    auto all = SidebarCounts::lists(snapshot_->tasks, today_, dueSoonDays_, parent);
    if (!area)
        return all;
    ListFilters filter;
    filter.areaId = area;
    const ProjectAreas projectAreas(snapshot_->projects);
    // Points into the snapshot's tasks and is used only within this call.
    std::vector<const TaskItem*> inArea;
    for (const TaskItem& task : snapshot_->tasks) {
        if (filter.matches(task, today_, projectAreas))
            inArea.push_back(&task);
    }
    auto counts = SidebarCounts::listsOf(inArea, today_, dueSoonDays_, parent);
    // The Inbox count is never limited to an area.
    counts.erase(GtdList::inbox);
    // The area's own entry had to be erased first, since insert leaves an existing key unchanged.
    // With 12 tasks in the Inbox and 3 of them in the area, the result still says 12.
    if (const auto inbox = all.find(GtdList::inbox); inbox != all.end())
        counts.insert(*inbox);
    return counts;
}

std::map<GtdList, qint64>
WorkspaceStore::outstandingCounts(const TaskRows& tasks, const DayDate& today, qint64 dueSoonDays,
                                  const std::function<const TaskItem*(const TaskItem&)>& parent) {
    // Static in effect: the result rests on the arguments alone, with no cache and no correction
    // for unlisted tasks, and keeps just the total of each count.
    std::map<GtdList, qint64> result;
    for (const auto& [list, count] : SidebarCounts::lists(tasks, today, dueSoonDays, parent))
        result[list] = count.total;
    return result;
}

} // namespace vorlenk
