#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"

#include "VorlenkCore/Database/Queries/AreaQueries.h"
#include "VorlenkCore/Database/Queries/AttachmentQueries.h"
#include "VorlenkCore/Database/Queries/CollectionQueries.h"
#include "VorlenkCore/Database/Queries/PlanQueries.h"
#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/ReminderQueries.h"
#include "VorlenkCore/Database/Queries/TagMirrorQueries.h"
#include "VorlenkCore/Database/Queries/TagQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/SyncState.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/ReadModel/Trash/TrashRetention.h"
#include "VorlenkCore/Records/TaskRowBlocks.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <iterator>
#include <thread>
#include <utility>
#include <variant>

namespace vorlenk {

namespace {

// Synced trashed rows of `table` whose trash time is at or before the cutoff (the first argument).
QString expiredCondition(const QString& table) {
    // The unary plus keeps SQLite off the sync state's index, which holds nearly every row, so that it
    // reads the few trashed rows through the index on when they were trashed.
    return QStringLiteral(R"(%1."isTrashed" = 1 AND +%1."syncState" = ? AND %1."trashedAt" <= ?)").arg(table);
}

// Expired projects that no task with unsent changes still names: those wait for a later sweep, so that
// nothing the server has not heard of is lost.
QString purgedProjectCondition() {
    return expiredCondition(QStringLiteral("project")) +
           QStringLiteral(R"( AND NOT EXISTS (SELECT 1 FROM "task" t WHERE t."projectId" = project."id")"
                          R"( AND t."syncState" NOT IN (?, ?)))");
}

using Rowids = std::optional<std::pair<qint64, qint64>>;

bool precedes(const TaskRows::Row& a, const TaskRows::Row& b) {
    return WorkspaceSnapshot::rankPrecedes(*a, *b);
}

// The visible tasks one thread read, from the spans of rowids it took, in rank order; and when asked the
// id of every row of those spans, visible or not.
struct TaskPart {
    std::vector<TaskRows::Row> rows;
    std::vector<TaskIdsByRowid::Entry> idsByRowid;
    SharedRowTexts texts;
    TaskRowBlocks blocks;

