/*
 * Keeps the ids of a listed trash page together with the inputs they came from, so a later
 * selection can be resolved without a new read. of() builds the listing, holds() tells whether it
 * still matches a snapshot, and choose() maps selected row ids to records. choose() does not check
 * for changes itself, so holds() has to be asked first.
 */
#include "VorlenkCore/ReadModel/Trash/TrashListing.h"

#include "VorlenkCore/ReadModel/Trash/TrashRetention.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Records/RowID.h"

#include <utility>

namespace vorlenk {

namespace {

// Lowers the running minimum by one time. A missing time is passed over, which fits isExpired(),
// where such a record never runs out.
void keepOldest(std::optional<QDateTime>& oldest, const std::optional<QDateTime>& trashedAt) {
    if (trashedAt && (!oldest || *trashedAt < *oldest))
        oldest = trashedAt;
}

} // namespace

std::vector<TrashListing::Row> TrashListing::rowsOf(const std::vector<TrashRow>& rows,
                                                    std::vector<QString> rowIds) {
    std::vector<Row> listed;
    listed.reserve(rows.size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const TrashRow& row = rows[at];
        // Ids are matched to rows by position alone, so they must be in row order. A row past the
        // end of the given ids makes its own.
        QString id = at < rowIds.size() ? std::move(rowIds[at]) : row.id();
        if (const auto* task = std::get_if<TrashRow::Task>(&row.value)) {
            std::vector<Child> children;
            children.reserve(task->children.size());
            for (const TaskItem& child : task->children)
                children.push_back({RowID::task(child.id).rawValue(), child.id});
            listed.push_back({std::move(id), task->task.id, std::move(children)});
        } else {
            listed.push_back({std::move(id), std::get<TrashRow::Project>(row.value).project.id, {}});
        }
    }
    return listed;
}

TrashListing TrashListing::of(const std::vector<TrashRow>& rows, std::vector<QString> rowIds,
                              const WorkspaceSnapshot& snapshot, qint64 retention, TrashBand band,
                              const QDateTime& readAt) {
    // The values are placed by position and must follow the order of the fields in the struct. The
    // oldest time starts empty and is filled by the loop below.
    TrashListing listing{rowsOf(rows, std::move(rowIds)),
                         snapshot.trashedTasks,
                         snapshot.projects,
                         retention,
                         band,
                         readAt,
                         std::nullopt};
    for (const TrashRow& row : rows) {
        if (const auto* task = std::get_if<TrashRow::Task>(&row.value)) {
            keepOldest(listing.oldestTrashedAt, task->task.rare->trashedAt);
            // Subtasks count too: one that expires before its parent would already change the
            // page.
            for (const TaskItem& child : task->children)
                keepOldest(listing.oldestTrashedAt, child.rare->trashedAt);
        } else {
            keepOldest(listing.oldestTrashedAt, std::get<TrashRow::Project>(row.value).project.trashedAt);
        }
    }
    return listing;
}

// An invalid readAt gives false, and so does a now before readAt, since at an earlier time records
// that had expired could be listed again. The projects are compared by value, so that test comes
// last and runs only when the cheaper ones pass.
bool TrashListing::holds(const WorkspaceSnapshot& snapshot, qint64 retention, TrashBand band,
                         const QDateTime& now) const {
    // A record once past its retention stays past it while the time moves on; one listed leaves the
    // page once it is, the oldest first. The trashed tasks are compared by identity: one shared list
    // stays one list while no commit touches them.
    return band == TrashBand::all && this->band == band && this->retention == retention && readAt.isValid() &&
           now >= readAt && !TrashRetention::isExpired(oldestTrashedAt, retention, now) &&
           &snapshot.trashedTasks.rows() == &trashedTasks.rows() && snapshot.projects == projects;
}

TrashListing::Chosen TrashListing::choose(const QSet<QString>& selected) const {
    Chosen chosen;
    std::optional<std::size_t> first;
    std::optional<std::size_t> last;
    // Every selected id is found at most once, so the walk ends at the last one.
    qsizetype found = 0;
    // A selected id that is not on the page is never counted, and the walk then runs through all
    // rows.
    for (std::size_t at = 0; at < rows.size() && found < selected.size(); ++at) {
        const Row& row = rows[at];
        if (selected.contains(row.id)) {
            ++found;
            if (!first)
                first = at;
            last = at;
            if (const auto* task = std::get_if<ID<TaskItem>>(&row.record))
                chosen.selection.tasks.push_back(*task);
            else
                chosen.selection.projects.push_back(std::get<ID<Project>>(row.record));
        }
        // A selected subtask does not move first or last, so a selection of subtasks alone leaves
        // next empty.
        for (const Child& child : row.children)
            if (selected.contains(child.rowId)) {
                ++found;
                chosen.selection.tasks.push_back(child.id);
            }
    }
    // With five rows, selecting rows 1 and 3 (from 0) gives row 4 as next, selecting 3 and 4 gives
    // row 2, and selecting all five gives none.
    if (last && *last + 1 < rows.size())
        chosen.next = rows[*last + 1].id;
    else if (first && *first > 0)
        chosen.next = rows[*first - 1].id;
    return chosen;
}

} // namespace vorlenk
