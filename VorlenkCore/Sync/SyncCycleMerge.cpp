// Before a push sends an edit of a row the server already has: the server's copy may have changed since
// this computer last matched it (another computer flagged the task while this one gave it a deadline).
// The server's current row is read and the edit merged with it field by field, so each computer's
// change stands; the row sent is still a whole row.

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/API/Errors/CaughtError.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCompletionWriter.h"
#include "VorlenkCore/Sync/SyncCycle.h"
#include "VorlenkCore/Sync/SyncFailureOf.h"
#include "VorlenkCore/Sync/Tables/SyncBase.h"
#include "VorlenkCore/Sync/Tables/SyncWriter.h"

namespace vorlenk {

namespace {

// The server's current row of a pushed row, or none when the server answers that it has none.
QCoro::Task<std::optional<EntityWire>> serverRow(RemoteSyncAPI& api, const PendingPush& row,
                                                 std::stop_token stop) {
    // Reminders have no route of their own: they travel inside their task.
    const bool reminder = row.kind == EntityKind::reminders;
    if (reminder && !row.parentId)
        co_return std::nullopt;
    std::optional<EntityWire> wire;
    std::exception_ptr error;
    try {
        auto request = reminder ? api.fetchOne(EntityKind::tasks, *row.parentId, stop)
                                : api.fetchOne(row.kind, row.id, stop);
        wire = co_await std::move(request);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        if (isNotFound(error))
            co_return std::nullopt;
        std::rethrow_exception(error);
    }
    if (!reminder)
        co_return wire;
    const TaskWire* task = wire ? std::get_if<TaskWire>(&wire->value) : nullptr;
    if (!task || !task->reminders)
        co_return std::nullopt;
    for (const ReminderWire& listed : *task->reminders) {
        if (listed.id.compare(row.id, Qt::CaseInsensitive) == 0) {
            ReminderWire found = listed;
            if (!found.taskId)
                found.taskId = task->id;
            co_return EntityWire{found};
        }
    }
    co_return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<SyncWriter::Merged>>
SyncCycle::mergeWithServer(PendingPush row, EntityTable table, SyncState previousState, std::stop_token stop,
                           std::optional<std::optional<EntityWire>> known) const {
    if (!table.mergeWithServer || row.isDelete)
        co_return std::nullopt;
    if (previousState == SyncState::created) {
        auto read = readDetached([row](Connection& db) {
            return SyncBase::fetch(db, EntityTable::registry().value(row.kind).tableName, row.id).has_value();
        });
        if (!co_await std::move(read))
            co_return std::nullopt;
    }
    // Not a conditional expression: this compiler mishandles an await inside one.
    std::optional<EntityWire> server;
    if (known)
        server = std::move(*known);
    else
        server = co_await serverRow(*api, row, stop);
    if (!server)
        co_return std::nullopt;
    const QDateTime at = now();
    const SyncPolicy rowPolicy = policy;
    auto task = writeDetached([row, table, server = *server, previousState, rowPolicy, at](Connection& db) {
        return table.mergeWithServer(db, row.id, server, previousState, rowPolicy, at);
    });
    co_return co_await std::move(task);
}

QCoro::Task<> SyncCycle::followParent(QString parentId, QString childId, std::stop_token stop) const {
    const auto tasks = EntityTable::registry().constFind(EntityKind::tasks);
    if (tasks == EntityTable::registry().cend())
        co_return;
    std::exception_ptr error;
    try {
        PendingPush parent;
        parent.kind = EntityKind::tasks;
        parent.id = parentId;
        std::optional<EntityWire> server = co_await serverRow(*api, parent, stop);
        const QDateTime at = now();
        const SyncPolicy rowPolicy = policy;
        auto task = writeDetached([parentId, childId, server, rowPolicy, at](Connection& db) {
            std::optional<std::pair<PendingPush, SyncWriter::InflightMark>> marked;
            const auto stored = SyncWriter::fetch<TaskItem>(db, parentId);
            if (!stored)
                return marked;
            if (server && stored->sync.syncState == SyncState::synced)
                SyncWriter::replaceWithServer<TaskItem>(db, *server, at);
            const Calendar calendar = rowPolicy.effectiveCalendar();
            const WriteContext context{db, at, DayDate::fromInstant(at, calendar), calendar};
            MutationWriter::propagateCompletionToParents({ID<TaskItem>(childId)}, context);
            const auto followed = SyncWriter::fetch<TaskItem>(db, parentId);
            if (!followed || followed->sync.syncState != SyncState::updated)
                return marked;
            std::optional<PendingPush> push = SyncWriter::pendingPush(*followed, at, rowPolicy, db);
            if (!push)
                return marked;
            if (auto mark = SyncWriter::markInflight<TaskItem>(db, parentId, at))
                marked.emplace(std::move(*push), *mark);
            return marked;
        });
        const auto marked = co_await std::move(task);
        if (!marked)
            co_return;
        std::exception_ptr pushError;
        try {
            co_await pushRow(marked->first, *tasks, SyncState::updated, stop);
        } catch (...) {
            pushError = std::current_exception();
        }
        if (pushError)
            co_await recordFailure(marked->first, *tasks, syncFailureOf(pushError),
                                   marked->second.previousState);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        qCWarning(lcSync).noquote() << QStringLiteral(
                                           "Could not bring a parent in line with its subtasks: %1")
                                           .arg(caughtErrorText(error));
}

} // namespace vorlenk
