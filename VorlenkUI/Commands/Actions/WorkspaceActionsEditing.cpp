/*
 * Carries out edits on tasks and on note checkboxes: closing and committing the inline editor,
 * dates, Someday and ticks. Stored data changes through perform with a named mutation, while
 * navigation holds which task is expanded and which are selected. Committing closes the editor
 * first and then compares the typed text with the store, so unchanged text writes nothing. A task
 * that never got a title can be deleted, at once or after its row has finished closing, and the
 * deletion looks the task up again because it can change in between.
 */
#include "VorlenkCore/Notes/NoteCheckboxes.h"
#include "VorlenkUI/Commands/Actions/SeriesCommands.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

#include <QRandomGenerator>
#include <memory>

namespace vorlenk {

namespace {

QString trashName() {
    return uiText("command.moveToTrash", "Move to Trash");
}

QString changeNotesName() {
    return uiText("action.changeNotes", "Change Notes");
}

} // namespace

void WorkspaceActions::editSelectedTask() {
    // Only a selection of exactly one task opens the editor; with none or several selected the
    // call does nothing.
    const QSet<ID<TaskItem>> selected = navigation().selectedTaskIds();
    if (selected.size() == 1)
        openEditor(*selected.constBegin());
}

void WorkspaceActions::closeEditor() {
    const std::optional<ID<TaskItem>> closing = navigation().expandedTaskId();
    // The popover first: one shown under the editor's bar never moves out to the window as the editor goes.
    navigation().presentation().setActivePopover(std::nullopt);
    if (closing) {
        // Judged before anything closes: the row is selected again only if its task still exists
        // and nothing is selected now.
        const bool reselect = store().task(*closing).has_value() && navigation().selectedTaskIds().isEmpty();
        // The callback may run after this object has been destroyed, so it holds a guarded pointer
        // instead of a plain this.
        QPointer<WorkspaceActions> self(this);
        const ID<TaskItem> id = *closing;
        // The close starts while the task is still the expanded one, so its row keeps the editor until the
        // close has played. Without motion it ends at once, before the task stops being expanded.
        navigation().motion().beginEditorClose(id, [self, reselect, id] {
            if (!reselect || !self)
                return;
            // Navigation is read again here, because the user may have selected a row or opened
            // another task while the close was playing. In that case their choice stands.
            WindowNavigation& navigation = self->navigation();
            const std::optional<ID<TaskItem>> expanded = navigation.expandedTaskId();
            if (navigation.selectedTaskIds().isEmpty() && (!expanded || *expanded == id))
                navigation.setSelectedTaskIds({id});
        });
    }
    navigation().setExpandedTaskId(std::nullopt);
    if (navigation().focusedSubtaskId())
        navigation().setFocusedSubtaskId(std::nullopt);
}

// A blank title never overwrites a stored one: clearing "Buy milk" leaves the task named "Buy
// milk". The title is compared after trimming, so " Buy milk " performs no rename. Cleared notes
// are stored as no notes at all, not as an empty string.
void WorkspaceActions::commitEdit(const QString& title, const QString& notes, const ID<TaskItem>& taskId) {
    if (navigation().expandedTaskId() == taskId)
        closeEditor();
    const std::optional<TaskItem> task = store().task(taskId);
    if (!task)
        return;
    const QString trimmed = title.trimmed();
    // Notes typed into a task never named keep it: nothing typed is thrown away.
    if (trimmed.isEmpty() && task->title.isEmpty() && notes.trimmed().isEmpty() &&
        task->notes.value_or(QString()).trimmed().isEmpty()) {
        // Returning here skips the saves below, as there is neither a title nor a note to keep.
        discardEmptyTaskWhenSettled(taskId);
        return;
    }
    if (!trimmed.isEmpty() && trimmed != task->title)
        perform(Mutation::RenameTask{taskId, trimmed}, uiText("action.rename", "Rename"));
    // Notes are kept exactly as typed: trailing spaces are part of them.
    if (!notes.isEmpty() && task->notes != notes)
        perform(Mutation::SetNotes{taskId, notes}, changeNotesName());
    else if (notes.isEmpty() && task->notes)
        perform(Mutation::SetNotes{taskId, std::nullopt}, changeNotesName());
}

void WorkspaceActions::closeEditorDiscardingEmpty(const ID<TaskItem>& taskId) {
    if (navigation().expandedTaskId() == taskId)
        closeEditor();
    const std::optional<TaskItem> task = store().task(taskId);
    if (task && task->title.isEmpty())
        discardEmptyTaskWhenSettled(taskId);
}

// Deletes the task now, or waits until its editor has finished closing. Both paths end in
// deleteEmptyTask, which makes the final check of the title.
void WorkspaceActions::discardEmptyTaskWhenSettled(const ID<TaskItem>& taskId) {
    RowMotionStore& motion = navigation().motion();
    // Waiting makes sense only when this very task is closing and a timer is there to end it. In
    // every other case the task is deleted straight away.
    if (!(motion.closingEditorId() == taskId && motion.hasEditorCloseTimer())) {
        deleteEmptyTask(taskId);
        return;
    }
    // The row stays on screen until its editor has closed; reopening it meanwhile keeps the task. The
    // decision waits for the turn after the close, when the close's own completion (reselecting the row)
    // and a reopening have both had their say.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&motion, &RowMotionStore::closingEditorIdChanged, this, [this, taskId, connection] {
        // The signal does not say which editor changed, so the slot keeps listening for as long as
        // this task is still the one closing.
        if (navigation().motion().closingEditorId() == taskId)
            return;
        // The slot runs to the end once only. The shared handle lets the lambda drop its own
        // connection; left in place, later changes of the closing editor would queue further
        // deletions for the same task.
        disconnect(*connection);
        // With this as the context object, Qt discards the queued call if the object is destroyed
        // before the call runs.
        QMetaObject::invokeMethod(
            this,
            [this, taskId] {
                if (navigation().expandedTaskId() != taskId)
                    deleteEmptyTask(taskId);
            },
            Qt::QueuedConnection);
    });
}

