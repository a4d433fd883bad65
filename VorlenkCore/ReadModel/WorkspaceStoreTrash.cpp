// Trash queries of the workspace store.
#include "VorlenkCore/ReadModel/Trash/TrashRetention.h"
#include "VorlenkCore/ReadModel/Trash/TrashRows.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <algorithm>

namespace vorlenk {

// The one source of the retention period for the trash queries below, so that rows, band counts
// and the total agree on what has expired.
qint64 WorkspaceStore::trashRetentionDays() const {
    return TrashRetention::days(snapshot_->trashRetentionDays);
}

std::vector<TaskItem> WorkspaceStore::visibleTrashedTasks() const {
    // The time and the period are read once before the loop, so every task is judged against the
    // same moment. Expired tasks can still be in the snapshot, which is why they are filtered
    // here.
    const QDateTime now = clock_->now();
    const qint64 days = trashRetentionDays();
    std::vector<TaskItem> result;
    for (const TaskItem& task : snapshot_->trashedTasks) {
        if (!TrashRetention::isExpired(task.rare->trashedAt, days, now))
            result.push_back(task);
    }
    return result;
}

std::vector<Project> WorkspaceStore::visibleTrashedProjects() const {
    const QDateTime now = clock_->now();
    const qint64 days = trashRetentionDays();
    std::vector<Project> result;
    for (const Project& project : snapshot_->projects) {
        // Trashed projects share one list with the others, so the trashed mark is tested before
        // the expiry.
        if (project.isTrashed && !TrashRetention::isExpired(project.trashedAt, days, now))
            result.push_back(project);
    }
    return result;
}

std::vector<TrashRow> WorkspaceStore::trashRows() const {
    // Passes on the trashed entries unfiltered, together with the retention period and the time.
    return TrashRows::rows(snapshot_->trashedTasks, snapshot_->trashedProjects(), trashRetentionDays(),
                           clock_->now());
}

std::vector<TrashRow> WorkspaceStore::trashRows(TrashBand band) const {
    std::vector<TrashRow> rows = trashRows();
    // The band for everything needs no filter, so the rows are returned as they are.
    if (band == TrashBand::all)
        return rows;
    return TrashBands::filter(rows, band, clock_->now(), calendar_);
}

std::map<TrashBand, qint64> WorkspaceStore::trashBandCounts() const {
    // Read where the snapshot keeps them: the sidebar counts after every change, and a long Trash holds
    // a hundred thousand tasks.
    const QDateTime now = clock_->now();
    const qint64 days = trashRetentionDays();
    std::vector<std::optional<QDateTime>> times;
    // Sized for the tasks alone; the projects added further down may make the list grow.
    times.reserve(snapshot_->trashedTasks.size());
    for (const TaskItem& task : snapshot_->trashedTasks)
        if (!TrashRetention::isExpired(task.rare->trashedAt, days, now))
            times.push_back(task.rare->trashedAt);
    // Projects pass the same expiry test inside visibleTrashedProjects, so only their times are
    // added here.
    for (const Project& project : visibleTrashedProjects())
        times.push_back(project.trashedAt);
    return TrashBands::counts(times, now, calendar_);
}

qint64 WorkspaceStore::trashCount() const {
    const QDateTime now = clock_->now();
    const qint64 days = trashRetentionDays();
    // Counts the tasks in place instead of copying them through visibleTrashedTasks. The expiry
    // test must stay the same in both, or the count would differ from the list.
    const auto visible = std::ranges::count_if(snapshot_->trashedTasks, [&](const TaskItem& task) {
        return !TrashRetention::isExpired(task.rare->trashedAt, days, now);
    });
    return qint64(visible) + qint64(visibleTrashedProjects().size());
}

} // namespace vorlenk
