#include "Platform/Undo/UndoManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vorlenk {

UndoManager::UndoManager(QObject* parent) : QObject(parent) {}

UndoManager::Stack& UndoManager::targetStack() {
    return state_ == State::Undoing ? redoStack_ : undoStack_;
}

void UndoManager::keepWithinLimit(Stack& stack) {
    while (stack.size() > stepLimit)
        stack.pop_front();
}

void UndoManager::registerUndo(Action action) {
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
    stack.push_back({{}, {std::move(action)}, ++lastSerial_});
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

void UndoManager::noteChanged(const QStringList& ids) {
    if (state_ != State::Normal)
        runChanged_ += ids;
}

bool UndoManager::holdsUndoStep(quint64 serial) const {
    return serial != 0 &&
           std::ranges::any_of(undoStack_, [serial](const Group& step) { return step.serial == serial; });
}

void UndoManager::undo() {
    run(undoStack_, State::Undoing);
}

void UndoManager::redo() {
    run(redoStack_, State::Redoing);
}

void UndoManager::run(Stack& from, State state) {
    if (groupingLevel_ > 0)
        throw std::logic_error("undo or redo while an undo group is open");
    if (from.empty() || state_ != State::Normal)
        return;
    Group step = std::move(from.back());
    from.pop_back();
    Group opposite{step.name, {}, ++lastSerial_};
    Stack& to = state == State::Undoing ? redoStack_ : undoStack_;
    const auto keep = [&] {
        to.push_back(std::move(opposite));
        keepWithinLimit(to);
    };
    state_ = state;
    runningTarget_ = &opposite;
    runChanged_.clear();
    try {
        for (auto it = step.actions.rbegin(); it != step.actions.rend(); ++it)
            (*it)();
    } catch (...) {
        runningTarget_ = nullptr;
        state_ = State::Normal;
        if (opposite.actions.empty())
            from.push_back(std::move(step));
        else
            keep();
        emit changed();
        throw;
    }
    runningTarget_ = nullptr;
    state_ = State::Normal;
    if (!opposite.actions.empty())
        keep();
    const QStringList ran = std::exchange(runChanged_, {});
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
