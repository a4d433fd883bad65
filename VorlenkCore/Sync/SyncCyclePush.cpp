// The push of a sync cycle: pending rows are read, ordered and marked in flight, then sent one at a time;

#include "VorlenkCore/API/Errors/CaughtError.h"
// each answer, failure or unsent row is recorded on the row. A row that cannot be sent for want of its
// data fails like any other (counted and retried later): it never counts as pushed.
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Sync/Cycle/DeletedElsewhere.h"
#include "VorlenkCore/Sync/SyncCycle.h"
#include "VorlenkCore/Sync/SyncCycleError.h"
#include "VorlenkCore/Sync/SyncFailureOf.h"
#include "VorlenkCore/Sync/SyncPlanner.h"

namespace vorlenk {

namespace {

// New reminders are not started this close to a deadline: their create cannot be abandoned midway.
constexpr qint64 reminderCreateMargin = 5000;

// Whether the caught error is an `Error`.
template <class Error> bool isError(std::exception_ptr error) {
    // Catches by reference, so types derived from Error match as well. The pointer must hold an
    // error: rethrowing a null one is undefined, and the callers test for that first.
    try {
        std::rethrow_exception(error);
    } catch (const Error&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Counts a SyncCycleError of whatever kind as a workspace change.
bool isWorkspaceChange(std::exception_ptr error) {
    return isError<SyncCycleError>(error);
}

PushResult stoppedPush(SyncStop reason, PushComplete completed = {}, std::optional<SyncStatus> failure = {}) {
    return {completed, {PushEvent::Stopped{reason}}, std::move(failure)};
}

// Callers pass i + 1 to leave out the row at hand. After the last of 3 rows that is slice(rows,
// 3), which is empty.
std::vector<PendingPush> slice(const std::vector<PendingPush>& rows, size_t from) {
    return from >= rows.size() ? std::vector<PendingPush>{}
                               : std::vector<PendingPush>(rows.begin() + qsizetype(from), rows.end());
}

} // namespace

// Runs in two halves: pushPrelude reads, orders and marks the rows, pushRows sends them. When the
// prelude sets give, the push is over before a row was sent and that result is returned as it is.
QCoro::Task<PushResult> SyncCycle::push(SyncBudget budget, std::stop_token stop) const {
    if (const auto reason = budget.stop(now(), stop))
        co_return stoppedPush(*reason);
    PushPrelude prelude = co_await pushPrelude(stop);
    if (prelude.give)
        co_return *prelude.give;
    co_return co_await pushRows(std::move(prelude.rows), std::move(prelude.marks), budget, stop);
}

// Rows come out grouped by table, in the order of EntityTable::all(); the sending order is made
// later by SyncPlanner::order.
std::vector<PendingPush> SyncCycle::pendingPushes(Connection& db, const QDateTime& at) const {
    std::vector<PendingPush> rows;
    for (const EntityTable& table : EntityTable::all()) {
        std::vector<PendingPush> ofKind = table.pendingPushes(db, at, policy);
        rows.insert(rows.end(), std::make_move_iterator(ofKind.begin()),
                    std::make_move_iterator(ofKind.end()));
    }
    return rows;
}

QCoro::Task<SyncCycle::PushPrelude> SyncCycle::pushPrelude(std::stop_token stop) const {
    const QDateTime at = now();
    std::vector<PendingPush> rows;
    std::exception_ptr readError;
    try {
        // The read works on its own copy of the cycle with the worker dropped; pendingPushes needs
        // just the policy from it.
        SyncCycle self = *this;
        self.worker.reset();
        auto task = readDetached([self, at](Connection& db) { return self.pendingPushes(db, at); });
        rows = co_await std::move(task);
    } catch (...) {
        readError = std::current_exception();
    }
    if (readError) {
        if (stop.stop_requested())
            co_return PushPrelude{stoppedPush(SyncStop::cancelled), {}, {}};
        qCCritical(lcSync).noquote()
            << QStringLiteral("Could not read pending rows: %1").arg(caughtErrorText(readError));
        co_return PushPrelude{PushResult{}, {}, {}};
    }

    // Ordered before marking, so that the ids handed to each table follow the sending order.
    std::vector<PendingPush> ordered = SyncPlanner::order(rows);
    Marks marks;
    std::exception_ptr markError;
    try {
        marks = co_await markInflight(ordered);
    } catch (...) {
        markError = std::current_exception();
    }
    if (markError) {
        // A workspace change during marking ends the push as cancelled and is not logged as an
        // error, like a requested stop.
        if (stop.stop_requested() || isWorkspaceChange(markError))
            co_return PushPrelude{stoppedPush(SyncStop::cancelled), {}, {}};
        qCCritical(lcSync).noquote() << QStringLiteral("Could not mark %1 row(s) inflight: %2")
                                            .arg(ordered.size())
                                            .arg(caughtErrorText(markError));
        co_return PushPrelude{PushResult{}, {}, {}};
    }
    co_return PushPrelude{std::nullopt, std::move(ordered), std::move(marks)};
}

// Marks all rows in one write, grouped by kind so that each table handles its ids as a batch. The
// marks returned keep the state a row had before, which pushRows needs to tell a create from an
// edit and restoreUnsent needs to put the row back.
QCoro::Task<SyncCycle::Marks> SyncCycle::markInflight(std::vector<PendingPush> rows) const {
    if (rows.empty())
        co_return Marks{};
    const QDateTime at = now();
    // Ids by kind, each kind's ids in the rows' order.
    QHash<EntityKind, std::vector<QString>> idsByKind;
    for (const PendingPush& row : rows)
        idsByKind[row.kind].push_back(row.id);
    auto task = writeDetached([idsByKind, at](Connection& db) {
        Marks marks;
        for (auto it = idsByKind.cbegin(); it != idsByKind.cend(); ++it) {
            const auto table = EntityTable::registry().constFind(it.key());
            // Rows of a kind without a table get no mark, and pushRows passes over them.
            if (table == EntityTable::registry().cend())
                continue;
            const EntityTable::Marks kindMarks = table->markInflightBatch(db, it.value(), at);
            for (auto mark = kindMarks.cbegin(); mark != kindMarks.cend(); ++mark)
                marks.insert(MarkKey{it.key(), mark.key()}, mark.value());
        }
        return marks;
    });
    co_return co_await std::move(task);
}

// Sends the rows one after another and sorts each outcome. A plain failure is recorded and the
// loop goes on; a stop, a rate limit, an outdated client or a missing sign-in ends the push, with
// the rows not sent put back by restoreUnsent. The counts and the latest failure are returned on
// every way out.
QCoro::Task<PushResult> SyncCycle::pushRows(std::vector<PendingPush> rows, Marks marks, SyncBudget budget,
                                            std::stop_token stop) const {
    PushComplete counts;
    std::optional<SyncStatus> failure;
    // Tasks the server answered under its own id in this push: later rows name them by that id.
    QHash<QString, QString> rekeyedTasks;

    for (size_t i = 0; i < rows.size(); ++i) {
        const PendingPush& listed = rows[i];
        const auto table = EntityTable::registry().constFind(listed.kind);
        if (table == EntityTable::registry().cend())
            continue;
        const auto mark = marks.constFind(MarkKey{listed.kind, listed.id});
        // No mark means the row was not put in flight, so it is neither sent nor counted.
        if (mark == marks.cend())
            continue;

        const QDateTime at = now();
        // Tested before each row. The slice starts at i because this row has not been sent either.
        if (const auto reason = budget.stop(at, stop)) {
            co_await restoreUnsent(slice(rows, i), marks);
            co_return stoppedPush(*reason, counts, failure);
        }

        const bool createsReminder = listed.kind == EntityKind::reminders && !listed.isDelete &&
                                     mark->previousState == SyncState::created;
        // With 3000 ms left the create is put back and the loop moves on, since other rows may
        // still be sent; with exactly 5000 ms left it goes ahead.
        if (createsReminder && budget.deadline && now().msecsTo(*budget.deadline) < reminderCreateMargin) {
            std::vector<PendingPush> alone(1, listed);
            co_await restoreUnsent(std::move(alone), marks);
            continue;
        }

        // The rows were listed before the push began. If task A was answered under id B, a later
        // row that names A has to be sent with B.
        const PendingPush row = SyncWriter::followRekeyedTasks(listed, rekeyedTasks);
        std::exception_ptr error;
        try {
            // The earlier state comes from the mark, because the stored row now says in flight and
            // no longer tells a create from an edit.
            const std::optional<QString> serverId = co_await pushRow(row, *table, mark->previousState, stop);
            if (serverId)
                rekeyedTasks.insert(row.id, *serverId);
        } catch (...) {
            error = std::current_exception();
        }
        if (!error) {
            ++counts.synced;
            continue;
        }
        // Counted apart from failures, so it neither records a failure on the row nor makes resync
        // wait.
        if (isError<DeletedElsewhere>(error)) {
            ++counts.deletedElsewhere;
            continue;
        }

        // Returns without restoreUnsent: the marks were taken in a workspace that has changed
        // since.
        if (isWorkspaceChange(error))
            co_return stoppedPush(SyncStop::cancelled, counts, failure);
        if (stop.stop_requested()) {
            // A reminder create that may have reached the server stays in flight for the recovery.
            co_await restoreUnsent(slice(rows, createsReminder ? i + 1 : i), marks);
            co_return stoppedPush(SyncStop::cancelled, counts, failure);
        }

        // The failure is stored on the row before the outcome is sorted, which is why the slices
        // below start at i + 1: this row is dealt with. A later success does not clear the failure
        // status.
        const SyncFailure classified = syncFailureOf(error);
        failure = status(error);
        co_await recordFailure(row, *table, classified, mark->previousState);

        if (const auto* retry = std::get_if<SyncFailure::Retryable>(&classified.value)) {
            ++counts.failed;
            // A waiting time from the server holds back the whole push, not just this row. Without
            // one, the next row is tried at once.
            if (retry->retryAfter) {
                co_await restoreUnsent(slice(rows, i + 1), marks);
                co_return PushResult{counts, {PushEvent::RateLimited{*retry->retryAfter}}, failure};
            }
        } else if (std::holds_alternative<SyncFailure::NonRetryable>(classified.value)) {
            ++counts.failed;
        } else if (const auto* outdated = std::get_if<SyncFailure::ClientOutdated>(&classified.value)) {
            // An outdated client would fail for the following rows too, so the push ends. The row
            // is not added to failed; the event is what tells callers such as resync.
            co_await restoreUnsent(slice(rows, i + 1), marks);
            co_return PushResult{counts, {PushEvent::ClientOutdated{outdated->minimumVersion}}, failure};
        } else {
            // What remains is the failure that needs a sign-in, which also ends the push.
            co_await restoreUnsent(slice(rows, i + 1), marks);
            co_return PushResult{counts, {PushEvent::NeedsSignIn{}}, failure};
        }
    }
    co_return PushResult{counts, {}, failure};
}

// An error while recording is logged and goes no further, so pushRows can carry on with its own
// handling of the failure.
QCoro::Task<> SyncCycle::recordFailure(PendingPush row, EntityTable table, SyncFailure failure,
                                       SyncState previousState) const {
    // A local copy, so that the lambda can capture the policy by value and not through this.
    const SyncPolicy rowPolicy = policy;
    std::exception_ptr error;
    try {
        auto task = writeDetached([row, table, failure, previousState, rowPolicy](Connection& db) {
            table.applyPushFailure(db, row.id, failure, previousState, rowPolicy);
        });
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        qCCritical(lcSync).noquote()
            << QStringLiteral("Recording a push failure failed: %1").arg(caughtErrorText(error));
}

// Sends one row and writes the answer to the database; a failure is thrown for pushRows to sort.
// The result is set only when the server answered a task under another id.
QCoro::Task<std::optional<QString>> SyncCycle::pushRow(PendingPush row, EntityTable table,
                                                       SyncState previousState, std::stop_token stop) const {
    if (row.kind == EntityKind::reminders) {
        co_await pushReminder(std::move(row), std::move(table), previousState, stop);
        co_return std::nullopt;
    }
    if (row.kind == EntityKind::recurrences) {
        co_await pushRule(std::move(row), stop);
        co_return std::nullopt;
    }
    if (row.isDelete) {
        std::exception_ptr error;
        try {
            co_await api->deleteRecord(row.kind, row.id, stop);
        } catch (...) {
            error = std::current_exception();
        }
        // Not found means the record is already gone from the server, which is what a delete
        // wants, so the local row is removed as after a success. Other errors leave it in place
        // for a later try.
        if (error && !isNotFound(error))
            std::rethrow_exception(error);
        auto task = writeDetached([row](Connection& db) {
            const auto registered = EntityTable::registry().constFind(row.kind);
            if (registered != EntityTable::registry().cend())
                registered->hardDelete(db, row.id);
        });
        co_await std::move(task);
        co_return std::nullopt;
    }
    // Tested after the delete branch, since a delete needs no payload.
    if (!row.payload) {
        const QString message =
            QStringLiteral("Push skipped: %1 %2 has no payload").arg(toRaw(row.kind), row.id);
        qCCritical(lcSync).noquote() << message;
        throw std::runtime_error(message.toStdString());
    }

    std::optional<QString> parentToFollow;
    if (previousState == SyncState::updated || previousState == SyncState::created) {
        // A row this computer had synced that the server no longer has is created again with its change
        // (removed here when it holds none); the server's row read for that is the one the merge starts
        // from.
        std::optional<std::optional<EntityWire>> known;
        // For a created row this stays empty, so the merge is not handed a server row from here.
        if (previousState == SyncState::updated)
            known = co_await confirmOnServer(row, table, stop);
        // No merge result leaves the payload as it was listed.
        if (auto merged = co_await mergeWithServer(row, table, previousState, stop, std::move(known))) {
            row.payload = std::move(merged->payload);
            parentToFollow = std::move(merged->parentToFollow);
        }
    }

    const EntityWire reply = co_await api->upsert(row.kind, row.id, *row.payload, stop);
    const QDateTime at = now();
    const TaskWire* taskReply = std::get_if<TaskWire>(&reply.value);
    std::optional<QString> serverId;
    // Ids are compared without regard to case: an answer of "AB1" for "ab1" is the same task,
    // while "cd2" makes it a rekeyed one.
    if (taskReply && taskReply->id.toLower() != row.id.toLower())
        serverId = taskReply->id;
    auto task = writeDetached([row, table, reply, serverId, at](Connection& db) {
        // Taken again from the lambda's own copy of the reply; taskReply points into the
        // coroutine's.
        const TaskWire* wire = std::get_if<TaskWire>(&reply.value);
        // serverId is set only for a task reply, so wire is not null here. The row either moves to
        // its new id or has the answer applied under the old one.
        if (serverId)
            SyncWriter::rekeyTask(db, row.id, *wire, at);
        else
            table.applyPushSuccess(db, row.id, reply, row.rank, at);
        if (wire)
            SyncWriter::applyInstanceChanges(db, *wire, at);
    });
    co_await std::move(task);
    // Runs once the answer is stored, and not for a rekeyed task, whose row no longer goes by
    // row.id.
    if (parentToFollow && !serverId)
        co_await followParent(*parentToFollow, row.id, stop);
    co_return serverId;
}

// Reminders are addressed through their task, so a parent id is needed for deletes as well.
// pushRows has already replaced the id of a task rekeyed in this push.
QCoro::Task<> SyncCycle::pushReminder(PendingPush row, EntityTable table, SyncState previousState,
                                      std::stop_token stop) const {
    if (!row.parentId) {
        const QString message = QStringLiteral("Push skipped: reminder %1 has no task").arg(row.id);
        qCCritical(lcSync).noquote() << message;
        throw std::runtime_error(message.toStdString());
    }
    if (row.isDelete) {
        std::exception_ptr error;
        try {
            co_await api->deleteReminder(*row.parentId, row.id, stop);
        } catch (...) {
            error = std::current_exception();
        }
        if (error && !isNotFound(error))
            std::rethrow_exception(error);
        auto task = writeDetached([row, table](Connection& db) { table.hardDelete(db, row.id); });
        co_await std::move(task);
        co_return;
    }
    // Done before the payload pointer below is taken, because replacing row.payload would leave
    // that pointer dangling.
    if (previousState == SyncState::updated) {
        if (auto merged = co_await mergeWithServer(row, table, previousState, stop))
            row.payload = std::move(merged->payload);
    }
    // Null both for a missing payload and for one of another kind, so a single test covers the
    // two.
    const ReminderWritePayload* payload =
        row.payload ? std::get_if<ReminderWritePayload>(&row.payload->value) : nullptr;
    if (!payload) {
        const QString message =
            QStringLiteral("Push skipped: reminder %1 has no reminder payload").arg(row.id);
        qCCritical(lcSync).noquote() << message;
        throw std::runtime_error(message.toStdString());
    }
    ReminderWire reply;
    if (previousState == SyncState::created) {
        // Once sent, a create is seen through: the cycle's stop does not abort it, so its answer is
        // always recorded and the reminder is never created twice.
        reply = co_await api->createReminder(*row.parentId, *payload, std::stop_token());
    } else {
        reply = co_await api->updateReminder(*row.parentId, row.id, *payload, stop);
    }
    const QDateTime at = now();
    auto task = writeDetached([row, table, reply, at](Connection& db) {
        table.applyPushSuccess(db, row.id, EntityWire{reply}, std::nullopt, at);
        // Comes after applyPushSuccess, which still looks the row up by its local id. The server
        // may have given the reminder an id of its own.
        SyncWriter::rekeyReminder(db, row.id, reply.id);
    });
    co_await std::move(task);
}

// Puts rows back to the state their marks remember, so that they do not stay in flight after a
// push that never sent them. One write covers them all, and with no marked rows there is no write.
// Errors are not thrown, since the callers are already on their way out or moving to the next row.
QCoro::Task<> SyncCycle::restoreUnsent(std::vector<PendingPush> rows, Marks marks) const {
    std::vector<std::pair<PendingPush, SyncWriter::InflightMark>> pairs;
    for (const PendingPush& row : rows) {
        const auto mark = marks.constFind(MarkKey{row.kind, row.id});
        // A row without a mark was not put in flight, so there is nothing to undo.
        if (mark != marks.cend())
            pairs.emplace_back(row, *mark);
    }
    if (pairs.empty())
        co_return;
    std::exception_ptr error;
    try {
        auto task = writeDetached([pairs](Connection& db) {
            for (const auto& [row, mark] : pairs) {
                const auto table = EntityTable::registry().constFind(row.kind);
                if (table != EntityTable::registry().cend())
                    table->restoreInflight(db, row.id, mark);
            }
        });
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    // A workspace change is passed over in silence, as the marks no longer apply to what the
    // database holds.
    if (error && !isWorkspaceChange(error))
        qCCritical(lcSync).noquote() << QStringLiteral("Could not restore %1 unsent row(s): %2")
                                            .arg(pairs.size())
                                            .arg(caughtErrorText(error));
}

} // namespace vorlenk