void WorkspaceActions::deleteEmptyTask(const ID<TaskItem>& taskId) {
    // Looked up afresh, since the task may have been named or removed while its deletion was
    // waiting.
    const std::optional<TaskItem> task = store().task(taskId);
    if (!task || !task->title.isEmpty())
        return;
    // The ids are gathered before any mutation, so the loop over the store's plans is finished by
    // the time those plans start to change.
    std::vector<ID<Plan>> plans;
    for (const Plan& plan : store().plans())
        if (plan.contains(taskId))
            plans.push_back(plan.id);
    const QString name = trashName();
    // Leaving the plans and being deleted form one undo group, so the user sees a single "Move to
    // Trash" step.
    inUndoGroup(name, [&] {
        for (const ID<Plan>& plan : plans)
            perform(Mutation::RemoveFromPlan{plan, {taskId}, {}}, name);
        perform(Mutation::DeleteTasks{{taskId}}, name);
    });
    // Only a selection made up of just this task is cleared; a selection of this task and another
    // one is left alone.
    if (navigation().selectedTaskIds() == QSet<ID<TaskItem>>{taskId})
        navigation().setSelectedTaskIds({});
}

void WorkspaceActions::setDate(const std::optional<DayDate>& day, bool isWhen,
                               const std::vector<ID<TaskItem>>& ids) {
    // isWhen decides which date is edited. The other one is passed as unchanged, which is not the
    // same as set with no day: that clears the date.
    const FieldChange<DayDate> start =
        isWhen ? FieldChange<DayDate>::set(day) : FieldChange<DayDate>::unchanged();
    const FieldChange<DayDate> due =
        isWhen ? FieldChange<DayDate>::unchanged() : FieldChange<DayDate>::set(day);
    // If the series commands return an edit for these tasks, nothing is saved here. The edit moves
    // into a dialog and the plain setters below are skipped.
    if (std::optional<DateScopeEdit> edit = series_->dateScopeEdit(ids, start, due)) {
        navigation().presentation().setPendingDialog(
            PendingDialog{PendingDialog::MoveRepeat{std::move(*edit)}});
        return;
    }
    if (isWhen)
        setDeferDate(day, ids);
    else
        setDeadline(day, ids);
}

