#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

class UndoManager;

// What a mutation applied with applyThen came to: what it wrote, or the error that left it unwritten.
struct AppliedMutation {
    std::optional<ChangeSet> changes;
    std::exception_ptr error;
};

// The one way the command layer changes the workspace. Main thread only.
class MutationHandling {
public:
    virtual ~MutationHandling() = default;

    // Where undo steps go; none until a window provides one. Never kept alive by the handler.
    virtual UndoManager* undoManager() const = 0;
    virtual void setUndoManager(UndoManager* undoManager) = 0;

    // Applies the mutation in one write transaction: all of its rows or none. Throws MutationError,
    // RankError or DatabaseError; a failed call has written, registered and signalled nothing.
    virtual ChangeSet apply(const Mutation& mutation,
                            const std::optional<QString>& actionName = std::nullopt) = 0;
    // Applies the mutation as apply does, all or nothing with one undo step, but one that names many rows
    // is written off the main thread, which goes on meanwhile; `done` gets the outcome on the main thread
    // after the commit, once the undo step is registered and the sync engine told. A smaller mutation is
    // applied at once and `done` is called before this returns. What is written after it, by any way in,
    // is written after it, in the order asked: a write that does not wait waits for it first.
    virtual void applyThen(const Mutation& mutation, const std::optional<QString>& actionName,
                           std::function<void(AppliedMutation)> done) = 0;
    // Applies the mutations as applyThen applies one: together one change, in one write transaction with
    // one undo step, written off the main thread when they name many rows between them. Each mutation
    // writes rows of its own: undo puts every row back as it stood before the change. `done` gets what
    // they wrote together.
    virtual void applyAllThen(const std::vector<Mutation>& mutations,
                              const std::optional<QString>& actionName,
                              std::function<void(AppliedMutation)> done) = 0;
    // Mutations applied while the returned hold lives reach the workspace's readers as one change when it
    // goes; each is still its own write and its own undo step.
    [[nodiscard]] virtual std::shared_ptr<void> gatherChanges() = 0;
};

// Emptying the trash for good. Called and resumed on the main thread, which it never blocks.
class TrashEmptying {
public:
    virtual ~TrashEmptying() = default;
    // The number of task and project rows deleted for good.
    virtual QCoro::Task<qint64> emptyTrash(std::stop_token stop) = 0;
};

} // namespace vorlenk
