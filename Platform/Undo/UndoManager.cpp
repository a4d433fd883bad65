/*
 * Moves steps between two stacks: run takes the newest step off one, calls its actions in reverse,
 * and file puts what they registered meanwhile on the other. Where a registration lands depends on
 * shared state: the opposite step while actions run, else the open group, else a new step of its
 * own. A run whose actions still hold it parks both steps in held_, and the last releaseStep files
 * them; until then no other run starts.
 */
#include "Platform/Undo/UndoManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vorlenk {

UndoManager::UndoManager(QObject* parent) : QObject(parent) {}

bool UndoManager::canUndo() const {
    return !undoStack_.empty() || pendingSteps_ > 0 || (held_ && held_->state == State::Redoing);
}

bool UndoManager::canRedo() const {
    return !redoStack_.empty() || (held_ && held_->state == State::Undoing);
}

QString UndoManager::undoActionName() const {
    if (pendingSteps_ > 0)
        return pendingName_;
    // A held redo has its step on neither stack. Its opposite, which starts with the same name, is
    // what undo will offer once it is filed.
    if (held_ && held_->state == State::Redoing)
        return held_->opposite.name;
    return undoStack_.empty() ? QString() : undoStack_.back().name;
}

QString UndoManager::redoActionName() const {
    if (held_ && held_->state == State::Undoing)
        return held_->opposite.name;
    return redoStack_.empty() ? QString() : redoStack_.back().name;
}

void UndoManager::beginPendingStep(const QString& name) {
    ++pendingSteps_;
    pendingName_ = name;
    emit changed();
}

void UndoManager::endPendingStep() {
    if (pendingSteps_ == 0)
        return;
    --pendingSteps_;
    emit changed();
}

UndoManager::Stack& UndoManager::targetStack() {
    return state_ == State::Undoing ? redoStack_ : undoStack_;
}

void UndoManager::keepWithinLimit(Stack& stack) {
    while (stack.size() > stepLimit)
        stack.pop_front();
}

void UndoManager::registerUndo(Action action) {
    // Tested before the grouping level, so that even inside a group opened by a running action the
    // registration goes to the opposite step.
    if (runningTarget_) {
        runningTarget_->actions.push_back(std::move(action));
        return;
    }
    if (groupingLevel_ > 0) {
        building_->back().actions.push_back(std::move(action));
        return;
    }
    if (state_ == State::Normal)
        redoStack_.clear();
    Stack& stack = targetStack();
    // Not through a braced list, whose elements are copied: an action may hold every row of a bulk change.
    Group group{{}, {}, ++lastSerial_};
    group.actions.push_back(std::move(action));
    stack.push_back(std::move(group));
    keepWithinLimit(stack);
    emit changed();
}

void UndoManager::setActionName(const QString& name) {
    if (runningTarget_) {
        runningTarget_->name = name;
        return;
    }
    if (groupingLevel_ > 0) {
        building_->back().name = name;
        return;
    }
    auto& stack = targetStack();
    if (!stack.empty()) {
        stack.back().name = name;
        emit changed();
    }
}

void UndoManager::beginUndoGrouping() {
    // A nested group joins the outer one. During a run only the level is counted, and building_ is
    // left alone because registrations go to the running step.
    if (groupingLevel_++ > 0 || runningTarget_)
        return;
    if (state_ == State::Normal)
        redoStack_.clear();
    building_ = &targetStack();
    building_->push_back({{}, {}, ++lastSerial_});
}

void UndoManager::endUndoGrouping() {
    if (groupingLevel_ == 0)
        throw std::logic_error("endUndoGrouping without a matching beginUndoGrouping");
    if (--groupingLevel_ > 0 || runningTarget_)
        return;
    // A group that recorded nothing leaves no step behind. A step reopened by
    // beginUndoGroupingInto already has actions, so it stays.
    if (building_->back().actions.empty())
        building_->pop_back();
    keepWithinLimit(*building_);
    building_ = nullptr;
    emit changed();
}

bool UndoManager::beginUndoGroupingInto(quint64 serial) {
    if (groupingLevel_ > 0 || runningTarget_ || state_ != State::Normal || undoStack_.empty() ||
        undoStack_.back().serial != serial || serial == 0)
        return false;
    groupingLevel_ = 1;
    building_ = &undoStack_;
    return true;
}

void UndoManager::noteChanged(const QList<IdText>& ids) {
    if (state_ != State::Normal)
        runChanged_ += ids;
}

bool UndoManager::holdsUndoStep(quint64 serial) const {
    return serial != 0 &&
           std::ranges::any_of(undoStack_, [serial](const Group& step) { return step.serial == serial; });
}

void UndoManager::undo() {
    // Comes before run looks at the stack, because the work settled here may add the step that is
    // then the newest.
    if (beforeRun_ && state_ == State::Normal)
        beforeRun_();
    run(undoStack_, State::Undoing);
}

