#include "VorlenkCore/ReadModel/SnapshotFollower.h"

#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/SyncState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <array>

namespace vorlenk {

namespace {

const QString taskTable = QStringLiteral("task");

// A JSON array for json_each(), so any number of values is one bound argument and one cached statement.
template <class Values> QString jsonArray(const Values& values) {
    QJsonArray array;
    for (const auto& value : values)
        array.append(value);
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

qint64 schemaVersion(Connection& db) {
    const DatabaseValue version = db.fetchValue(QStringLiteral("PRAGMA schema_version"));
    return version.integer() ? *version.integer() : -1;
}

using Before = QHash<QString, std::pair<WorkspaceSnapshot::TaskList, const TaskItem*>>;

std::size_t listIndex(WorkspaceSnapshot::TaskList list) {
    const auto& lists = WorkspaceSnapshot::taskLists;
    return std::size_t(std::find(lists.begin(), lists.end(), list) - lists.begin());
}

// The old list without the rows at `leaving` (ascending positions), with the new rows of `landing` (in rank
// order) put in their rank places; the rows left out are noted in `before`. The old list is in rank order,
// so each new row's place is found by a binary search, and the kept rows are copied in runs between the
// places, with no look-up or comparison per kept row.
// `places` gets, for each new row, the old position it goes before.
std::vector<TaskItem> spliced(WorkspaceSnapshot::TaskList list, const std::vector<TaskItem>& old,
                              const std::vector<std::size_t>& leaving,
                              const std::vector<const TaskItem*>& landing, Before& before,
                              std::vector<std::size_t>& places) {
    std::vector<TaskItem> result;
    result.reserve(old.size() - leaving.size() + landing.size());
    std::size_t from = 0;
    auto gone = leaving.begin();
    const auto keepUpTo = [&](std::size_t to) {
        for (; gone != leaving.end() && *gone < to; ++gone) {
            result.insert(result.end(), old.begin() + std::ptrdiff_t(from),
                          old.begin() + std::ptrdiff_t(*gone));
            before.insert(old[*gone].id.rawValue, {list, &old[*gone]});
            from = *gone + 1;
        }
        if (from < to) {
            result.insert(result.end(), old.begin() + std::ptrdiff_t(from), old.begin() + std::ptrdiff_t(to));
            from = to;
        }
    };
    for (const TaskItem* row : landing) {
        const auto place = std::lower_bound(old.begin(), old.end(), *row, &WorkspaceSnapshot::rankPrecedes);
        places.push_back(std::size_t(place - old.begin()));
        keepUpTo(places.back());
        result.push_back(*row);
    }
    keepUpTo(old.size());
    return result;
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
        taskIdsByRowid_.clear();
        throw;
    }
}

SnapshotFollower::Step SnapshotFollower::readAfresh(Connection& db) {
    snapshot_.reset();
    auto snapshot = Perf::interval(QLatin1StringView("snapshot.fetch"), [&] {
        schemaVersion_ = schemaVersion(db);
        taskIdsByRowid_.clear();
        db.forEach(QStringLiteral(R"(SELECT rowid, "id" FROM "task")"), {},
                   [&](const Row& row) { taskIdsByRowid_.insert(row.get<qint64>(0), row.get<QString>(1)); });
        return std::make_shared<const WorkspaceSnapshot>(WorkspaceSnapshot::fetch(db));
    });
    return indexed(std::move(snapshot), true);
}

SnapshotFollower::Step SnapshotFollower::indexed(std::shared_ptr<const WorkspaceSnapshot> snapshot,
                                                 bool full) {
    indexes_ = Perf::interval(QLatin1StringView("snapshot.index"),
                              [&] { return std::make_shared<const WorkspaceIndexes>(snapshot); });
    snapshot_ = std::move(snapshot);
    return {snapshot_, indexes_, true, full};
}

std::optional<SnapshotFollower::Step> SnapshotFollower::follow(Connection& db,
                                                               const DatabaseChanges& changes) {
    if (changes.tables.contains(taskTable) &&
        (!changes.knowsRowsOf(taskTable) || changes.rowsOf(taskTable).size() > taskRowLimit))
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
    // How the live list was spliced: the old positions that left, and the old positions the new rows went
    // before; the indexes are moved over with them.
    std::vector<std::size_t> liveLeaving;
    std::vector<std::size_t> livePlaces;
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

        // The task rows to read again: those at the changed rowids before and after the commits, and the
        // tasks of projects that went into or out of the trash, as they move between lists.
        QSet<QString> reread;
        const std::set<qint64>& rowids = changes.rowsOf(taskTable);
        for (const qint64 rowid : rowids) {
            if (const auto it = taskIdsByRowid_.find(rowid); it != taskIdsByRowid_.end()) {
                reread.insert(*it);
                taskIdsByRowid_.erase(it);
            }
        }
        if (!rowids.empty()) {
            db.forEach(
                QStringLiteral(
                    R"(SELECT rowid, "id" FROM "task" WHERE rowid IN (SELECT value FROM json_each(?)))"),
                {jsonArray(rowids)}, [&](const Row& row) {
                    const QString id = row.get<QString>(1);
                    taskIdsByRowid_.insert(row.get<qint64>(0), id);
                    reread.insert(id);
                });
        }
        const QSet<QString> oldTrashed = WorkspaceSnapshot::trashedProjectIds(old.projects);
        const QSet<QString> newTrashed = WorkspaceSnapshot::trashedProjectIds(now.projects);
        if (oldTrashed != newTrashed) {
            const QSet<QString> flipped = (oldTrashed - newTrashed) + (newTrashed - oldTrashed);
            for (const auto list : WorkspaceSnapshot::taskLists) {
                for (const TaskItem& task : old.*list) {
                    if (task.projectId && flipped.contains(task.projectId->rawValue))
                        reread.insert(task.id.rawValue);
                }
            }
        }
        if (std::size_t(reread.size()) > taskRowLimit)
            return false;

        std::vector<TaskItem> rows;
        if (!reread.isEmpty()) {
            rows = TableRows::fetchAll<TaskItem>(
                db, QStringLiteral(R"("syncState" <> ? AND "id" IN (SELECT value FROM json_each(?)))"),
                {toRaw(SyncState::deleted), jsonArray(reread)});
            std::sort(rows.begin(), rows.end(), &WorkspaceSnapshot::rankPrecedes);
        }
        // Where the old versions of the rows read again sit: the live tasks and templates are found through
        // the old indexes, the rest by a scan of the smaller lists.
        std::array<std::vector<std::size_t>, WorkspaceSnapshot::taskLists.size()> leaving;
        if (!reread.isEmpty()) {
            QSet<QString> unplaced = reread;
            const auto place = [&](WorkspaceSnapshot::TaskList member,
                                   const WorkspaceIndexes::Lookup<ID<TaskItem>, TaskItem>& byId) {
                const std::size_t which = listIndex(member);
                const std::vector<TaskItem>& list = old.*member;
                for (const QString& id : reread) {
                    const TaskItem* row = byId.value(ID<TaskItem>(id));
                    if (row && row >= list.data() && row < list.data() + list.size()) {
                        leaving[which].push_back(std::size_t(row - list.data()));
                        unplaced.remove(id);
                    }
                }
            };
            place(&WorkspaceSnapshot::tasks, indexes_->tasksById);
            place(&WorkspaceSnapshot::templates, indexes_->templatesById);
            for (const auto member : {&WorkspaceSnapshot::loggedTasks, &WorkspaceSnapshot::trashedTasks,
                                      &WorkspaceSnapshot::tasksUnderTrashedProjects}) {
                const std::size_t which = listIndex(member);
                const std::vector<TaskItem>& list = old.*member;
                for (std::size_t i = 0; i < list.size() && !unplaced.isEmpty(); ++i) {
                    if (unplaced.remove(list[i].id.rawValue))
                        leaving[which].push_back(i);
                }
            }
            for (auto& positions : leaving)
                std::sort(positions.begin(), positions.end());
        }
        Before before;
        for (std::size_t which = 0; which < WorkspaceSnapshot::taskLists.size(); ++which) {
            const auto list = WorkspaceSnapshot::taskLists[which];
            std::vector<const TaskItem*> landing;
            for (const TaskItem& task : rows) {
                if (WorkspaceSnapshot::taskListFor(task, newTrashed) == list)
                    landing.push_back(&task);
            }
            std::vector<std::size_t> places;
            if (leaving[which].empty() && landing.empty())
                now.*list = old.*list;
            else
                now.*list = spliced(list, old.*list, leaving[which], landing, before, places);
            if (list == &WorkspaceSnapshot::tasks) {
                liveLeaving = std::move(leaving[which]);
                livePlaces = std::move(places);
            }
        }
        // Unchanged when every row read again is back in its list as it was.
        changed = changed || before.size() != qsizetype(rows.size()) ||
                  std::any_of(rows.begin(), rows.end(), [&](const TaskItem& task) {
                      const auto it = before.constFind(task.id.rawValue);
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
    return movedIndexes(std::move(next), liveLeaving, livePlaces);
}

SnapshotFollower::Step SnapshotFollower::movedIndexes(std::shared_ptr<const WorkspaceSnapshot> next,
                                                      const std::vector<std::size_t>& leaving,
                                                      const std::vector<std::size_t>& places) {
    const std::vector<TaskItem>& before = snapshot_->tasks;
    const std::vector<TaskItem>& after = next->tasks;
    if (after.size() != before.size() - leaving.size() + places.size())
        return indexed(std::move(next), false);
    // A kept row moves back by the rows that left before it and on by the new rows placed before it.
    bool stray = false;
    const auto moved = [&](const TaskItem* row) -> const TaskItem* {
        if (row < before.data() || row >= before.data() + before.size()) {
            stray = true;
            return nullptr;
        }
        const auto at = std::size_t(row - before.data());
        const auto gone = std::lower_bound(leaving.begin(), leaving.end(), at);
        if (gone != leaving.end() && *gone == at)
            return nullptr;
        const auto placedBefore = std::upper_bound(places.begin(), places.end(), at) - places.begin();
        return &after[at - std::size_t(gone - leaving.begin()) + std::size_t(placedBefore)];
    };
    std::vector<const TaskItem*> arrived;
    arrived.reserve(places.size());
    for (std::size_t k = 0; k < places.size(); ++k) {
        const auto goneBefore = std::lower_bound(leaving.begin(), leaving.end(), places[k]) - leaving.begin();
        arrived.push_back(&after[places[k] - std::size_t(goneBefore) + k]);
    }
    auto indexes = Perf::interval(QLatin1StringView("snapshot.index"), [&] {
        return std::make_shared<const WorkspaceIndexes>(next, *indexes_, moved, arrived);
    });
    // A row outside the previous live list means the indexes did not match their snapshot: built afresh.
    if (stray)
        return indexed(std::move(next), false);
    indexes_ = std::move(indexes);
    snapshot_ = std::move(next);
    return {snapshot_, indexes_, true, false};
}

} // namespace vorlenk