    // Each task goes straight into the row it is shared by: a list of every task first would be moved as
    // it grows and then once more, tens of megabytes touched for nothing at a large workspace. The ids
    // come from the same pass and share their text with the tasks; rows marked deleted keep their own.
    void read(Connection& db, qint64 first, qint64 last, bool withIds) {
        TaskQueries::forEachWithin(
            db, first, last, texts,
            [&](qint64 rowid, TaskItem&& task) {
                if (withIds)
                    idsByRowid.emplace_back(rowid, task.id.rawValue);
                rows.push_back(blocks.make(std::move(task)));
            },
            [&](qint64 rowid, QString&& id) {
                if (withIds)
                    idsByRowid.emplace_back(rowid, std::move(id));
            });
    }
};

// The runs, each in rank order, as one in rank order, merged in as many stretches at once as there are
// runs, a thread each: every run is cut at the same rows (taken from the longest run at even steps), so
// the stretches follow each other and each row is moved once.
std::vector<TaskRows::Row> merged(std::vector<std::vector<TaskRows::Row>>& runs) {
    if (runs.size() < 2)
        return runs.empty() ? std::vector<TaskRows::Row>{} : std::move(runs.front());
    const std::size_t stretches = runs.size();
    const std::vector<TaskRows::Row>& longest = *std::max_element(
        runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    std::vector<const TaskItem*> bounds;
    for (std::size_t stretch = 1; stretch < stretches && !longest.empty(); ++stretch)
        bounds.push_back(longest[longest.size() * stretch / stretches].get());
    // Where each stretch begins in each run, and in the result.
    std::vector<std::vector<std::size_t>> cuts(runs.size());
    std::vector<std::size_t> starts(stretches + 1, 0);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const std::vector<TaskRows::Row>& rows = runs[run];
        cuts[run].push_back(0);
        for (const TaskItem* bound : bounds)
            cuts[run].push_back(
                std::size_t(std::lower_bound(rows.begin(), rows.end(), bound,
                                             [](const TaskRows::Row& row, const TaskItem* at) {
                                                 return WorkspaceSnapshot::rankPrecedes(*row, *at);
                                             }) -
                            rows.begin()));
        while (cuts[run].size() <= stretches)
            cuts[run].push_back(rows.size());
        for (std::size_t stretch = 0; stretch < stretches; ++stretch)
            starts[stretch + 1] += cuts[run][stretch + 1] - cuts[run][stretch];
    }
    for (std::size_t stretch = 0; stretch < stretches; ++stretch)
        starts[stretch + 1] += starts[stretch];
    std::vector<TaskRows::Row> result(starts.back());
    const auto mergeStretch = [&](std::size_t stretch) {
        struct Cursor {
            std::size_t run;
            std::size_t at;
            std::size_t end;
        };
        // The earliest row on top; rows that tie go by run.
        const auto later = [&](const Cursor& a, const Cursor& b) {
            const int order = RankOrder::compare(*runs[a.run][a.at], *runs[b.run][b.at]);
            return order != 0 ? order > 0 : a.run > b.run;
        };
        std::vector<Cursor> heap;
        for (std::size_t run = 0; run < runs.size(); ++run) {
            if (cuts[run][stretch] < cuts[run][stretch + 1])
                heap.push_back({run, cuts[run][stretch], cuts[run][stretch + 1]});
        }
        std::make_heap(heap.begin(), heap.end(), later);
        std::size_t out = starts[stretch];
        while (!heap.empty()) {
            std::pop_heap(heap.begin(), heap.end(), later);
            Cursor& next = heap.back();
            result[out++] = std::move(runs[next.run][next.at]);
            if (++next.at < next.end)
                std::push_heap(heap.begin(), heap.end(), later);
            else
                heap.pop_back();
        }
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t stretch = 1; stretch < stretches; ++stretch)
            threads.emplace_back(mergeStretch, stretch);
        mergeStretch(0);
    }
    for (std::vector<TaskRows::Row>& run : runs)
        run = {};
    return result;
}

// The table's rowids are cut into many more equal spans than there are threads, and each thread reads
// the next span left whenever it finishes one: a thread slowed by the rest of the process (the window is
// made beside a start's read) leaves its share to the others instead of holding up the whole read.
constexpr quint64 spansPerPart = 8;

// The parts read at once, a thread each, and merged in rank order.
std::vector<TaskRows::Row> rankedTasks(std::span<Connection* const> parts,
                                       std::future<TaskIdsByRowid>* idsByRowid) {
    const Rowids bounds = TaskQueries::rowidBounds(*parts.front());
    if (!bounds)
        return {};
    std::vector<TaskPart> read(parts.size());
    {
        // Equal spans of rowids, the last reaching the highest; counted unsigned, as the whole span of
        // rowids may exceed the largest signed one.
        const quint64 count = parts.size() < 2 ? 1 : quint64(parts.size()) * spansPerPart;
        const quint64 width = quint64(bounds->second) - quint64(bounds->first);
        const auto start = [&](quint64 span) {
            return qint64(quint64(bounds->first) + width / count * span);
        };
        std::atomic<quint64> nextSpan{0};
        std::vector<std::exception_ptr> errors(parts.size());
        const auto readPart = [&](std::size_t part) {
            try {
                for (quint64 span = nextSpan++; span < count; span = nextSpan++) {
                    const qint64 last = span + 1 == count ? bounds->second : start(span + 1) - 1;
                    read[part].read(*parts[part], start(span), last, idsByRowid != nullptr);
                }
                std::stable_sort(read[part].rows.begin(), read[part].rows.end(), precedes);
            } catch (...) {
                // The others take no more spans; the error is thrown once all have stopped.
                nextSpan = count;
                errors[part] = std::current_exception();
            }
        };
        {
            std::vector<std::jthread> threads;
            for (std::size_t part = 1; part < parts.size(); ++part)
                threads.emplace_back(readPart, part);
            readPart(0);
        }
        for (const std::exception_ptr& error : errors)
            if (error)
                std::rethrow_exception(error);
    }
    std::vector<std::vector<TaskRows::Row>> runs;
    for (TaskPart& part : read)
        runs.push_back(std::exchange(part.rows, {}));
    // The map of rowids is made on a thread of its own, which the read does not wait for: only the first
    // commit followed after it needs the map.
    if (idsByRowid) {
        std::vector<std::vector<TaskIdsByRowid::Entry>> ids;
        for (TaskPart& part : read)
            ids.push_back(std::exchange(part.idsByRowid, {}));
        *idsByRowid = std::async(std::launch::async, [ids = std::move(ids)]() mutable {
            return TaskIdsByRowid::of(std::move(ids));
        });
    }
    return merged(runs);
}

} // namespace

