/*
 * Sends one window's changes to the mutation handler and turns each outcome into what the window
 * shows. Immediate and deferred writes both end in afterApplied, which remembers a new untitled
 * task, counts a completion and announces follow-up tasks; a failure ends in the alert text
 * instead. Notices are tied to undo steps by serial number: a command reads newestUndoStep before
 * it writes, passes it to the toast methods afterwards, and dropStaleToasts clears a notice once
 * its step no longer fits. The second concern is which tasks a command acts on, settled by an
 * explicit override, the open editor, the focused subtask and the page's selection, in an order
 * that differs between the target methods.
 */
#include "VorlenkUI/Commands/Actions/CommandContext.h"

#include "Platform/Concurrency/ReleaseInBackground.h"
#include "Platform/Log/LogCategories.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/Mutations/MutationHandling.h"
#include "VorlenkCore/Mutations/WorkspaceFailure.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/RowAfterRemoval.h"
#include "VorlenkUI/Commands/Actions/ShownTaskRows.h"
#include "VorlenkUI/Commands/Actions/UndoSelection.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Commands/Messages/ErrorText.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorChanges.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QHash>

namespace vorlenk {

namespace {

// The list a follow-up is announced in; Upcoming is never named.
GtdList announcedList(const TaskItem& task) {
    // The first match wins, so the order of these tests is the priority: a delegated task that is
    // also in Today is announced under Delegated.
    if (task.isWaitingFor)
        return GtdList::waitingFor;
    if (task.isDelegated)
        return GtdList::delegated;
    if (task.isInSomedayMaybe)
        return GtdList::someday;
    if (task.isInToday)
        return GtdList::today;
    if (task.isInInbox)
        return GtdList::inbox;
    // Reached with none of the flags set, so a task that fits no other list here is still
    // announced somewhere.
    return GtdList::anytime;
}

// The most selected rows whose targets are kept between reads.
constexpr std::size_t keptTargets = 64;

} // namespace

NavigationSelection& CommandContext::navigationSelection() const {
    return navigation_;
}

EditorNavigation& CommandContext::editorNavigation() const {
    return navigation_;
}

NavigationFolds& CommandContext::navigationFolds() const {
    return navigation_;
}

SavedNavigation& CommandContext::savedNavigation() const {
    return navigation_;
}

// The page models are built while this object is still under construction. Members declared after
// pages_, such as undoSelection_ and readTargets_, do not exist yet when PageListModels receives
// the reference.
CommandContext::CommandContext(WorkspaceStore& store, WindowNavigation& navigation, MutationHandling& handler,
                               TrashEmptying& trash, Calendar calendar, std::shared_ptr<const Clock> clock,
                               QObject* parent)
    : QObject(parent), store_(store), navigation_(navigation), handler_(handler), trash_(trash),
      calendar_(std::move(calendar)), clock_(std::move(clock)),
      pages_(std::make_unique<PageListModels>(store, navigation, *this)) {}

// Defined here because the header only forward-declares PageListModels and UndoSelection, and
// their unique_ptr members need the complete types to delete them.
CommandContext::~CommandContext() = default;

// Looks at the selected ids alone. It can be true while targetTasks() returns nothing, when the
// page shows none of those rows.
bool CommandContext::hasTaskSelection() const {
    return !navigation_.selectedTaskIds().isEmpty();
}

// An empty change set still counts as applied: the test is whether there is a result, not whether
// it holds rows.
PerformOutcome CommandContext::perform(const Mutation& mutation, const QString& actionName) {
    return performForChanges(mutation, actionName) ? PerformOutcome::applied : PerformOutcome::failed;
}

std::optional<ChangeSet> CommandContext::performForChanges(const Mutation& mutation,
                                                           const QString& actionName) {
    ChangeSet changes;
    // Cleared before the attempt, so a reason left by an earlier command cannot be read as this
    // one's.
    lastFailureReason_.reset();
    try {
        changes = handler_.apply(mutation, actionName);
    } catch (const std::exception& error) {
        lastFailureReason_ = WorkspaceFailure::reason(error);
        reportActionError(error);
        return std::nullopt;
    }
    afterApplied(mutation, changes);
    return changes;
}

void CommandContext::performThen(Mutation mutation, const QString& actionName,
                                 std::function<void(const std::optional<ChangeSet>&)> then) {
    // For a write that finishes later, the reason stays empty until the callback runs, so right
    // after this call an empty reason does not yet mean success.
    lastFailureReason_.reset();
    // Held once for the handler and for what follows the write: a mutation may name a hundred thousand rows.
    std::vector<Mutation> one;
    // Moved in with push_back, since a braced initializer list would copy the mutation.
    one.push_back(std::move(mutation));
    const auto mutations = std::make_shared<const std::vector<Mutation>>(std::move(one));
    // The handler gets a reference into the shared vector, and the callback holds that vector too,
    // so the mutation lives at least as long as the callback. The pointer is copied, not moved,
    // because the same call also reads front().
    handler_.applyThen(mutations->front(), actionName, whenApplied(mutations, std::move(then)));
}

void CommandContext::performAllThen(const std::vector<Mutation>& mutations, const QString& actionName,
                                    std::function<void(const std::optional<ChangeSet>&)> then) {
    lastFailureReason_.reset();
    // The callback outlives the caller's vector when the write is deferred, so it gets a copy of
    // its own.
    handler_.applyAllThen(
        mutations, actionName,
        whenApplied(std::make_shared<const std::vector<Mutation>>(mutations), std::move(then)));
}

std::function<void(AppliedMutation)>
CommandContext::whenApplied(std::shared_ptr<const std::vector<Mutation>> mutations,
                            std::function<void(const std::optional<ChangeSet>&)> then) {
    // A write off the main thread may come back after the window and its commands went.
    return [self = QPointer<CommandContext>(this), mutations = std::move(mutations),
            then = std::move(then)](AppliedMutation applied) mutable {
        // With the context gone, `then` is not run at all; callers must not count on it for
        // cleanup.
        if (!self)
            return;
        if (applied.error) {
            try {
                std::rethrow_exception(applied.error);
            } catch (const std::exception& error) {
                // The reason and the alert are set before `then` runs, so it can already read
                // lastFailureReason().
                self->lastFailureReason_ = WorkspaceFailure::reason(error);
                self->reportActionError(error);
            }
            then(std::nullopt);
            return;
        }
        // Each mutation is followed up with the whole combined change set, not with its own share
        // of it. This relies on the handler giving changes whenever it gives no error.
        for (const Mutation& mutation : *mutations)
            self->afterApplied(mutation, *applied.changes);
        // Runs after the follow-up notices, so a status that `then` shows replaces them.
        then(applied.changes);
        // The record of a change of many rows holds each of them as it was and as it is, and the mutation
        // and what followed it name each: freed on a worker, as freeing a long page's rows took the window
        // tens of milliseconds.
        if (constexpr size_t freedAside = 1000;
            applied.changes && applied.changes->before.size() + applied.changes->after.size() >= freedAside) {
            // Rows are counted on both sides: 500 changed tasks give 500 before and 500 after,
            // which reaches the limit of 1000. Moving the captures out leaves the callback empty,
            // so it serves one call.
            releaseInBackground(std::move(applied.changes));
            // The vector is shared: when the write is applied at once, performThen still holds its
            // own pointer while this runs.
            releaseLastHoldInBackground(std::move(mutations));
            releaseInBackground(std::move(then));
        }
    };
}

void CommandContext::afterApplied(const Mutation& mutation, const ChangeSet& changes) {
    // The serial is read right after the write, while the creation is the newest step. One task is
    // remembered at a time; the next untitled one replaces it.
    if (const auto* created = std::get_if<Mutation::CreateTask>(&mutation.value);
        created && created->task.title.isEmpty())
        createdUntitled_ = std::pair{created->task.id, newestUndoStep()};
    if (const auto* completed = std::get_if<Mutation::SetCompleted>(&mutation.value)) {
        if (completed->completed)
            addCompletionFeedback();
        // Completing passes no reopened ids, which limits the notice to follow-ups that were
        // created. Reopening passes the ids, so trashed and kept follow-ups can be announced too.
        reconcileFollowUps(changes, completed->completed ? std::vector<ID<TaskItem>>{} : completed->ids);
    } else if (const auto* step = std::get_if<Mutation::SetCompletion>(&mutation.value)) {
        // This mutation passes its ids whatever it set, and leaves the completion counter alone.
        reconcileFollowUps(changes, step->ids);
    }
}

PerformOutcome CommandContext::performOffTheRecord(const Mutation& mutation, const QString& actionName) {
    // Held through a QPointer, so a manager destroyed during the write is put back as null and not
    // as a dangling pointer.
    const QPointer<UndoManager> manager = handler_.undoManager();
    // While no manager is set, newestUndoStep() gives 0 and a follow-up notice is a plain one,
    // tied to no step.
    handler_.setUndoManager(nullptr);
    const PerformOutcome outcome = perform(mutation, actionName);
    handler_.setUndoManager(manager);
    return outcome;
}

// The group is closed by the lines after the body, so the body must return normally.
void CommandContext::inUndoGroup(const QString& name, const std::function<void()>& body) {
    QPointer<UndoManager> manager = handler_.undoManager();
    if (manager)
        manager->beginUndoGrouping();
    body();
    // Tested again because the body may have outlived the manager. The name is set after the body,
    // so it comes after the names its own changes gave.
    if (manager) {
        manager->setActionName(name);
        manager->endUndoGrouping();
    }
}

void CommandContext::inCreationStep(const ID<TaskItem>& task, const std::function<void()>& body) {
    UndoManager* manager = handler_.undoManager();
    // The order matters: beginUndoGroupingInto opens the group, so it is asked last, once the task
    // is known to match. If it refuses, no group is open and the body runs on its own.
    if (!manager || !createdUntitled_ || createdUntitled_->first != task ||
        !manager->beginUndoGroupingInto(createdUntitled_->second)) {
        body();
        return;
    }
    // The step keeps the name of the command that made the task ("Undo New To-Do").
    const QString name = manager->undoActionName();
    body();
    manager->setActionName(name);
    manager->endUndoGrouping();
}

// Call it once per manager: a second call would connect stepFailed again and report each failure
// twice.
void CommandContext::followUndoSteps(UndoManager& manager) {
    undoSelection_ = std::make_unique<UndoSelection>(*this, manager);
    // An undo or redo written off the main thread fails after the menu's call has returned.
    connect(&manager, &UndoManager::stepFailed, this, [this](const std::exception_ptr& failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            reportActionError(error);
        }
    });
}

