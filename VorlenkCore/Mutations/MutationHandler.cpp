#include "VorlenkCore/Mutations/MutationHandler.h"

#include "Platform/Concurrency/CancellationError.h"
#include "Platform/Database/DatabaseError.h"
#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/MutationWriter.h"
#include "VorlenkCore/Mutations/Watch/WatchCommandDecision.h"
#include "VorlenkCore/Mutations/Writers/Containers/ContainerMoveWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/CaptureImportWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"
#include "VorlenkCore/Ranks/RankResolver.h"

#include <QLoggingCategory>
#include <algorithm>
#include <chrono>
#include <future>

namespace vorlenk {

Q_LOGGING_CATEGORY(lcCommands, "vorlenk.commands")
Q_LOGGING_CATEGORY(lcCapture, "vorlenk.capture")
Q_LOGGING_CATEGORY(lcWatch, "vorlenk.watch")

namespace {

// SQLite's primary result code of a write to a database that can only be read (SQLITE_READONLY); its
// extended codes keep it in the low byte.
constexpr int readOnlyResult = 8;

// One write transaction on the workspace's writer. A file that refuses the write because it can only be
// read is the mutation's own refusal, so callers tell it from a failing disk.
template <class Work> auto writeWorkspace(AppDatabase& database, Work&& work) {
    try {
        return database.writer().write(std::forward<Work>(work));
    } catch (const DatabaseError& error) {
        if ((error.resultCode() & 0xff) == readOnlyResult ||
            (error.extendedResultCode() & 0xff) == readOnlyResult)
            throw MutationError(MutationError::ReadOnly{});
        throw;
    }
}

QStringList trashedIds(Connection& db, const QString& table) {
    QStringList ids;
    db.forEach(QStringLiteral(R"(SELECT "id" FROM "%1" WHERE "isTrashed" = 1 AND "syncState" <> 'deleted')")
                   .arg(table),
               {}, [&](const Row& row) { ids.append(row.get<QString>(0)); });
    return ids;
}

// The writer's page cache, in KiB, while a change of many rows is written. The writer keeps a small cache
// between changes; one of many rows touches most pages of the task table and of its indexes, and a cache
// that cannot hold them writes each to the log before the commit and reads it back for the next row
// that touches it. Pages are taken only as they are touched.
constexpr int manyRowsCacheKiB = 256 * 1024;

// The writer's cache grown for one transaction while it lives, and back to the size it had when it ends,
// before the commit or the rollback: the pages beyond that size are let go as the commit leaves them.
class ManyRowsCache {
public:
    explicit ManyRowsCache(Connection& db) : db_(db) {
        // Negative: a size in KiB; positive: in pages.
        const DatabaseValue current = db.fetchValue(QStringLiteral("PRAGMA cache_size"));
        const qint64* size = current.integer();
        if (!size || (*size < 0 && -*size >= manyRowsCacheKiB))
            return;
        db.execute(QStringLiteral("PRAGMA cache_size = -%1").arg(manyRowsCacheKiB));
        size_ = *size;
    }
    ~ManyRowsCache() {
        if (!size_)
            return;
        try {
            db_.execute(QStringLiteral("PRAGMA cache_size = %1").arg(*size_));
        } catch (const DatabaseError& error) {
            qCWarning(lcCommands).noquote() << "Could not shrink the writer's cache:" << error.what();
        }
    }
    ManyRowsCache(const ManyRowsCache&) = delete;
    ManyRowsCache& operator=(const ManyRowsCache&) = delete;

private:
    Connection& db_;
    std::optional<qint64> size_;
};

// The change's one transaction: for each mutation in turn the writer, then the subtasks following their
// parent's project and area after every mutation but restore.
ChangeSet writeMutations(AppDatabase& database, const std::vector<Mutation>& applied, const QDateTime& now,
                         const DayDate& today, const Calendar& calendar) {
    const bool manyRows = MutationHandler::writesInBackground(applied);
    return Perf::interval(QLatin1StringView("mutation.apply"), [&] {
        return writeWorkspace(database, [&](Connection& db) {
            std::optional<ManyRowsCache> cache;
            if (manyRows)
                cache.emplace(db);
            const WriteContext context{db, now, today, calendar};
            ChangeSet change;
            for (const Mutation& mutation : applied) {
                ChangeSet written = MutationWriter::apply(mutation, context);
                if (!mutation.is<Mutation::Restore>())
                    written = MutationWriter::alignSubtaskContainers(written, context);
                if (change.isEmpty())
                    change = std::move(written);
                else
                    change += written;
            }
            return change;
        });
    });
}

// The change that takes back what the mutations wrote; none when they wrote nothing. Runs on any thread.
std::optional<Mutation> undoOf(const std::vector<Mutation>& applied, const ChangeSet& changes) {
    if (applied.size() == 1 && applied.front().is<Mutation::MakeRepeat>()) {
        if (const auto pair = changes.templateAndSource())
            return Mutation::UndoMakeRepeat{pair->templateId, pair->source};
    }
    if (changes.isEmpty())
        return std::nullopt;
    return changes.inverse();
}

bool deletesForGood(const std::vector<Mutation>& applied) {
    return std::ranges::any_of(applied, [](const Mutation& mutation) {
        return mutation.is<Mutation::DeleteTasksPermanently>() ||
               mutation.is<Mutation::DeleteProjectPermanently>();
    });
}

// The rows a mutation names: its tasks, the tasks and projects of its selection, or every snapshot of a
// restore.
std::size_t rowsNamed(const Mutation& mutation) {
    return std::visit(
        [](const auto& payload) {
            std::size_t rows = 0;
            if constexpr (requires { payload.ids.size(); })
                rows += payload.ids.size();
            if constexpr (requires { payload.selection.count(); })
                rows += std::size_t(payload.selection.count());
            if constexpr (requires { payload.tasks.size(); })
                rows += payload.tasks.size();
            if constexpr (requires { payload.projects.size(); })
                rows += payload.projects.size();
            if constexpr (requires { payload.reminders.size(); })
                rows += payload.reminders.size();
            if constexpr (requires { payload.attachments.size(); })
                rows += payload.attachments.size();
            return rows;
        },
        mutation.value);
}

// The words of an error thrown as a standard exception; one of another kind is named as such.
QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return QString::fromUtf8(thrown.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

// One mutation written off the main thread. The writer thread sets `changes` or `error`, then `written`;
// the main thread reads them only after `written`.
struct MutationHandler::BackgroundWrite {
    explicit BackgroundWrite(Mutations mutations)
        : applied(std::move(mutations)), deletesForGood(vorlenk::deletesForGood(*applied)) {}

    // Shared with the undo step that asked for it; let go on the writer thread once written, so the
    // last hold on many rows is not dropped on the main thread.
    Mutations applied;
    bool deletesForGood = false;
    std::optional<QString> actionName;
    std::function<void(AppliedMutation)> done;
    // The undo or redo step this write is part of, held open by its manager until the write is done.
    QPointer<UndoManager> heldBy;
    quint64 hold = 0;
    // The manager that offers this write's step while it is written.
    QPointer<UndoManager> pendingOn;
    std::promise<void> written;
    std::shared_future<void> ready = written.get_future().share();
    std::optional<ChangeSet> changes;
    // Its undo, made beside the write: for many rows a copy of each row as it was.
    std::optional<Mutation> inverse;
    std::exception_ptr error;
};

MutationHandler::MutationHandler(std::shared_ptr<AppDatabase> database,
                                 std::shared_ptr<SyncSignal> syncSignal, std::shared_ptr<const Clock> clock,
                                 UndoManager* undoManager)
    : database_(std::move(database)), syncSignal_(std::move(syncSignal)), clock_(std::move(clock)) {
    background_->handler = this;
    setUndoManager(undoManager);
}

MutationHandler::~MutationHandler() {
    for (const std::shared_ptr<BackgroundWrite>& write : background_->queue) {
        write->ready.wait();
        if (UndoManager* pending = write->pendingOn.data())
            pending->endPendingStep();
    }
}

void MutationHandler::setUndoManager(UndoManager* undoManager) {
    undoManager_ = undoManager;
    if (!undoManager)
        return;
    // Undo right after a change still being written takes that change back, not the one before it.
    undoManager->setBeforeRun([alive = std::weak_ptr<Background>(background_)] {
        if (const std::shared_ptr<Background> background = alive.lock())
            background->handler->settle();
    });
}

Mutation MutationHandler::droppingPermanentlyDeleted(const Mutation& mutation) const {
    const auto* restore = mutation.as<Mutation::Restore>();
    const QSet<QString>& deletedTasks = deletedForGood_->tasks;
    const QSet<QString>& deletedProjects = deletedForGood_->projects;
    if (!restore || (deletedTasks.isEmpty() && deletedProjects.isEmpty()))
        return mutation;
    Mutation::Restore kept = *restore;
    std::erase_if(kept.tasks, [&](const TaskSnapshot& s) { return deletedTasks.contains(s.id.rawValue); });
    std::erase_if(kept.projects,
                  [&](const ProjectSnapshot& s) { return deletedProjects.contains(s.id.rawValue); });
    // Attachment rows of an owner deleted for good must not come back without it.
    std::erase_if(kept.attachments, [&](const AttachmentSnapshot& s) {
        if (!s.row)
            return false;
        const Attachment& attachment = s.row->model;
        return (attachment.taskId && deletedTasks.contains(attachment.taskId->rawValue)) ||
               (attachment.projectId && deletedProjects.contains(attachment.projectId->rawValue));
    });
    return kept;
}

ChangeSet MutationHandler::apply(const Mutation& mutation, const std::optional<QString>& actionName) {
    // A change still being written comes first, with its undo step: this one is applied over its rows.
    settle();
    if (mutation.generatesRanks() && database_->ranksFrozen())
        throw MutationError(MutationError::RanksResyncing{});
    std::vector<Mutation> applied;
    applied.push_back(droppingPermanentlyDeleted(mutation));
    return applyNow(applied, actionName);
}

ChangeSet MutationHandler::applyNow(const std::vector<Mutation>& applied,
                                    const std::optional<QString>& actionName) {
    const QDateTime now = clock_->now();
    const Calendar calendar = Calendar::gregorian(clock_->timeZone());
    const DayDate today = DayDate::fromInstant(now, calendar);

    const ChangeSet changes = writeMutations(*database_, applied, now, today, calendar);

    if (deletesForGood(applied)) {
        for (const auto& id : changes.affectedIds())
            deletedForGood_->tasks.insert(id.rawValue);
        for (const auto& id : changes.affectedProjectIds())
            deletedForGood_->projects.insert(id.rawValue);
    } else {
        registerUndo(undoOf(applied, changes), actionName);
    }
    syncSignal_->noteChange();
    return changes;
}

std::shared_ptr<void> MutationHandler::gatherChanges() {
    return database_->pool()->gatherCommits();
}

bool MutationHandler::writesInBackground(const Mutation& mutation) {
    return rowsNamed(mutation) >= backgroundRows;
}

bool MutationHandler::writesInBackground(const std::vector<Mutation>& mutations) {
    std::size_t rows = 0;
    for (const Mutation& mutation : mutations)
        rows += rowsNamed(mutation);
    return rows >= backgroundRows;
}

void MutationHandler::applyThen(const Mutation& mutation, const std::optional<QString>& actionName,
                                std::function<void(AppliedMutation)> done) {
    // Inside an undo group, an undo or a redo, the step is closed when the call returns: its writes
    // must have registered by then.
    const UndoManager* undo = undoManager_.data();
    const bool stepOpen = undo && (undo->groupingLevel() > 0 || undo->isUndoing() || undo->isRedoing());
    if (stepOpen || !writesInBackground(mutation)) {
        AppliedMutation outcome;
        try {
            outcome.changes = apply(mutation, actionName);
        } catch (...) {
            outcome.error = std::current_exception();
        }
        done(std::move(outcome));
        return;
    }
    try {
        writeInBackground(std::make_shared<const std::vector<Mutation>>(1, mutation), actionName, done, 0);
    } catch (...) {
        done(AppliedMutation{std::nullopt, std::current_exception()});
    }
}

void MutationHandler::applyAllThen(const std::vector<Mutation>& mutations,
                                   const std::optional<QString>& actionName,
                                   std::function<void(AppliedMutation)> done) {
    const UndoManager* undo = undoManager_.data();
    const bool stepOpen = undo && (undo->groupingLevel() > 0 || undo->isUndoing() || undo->isRedoing());
    AppliedMutation outcome;
    try {
        if (mutations.empty()) {
            outcome.changes = ChangeSet::empty();
        } else if (stepOpen || !writesInBackground(mutations)) {
            settle();
            if (std::ranges::any_of(mutations, &Mutation::generatesRanks) && database_->ranksFrozen())
                throw MutationError(MutationError::RanksResyncing{});
            std::vector<Mutation> applied;
            for (const Mutation& mutation : mutations)
                applied.push_back(droppingPermanentlyDeleted(mutation));
            outcome.changes = applyNow(applied, actionName);
        } else {
            writeInBackground(std::make_shared<const std::vector<Mutation>>(mutations), actionName, done, 0);
            return;
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    done(std::move(outcome));
}

void MutationHandler::writeInBackground(Mutations mutations, const std::optional<QString>& actionName,
                                        std::function<void(AppliedMutation)> done, quint64 hold) {
    if (std::ranges::any_of(*mutations, &Mutation::generatesRanks) && database_->ranksFrozen())
        throw MutationError(MutationError::RanksResyncing{});
    // Copied again only when rows of it were deleted for good: a restore of many rows is a large copy.
    if ((!deletedForGood_->tasks.isEmpty() || !deletedForGood_->projects.isEmpty()) &&
        std::ranges::any_of(*mutations, [](const Mutation& m) { return m.is<Mutation::Restore>(); })) {
        std::vector<Mutation> kept;
        for (const Mutation& mutation : *mutations)
            kept.push_back(droppingPermanentlyDeleted(mutation));
        mutations = std::make_shared<const std::vector<Mutation>>(std::move(kept));
    }
    auto write = std::make_shared<BackgroundWrite>(std::move(mutations));
    write->actionName = actionName;
    write->done = std::move(done);
    write->hold = hold;
    if (hold != 0)
        write->heldBy = undoManager_;
    // Its step is offered to undo while it is written; undo waits for it.
    const bool recordsStep = !write->deletesForGood;
    if (hold == 0 && recordsStep && undoManager_) {
        write->pendingOn = undoManager_;
        undoManager_->beginPendingStep(actionName.value_or(QString()));
    }
    const QDateTime now = clock_->now();
    const Calendar calendar = Calendar::gregorian(clock_->timeZone());
    const DayDate today = DayDate::fromInstant(now, calendar);
    background_->queue.push_back(write);
    // Queued on the one writer in the order asked, so writes asked later never reach the file before it.
    // The step is a named local: some compilers destroy a temporary with captures inside an awaited
    // expression twice.
    [](std::weak_ptr<Background> alive, std::shared_ptr<SerialExecutor> writes,
       std::shared_ptr<AppDatabase> database, std::shared_ptr<BackgroundWrite> write, QDateTime now,
       DayDate today, Calendar calendar) -> QCoro::Task<> {
        auto step = [database, write, now, today, calendar] {
            try {
                write->changes = writeMutations(*database, *write->applied, now, today, calendar);
                if (!write->deletesForGood)
                    write->inverse = undoOf(*write->applied, *write->changes);
                // An undo or redo hears nothing of what it wrote: its rows before and after go here,
                // not on the main thread.
                if (!write->done && !write->deletesForGood)
                    write->changes = ChangeSet::empty();
            } catch (...) {
                write->error = std::current_exception();
            }
            write->applied.reset();
            write->written.set_value();
        };
        QCoro::Task<> writing = writes->run(std::move(step));
        co_await std::move(writing);
        if (const std::shared_ptr<Background> background = alive.lock())
            background->handler->finishWritten();
    }(background_, backgroundWrites(), database_, write, now, today, calendar);
}

void MutationHandler::settle() {
    while (!background_->queue.empty()) {
        const std::shared_ptr<BackgroundWrite> write = background_->queue.front();
        background_->queue.pop_front();
        write->ready.wait();
        finish(*write);
    }
}

void MutationHandler::finishWritten() {
    while (!background_->queue.empty() &&
           background_->queue.front()->ready.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const std::shared_ptr<BackgroundWrite> write = background_->queue.front();
        background_->queue.pop_front();
        finish(*write);
    }
}

void MutationHandler::finish(BackgroundWrite& write) {
    if (UndoManager* pending = write.pendingOn.data())
        pending->endPendingStep();
    UndoManager* held = write.hold != 0 ? write.heldBy.data() : nullptr;
    if (write.error) {
        if (write.hold != 0)
            qCCritical(lcCommands).noquote() << "Undo failed:" << errorText(write.error);
        if (held)
            held->releaseStep(write.hold, write.error);
        if (write.done)
            write.done(AppliedMutation{std::nullopt, write.error});
        return;
    }
    const ChangeSet& changes = *write.changes;
    if (write.deletesForGood) {
        for (const auto& id : changes.affectedIds())
            deletedForGood_->tasks.insert(id.rawValue);
        for (const auto& id : changes.affectedProjectIds())
            deletedForGood_->projects.insert(id.rawValue);
    } else if (write.hold == 0) {
        registerUndo(std::move(write.inverse), write.actionName);
    } else if (held) {
        const QPointer<UndoManager> current = undoManager_;
        undoManager_ = held;
        registerUndo(std::move(write.inverse), write.actionName, write.hold);
        undoManager_ = current;
    }
    syncSignal_->noteChange();
    if (held)
        held->releaseStep(write.hold);
    if (write.done)
        write.done(AppliedMutation{std::move(write.changes), nullptr});
}

void MutationHandler::registerUndo(std::optional<Mutation> inverse, const std::optional<QString>& actionName,
                                   quint64 hold) {
    UndoManager* undo = undoManager_.data();
    if (!undo || !inverse)
        return;
    // Shared: the manager's copies of the action never copy the rows of a large step.
    UndoManager::Action action = [this, step = sharedStep(std::move(*inverse)), actionName] {
        runUndo(step, actionName);
    };
    if (hold != 0) {
        // The held step keeps the name it was undone or redone under.
        undo->registerUndoHeld(hold, std::move(action));
        return;
    }
    undo->registerUndo(std::move(action));
    if (actionName)
        undo->setActionName(*actionName);
}

void MutationHandler::runUndo(const Mutations& step, const std::optional<QString>& actionName) {
    const Mutation& mutation = step->front();
    // Taking back a change of many rows holds its step open while it writes off the main thread.
    if (UndoManager* undo = undoManager_.data(); undo && writesInBackground(mutation)) {
        if (const quint64 hold = undo->holdStep(); hold != 0) {
            try {
                writeInBackground(step, actionName, {}, hold);
                // What it brings back is known before it is written: the window reads its page for them
                // now, while it still shows the page as it was.
                if (const auto* restore = mutation.as<Mutation::Restore>()) {
                    QList<IdText> ids;
                    ids.reserve(qsizetype(restore->tasks.size()));
                    for (const TaskSnapshot& snapshot : restore->tasks)
                        ids.append(snapshot.id.rawValue);
                    undo->noteChanged(ids);
                }
            } catch (const std::exception& error) {
                undo->releaseStep(hold);
                qCCritical(lcCommands).noquote() << "Undo failed:" << error.what();
                throw;
            }
            return;
        }
    }
    try {
        const ChangeSet changes = apply(mutation, actionName);
        // The window puts its selection on what the undo or redo brought back or changed.
        if (UndoManager* undo = undoManager_.data()) {
            QList<IdText> ids;
            for (const ID<TaskItem>& id : changes.affectedIds())
                ids.append(id.rawValue);
            undo->noteChanged(ids);
        }
    } catch (const std::exception& error) {
        qCCritical(lcCommands).noquote() << "Undo failed:" << error.what();
        throw;
    }
}

QCoro::Task<qint64> MutationHandler::emptyTrash(std::stop_token stop) {
    throwIfCancelled(stop);
    settle();
    // Everything the emptying touches after a wait is its own: the handler may be gone by then (destroyed
    // at quit while the server or the writer thread is still busy). Only the handler holds its sets of
    // deleted ids, so they tell whether it is still there.
    const std::shared_ptr<AppDatabase> database = database_;
    const std::shared_ptr<SyncSignal> syncSignal = syncSignal_;
    const std::shared_ptr<const Clock> clock = clock_;
    const std::weak_ptr<DeletedForGood> handlerAlive = deletedForGood_;
    if (database->workspace().mode == WorkspaceMode::account) {
        QCoro::Task<> remote = syncSignal->emptyTrashRemotely(stop);
        co_await std::move(remote);
    }
    const QDateTime now = clock->now();
    const Calendar calendar = Calendar::gregorian(clock->timeZone());
    const DayDate today = DayDate::fromInstant(now, calendar);
    struct Emptied {
        qint64 count = 0;
        QStringList tasks;
        QStringList projects;
    };
    // The ids are read in the transaction that deletes them, so they are exactly what went. The step is a
    // named local: some compilers destroy a temporary with captures inside an awaited expression twice.
    auto write = [database, now, today, calendar] {
        return writeWorkspace(*database, [&](Connection& db) {
            Emptied result;
            result.tasks = trashedIds(db, QStringLiteral("task"));
            result.projects = trashedIds(db, QStringLiteral("project"));
            result.count = MutationWriter::emptyTrash(WriteContext{db, now, today, calendar});
            return result;
        });
    };
    // The writer is made only now that there is something to write: one made and dropped before its thread
    // ran would never stop cleanly. Held here too, it lasts until the write has come back.
    const std::shared_ptr<SerialExecutor> writes =
        handlerAlive.expired()
            ? std::shared_ptr<SerialExecutor>(SerialExecutor::onOwnThread(QStringLiteral("vorlenk.writes")))
            : backgroundWrites();
    QCoro::Task<Emptied> writing = writes->run(std::move(write));
    const Emptied emptied = co_await std::move(writing);
    if (const std::shared_ptr<DeletedForGood> deleted = handlerAlive.lock()) {
        for (const QString& id : emptied.tasks)
            deleted->tasks.insert(id);
        for (const QString& id : emptied.projects)
            deleted->projects.insert(id);
    }
    syncSignal->noteChange();
    co_return emptied.count;
}

CaptureImportOutcome MutationHandler::importCapture(const CaptureRequest& request,
                                                    const CaptureImportExtras& extras,
                                                    const CaptureImportStore& store) {
    settle();
    if (database_->ranksFrozen())
        throw MutationError(MutationError::RanksResyncing{});
    const QString requestId = request.id.toString(QUuid::WithoutBraces).toUpper();
    const QDateTime now = clock_->now();
    const Calendar calendar = Calendar::gregorian(clock_->timeZone());
    const DayDate today = DayDate::fromInstant(now, calendar);
    const std::optional<CaptureRequestDraft> draft = request.draft(store.captureTargets(), today, calendar);
    if (!draft) {
        qCInfo(lcCapture).noquote() << "Capture request" << requestId << "has nothing to add";
        return CaptureImportOutcome::nothingToAdd();
    }
    const RankSlot<ID<TaskItem>> slot = RankResolver::rootSlot(
        RankPosition<ID<TaskItem>>::end(), store.captureContainer(draft->destination), QSet<ID<TaskItem>>{});
    const MutationWriter::CaptureImport written = Perf::interval(QLatin1StringView("capture.import"), [&] {
        return writeWorkspace(*database_, [&](Connection& db) {
            return MutationWriter::importCapture(*draft, extras, slot,
                                                 WriteContext{db, now, today, calendar});
        });
    });
    if (written.isSkipped()) {
        qCInfo(lcCapture).noquote() << "Capture request" << requestId << "already imported";
        return CaptureImportOutcome::skipped(draft->taskId);
    }
    qCInfo(lcCapture).noquote() << "Imported capture request" << requestId << "from" << toRaw(request.source);
    syncSignal_->noteChange();
    return CaptureImportOutcome::imported(draft->taskId);
}

WatchCommandOutcome MutationHandler::importWatchCommand(const WatchCommand& command) {
    settle();
    const QDateTime now = clock_->now();
    const Calendar calendar = Calendar::gregorian(clock_->timeZone());
    const DayDate today = DayDate::fromInstant(now, calendar);
    const bool frozen = database_->ranksFrozen();
    const QHash<ID<TaskItem>, QDateTime> stamps = watchImportStamps_;
    struct Written {
        WatchCommandOutcome outcome;
        std::vector<ID<TaskItem>> written;
    };
    const Written result = writeWorkspace(*database_, [&](Connection& db) {
        const WatchCommandDecision decision =
            WatchCommandDecision::decide(command, frozen, today, stamps, db);
        if (const auto* skip = std::get_if<WatchCommandDecision::SkipIt>(&decision.value))
            return Written{WatchCommandOutcome::skip(skip->reason), {}};
        Written applied{WatchCommandOutcome::applied(), {}};
        const WriteContext context{db, now, today, calendar};
        for (const Mutation& mutation : std::get<WatchCommandDecision::Apply>(decision.value).mutations) {
            const ChangeSet changes =
                MutationWriter::alignSubtaskContainers(MutationWriter::apply(mutation, context), context);
            for (const TaskSnapshot& snapshot : changes.after)
                applied.written.push_back(snapshot.id);
        }
        return applied;
    });
    for (const ID<TaskItem>& id : result.written)
        watchImportStamps_.insert(id, now);
    const QString id = command.id.toString(QUuid::WithoutBraces).toUpper();
    if (result.outcome.isApplied()) {
        qCInfo(lcWatch).noquote() << "Applied watch command" << id;
        syncSignal_->noteChange();
    } else {
        qCInfo(lcWatch).noquote() << "Skipped watch command" << id + QLatin1Char(':')
                                  << toRaw(*result.outcome.skipped);
    }
    return result.outcome;
}

MutationHandler::Mutations MutationHandler::sharedStep(Mutation inverse) {
    auto* step = new std::vector<Mutation>;
    step->push_back(std::move(inverse));
    if (!writesInBackground(*step))
        return Mutations(step);
    // Let go on the writer thread: a step of many rows dropped from the undo manager (its redo cleared by
    // a new change, or the oldest step past the limit) would otherwise free each row's copy on the main
    // thread. Freed where it is let go once the writer is gone, or on the writer itself.
    return Mutations(step, [writes = std::weak_ptr<SerialExecutor>(backgroundWrites())](
                               const std::vector<Mutation>* step) {
        const std::shared_ptr<SerialExecutor> executor = writes.lock();
        if (!executor || executor->isCurrent()) {
            delete step;
            return;
        }
        // Held by the job, so a job dropped unrun still frees it.
        executor->post(
            [held = std::shared_ptr<const std::vector<Mutation>>(step)]() mutable { held.reset(); });
    });
}

std::shared_ptr<SerialExecutor> MutationHandler::backgroundWrites() {
    if (!backgroundWrites_)
        backgroundWrites_ = SerialExecutor::onOwnThread(QStringLiteral("vorlenk.writes"));
    return backgroundWrites_;
}

} // namespace vorlenk
