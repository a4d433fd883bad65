#include "VorlenkCore/ReadModel/SnapshotChanges.h"

#include "VorlenkCore/Ranks/RankOrder.h"

#include <mutex>

namespace vorlenk {

namespace {

// Walks two lists in rank order, which every task list of a snapshot keeps: a row of one that the other
// does not hold at its place left or arrived. False once more than `limit` rows differ.
bool walk(const TaskRows& before, const TaskRows& after, std::size_t limit, SnapshotChanges& changes,
          bool live) {
    const std::vector<TaskRows::Row>& old = before.rows();
    const std::vector<TaskRows::Row>& now = after.rows();
    // A list no commit touched is still shared by both snapshots: tens of thousands of logged rows are
    // not walked to find that nothing changed.
    if (&old == &now)
        return true;
    std::vector<const TaskItem*>* left = &changes.left;
    std::vector<const TaskItem*>* arrived = &changes.arrived;
    const auto differs = [&](const TaskItem* row, std::vector<const TaskItem*>* into) {
        changes.taskIds.insert(row->id);
        into->push_back(row);
        if (live)
            (into == left ? changes.liveLeft : changes.liveArrived).push_back(row);
        return changes.left.size() + changes.arrived.size() <= limit;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < old.size() && j < now.size()) {
        const TaskItem* a = old[i].get();
        const TaskItem* b = now[j].get();
        if (a == b) {
            ++i, ++j;
            continue;
        }
        const int order = RankOrder::compare(*a, *b);
        if (order < 0) {
            if (!differs(a, left))
                return false;
            ++i;
        } else if (order > 0) {
            if (!differs(b, arrived))
                return false;
            ++j;
        } else {
            // The same task, changed: its row left and its new one arrived.
            if (!differs(a, left) || !differs(b, arrived))
                return false;
            ++i, ++j;
        }
    }
    for (; i < old.size(); ++i)
        if (!differs(old[i].get(), left))
            return false;
    for (; j < now.size(); ++j)
        if (!differs(now[j].get(), arrived))
            return false;
    return true;
}

template <class T> bool sameOwner(const std::weak_ptr<T>& kept, const std::shared_ptr<T>& asked) {
    return !kept.expired() && !kept.owner_before(asked) && !asked.owner_before(kept);
}

} // namespace

std::optional<SnapshotChanges> SnapshotChanges::between(const WorkspaceSnapshot& before,
                                                        const WorkspaceSnapshot& after, std::size_t limit) {
    SnapshotChanges changes;
    if (&before == &after)
        return changes;
    for (const WorkspaceSnapshot::TaskList list : WorkspaceSnapshot::taskLists) {
        if (!walk(before.*list, after.*list, limit, changes, list == &WorkspaceSnapshot::tasks))
            return std::nullopt;
    }
    changes.otherTables =
        before.areas != after.areas || before.projects != after.projects || before.tags != after.tags ||
        before.tagMirrors != after.tagMirrors || before.reminders != after.reminders ||
        before.collections != after.collections || before.plans != after.plans ||
        before.attachments != after.attachments || before.trashRetentionDays != after.trashRetentionDays ||
        before.captureGrammar != after.captureGrammar || before.workspaceMode != after.workspaceMode;
    return changes;
}

std::optional<SnapshotChanges>
SnapshotChanges::between(const std::shared_ptr<const WorkspaceSnapshot>& before,
                         const std::shared_ptr<const WorkspaceSnapshot>& after, std::size_t limit) {
    // Weak, so that it keeps no snapshot alive; a snapshot still alive under the same owner is the same
    // one, whose rows the kept changes point into.
    struct Kept {
        std::weak_ptr<const WorkspaceSnapshot> before;
        std::weak_ptr<const WorkspaceSnapshot> after;
        std::size_t limit = 0;
        std::optional<SnapshotChanges> changes;
    };
    static std::mutex guard;
    static Kept kept;
    if (before == after)
        return SnapshotChanges{};
    {
        const std::scoped_lock lock(guard);
        if (sameOwner(kept.before, before) && sameOwner(kept.after, after) &&
            (kept.changes || limit <= kept.limit)) {
            // Found within a limit, the changes are the same under any limit they fit; beyond one, they
            // are beyond every lower one.
            if (!kept.changes || kept.changes->left.size() + kept.changes->arrived.size() > limit)
                return std::nullopt;
            return kept.changes;
        }
    }
    std::optional<SnapshotChanges> changes = between(*before, *after, limit);
    const std::scoped_lock lock(guard);
    kept = Kept{before, after, limit, changes};
    return changes;
}

} // namespace vorlenk
