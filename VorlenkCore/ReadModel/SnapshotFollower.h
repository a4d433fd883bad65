#pragma once

#include "Platform/Database/Connection.h"
#include "Platform/Database/DatabasePool.h"
#include "VorlenkCore/ReadModel/TaskIdsByRowid.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"

#include <QHash>
#include <QSet>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <vector>

namespace vorlenk {

// Follows the workspace from commit to commit: each next snapshot is the previous one with the task rows
// the commits changed read again, replaced, inserted or removed in rank order, and the small tables they
// touched read whole; the rows that stayed are shared with the previous snapshot, and the live-task
// indexes are carried over from the previous step's rather than built again. It reads everything afresh at
// the first step, after a schema change, when more task rows changed than `followedRows()`, when the changed
// rows of a table it reads are not known, and after a step failed. Either way the result equals a full fetch.
// Not thread-safe: one step at a time.
class SnapshotFollower {
public:
    // Beyond this many changed task rows, and beyond this share of the table's, a full read is cheaper
    // than following them: reading a row by its id costs a few times reading it in a whole pass.
    static constexpr std::size_t taskRowLimit = 2000;
    static constexpr std::size_t followedShare = 8;
    // A full read of a task table whose rowids span this many is split across threads, in at most as
    // many parts as this.
    static constexpr qint64 splitReadRows = 8000;
    static constexpr unsigned maximumReadParts = 8;

    // Full reads of a large task table are split across connections of `pool` (one commit seen by all);
    // without it every read runs on the caller's connection alone.
    explicit SnapshotFollower(std::weak_ptr<DatabasePool> pool = {}, qint64 splitFromRows = splitReadRows);

    struct Step {
        std::shared_ptr<const WorkspaceSnapshot> snapshot;
        std::shared_ptr<const WorkspaceIndexes> indexes;
        // False when the snapshot is the previous one: nothing it holds changed.
        bool changed = true;
        // Whether the step read the workspace afresh, or else tells nothing of which rows changed.
        bool full = true;
        // When it did not: the live rows of the previous snapshot that are not in this one, and the live
        // rows of this one that were not in the previous one. They point into the two snapshots.
        std::vector<const TaskItem*> liveLeft{};
        std::vector<const TaskItem*> liveArrived{};
        // And the ids of every row, in any list, that may differ between the two snapshots.
        QSet<ID<TaskItem>> reread{};
    };

    // The tables a snapshot is read from; commits to other tables leave it as it is.
    static const TableSet& tablesRead();

    // The next snapshot, inside the caller's read; `changes` is what changed since the previous step began,
    // none to read afresh. A database error is passed on and the next step reads afresh.
    Step next(Connection& db, const DatabaseChanges* changes);

    // A first read on connections opened before any pool of the file exists: `first` has begun its read
    // and decides how many parts it takes; `others(count)` opens and begins the reads of the rest.
    // `onRead`, when given, is handed the snapshot as soon as it is read, before its indexes are built.
    Step readAhead(Connection& first,
                   const std::function<std::vector<std::unique_ptr<Connection>>(int count)>& others,
                   const std::function<void(const std::shared_ptr<const WorkspaceSnapshot>&)>& onRead = {});
    // Takes over the read another follower made ahead, as if this one had read it afresh.
    Step adopt(SnapshotFollower&& ahead);

private:
    Step readAfresh(Connection& db);
    // How many parts a full read is split into, judged by the caller's connection.
    int readParts(Connection& db) const;
    // The snapshot and the map of rowids, from connections that all see one commit.
    std::shared_ptr<const WorkspaceSnapshot> readWhole(std::span<Connection* const> parts);
    // None when the step cannot be trusted and must read afresh.
    std::optional<Step> follow(Connection& db, const DatabaseChanges& changes);
    // How many changed task rows are followed rather than read afresh.
    std::size_t followedRows() const;
    Step indexed(std::shared_ptr<const WorkspaceSnapshot> snapshot, bool full);
    // A followed snapshot with the previous indexes carried over to it, given the live rows that left and
    // arrived and the ids of every row read again.
    Step movedIndexes(std::shared_ptr<const WorkspaceSnapshot> next, const std::vector<const TaskItem*>& left,
                      const std::vector<const TaskItem*>& arrived, const QSet<ID<TaskItem>>& reread);

    std::weak_ptr<DatabasePool> pool_;
    qint64 splitFromRows_;
    std::shared_ptr<const WorkspaceSnapshot> snapshot_;
    std::shared_ptr<const WorkspaceIndexes> indexes_;
    // Every row of the task table, visible or not: a deleted row is reported by rowid only. After a full
    // read, made on a thread of its own until the next step needs it.
    TaskIdsByRowid taskIdsByRowid_;
    std::future<TaskIdsByRowid> pendingTaskIds_;
    TaskIdsByRowid& taskIdsByRowid();
    qint64 schemaVersion_ = -1;
};

} // namespace vorlenk