void CommandContext::reportActionError(const std::exception& error) {
    // The log keeps the raw exception text, while the alert shows the sentence ErrorText makes of
    // it.
    qCCritical(lcActions).noquote()
        << QStringLiteral("Action failed: %1").arg(QString::fromUtf8(error.what()));
    setLastError(ErrorText::of(error));
}

std::optional<QString> CommandContext::createdFollowUpsText(const std::vector<TaskItem>& created) {
    if (created.empty())
        return std::nullopt;
    if (created.size() > 1)
        return ActionName::counted("taskOptions.followUpsCreated", "Created %lld follow-up tasks",
                                   qint64(created.size()));
    const TaskItem& task = created.front();
    // Both values go in one pass, so a title holding "%@" stays as typed.
    const QString format = uiText("taskOptions.followUpCreated", "Created \u201c%@\u201d in %@");
    // In the English text the placeholders stand at 9 and 16, so the middle piece is mid(11, 5),
    // the closing quote and " in ". A task "Call" in Today gives: Created “Call” in Today.
    const qsizetype first = format.indexOf(QStringLiteral("%@"));
    const qsizetype second = format.indexOf(QStringLiteral("%@"), first + 2);
    // A translation that lacks one of the two placeholders is shown as it stands, without the
    // values.
    if (first < 0 || second < 0)
        return format;
    return format.left(first) + task.title + format.mid(first + 2, second - first - 2) +
           GtdListAppearance::title(announcedList(task)) + format.mid(second + 2);
}

