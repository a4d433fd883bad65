// Logbook queries of the workspace store.
#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Lists/Logbook/LogbookGrouping.h"
#include "VorlenkCore/Lists/Logbook/LogbookHierarchy.h"
#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

namespace vorlenk {

const QHash<ID<TaskItem>, const TaskItem*>& WorkspaceStore::loggedIndex() const {
    if (!loggedIndex_ || loggedIndex_->version != snapshotVersion_ || loggedIndex_->source != snapshot_)
        loggedIndex_ =
            LoggedIndex{snapshotVersion_, snapshot_, LogbookHierarchy::index(snapshot_->loggedTasks)};
    return loggedIndex_->byId;
}

std::vector<LogbookGroup> WorkspaceStore::logbook(LogbookDateFilter filter) const {
    return Perf::interval(QLatin1StringView("logbook"), [&] {
        const std::vector<LogbookRow> rows =
            LogbookQuery::rows(snapshot_->loggedTasks, snapshot_->projects, filter, clock_->now(), calendar_);
        const auto& byId = loggedIndex();
        const std::vector<LogbookRow> nested = LogbookHierarchy::rows(rows, snapshot_->loggedTasks, &byId);
        return LogbookGrouping::groups(nested, clock_->now(), calendar_);
    });
}

QHash<ID<TaskItem>, std::vector<LogbookManifestEntry>>
WorkspaceStore::logbookManifests(LogbookDateFilter filter) const {
    return Perf::interval(QLatin1StringView("logbook.manifests"), [&] {
        const LogbookDateContext context(clock_->now(), calendar_);
        return LogbookHierarchy::manifests(snapshot_->loggedTasks, [&](const TaskItem& task) {
            return LogbookQuery::matches(task.completedAt, filter, context, calendar_);
        });
    });
}

std::map<LogbookDateFilter, qint64> WorkspaceStore::logbookCounts() const {
    return Perf::interval(QLatin1StringView("logbook.counts"), [&] {
        const LogbookDateContext context(clock_->now(), calendar_);
        std::vector<QDateTime> times;
        for (const TaskItem& task : snapshot_->loggedTasks) {
            if (LogbookQuery::isInLogbook(task) && task.completedAt)
                times.push_back(*task.completedAt);
        }
        for (const Project& project : snapshot_->projects) {
            if (LogbookQuery::isInLogbook(project) && project.completedAt)
                times.push_back(*project.completedAt);
        }
        std::map<LogbookDateFilter, qint64> counts;
        for (const LogbookDateFilter filter : allLogbookDateFilters) {
            qint64& count = counts[filter];
            for (const QDateTime& time : times) {
                if (LogbookQuery::matches(time, filter, context, calendar_))
                    ++count;
            }
        }
        return counts;
    });
}

std::vector<TaskItem> WorkspaceStore::loggedTasksInProject(const ID<Project>& projectId) const {
    std::vector<TaskItem> result;
    for (const TaskItem& task : snapshot_->loggedTasks) {
        if (task.projectId == projectId && task.type != TaskType::header)
            result.push_back(task);
    }
    return result;
}

} // namespace vorlenk
