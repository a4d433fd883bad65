#include "VorlenkCore/ReadModel/SnapshotFollower.h"

#include "Platform/Database/DatabaseError.h"
#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/SyncState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <array>
#include <thread>
#include <type_traits>

namespace vorlenk {

namespace {

const QString taskTable = QStringLiteral("task");

// A JSON array for json_each(), so any number of values is one bound argument and one cached statement.
template <class Values> QString jsonArray(const Values& values) {
    QJsonArray array;
    for (const auto& value : values) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, ID<TaskItem>>)
            array.append(value.rawValue.toString());
        else
            array.append(value);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

qint64 schemaVersion(Connection& db) {
    const DatabaseValue version = db.fetchValue(QStringLiteral("PRAGMA schema_version"));
    return version.integer() ? *version.integer() : -1;
}

// While a whole read runs, its connections keep few pages: it visits each page of the file once, and the
// pages a connection keeps are blocks of the heap of the thread reading on it, freed after the read
// between the records that stay, where no other use of the heap fills them (about 7 MB at 200,000 tasks).
// Each connection's own size of cache comes back after it.
class FewCachedPages {
public:
    static constexpr int kibibytes = 64;

    explicit FewCachedPages(std::span<Connection* const> connections) : connections_(connections) {
        for (Connection* db : connections_) {
            const DatabaseValue size = db->fetchValue(QStringLiteral("PRAGMA cache_size"));
            sizes_.push_back(size.integer() ? *size.integer() : -2000);
            db->execute(QStringLiteral("PRAGMA cache_size = -%1").arg(kibibytes));
        }
    }
    ~FewCachedPages() {
        for (std::size_t i = 0; i < sizes_.size(); ++i) {
            try {
                connections_[i]->execute(QStringLiteral("PRAGMA cache_size = %1").arg(sizes_[i]));
            } catch (const DatabaseError&) {
                // A connection that cannot take it back keeps the small cache: slower, never wrong.
            }
        }
    }
    FewCachedPages(const FewCachedPages&) = delete;
    FewCachedPages& operator=(const FewCachedPages&) = delete;

private:
    std::span<Connection* const> connections_;
    std::vector<qint64> sizes_;
};

using Before = QHash<ID<TaskItem>, std::pair<WorkspaceSnapshot::TaskList, const TaskItem*>>;

std::size_t listIndex(WorkspaceSnapshot::TaskList list) {
    const auto& lists = WorkspaceSnapshot::taskLists;
    return std::size_t(std::find(lists.begin(), lists.end(), list) - lists.begin());
}

// The old list without the rows at `leaving` (ascending positions), with the new rows of `landing` (in rank
// order) put in their rank places; the rows left out are noted in `before`. The old list is in rank order,
// so each new row's place is found by a binary search, and the kept rows are shared, copied in runs between
// the places, with no look-up or comparison per kept row.
TaskRows spliced(WorkspaceSnapshot::TaskList list, const TaskRows& old,
                 const std::vector<std::size_t>& leaving, const std::vector<TaskRows::Row>& landing,
                 Before& before) {
    const std::vector<TaskRows::Row>& rows = old.rows();
    std::vector<TaskRows::Row> result;
    result.reserve(rows.size() - leaving.size() + landing.size());
    std::size_t from = 0;
    auto gone = leaving.begin();
    const auto keepUpTo = [&](std::size_t to) {
        for (; gone != leaving.end() && *gone < to; ++gone) {
            result.insert(result.end(), rows.begin() + std::ptrdiff_t(from),
                          rows.begin() + std::ptrdiff_t(*gone));
            before.insert(rows[*gone]->id, {list, rows[*gone].get()});
            from = *gone + 1;
        }
        if (from < to) {
            result.insert(result.end(), rows.begin() + std::ptrdiff_t(from),
                          rows.begin() + std::ptrdiff_t(to));
            from = to;
        }
    };
    for (const TaskRows::Row& row : landing) {
        const auto place = std::lower_bound(old.begin(), old.end(), *row, &WorkspaceSnapshot::rankPrecedes);
        keepUpTo(std::size_t(place - old.begin()));
        result.push_back(row);
    }
    keepUpTo(rows.size());
    return TaskRows(std::move(result));
}

} // namespace

const TableSet& SnapshotFollower::tablesRead() {
    static const TableSet tables{taskTable,
                                 QStringLiteral("project"),
                                 QStringLiteral("area"),
                                 QStringLiteral("tag"),
                                 QStringLiteral("reminder"),
                                 QStringLiteral("collection"),
                                 QStringLiteral("plan"),
                                 QStringLiteral("attachment"),
                                 QStringLiteral("tag_mirror"),
                                 QStringLiteral("workspace")};
    return tables;
}

SnapshotFollower::Step SnapshotFollower::next(Connection& db, const DatabaseChanges* changes) {
    try {
        if (changes && snapshot_) {
            if (auto step = follow(db, *changes))
                return *step;
        }
        return readAfresh(db);
    } catch (...) {
        snapshot_.reset();
        indexes_.reset();
        pendingTaskIds_ = {};
        taskIdsByRowid_.clear();
        throw;
    }
}

SnapshotFollower::SnapshotFollower(std::weak_ptr<DatabasePool> pool, qint64 splitFromRows)
    : pool_(std::move(pool)), splitFromRows_(splitFromRows) {}

SnapshotFollower::Step SnapshotFollower::readAfresh(Connection& db) {
    snapshot_.reset();
    auto snapshot = Perf::interval(QLatin1StringView("snapshot.fetch"), [&] {
        const auto pool = pool_.lock();
        const int parts = pool && !pool->isInMemory() ? readParts(db) : 1;
        if (parts < 2) {
            Connection* const one[] = {&db};
            return readWhole(std::span<Connection* const>(one));
        }
        auto read = pool->readTogether(
            parts, [&](std::span<Connection* const> connections) { return readWhole(connections); });
        // The caller's read is the one watched for commits: it answers for the tables read on the others.
        db.noteReads(tablesRead());
        return read;
    });
    return indexed(std::move(snapshot), true);
}

SnapshotFollower::Step SnapshotFollower::readAhead(
    Connection& first, const std::function<std::vector<std::unique_ptr<Connection>>(int count)>& others,
    const std::function<void(const std::shared_ptr<const WorkspaceSnapshot>&)>& onRead) {
    snapshot_.reset();
    auto snapshot = Perf::interval(QLatin1StringView("snapshot.fetch"), [&] {
        const int parts = readParts(first);
        const std::vector<std::unique_ptr<Connection>> rest =
            parts > 1 ? others(parts - 1) : std::vector<std::unique_ptr<Connection>>{};
        std::vector<Connection*> connections{&first};
        for (const auto& connection : rest)
            connections.push_back(connection.get());
        return readWhole(connections);
    });
    if (onRead)
        onRead(snapshot);
    return indexed(std::move(snapshot), true);
}

SnapshotFollower::Step SnapshotFollower::adopt(SnapshotFollower&& ahead) {
    snapshot_ = std::move(ahead.snapshot_);
    indexes_ = std::move(ahead.indexes_);
    taskIdsByRowid_ = std::move(ahead.taskIdsByRowid_);
    pendingTaskIds_ = std::move(ahead.pendingTaskIds_);
    schemaVersion_ = ahead.schemaVersion_;
    return {snapshot_, indexes_, true, true};
}

TaskIdsByRowid& SnapshotFollower::taskIdsByRowid() {
    if (pendingTaskIds_.valid())
        taskIdsByRowid_ = pendingTaskIds_.get();
    return taskIdsByRowid_;
}

int SnapshotFollower::readParts(Connection& db) const {
    const auto bounds = TaskQueries::rowidBounds(db);
    if (!bounds || quint64(bounds->second) - quint64(bounds->first) < quint64(splitFromRows_))
        return 1;
    return int(std::clamp(std::thread::hardware_concurrency(), 1U, maximumReadParts));
}

std::shared_ptr<const WorkspaceSnapshot> SnapshotFollower::readWhole(std::span<Connection* const> parts) {
    Connection& db = *parts.front();
    schemaVersion_ = schemaVersion(db);
    taskIdsByRowid_.clear();
    std::shared_ptr<const WorkspaceSnapshot> read;
    {
        const FewCachedPages fewPages(parts);
        read = std::make_shared<const WorkspaceSnapshot>(WorkspaceSnapshot::fetch(parts, &pendingTaskIds_));
    }
    // What the read left in the connection's page cache goes back; the steps after it read a few rows,
    // which the system's file cache serves as well.
    db.execute(QStringLiteral("PRAGMA shrink_memory"));
    return read;
}

SnapshotFollower::Step SnapshotFollower::indexed(std::shared_ptr<const WorkspaceSnapshot> snapshot,
                                                 bool full) {
    // A full read is what a start, or a large change, waits for: its indexes take threads.
    indexes_ = Perf::interval(QLatin1StringView("snapshot.index"), [&] {
        return std::make_shared<const WorkspaceIndexes>(snapshot, WorkspaceIndexes::parallelFromTasks);
    });
    snapshot_ = std::move(snapshot);
    return {snapshot_, indexes_, true, full};
}

std::size_t SnapshotFollower::followedRows() const {
    std::size_t rows = 0;
    for (const auto list : WorkspaceSnapshot::taskLists)
        rows += (snapshot_.get()->*list).size();
    return std::max(taskRowLimit, rows / followedShare);
}

std::optional<SnapshotFollower::Step> SnapshotFollower::follow(Connection& db,
                                                               const DatabaseChanges& changes) {
    if (changes.tables.contains(taskTable) &&
        (!changes.knowsRowsOf(taskTable) || changes.rowsOf(taskTable).size() > followedRows()))
        return std::nullopt;
    if (schemaVersion(db) != schemaVersion_)
        return std::nullopt;
    if (std::none_of(changes.tables.begin(), changes.tables.end(),
                     [](const QString& table) { return tablesRead().contains(table); }))
        return Step{snapshot_, indexes_, false, false};
    const WorkspaceSnapshot& old = *snapshot_;
    auto next = std::make_shared<WorkspaceSnapshot>();
    WorkspaceSnapshot& now = *next;
    bool changed = false;
    // How the live list changed: the previous rows that left it and the new rows that arrived; the
    // indexes are carried over with them.
    std::vector<const TaskItem*> liveLeft;
    std::vector<const TaskItem*> liveArrived;
    // The task rows to read again: those at the changed rowids before and after the commits, and the
    // tasks of projects that went into or out of the trash, as they move between lists.
    QSet<ID<TaskItem>> reread;
    // Those of them the table held before the commits: only they can have an old version to take out.
    // The id is the table's key, so a row whose id was at no changed rowid was not there before.
    QSet<ID<TaskItem>> held;
    const bool trusted = Perf::interval(QLatin1StringView("snapshot.follow"), [&] {
        // The small tables are read whole when touched; the others are copied from the previous snapshot.
        for (const QString& table : tablesRead()) {
            if (table != taskTable && changes.tables.contains(table)) {
                now.fetchTable(db, table);
                changed = true;
            }
        }
        const auto keep = [&](auto field, const QString& table) {
            if (!changes.tables.contains(table))
                now.*field = old.*field;
        };
        keep(&WorkspaceSnapshot::projects, QStringLiteral("project"));
        keep(&WorkspaceSnapshot::areas, QStringLiteral("area"));
        keep(&WorkspaceSnapshot::tags, QStringLiteral("tag"));
        keep(&WorkspaceSnapshot::reminders, QStringLiteral("reminder"));
        keep(&WorkspaceSnapshot::collections, QStringLiteral("collection"));
        keep(&WorkspaceSnapshot::plans, QStringLiteral("plan"));
        keep(&WorkspaceSnapshot::attachments, QStringLiteral("attachment"));
        keep(&WorkspaceSnapshot::tagMirrors, QStringLiteral("tag_mirror"));
        if (!changes.tables.contains(QStringLiteral("workspace"))) {
            now.trashRetentionDays = old.trashRetentionDays;
            now.captureGrammar = old.captureGrammar;
            now.workspaceMode = old.workspaceMode;
        }

        const std::set<qint64>& rowids = changes.rowsOf(taskTable);
        TaskIdsByRowid& idsByRowid = taskIdsByRowid();
        for (const qint64 rowid : rowids) {
            if (std::optional<IdText> id = idsByRowid.take(rowid)) {
                const ID<TaskItem> task(std::move(*id));
                reread.insert(task);
                held.insert(task);
            }
        }
        if (!rowids.empty()) {
            db.forEach(
                QStringLiteral(
                    R"(SELECT rowid, "id" FROM "task" WHERE rowid IN (SELECT value FROM json_each(?)))"),
                {jsonArray(rowids)}, [&](const Row& row) {
                    const ID<TaskItem> id(row.get<QString>(1));
                    idsByRowid.insert(row.get<qint64>(0), id.rawValue);
                    reread.insert(id);
                });
        }
        const QSet<ID<Project>> oldTrashed = WorkspaceSnapshot::trashedProjectIds(old.projects);
        const QSet<ID<Project>> newTrashed = WorkspaceSnapshot::trashedProjectIds(now.projects);
        if (oldTrashed != newTrashed) {
            const QSet<ID<Project>> flipped = (oldTrashed - newTrashed) + (newTrashed - oldTrashed);
            for (const auto list : WorkspaceSnapshot::taskLists) {
                for (const TaskItem& task : old.*list) {
                    if (task.projectId && flipped.contains(*task.projectId)) {
                        reread.insert(task.id);
                        held.insert(task.id);
                    }
                }
            }
        }
        if (std::size_t(reread.size()) > followedRows())
            return false;

        std::vector<TaskRows::Row> rows;
        if (!reread.isEmpty()) {
            std::vector<TaskItem> read = TableRows::fetchAll<TaskItem>(
                db, QStringLiteral(R"("syncState" <> ? AND "id" IN (SELECT value FROM json_each(?)))"),
                {toRaw(SyncState::deleted), jsonArray(reread)});
            rows.reserve(read.size());
            for (TaskItem& task : read)
                rows.push_back(std::make_shared<const TaskItem>(std::move(task)));
            std::sort(rows.begin(), rows.end(), [](const TaskRows::Row& a, const TaskRows::Row& b) {
                return WorkspaceSnapshot::rankPrecedes(*a, *b);
            });
        }
        // Where the old versions of the rows read again sit: the live tasks and templates are found through
        // the old indexes and a binary search by rank, the rest by a scan of the smaller lists. A new task
        // has no old version, so only the rows held before are looked for.
        std::array<std::vector<std::size_t>, WorkspaceSnapshot::taskLists.size()> leaving;
        if (!held.isEmpty()) {
            QSet<ID<TaskItem>> unplaced = held;
            const auto place = [&](WorkspaceSnapshot::TaskList member, const auto& byId) {
                const std::size_t which = listIndex(member);
                const TaskRows& list = old.*member;
                for (const ID<TaskItem>& id : held) {
                    const TaskItem* row = byId.value(id);
                    if (!row)
                        continue;
                    const auto at =
                        std::lower_bound(list.begin(), list.end(), *row, &WorkspaceSnapshot::rankPrecedes);
                    if (at != list.end() && &*at == row) {
                        leaving[which].push_back(std::size_t(at - list.begin()));
                        unplaced.remove(id);
                    }
                }
            };
            place(&WorkspaceSnapshot::tasks, indexes_->tasksById);
            place(&WorkspaceSnapshot::templates, indexes_->templatesById);
            for (const auto member : {&WorkspaceSnapshot::loggedTasks, &WorkspaceSnapshot::trashedTasks,
                                      &WorkspaceSnapshot::tasksUnderTrashedProjects}) {
                const std::size_t which = listIndex(member);
                const TaskRows& list = old.*member;
                for (std::size_t i = 0; i < list.size() && !unplaced.isEmpty(); ++i) {
                    if (unplaced.remove(list[i].id))
                        leaving[which].push_back(i);
                }
            }
            for (auto& positions : leaving)
                std::sort(positions.begin(), positions.end());
        }
        Before before;
        for (std::size_t which = 0; which < WorkspaceSnapshot::taskLists.size(); ++which) {
            const auto list = WorkspaceSnapshot::taskLists[which];
            std::vector<TaskRows::Row> landing;
            for (const TaskRows::Row& task : rows) {
                if (WorkspaceSnapshot::taskListFor(*task, newTrashed) == list)
                    landing.push_back(task);
            }
            if (leaving[which].empty() && landing.empty())
                now.*list = old.*list;
            else
                now.*list = spliced(list, old.*list, leaving[which], landing, before);
            if (list == &WorkspaceSnapshot::tasks) {
                for (const std::size_t at : leaving[which])
                    liveLeft.push_back(&(old.*list)[at]);
                for (const TaskRows::Row& task : landing)
                    liveArrived.push_back(task.get());
            }
        }
        // Unchanged when every row read again is back in its list as it was.
        changed = changed || before.size() != qsizetype(rows.size()) ||
                  std::any_of(rows.begin(), rows.end(), [&](const TaskRows::Row& row) {
                      const TaskItem& task = *row;
                      const auto it = before.constFind(task.id);
                      return it == before.cend() ||
                             it->first != WorkspaceSnapshot::taskListFor(task, newTrashed) ||
                             *it->second != task;
                  });
        return true;
    });
    if (!trusted)
        return std::nullopt;
    if (!changed)
        return Step{snapshot_, indexes_, false, false};
    return movedIndexes(std::move(next), liveLeft, liveArrived, reread);
}

SnapshotFollower::Step SnapshotFollower::movedIndexes(std::shared_ptr<const WorkspaceSnapshot> next,
                                                      const std::vector<const TaskItem*>& left,
                                                      const std::vector<const TaskItem*>& arrived,
                                                      const QSet<ID<TaskItem>>& reread) {
    // Rows that do not add up tell nothing of what changed: taken as read afresh.
    if (next->tasks.size() != snapshot_->tasks.size() - left.size() + arrived.size())
        return indexed(std::move(next), true);
    // Indexes that do not hold what left are not those of the previous snapshot: built afresh.
    if (!indexes_->holdsLive(left)) {
        Step step = indexed(std::move(next), false);
        step.liveLeft = left;
        step.liveArrived = arrived;
        step.reread = reread;
        return step;
    }
    auto indexes = Perf::interval(QLatin1StringView("snapshot.index"), [&] {
        return std::make_shared<const WorkspaceIndexes>(next, *indexes_, left, arrived, reread);
    });
    indexes_ = std::move(indexes);
    snapshot_ = std::move(next);
    return {snapshot_, indexes_, true, false, left, arrived, reread};
}

} // namespace vorlenk