// Compares each follow-up before and after the change to tell created from trashed, and turns to
// the store for kept ones. The first case that applies is announced and ends the method.
void CommandContext::reconcileFollowUps(const ChangeSet& changes, const std::vector<ID<TaskItem>>& reopened) {
    // Runs right after the completion change was applied, which is the newest step: the notice goes
    // when that change is undone.
    const auto announce = [this](const QString& text) { showStatus(text, 0); };
    // An entry holding nullopt means the task had no row before the change, which is how a
    // creation is recognised. Where an id occurs twice, the first snapshot counts, as the earliest
    // state.
    QHash<ID<TaskItem>, std::optional<TaskItem>> before;
    for (const TaskSnapshot& snapshot : changes.before)
        if (!before.contains(snapshot.id))
            before.insert(snapshot.id,
                          snapshot.row ? std::optional<TaskItem>(snapshot.row->model) : std::nullopt);

    std::vector<TaskItem> created;
    QSet<ID<TaskItem>> trashed;
    for (const TaskSnapshot& snapshot : changes.after) {
        if (!snapshot.row)
            continue;
        const TaskItem& task = snapshot.row->model;
        // Only tasks that record an origin are follow-ups; the completed or reopened tasks
        // themselves usually appear in the changes as well.
        if (!TaskOptions::of(task).origin())
            continue;
        const auto previous = before.constFind(task.id);
        // Without a snapshot from before, neither creation nor trashing can be told, so the task
        // is passed over.
        if (previous == before.constEnd())
            continue;
        if (!previous->has_value())
            created.push_back(task);
        else if (task.isTrashed && !(*previous)->isTrashed)
            trashed.insert(task.id);
    }
    if (const std::optional<QString> text = createdFollowUpsText(created)) {
        announce(*text);
        return;
    }
    if (reopened.empty())
        return;
    if (!trashed.isEmpty()) {
        announce(trashed.size() == 1
                     ? uiText("taskOptions.followUpRemoved", "Follow-up task moved to Trash")
                     : ActionName::counted("taskOptions.followUpRemovedMany",
                                           "%lld follow-up tasks moved to Trash", trashed.size()));
        return;
    }
    const QSet<ID<TaskItem>> reopenedIds(reopened.begin(), reopened.end());
    qint64 kept = 0;
    // Reached only when this change trashed no follow-up. That matters because the snapshot may
    // still be from before the commit and would count a task just trashed as kept.
    for (const TaskItem& task : store_.snapshot().tasks) {
        if (task.isTrashed || task.isCompleted)
            continue;
        const std::optional<TaskOptions::Origin> origin = TaskOptions::of(task).origin();
        if (origin && reopenedIds.contains(origin->taskId))
            ++kept;
    }
    if (kept == 0)
        return;
    announce(kept == 1 ? uiText("taskOptions.followUpKept", "Edited follow-up task kept")
                       : ActionName::counted("taskOptions.followUpKeptMany",
                                             "%lld edited follow-up tasks kept", kept));
}

