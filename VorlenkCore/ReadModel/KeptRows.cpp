#include "VorlenkCore/ReadModel/KeptRows.h"

#include <QSet>
#include <algorithm>

namespace vorlenk::KeptRows {

TaskRows of(const WorkspaceSnapshot& snapshot, const Rule& keeps) {
    std::vector<TaskRows::Row> kept;
    for (const TaskRows::Row& row : snapshot.tasks.rows()) {
        if (keeps(*row))
            kept.push_back(row);
    }
    // The rows are carried from commit to commit: the room the vector grew by and did not fill is given
    // back rather than kept with them.
    kept.shrink_to_fit();
    return TaskRows(std::move(kept));
}

std::optional<TaskRows> following(TaskRows previous, const SnapshotChanges& changes,
                                  const WorkspaceSnapshot& after, const Rule& keeps) {
    std::vector<TaskRows::Row> rows = std::move(previous).takeRows();
    if (!changes.liveLeft.empty()) {
        const QSet<const TaskItem*> left(changes.liveLeft.begin(), changes.liveLeft.end());
        std::erase_if(rows, [&](const TaskRows::Row& row) { return left.contains(row.get()); });
    }
    for (const TaskItem* task : changes.liveArrived) {
        if (!keeps(*task))
            continue;
        // The shared row of the arrival is at its rank place in the snapshot it arrived in.
        auto found =
            std::lower_bound(after.tasks.begin(), after.tasks.end(), *task, &WorkspaceSnapshot::rankPrecedes);
        while (found != after.tasks.end() && &*found != task &&
               !WorkspaceSnapshot::rankPrecedes(*task, *found))
            ++found;
        if (found == after.tasks.end() || &*found != task)
            return std::nullopt;
        const auto place = std::lower_bound(rows.begin(), rows.end(), *task,
                                            [](const TaskRows::Row& row, const TaskItem& item) {
                                                return WorkspaceSnapshot::rankPrecedes(*row, item);
                                            });
        rows.insert(place, found.shared());
    }
    return TaskRows(std::move(rows));
}

} // namespace vorlenk::KeptRows
