// Logbook queries of the workspace store.
#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Lists/Logbook/LogbookGrouping.h"
#include "VorlenkCore/Lists/Logbook/LogbookHierarchy.h"
#include "VorlenkCore/Lists/Logbook/LogbookPeriodBounds.h"
#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <algorithm>
#include <array>

namespace vorlenk {

// Returns the by-id index of logged tasks, built on first use and kept until the version or the
// snapshot itself changes. The cached entry stores the snapshot it came from next to the index, so
// both parts of the key can be compared. The returned reference points into that entry, so a later
// rebuild replaces what it refers to.
const QHash<ID<TaskItem>, const TaskItem*>& WorkspaceStore::loggedIndex() const {
    if (!loggedIndex_ || loggedIndex_->version != snapshotVersion_ || loggedIndex_->source != snapshot_)
        loggedIndex_ =
            LoggedIndex{snapshotVersion_, snapshot_, LogbookHierarchy::index(snapshot_->loggedTasks)};
    return loggedIndex_->byId;
}

// Works in three steps: filter the rows by period, place dated subtasks under their parents where
// there are any, then group by date. Each step takes over the rows of the one before.
std::vector<LogbookGroup> WorkspaceStore::logbook(LogbookDateFilter filter) const {
    return Perf::interval(QLatin1StringView("logbook"), [&] {
        std::vector<LogbookRow> rows =
            LogbookQuery::rows(snapshot_->loggedTasks, snapshot_->projects, filter, clock_->now(), calendar_);
        // Only a dated subtask can be shown under its parent instead of on its own: without one among the
        // rows, the index of every logged task is not built.
        const bool anyDatedSubtask = std::ranges::any_of(rows, [](const LogbookRow& row) {
            // Rows are made from projects as well as tasks, so taskValue can be null and is tested
            // first.
            const TaskItem* task = row.taskValue();
            return task && task->parentId && task->completedAt;
        });
        if (anyDatedSubtask)
            rows = LogbookHierarchy::rows(std::move(rows), snapshot_->loggedTasks, &loggedIndex());
        return LogbookGrouping::groups(std::move(rows), clock_->now(), calendar_);
    });
}

QHash<ID<TaskItem>, std::vector<LogbookManifestEntry>>
WorkspaceStore::logbookManifests(LogbookDateFilter filter) const {
    return Perf::interval(QLatin1StringView("logbook.manifests"), [&] {
        const LogbookPeriodBounds bounds(LogbookDateContext(clock_->now(), calendar_), calendar_);
        // The predicate borrows the bounds and the filter, which works because the finished hash
        // is returned before either goes out of scope. The bounds are set up once, ahead of the
        // walk over the tasks.
        return LogbookHierarchy::manifests(snapshot_->loggedTasks, [&](const TaskItem& task) {
            return bounds.matches(task.completedAt, filter);
        });
    });
}

std::map<LogbookDateFilter, qint64> WorkspaceStore::logbookCounts() const {
    return Perf::interval(QLatin1StringView("logbook.counts"), [&] {
        const LogbookPeriodBounds bounds(LogbookDateContext(clock_->now(), calendar_), calendar_);
        // Slot n counts for the filter at position n of allLogbookDateFilters; the braces start
        // each slot at zero.
        std::array<qint64, allLogbookDateFilters.size()> tally{};
        // Each completion time is turned into a number once, then tried against every period.
        const auto count = [&](const auto& completedAt) {
            if (!completedAt)
                return;
            // Qt leaves the milliseconds of an invalid date unspecified, so 0 stands in for them.
            const qint64 msecs = completedAt->isValid() ? completedAt->toMSecsSinceEpoch() : 0;
            // The loop does not stop at the first match, because periods may overlap: one
            // completion that matches two filters adds 1 to both, and the counts can sum to more
            // than the number of entries.
            for (size_t index = 0; index < allLogbookDateFilters.size(); ++index) {
                if (bounds.matches(msecs, *completedAt, allLogbookDateFilters[index]))
                    ++tally[index];
            }
        };
        for (const TaskItem& task : snapshot_->loggedTasks) {
            if (LogbookQuery::isInLogbook(task))
                count(task.completedAt);
        }
        for (const Project& project : snapshot_->projects) {
            if (LogbookQuery::isInLogbook(project))
                count(project.completedAt);
        }
        std::map<LogbookDateFilter, qint64> counts;
        // Zero tallies are written too, so the map has a key for each filter.
        for (size_t index = 0; index < allLogbookDateFilters.size(); ++index)
            counts[allLogbookDateFilters[index]] = tally[index];
        return counts;
    });
}

// Keeps snapshot order and skips headers. A task without a project has an empty projectId and
// matches no id.
std::vector<TaskItem> WorkspaceStore::loggedTasksInProject(const ID<Project>& projectId) const {
    std::vector<TaskItem> result;
    for (const TaskItem& task : snapshot_->loggedTasks) {
        if (task.projectId == projectId && task.type != TaskType::header)
            result.push_back(task);
    }
    return result;
}

} // namespace vorlenk