std::vector<TaskItem> CommandContext::targetTasks() {
    std::vector<TaskItem> result;
    // An override that is set but empty means no targets; it does not fall back to the selection.
    // The tasks come in the override's order, and ids the store no longer has are skipped.
    if (targetOverride_) {
        for (const ID<TaskItem>& id : *targetOverride_)
            if (std::optional<TaskItem> task = store_.task(id))
                result.push_back(std::move(*task));
        return result;
    }
    // A focused subtask that is gone from the store does not end the search: the selection is
    // tried next.
    if (const std::optional<ID<TaskItem>> focused = navigation_.focusedSubtaskId())
        if (std::optional<TaskItem> task = store_.task(*focused))
            return {std::move(*task)};
    const QSet<ID<TaskItem>> selected = navigation_.selectedTaskIds();
    if (selected.isEmpty()) {
        if (const std::optional<ID<TaskItem>> expanded = navigation_.expandedTaskId())
            if (std::optional<TaskItem> task = store_.task(*expanded))
                return {std::move(*task)};
        return result;
    }
    // In page order, read where the page's cache keeps it: a long page is not copied for a few rows.
    const std::shared_ptr<const ListModel> model = pages_->sharedListModel();
    // Comparing pointers is enough to know the page is the same. The cache holds the model weakly,
    // so it does not keep an old page alive, and an expired model locks to null and fails the
    // comparison.
    if (readTargets_ && readTargets_->model.lock() == model && readTargets_->selected == selected)
        return readTargets_->tasks;
    for (const ListModel::Section& section : model->sections)
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = row.taskItem(); task && selected.contains(task->id))
                result.push_back(*task);
    // Kept for a few rows only: the tasks of a whole page would stay in memory for nothing.
    if (result.size() <= keptTargets)
        readTargets_ = ReadTargets{model, selected, result};
    else
        readTargets_.reset();
    return result;
}