void UndoManager::redo() {
    if (beforeRun_ && state_ == State::Normal)
        beforeRun_();
    run(redoStack_, State::Redoing);
}

quint64 UndoManager::holdStep() {
    if (!runningTarget_)
        return 0;
    // Holds taken in one run share one number, the serial of the opposite step, and the count
    // tells how many releases are owed. Serials start at 1, as lastSerial_ is raised before use,
    // which leaves 0 free to mean no hold.
    ++runHolds_;
    return runningTarget_->serial;
}

void UndoManager::registerUndoHeld(quint64 hold, Action action) {
    if (runningTarget_ && runningTarget_->serial == hold)
        runningTarget_->actions.push_back(std::move(action));
    else if (held_ && held_->opposite.serial == hold)
        held_->opposite.actions.push_back(std::move(action));
}

void UndoManager::releaseStep(quint64 hold, std::exception_ptr error) {
    if (runningTarget_ && runningTarget_->serial == hold) {
        // Let go before the run ended (another action of the step waited for it): the run files the
        // step itself, and fails with the error once its actions have run.
        --runHolds_;
        if (error && !runError_)
            runError_ = error;
        return;
    }
    if (!held_ || held_->opposite.serial != hold)
        return;
    // The first failure is the one reported; later ones are dropped.
    if (error && !held_->error)
        held_->error = error;
    // With two holds, the first release leaves 1 and returns, and the second goes on to file the
    // step.
    if (--held_->holds > 0)
        return;
    // Moved out and cleared before the signals, so a slot that calls undo or redo finds nothing
    // held and can run.
    Held done = std::move(*held_);
    held_.reset();
    file(std::move(done.step), std::move(done.opposite), done.state, done.error != nullptr);
    emit changed();
    if (done.error)
        emit stepFailed(done.error);
}

void UndoManager::file(Group step, Group opposite, State state, bool failed) {
    Stack& from = state == State::Undoing ? undoStack_ : redoStack_;
    Stack& to = state == State::Undoing ? redoStack_ : undoStack_;
    // A step that failed halfway is not kept once it has recorded something: if one action
    // registered its reverse and the next threw, the opposite step holds that one reverse. A run
    // that succeeded without recording anything leaves no step in either history.
    if (!opposite.actions.empty()) {
        to.push_back(std::move(opposite));
        keepWithinLimit(to);
    } else if (failed) {
        from.push_back(std::move(step));
    }
}

void UndoManager::run(Stack& from, State state) {
    if (groupingLevel_ > 0)
        throw std::logic_error("undo or redo while an undo group is open");
    if (from.empty() || state_ != State::Normal)
        return;
    if (held_)
        return;
    Group step = std::move(from.back());
    from.pop_back();
    Group opposite{step.name, {}, ++lastSerial_};
    state_ = state;
    // Points at a local, so it must be null again before opposite is moved away or the function
    // ends, on the throwing path too.
    runningTarget_ = &opposite;
    runChanged_.clear();
    runHolds_ = 0;
    runError_ = nullptr;
    try {
        // If A was registered before B, B runs first. Their reverses are then recorded as B's,
        // A's, so the opposite step, also run backwards, starts with A's.
        for (auto it = step.actions.rbegin(); it != step.actions.rend(); ++it)
            (*it)();
    } catch (...) {
        runningTarget_ = nullptr;
        state_ = State::Normal;
        // A step some of whose actions still write is filed once they are done; the failure is told then.
        if (runHolds_ > 0) {
            held_ = Held{std::move(step), std::move(opposite), state, runHolds_, std::current_exception()};
            return;
        }
        file(std::move(step), std::move(opposite), state, true);
        emit changed();
        throw;
    }
    runningTarget_ = nullptr;
    state_ = State::Normal;
    // Set when a hold was released with an error while the actions were still running. The
    // remaining actions have run all the same, unlike after a throw, which ends the loop.
    const std::exception_ptr failed = std::exchange(runError_, nullptr);
    if (runHolds_ > 0) {
        held_ = Held{std::move(step), std::move(opposite), state, runHolds_, failed};
        const QList<IdText> noted = std::exchange(runChanged_, {});
        emit changed();
        emit stepRun(noted);
        return;
    }
    file(std::move(step), std::move(opposite), state, failed != nullptr);
    // The step is filed and the change told before the error reaches the caller, so listeners see
    // the final stacks. stepRun is not emitted for this failure.
    if (failed) {
        emit changed();
        std::rethrow_exception(failed);
    }
    // Taken out before the signals, since a slot that starts another run would clear runChanged_
    // while it is still to be reported.
    const QList<IdText> ran = std::exchange(runChanged_, {});
    emit changed();
    emit stepRun(ran);
}

void UndoManager::removeAllActions() {
    undoStack_.clear();
    redoStack_.clear();
    emit changed();
}

} // namespace vorlenk

#include "moc_UndoManager.cpp"
