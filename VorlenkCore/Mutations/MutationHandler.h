#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Concurrency/SerialExecutor.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Capture/Requests/CaptureImportExtras.h"
#include "VorlenkCore/Capture/Requests/CaptureImportOutcome.h"
#include "VorlenkCore/Capture/Requests/CaptureRequest.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Mutations/CaptureImportStore.h"
#include "VorlenkCore/Mutations/MutationHandling.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/Mutations/Watch/WatchCommandOutcome.h"
#include "VorlenkCore/Watch/Command/WatchCommand.h"

#include <QPointer>
#include <QSet>
#include <cstddef>
#include <deque>
#include <memory>

namespace vorlenk {

// Gates, applies, times and registers undo for every mutation of the workspace, and tells the sync
// engine about each change. One per process; main thread only.
class MutationHandler final : public MutationHandling, public TrashEmptying {
public:
    MutationHandler(std::shared_ptr<AppDatabase> database, std::shared_ptr<SyncSignal> syncSignal,
                    std::shared_ptr<const Clock> clock, UndoManager* undoManager = nullptr);
    // Waits for the writes still under way off the main thread: they commit or roll back whole, and
    // nothing of them is registered or told any more.
    ~MutationHandler() override;

    UndoManager* undoManager() const override { return undoManager_.data(); }
    // The manager waits for the writes under way before it undoes or redoes (see settle).
    void setUndoManager(UndoManager* undoManager) override;

    // A workspace file that refuses writes because it can only be read gives MutationError::ReadOnly, here
    // and in every other write of the handler, with nothing written.
    // Refuses a rank-assigning mutation while ranks are frozen (MutationError::RanksResyncing). Undo
    // actions run through here too; an action that fails logs "Undo failed: …" and passes the error on
    // to whoever asked the undo manager to undo or redo.
    ChangeSet apply(const Mutation& mutation,
                    const std::optional<QString>& actionName = std::nullopt) override;
    std::shared_ptr<void> gatherChanges() override;
    // From this many rows named by a mutation (its tasks, or the snapshots of a restore) applyThen, and
    // the undo and redo of such a change, write off the main thread: about a twentieth of a second of
    // writing on this machine's kind of disk, below which the window is not felt to stop.
    static constexpr std::size_t backgroundRows = 500;
    static bool writesInBackground(const Mutation& mutation);
    // The same for mutations written as one change: the rows they name together.
    static bool writesInBackground(const std::vector<Mutation>& mutations);
    void applyThen(const Mutation& mutation, const std::optional<QString>& actionName,
                   std::function<void(AppliedMutation)> done) override;
    void applyAllThen(const std::vector<Mutation>& mutations, const std::optional<QString>& actionName,
                      std::function<void(AppliedMutation)> done) override;
    // Waits for the writes under way off the main thread and finishes each, oldest first, as its own
    // return to the main thread would have: every write of the main thread does this first.
    void settle();
    // Whether a write asked with applyThen, or an undo or redo, is being written off the main thread.
    bool isWritingInBackground() const { return !background_->queue.empty(); }

    // In account mode the server's trash is emptied first; when that fails (or the token stops the call
    // before it) nothing local changes. The local write runs off the main thread on the database's writer;
    // once the server's trash is empty the local one follows even when asked to stop, so both agree.
    // Always signals the sync engine after the write, also when nothing was in the trash. An emptying
    // started before the handler goes (at quit) still finishes: it keeps what it needs for itself.
    QCoro::Task<qint64> emptyTrash(std::stop_token stop) override;

    // Writes the task of one capture request once, at the end of the place it lands in the store's
    // current snapshot, with the extras' flag and reminders. Refused while ranks are frozen
    // (RanksResyncing, before anything else); an empty title is nothing to add; a request whose task
    // row exists in any state, a tombstone included, is skipped. No undo step; the sync engine hears
    // only of a created task. Other failures pass on with nothing of the request written.
    CaptureImportOutcome importCapture(const CaptureRequest& request, const CaptureImportExtras& extras,
                                       const CaptureImportStore& store);

    // Applies one command from the watch, decided against the rows as they are now, in one write: skipped
    // with a reason when it no longer makes sense, else carried out as the mutations it stands for. No
    // undo step (the edit was made on the watch) and no action name; the sync engine hears of applied
    // commands only. Fails with the database's or a writer's error with nothing written, so the caller
    // may offer the same command again.
    WatchCommandOutcome importWatchCommand(const WatchCommand& command);
    // When a watch import last wrote each task: a later command issued before that write is not refused
    // for it. Held for the life of the handler only.
    const QHash<ID<TaskItem>, QDateTime>& watchImportStamps() const { return watchImportStamps_; }

    // A restore without the tasks and projects deleted for good while this handler lives.
    Mutation droppingPermanentlyDeleted(const Mutation& mutation) const;

    const QSet<QString>& permanentlyDeletedTasks() const { return deletedForGood_->tasks; }
    const QSet<QString>& permanentlyDeletedProjects() const { return deletedForGood_->projects; }

private:
    // Mutations written as one change, shared between an undo step and its write.
    using Mutations = std::shared_ptr<const std::vector<Mutation>>;
    struct BackgroundWrite;
    // The writes under way off the main thread, oldest first. Held by the handler alone, so a write that
    // comes back after the handler went can tell from a weak hold.
    struct Background {
        MutationHandler* handler = nullptr;
        std::deque<std::shared_ptr<BackgroundWrite>> queue;
    };

    // Registers `inverse`, the change's undo, as its step, or when `hold` is set adds it to the undo or redo
    // step that the manager holds open for it; nothing when there is none.
    void registerUndo(std::optional<Mutation> inverse, const std::optional<QString>& actionName,
                      quint64 hold = 0);
    void runUndo(const Mutations& step, const std::optional<QString>& actionName);
    // Writes the mutations, cleared of rows deleted for good, in one transaction on the main thread and
    // registers their one undo step; the writes under way are settled and the ranks checked already.
    ChangeSet applyNow(const std::vector<Mutation>& applied, const std::optional<QString>& actionName);
    void writeInBackground(Mutations mutations, const std::optional<QString>& actionName,
                           std::function<void(AppliedMutation)> done, quint64 hold);
    // Finishes the written writes at the front of the queue, in order.
    void finishWritten();
    void finish(BackgroundWrite& write);
    std::shared_ptr<SerialExecutor> backgroundWrites();
    // The undo step of one mutation, shared by the manager's copies of its action.
    Mutations sharedStep(Mutation inverse);

    // The ids deleted for good. Held by the handler alone, so an emptying of the trash that resumes
    // later can tell from a weak hold on them whether the handler is still there.
    struct DeletedForGood {
        QSet<QString> tasks;
        QSet<QString> projects;
    };

    QPointer<UndoManager> undoManager_;
    std::shared_ptr<DeletedForGood> deletedForGood_ = std::make_shared<DeletedForGood>();
    std::shared_ptr<AppDatabase> database_;
    std::shared_ptr<SyncSignal> syncSignal_;
    std::shared_ptr<const Clock> clock_;
    // Made on first use: most handlers never write off the main thread. Shared with the writes in flight.
    std::shared_ptr<SerialExecutor> backgroundWrites_;
    std::shared_ptr<Background> background_ = std::make_shared<Background>();
    QHash<ID<TaskItem>, QDateTime> watchImportStamps_;
};

} // namespace vorlenk