// The returned pointers are valid only while `source` is held, so a command must keep the whole
// TargetRows as long as it uses `tasks`.
CommandContext::TargetRows CommandContext::targetRows() {
    TargetRows rows;
    if (targetOverride_) {
        const std::shared_ptr<const WorkspaceIndexes> indexes = store_.sharedIndexes();
        for (const ID<TaskItem>& id : *targetOverride_)
            if (const TaskItem* task = indexes->task(id))
                rows.tasks.push_back(task);
        // Holding the indexes keeps the tasks just pointed to alive, even if the store publishes
        // new ones meanwhile.
        rows.source = indexes;
        return rows;
    }
    const QSet<ID<TaskItem>> selected = navigation_.selectedTaskIds();
    if (navigation_.focusedSubtaskId() || selected.isEmpty()) {
        // One task at most: copied as targetTasks() reads it.
        const auto copies = std::make_shared<const std::vector<TaskItem>>(targetTasks());
        for (const TaskItem& task : *copies)
            rows.tasks.push_back(&task);
        rows.source = copies;
        return rows;
    }
    const std::shared_ptr<const ListModel> model = pages_->sharedListModel();
    RowAfterRemoval after;
    // Every task row is passed on, chosen or not, in page order, because the row to select
    // afterwards is one that stays.
    visitTaskRows(*model, [&](const TaskItem& task) {
        const bool chosen = selected.contains(task.id);
        if (chosen)
            rows.tasks.push_back(&task);
        after.pass(task, chosen);
    });
    rows.source = model;
    rows.selected = selected;
    rows.after = after.row();
    return rows;
}

// Differs from targetTasks() in that the open task beats a selection: with A open and B selected,
// this gives A where targetTasks() gives B, unless a subtask is focused.
std::vector<TaskItem> CommandContext::editorTargetTasks() {
    if (targetOverride_)
        return targetTasks();
    if (const std::optional<ID<TaskItem>> expanded = navigation_.expandedTaskId())
        if (std::optional<TaskItem> task = store_.task(*expanded))
            return {std::move(*task)};
    std::vector<TaskItem> targets = targetTasks();
    if (!targets.empty())
        return targets;
    // Tried last, so a command given while the editor is still closing keeps its task when nothing
    // else is targeted.
    if (const std::optional<ID<TaskItem>> closing = navigation_.motion().closingEditorId())
        if (std::optional<TaskItem> task = store_.task(*closing))
            return {std::move(*task)};
    return {};
}

void CommandContext::openPopover(EditorPopover::Kind kind) {
    const std::vector<TaskItem> targets = editorTargetTasks();
    if (targets.empty())
        return;
    EditorPopover popover;
    popover.kind = kind;
    // The first target anchors the popover. The ids are collected at opening, so the popover
    // carries the targets of that moment.
    popover.anchorTaskId = targets.front().id;
    for (const TaskItem& task : targets)
        popover.targetIds.push_back(task.id);
    navigation_.presentation().setActivePopover(std::move(popover));
}

void CommandContext::setLastError(const QString& text) {
    // The same text again emits no signal; an identical error is announced anew only after the
    // text was changed or cleared. The setters below follow the same rule.
    if (lastError_ == text)
        return;
    lastError_ = text;
    emit lastErrorChanged();
}

void CommandContext::setUsesTouchSurfaces(bool uses) {
    if (usesTouchSurfaces_ == uses)
        return;
    usesTouchSurfaces_ = uses;
    emit usesTouchSurfacesChanged();
}

void CommandContext::setEditingTaskId(std::optional<ID<TaskItem>> id) {
    if (editingTaskId_ == id)
        return;
    editingTaskId_ = std::move(id);
    emit editingTaskIdChanged();
}

void CommandContext::setStatusToast(std::optional<StatusToastMessage> toast) {
    if (statusToast_ == toast)
        return;
    statusToast_ = std::move(toast);
    emit statusToastChanged();
}

void CommandContext::setUndoToast(std::optional<UndoToastMessage> toast) {
    if (undoToast_ == toast)
        return;
    undoToast_ = std::move(toast);
    emit undoToastChanged();
}

quint64 CommandContext::newestUndoStep() const {
    const UndoManager* manager = handler_.undoManager();
    return manager ? manager->undoStepSerial() : 0;
}

