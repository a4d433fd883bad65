/*
 * Sweep candidates are kept between calls, patched from the last snapshot to the current one or
 * else picked anew, then narrowed through lookups in the same indexes. Each call rewrites the kept
 * state without locking, so calls must not overlap.
 */
#include "VorlenkCore/ReadModel/SweepableTasks.h"

#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"
#include "VorlenkCore/ReadModel/KeptRows.h"
#include "VorlenkCore/ReadModel/SnapshotChanges.h"

#include <algorithm>
#include <optional>

namespace vorlenk {

std::vector<TaskItem> SweepableTasks::of(const std::shared_ptr<const WorkspaceIndexes>& indexes) {
    // Beyond a few hundred changed rows a walk of every task costs no more than the patch.
    constexpr std::size_t changeLimit = 512;
    const std::shared_ptr<const WorkspaceSnapshot>& now = indexes->snapshot;
    std::optional<TaskRows> candidates;
    if (snapshot_) {
        if (const std::optional<SnapshotChanges> changes =
                SnapshotChanges::between(snapshot_, now, changeLimit))
            candidates =
                KeptRows::following(std::move(candidates_), *changes, *now, LogbookQuery::isSweepCandidate);
    }
    // Still unset on the first call, or when no change set came back for the two snapshots.
    if (!candidates)
        candidates = KeptRows::of(*now, LogbookQuery::isSweepCandidate);
    // Both members move on together, since the next patch starts from this pair; the candidates
    // may also have been moved from above.
    snapshot_ = now;
    candidates_ = *candidates;
    return LogbookQuery::sweepableAmong(
        *candidates, [&](const ID<TaskItem>& id) { return indexes->task(id); },
        [&](const ID<TaskItem>& id) {
            // Null means no subtasks, which counts as none open; one open child among several
            // completed ones gives true.
            const std::vector<const TaskItem*>* children = indexes->childrenByParent.find(id);
            return children &&
                   std::ranges::any_of(*children, [](const TaskItem* child) { return !child->isCompleted; });
        });
}

} // namespace vorlenk