void WorkspaceActions::setDeferDate(const std::optional<DayDate>& day, const std::vector<ID<TaskItem>>& ids) {
    if (ids.empty())
        return;
    perform(Mutation::SetDates{ids, FieldChange<DayDate>::set(day), FieldChange<DayDate>::unchanged()},
            day ? uiText("action.setDeferDate", "Set Defer Date")
                : uiText("action.clearDeferDate", "Clear Defer Date"));
}

void WorkspaceActions::setDeadline(const std::optional<DayDate>& day, const std::vector<ID<TaskItem>>& ids) {
    if (ids.empty())
        return;
    perform(Mutation::SetDates{ids, FieldChange<DayDate>::unchanged(), FieldChange<DayDate>::set(day)},
            day ? uiText("action.setDeadline", "Set Deadline")
                : uiText("action.clearDeadline", "Clear Deadline"));
}

void WorkspaceActions::applyDeferPreset(DeferPreset preset, const std::vector<ID<TaskItem>>& ids) {
    if (ids.empty())
        return;
    const DayDate today = store().today();
    // The default picker includes both bounds: for 3 to 7 it draws from 5 values, 0 to 4, and adds
    // 3. A picker held in randomDayPicker_ takes its place.
    const RandomDayPicker random = randomDayPicker_ ? randomDayPicker_ : [](qint64 lower, qint64 upper) {
        return lower + qint64(QRandomGenerator::system()->bounded(quint64(upper - lower + 1)));
    };
    const std::optional<DayDate> day = resolve(preset, today, calendar(), random);
    if (!day)
        return;
    // Presets other than today change the start date alone. Today changes the status as well, so
    // it needs the undo group below.
    if (preset != DeferPreset::today) {
        setDeferDate(day, ids);
        return;
    }
    const QString name = uiText("action.moveToToday", "Move to Today");
    inUndoGroup(name, [&] {
        perform(Mutation::SetStatus{ids, GtdStatus::today}, name);
        perform(Mutation::SetDates{ids, FieldChange<DayDate>::set(today), FieldChange<DayDate>::unchanged()},
                name);
    });
}

void WorkspaceActions::toggleSomeday(const std::vector<ID<TaskItem>>& ids) {
    bool found = false;
    // One task outside Someday is enough to send them all there. With two of three already in
    // Someday, the first toggle moves all three to Someday and the next moves them to Anytime. Ids
    // the store does not know have no say in this.
    bool allInSomeday = true;
    for (const ID<TaskItem>& id : ids) {
        if (const std::optional<TaskItem> task = store().task(id)) {
            found = true;
            allInSomeday = allInSomeday && task->isInSomedayMaybe;
        }
    }
    if (!found)
        return;
    if (allInSomeday)
        perform(Mutation::SetStatus{ids, GtdStatus::anytime},
                uiText("action.moveToAnytime", "Move to Anytime"));
    else
        perform(Mutation::SetStatus{ids, GtdStatus::somedayMaybe},
                uiText("action.moveToSomeday", "Move to Someday"));
}

// Returns the new text once it is stored, or nullopt when nothing was toggled or the save failed.
// The toggle works on the notes passed in, not on the stored ones, so the caller's text replaces
// what the store holds.
std::optional<QString> WorkspaceActions::toggleNoteCheckbox(qint64 index, const ID<TaskItem>& taskId,
                                                            const QString& notes) {
    std::optional<QString> toggled = NoteCheckboxes::toggle(notes, index);
    if (!toggled)
        return std::nullopt;
    // A box that did not save must not look ticked.
    if (perform(Mutation::SetNotes{taskId, *toggled}, changeNotesName()) == PerformOutcome::failed)
        return std::nullopt;
    return toggled;
}

std::optional<QString> WorkspaceActions::toggleProjectNoteCheckbox(qint64 index, const ID<Project>& projectId,
                                                                   const QString& notes) {
    std::optional<QString> toggled = NoteCheckboxes::toggle(notes, index);
    if (!toggled)
        return std::nullopt;
    // The patch sets nothing but the notes.
    ProjectPatch patch;
    patch.notes = FieldChange<QString>::set(*toggled);
    if (perform(Mutation::UpdateProject{projectId, patch}, changeNotesName()) == PerformOutcome::failed)
        return std::nullopt;
    return toggled;
}

} // namespace vorlenk