WorkspaceSnapshot WorkspaceSnapshot::fetch(Connection& db) {
    Connection* const one[] = {&db};
    return fetch(std::span<Connection* const>(one));
}

WorkspaceSnapshot WorkspaceSnapshot::fetch(std::span<Connection* const> parts,
                                           std::future<TaskIdsByRowid>* taskIdsByRowid) {
    Connection& db = *parts.front();
    WorkspaceSnapshot snapshot;
    snapshot.fetchTable(db, QStringLiteral("project"));

    if (taskIdsByRowid)
        *taskIdsByRowid = {};
    std::vector<TaskRows::Row> rows = rankedTasks(parts, taskIdsByRowid);
    const QSet<ID<Project>> trashed = trashedProjectIds(snapshot.projects);
    // Each list is given the room it takes and no more: grown by doubling, or all given the room of the
    // live one, they would hold space for thousands of rows the snapshot keeps for as long as it lives.
    std::vector<TaskList> listOf;
    listOf.reserve(rows.size());
    std::array<std::size_t, taskLists.size()> sizes{};
    for (const TaskRows::Row& row : rows) {
        const TaskList list = taskListFor(*row, trashed);
        listOf.push_back(list);
        ++sizes[std::size_t(std::ranges::find(taskLists, list) - taskLists.begin())];
    }
    for (std::size_t at = 0; at < taskLists.size(); ++at)
        (snapshot.*taskLists[at]).reserve(sizes[at]);
    for (std::size_t at = 0; at < rows.size(); ++at)
        (snapshot.*listOf[at]).push_back(std::move(rows[at]));

    for (const char* table :
         {"workspace", "area", "tag", "reminder", "collection", "plan", "attachment", "tag_mirror"})
        snapshot.fetchTable(db, QString::fromLatin1(table));
    return snapshot;
}

bool WorkspaceSnapshot::fetchTable(Connection& db, const QString& table) {
    if (table == u"workspace") {
        const auto workspace = TableRows::fetchOne<WorkspaceRecord>(db);
        trashRetentionDays = workspace ? workspace->trashRetentionDays : std::nullopt;
        captureGrammar = workspace ? workspace->captureGrammar : std::nullopt;
        workspaceMode = workspace ? workspace->mode : WorkspaceMode::local;
    } else if (table == u"project") {
        projects = RankOrder::sorted(ProjectQueries::fetchVisible(db));
    } else if (table == u"area") {
        areas = RankOrder::sorted(AreaQueries::fetchVisible(db));
    } else if (table == u"tag") {
        tags = TagQueries::fetchVisible(db);
    } else if (table == u"reminder") {
        reminders = ReminderQueries::fetchVisible(db);
    } else if (table == u"collection") {
        collections = CollectionQueries::fetchVisible(db);
    } else if (table == u"plan") {
        plans = PlanQueries::fetchVisible(db);
    } else if (table == u"attachment") {
        attachments = AttachmentQueries::fetchAll(db);
    } else if (table == u"tag_mirror") {
        tagMirrors = TagMirrorQueries::fetchAll(db);
    } else {
        return false;
    }
    return true;
}

const WorkspaceSnapshot& WorkspaceSnapshot::empty() {
    static const WorkspaceSnapshot value;
    return value;
}

bool WorkspaceSnapshot::rankPrecedes(const TaskItem& a, const TaskItem& b) {
    return RankOrder::precedes(a, b);
}

QSet<ID<Project>> WorkspaceSnapshot::trashedProjectIds(const std::vector<Project>& projects) {
    QSet<ID<Project>> result;
    for (const Project& project : projects) {
        if (project.isTrashed)
            result.insert(project.id);
    }
    return result;
}