// With stepBefore 7, a command that recorded step 8 gets a toast for 8; one that recorded nothing
// still finds 7 and gets none.
void CommandContext::showUndoToast(const QString& actionName, quint64 stepBefore) {
    UndoManager* manager = handler_.undoManager();
    if (!manager || manager->undoStepSerial() == 0 || manager->undoStepSerial() == stepBefore)
        return;
    // The manager is followed before the toast is set, so a change to its steps from then on can
    // clear it.
    followUndoManager(manager);
    UndoToastMessage toast;
    toast.actionName = actionName;
    toast.undoStep = manager->undoStepSerial();
    toast.showsUndo = true;
    setUndoToast(std::move(toast));
}

void CommandContext::showStatus(const QString& text, quint64 stepBefore) {
    StatusToastMessage toast{QUuid::createUuid(), text};
    UndoManager* manager = handler_.undoManager();
    // Unlike the undo toast, the notice is shown in either case; this test only decides whether it
    // is tied to a step. Passing 0 as stepBefore ties it to whatever step is newest.
    if (manager && manager->undoStepSerial() != 0 && manager->undoStepSerial() != stepBefore) {
        followUndoManager(manager);
        toast.undoStep = manager->undoStepSerial();
    }
    setStatusToast(std::move(toast));
}

void CommandContext::confirmChange(const ChangeToast::Change& change, quint64 stepBefore) {
    if (const std::optional<QString> text = ChangeToast::text(change))
        showUndoToast(*text, stepBefore);
    // The rows sent away may have held the keyboard: the list takes it back, so the next key (Ctrl+Z)
    // reaches the window, unless the keyboard is in the sidebar.
    if (navigation_.focusedColumn().value_or(KeyboardColumn::content) == KeyboardColumn::content)
        emit navigation_.editorChanges().keyboardToContentWanted();
}

void CommandContext::undoFromToast() {
    // Copied first, as the next line clears the member. Clearing before the undo also means the
    // manager's change signal finds no toast left to drop.
    const std::optional<UndoToastMessage> toast = undoToast_;
    setUndoToast(std::nullopt);
    UndoManager* manager = handler_.undoManager();
    // A toast for step 8 does nothing once step 9 is on top.
    if (!toast || !manager || toast->undoStep == 0 || manager->undoStepSerial() != toast->undoStep)
        return;
    // Catches a failure raised during the call; one from an undo written off the main thread
    // arrives through stepFailed.
    try {
        manager->undo();
    } catch (const std::exception& error) {
        reportActionError(error);
    }
}

void CommandContext::followUndoManager(UndoManager* manager) {
    // Returning here keeps a single connection per manager, however many toasts are shown.
    if (followedUndoManager_ == manager)
        return;
    // Removes all connections from the old manager to this object, the one made in followUndoSteps
    // included.
    if (followedUndoManager_)
        disconnect(followedUndoManager_, nullptr, this, nullptr);
    followedUndoManager_ = manager;
    connect(manager, &UndoManager::changed, this, &CommandContext::dropStaleToasts);
}

void CommandContext::dropStaleToasts() {
    if (!followedUndoManager_)
        return;
    // The two notices age differently. With both tied to step 8, a new step 9 clears the undo
    // toast, while the status stays as long as the manager still holds step 8. A notice with step
    // 0 is left alone.
    if (undoToast_ && undoToast_->undoStep != 0 &&
        followedUndoManager_->undoStepSerial() != undoToast_->undoStep)
        setUndoToast(std::nullopt);
    if (statusToast_ && statusToast_->undoStep != 0 &&
        !followedUndoManager_->holdsUndoStep(statusToast_->undoStep))
        setStatusToast(std::nullopt);
}

// A running count, not a flag, so two completions in a row are two changes, 3 to 4 and then 4 to
// 5, and nobody has to reset it. The warning and drop counters work alike.
void CommandContext::addCompletionFeedback() {
    ++completionFeedback_;
    emit completionFeedbackChanged();
}

void CommandContext::addWarningFeedback() {
    ++warningFeedback_;
    emit warningFeedbackChanged();
}

void CommandContext::addDropFeedback() {
    ++dropFeedback_;
    emit dropFeedbackChanged();
}

} // namespace vorlenk

#include "moc_CommandContext.cpp"
