#pragma once

#include "Platform/Util/IdText.h"

#include <QList>
#include <QObject>
#include <QString>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// Undo and redo history of one window. Actions are grouped into user-visible steps; an action registered
// while a step is being undone becomes part of the matching redo step, and one registered while redoing
// becomes part of the undo step again. The history holds the newest `stepLimit` steps: each action keeps
// what it puts back alive, so a history of every step of a long session would grow without end.
// Main thread only: the mutation handler registers and the menus undo there, and the actions it runs
// write the workspace, which happens on the main thread.
class UndoManager : public QObject {
    Q_OBJECT

public:
    using Action = std::function<void()>;
    // More steps than anyone takes back in one go; the oldest goes first when a newer one is recorded.
    static constexpr std::size_t stepLimit = 100;

    explicit UndoManager(QObject* parent = nullptr);

    // Records an action. Outside an open group it forms a step of its own.
    void registerUndo(Action action);
    // Names the step being built (the open group, or the step just recorded).
    void setActionName(const QString& name);

    void beginUndoGrouping();
    void endUndoGrouping();
    // Opens a group that goes on with the newest undo step instead of starting one, while that step is
    // still the newest (`serial`) and nothing is grouped, undone or redone: what is recorded until
    // endUndoGrouping is taken back with it, in one undo. False, with nothing opened, otherwise.
    bool beginUndoGroupingInto(quint64 serial);
    int groupingLevel() const { return groupingLevel_; }

    // A step still being recorded counts as the newest: a change still being written (see
    // beginPendingStep), and the opposite of a step whose run is held. The menus then offer it, and undo()
    // and redo() wait for it before they run.
    bool canUndo() const;
    bool canRedo() const;
    QString undoActionName() const;
    QString redoActionName() const;
    // Names the newest undo step for as long as it stays the newest: every step, a redone one included,
    // gets a number of its own. 0 when there is nothing to undo.
    quint64 undoStepSerial() const { return undoStack_.empty() ? 0 : undoStack_.back().serial; }
    // Whether the step of that number is still in the undo history, newest or not: false once it was
    // undone (its redo is a step of another number) or cleared.
    bool holdsUndoStep(quint64 serial) const;
    bool isUndoing() const { return state_ == State::Undoing; }
    bool isRedoing() const { return state_ == State::Redoing; }

    // Runs the newest step's actions, newest first. An action that throws stops the step and the error is
    // passed on; when the failed step recorded nothing, it stays in the history so it can be tried again.
    void undo();
    void redo();
    void removeAllActions();

    // An action of the step being undone or redone says what it changed (the records' ids): told with
    // stepRun once the whole step has run, so the window can put its selection there. Ignored otherwise.
    // Held as ids, not texts: a step may bring back a whole workspace, and each text would be made for it.
    void noteChanged(const QList<IdText>& ids);

    // An action of the step being undone or redone whose work ends later (a write off the main thread)
    // holds the step open: the step is in neither history until every hold is let go, and what is
    // registered through a hold goes into its opposite step as though the action had registered it
    // while running. stepRun is told when the run ends, with what the actions noted they change, so the
    // window reads its page as it was before the step. Gives 0, holding nothing, outside an undo or redo.
    quint64 holdStep();
    void registerUndoHeld(quint64 hold, Action action);
    // Lets a hold go; the error is the action's failure, handled as a failure of a running action is
    // (the step stays to be tried again when nothing was recorded) and told through stepFailed.
    void releaseStep(quint64 hold, std::exception_ptr error = nullptr);
    bool holdsRunningStep() const { return held_.has_value(); }
    // Asked before every undo and redo, so work still finishing registers its steps first (and lets
    // go of a step it holds).
    void setBeforeRun(std::function<void()> settle) { beforeRun_ = std::move(settle); }
    // Work that records its step once it ends (a change written off the main thread) tells so while it
    // runs, under the step's name.
    void beginPendingStep(const QString& name);
    void endPendingStep();

signals:
    void changed();
    // A step was undone or redone; `changed` holds what its actions said they changed, in their order.
    void stepRun(const QList<IdText>& changed);
    // An action of a held step failed after undo() or redo() had returned (see holdStep).
    void stepFailed(std::exception_ptr error);

private:
    struct Group {
        QString name;
        std::vector<Action> actions;
        quint64 serial = 0;
    };
    enum class State { Normal, Undoing, Redoing };

    using Stack = std::deque<Group>;

    // A step whose run ended while actions still held it.
    struct Held {
        Group step;
        Group opposite;
        State state = State::Normal;
        int holds = 0;
        std::exception_ptr error;
    };

    Stack& targetStack();
    void run(Stack& from, State state);
    // Files a run's step: its opposite goes into the other history when it recorded something; a failed
    // run that recorded nothing puts the step back to be tried again.
    void file(Group step, Group opposite, State state, bool failed);
    static void keepWithinLimit(Stack& stack);

    Stack undoStack_;
    Stack redoStack_;
    Stack* building_ = nullptr; // the stack whose top group is open, while a group is open
    int groupingLevel_ = 0;
    State state_ = State::Normal;
    Group* runningTarget_ = nullptr;
    quint64 lastSerial_ = 0;
    QList<IdText> runChanged_;
    int runHolds_ = 0;
    std::exception_ptr runError_;
    std::optional<Held> held_;
    std::function<void()> beforeRun_;
    int pendingSteps_ = 0;
    QString pendingName_;
};

} // namespace vorlenk