WorkspaceSnapshot::TaskList WorkspaceSnapshot::taskListFor(const TaskItem& task,
                                                           const QSet<ID<Project>>& trashedProjectIds) {
    if (task.isTrashed)
        return &WorkspaceSnapshot::trashedTasks;
    if (task.projectId && trashedProjectIds.contains(*task.projectId))
        return &WorkspaceSnapshot::tasksUnderTrashedProjects;
    if (task.isTemplate)
        return &WorkspaceSnapshot::templates;
    if (task.isLogged)
        return &WorkspaceSnapshot::loggedTasks;
    return &WorkspaceSnapshot::tasks;
}

qint64 WorkspaceSnapshot::purgeExpiredTrash(const QDateTime& now, Connection& db) {
    const auto workspace = TableRows::fetchOne<WorkspaceRecord>(db);
    const qint64 days = TrashRetention::days(workspace ? workspace->trashRetentionDays : std::nullopt);
    const DatabaseValue cutoff = ColumnCodec<QDateTime>::encode(TrashRetention::cutoff(days, now));
    const DatabaseValue synced = toRaw(SyncState::synced);
    const DatabaseValue deleted = toRaw(SyncState::deleted);
    const StatementArguments projectArguments{synced, cutoff, synced, deleted};

    // The tasks that go: expired synced trash, and the synced tasks of the projects that go, so no live
    // task is left pointing at a project that no longer exists.
    const QString purgedTasks =
        QStringLiteral(R"(SELECT "id" FROM "task" WHERE )") + expiredCondition(QStringLiteral("task")) +
        QStringLiteral(R"( UNION SELECT "id" FROM "task" WHERE +"syncState" = ? AND "projectId" IN )"
                       R"((SELECT "id" FROM "project" WHERE )") +
        purgedProjectCondition() + u')';
    StatementArguments taskArguments{synced, cutoff, synced};
    taskArguments.insert(taskArguments.end(), projectArguments.begin(), projectArguments.end());

    // Attachment rows have no foreign key; they go with their owners.
    db.execute(QStringLiteral(R"(DELETE FROM "attachment" WHERE "taskID" IN ()") + purgedTasks + u')',
               taskArguments);
    db.execute(QStringLiteral(R"(DELETE FROM "task" WHERE "id" IN ()") + purgedTasks + u')', taskArguments);
    const qint64 tasksRemoved = db.changes();
    db.execute(QStringLiteral(
                   R"(DELETE FROM "attachment" WHERE "projectID" IN (SELECT "id" FROM "project" WHERE )") +
                   purgedProjectCondition() + u')',
               projectArguments);
    db.execute(QStringLiteral(R"(DELETE FROM "project" WHERE )") + purgedProjectCondition(),
               projectArguments);
    const qint64 projectsRemoved = db.changes();
    return tasksRemoved + projectsRemoved;
}

std::vector<Project> WorkspaceSnapshot::trashedProjects() const {
    std::vector<Project> result;
    std::copy_if(projects.begin(), projects.end(), std::back_inserter(result),
                 [](const Project& project) { return project.isTrashed; });
    return result;
}

std::vector<Reminder> WorkspaceSnapshot::remindersFor(const ID<TaskItem>& taskId) const {
    std::vector<Reminder> result;
    std::copy_if(reminders.begin(), reminders.end(), std::back_inserter(result),
                 [&](const Reminder& reminder) { return reminder.taskId == taskId; });
    return result;
}

std::vector<Attachment> WorkspaceSnapshot::attachmentsFor(const AttachmentOwner& owner) const {
    std::vector<Attachment> result;
    if (const auto* task = std::get_if<AttachmentOwner::Task>(&owner.value)) {
        std::copy_if(attachments.begin(), attachments.end(), std::back_inserter(result),
                     [&](const Attachment& attachment) { return attachment.taskId == task->id; });
    } else {
        const auto& projectId = std::get<AttachmentOwner::Project>(owner.value).id;
        std::copy_if(attachments.begin(), attachments.end(), std::back_inserter(result),
                     [&](const Attachment& attachment) {
                         return !attachment.taskId && attachment.projectId == projectId;
                     });
    }
    return result;
}

} // namespace vorlenk
