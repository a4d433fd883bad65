// List contents and counts of the workspace store.
#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Lists/ListFilters.h"
#include "VorlenkCore/Lists/ListMembership.h"
#include "VorlenkCore/Lists/ProjectAreas.h"
#include "VorlenkCore/Lists/SidebarCounts.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <algorithm>

namespace vorlenk {

namespace {

std::vector<TaskItem> copies(const std::vector<const TaskItem*>* tasks) {
    std::vector<TaskItem> result;
    if (!tasks)
        return result;
    result.reserve(tasks->size());
    for (const TaskItem* task : *tasks)
        result.push_back(*task);
    return result;
}

// Upcoming: by start day, then the manual order.
bool upcomingPrecedes(const TaskItem& a, const TaskItem& b) {
    static const DayDate last{9999, 12, 31};
    const DayDate& startA = a.startDate ? *a.startDate : last;
    const DayDate& startB = b.startDate ? *b.startDate : last;
    if (startA != startB)
        return startA < startB;
    return WorkspaceSnapshot::rankPrecedes(a, b);
}

} // namespace

std::vector<TaskItem> WorkspaceStore::tasksInProject(const ID<Project>& projectId) const {
    const auto it = indexes_->topLevelTasksByProject.constFind(projectId);
    return copies(it == indexes_->topLevelTasksByProject.cend() ? nullptr : &*it);
}

std::vector<TaskItem> WorkspaceStore::tasksInArea(const ID<Area>& areaId) const {
    std::vector<TaskItem> result;
    for (const TaskItem& task : snapshot_->tasks) {
        if (task.areaId == areaId && !task.projectId && !task.parentId)
            result.push_back(task);
    }
    return result;
}

std::vector<TaskItem> WorkspaceStore::tasksIn(GtdList list) const {
    std::vector<TaskItem> result;
    for (const TaskItem& task : snapshot_->tasks) {
        if (ListMembership::contains(task, list, indexes_->parent(task), today_, dueSoonDays_))
            result.push_back(task);
    }
    if (list == GtdList::upcoming)
        std::stable_sort(result.begin(), result.end(), &upcomingPrecedes);
    return result;
}

WorkspaceStore::TodaySections WorkspaceStore::todaySections() const {
    TodaySections sections;
    for (TaskItem& task : tasksIn(GtdList::today)) {
        if (ListMembership::isTodayDueOnly(task, today_, dueSoonDays_))
            sections.due.push_back(std::move(task));
        else
            sections.main.push_back(std::move(task));
    }
    return sections;
}

std::optional<TaskItem> WorkspaceStore::task(const ID<TaskItem>& id) const {
    const TaskItem* found = indexes_->task(id);
    return found ? std::optional(*found) : std::nullopt;
}

OutstandingCount WorkspaceStore::outstanding(GtdList list, const std::optional<ID<Area>>& area) const {
    const ListCountKey key{snapshotVersion_, today_, dueSoonDays_, area};
    if (!listCounts_ || listCounts_->first != key) {
        auto counts =
            Perf::interval(QLatin1StringView("sidebar.count"), [&] { return makeListCounts(area); });
        listCounts_.emplace(key, std::move(counts));
    }
    const auto it = listCounts_->second.find(list);
    return it == listCounts_->second.end() ? OutstandingCount::zero() : it->second;
}

qint64 WorkspaceStore::count(GtdList list, const std::optional<ID<Area>>& area) const {
    return outstanding(list, area).total;
}

ProjectTaskTally WorkspaceStore::projectTally(const ID<Project>& projectId) const {
    const ListCountKey key{snapshotVersion_, today_, 0, std::nullopt};
    if (!projectTallies_ || projectTallies_->first != key) {
        auto tallies = Perf::interval(QLatin1StringView("sidebar.projectTally"), [&] {
            return SidebarCounts::projects(snapshot_->tasks, snapshot_->loggedTasks, today_);
        });
        projectTallies_.emplace(key, std::move(tallies));
    }
    return projectTallies_->second.value(projectId);
}

std::map<GtdList, OutstandingCount>
WorkspaceStore::makeListCounts(const std::optional<ID<Area>>& area) const {
    const auto parent = [this](const TaskItem& task) { return indexes_->parent(task); };
    auto all = SidebarCounts::lists(snapshot_->tasks, today_, dueSoonDays_, parent);
    if (!area)
        return all;
    ListFilters filter;
    filter.areaId = area;
    const ProjectAreas projectAreas(snapshot_->projects);
    std::vector<TaskItem> inArea;
    for (const TaskItem& task : snapshot_->tasks) {
        if (filter.matches(task, today_, projectAreas))
            inArea.push_back(task);
    }
    auto counts = SidebarCounts::lists(inArea, today_, dueSoonDays_, parent);
    // The Inbox count is never limited to an area.
    counts.erase(GtdList::inbox);
    if (const auto inbox = all.find(GtdList::inbox); inbox != all.end())
        counts.insert(*inbox);
    return counts;
}

std::map<GtdList, qint64>
WorkspaceStore::outstandingCounts(const std::vector<TaskItem>& tasks, const DayDate& today,
                                  qint64 dueSoonDays,
                                  const std::function<const TaskItem*(const TaskItem&)>& parent) {
    std::map<GtdList, qint64> result;
    for (const auto& [list, count] : SidebarCounts::lists(tasks, today, dueSoonDays, parent))
        result[list] = count.total;
    return result;
}

} // namespace vorlenk
