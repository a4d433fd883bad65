#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Mutations/MutationHandling.h"
#include "VorlenkCore/Mutations/SyncSignal.h"

#include <QPointer>
#include <QSet>
#include <memory>

namespace vorlenk {

// Gates, applies, times and registers undo for every mutation of the workspace, and tells the sync
// engine about each change. One per process; main thread only.
class MutationHandler final : public MutationHandling, public TrashEmptying {
public:
    MutationHandler(std::shared_ptr<AppDatabase> database, std::shared_ptr<SyncSignal> syncSignal,
                    std::shared_ptr<const Clock> clock, UndoManager* undoManager = nullptr);

    UndoManager* undoManager() const override { return undoManager_.data(); }
    void setUndoManager(UndoManager* undoManager) override { undoManager_ = undoManager; }

    // Refuses a rank-assigning mutation while ranks are frozen (MutationError::RanksResyncing). Undo
    // actions run through here too; an action that fails logs "Undo failed: …" and passes the error on
    // to whoever asked the undo manager to undo or redo.
    ChangeSet apply(const Mutation& mutation,
                    const std::optional<QString>& actionName = std::nullopt) override;

    // In account mode the server's trash is emptied first; when that fails nothing local changes.
    qint64 emptyTrash() override;

    // A restore without the tasks and projects deleted for good while this handler lives.
    Mutation droppingPermanentlyDeleted(const Mutation& mutation) const;

    const QSet<QString>& permanentlyDeletedTasks() const { return permanentlyDeletedTasks_; }
    const QSet<QString>& permanentlyDeletedProjects() const { return permanentlyDeletedProjects_; }

private:
    void registerUndo(const Mutation& applied, const ChangeSet& changes,
                      const std::optional<QString>& actionName);
    void runUndo(const Mutation& mutation, const std::optional<QString>& actionName);

    QPointer<UndoManager> undoManager_;
    QSet<QString> permanentlyDeletedTasks_;
    QSet<QString> permanentlyDeletedProjects_;
    std::shared_ptr<AppDatabase> database_;
    std::shared_ptr<SyncSignal> syncSignal_;
    std::shared_ptr<const Clock> clock_;
};

} // namespace vorlenk
