/*
 * Turns what the user does in the inline editor and in the date and notes controls into mutations
 * sent through the command context. Opening and closing keep three pieces of window state in step:
 * the expanded task, the editor the row motion is closing, and the selection. A save closes the
 * editor first, then reads the stored task and writes the title and notes where they differ. A
 * task left blank takes the discard path instead, which waits for a closing motion still running
 * before it deletes. The row a new task came from is remembered until that task is deleted, when
 * the selection can go back to it.
 */
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Notes/NoteCheckboxes.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Values/TaskTextBounds.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QRandomGenerator>
#include <memory>

namespace vorlenk {

namespace {

// Shared by the undo group and the mutations inside it in deleteEmptyTask, so both carry the same
// wording.
QString trashName() {
    return uiText("command.moveToTrash", "Move to Trash");
}

// Shared by edits of a task's notes and by the checkboxes of tasks and projects, so they carry one
// action name.
QString changeNotesName() {
    return uiText("action.changeNotes", "Change Notes");
}

} // namespace

void EditingCommands::editSelectedTask() {
    const QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
    // The set has no order, so its first element is a definite choice only when it is the sole
    // one.
    if (selected.size() == 1)
        openEditor(*selected.constBegin());
}

void EditingCommands::closeEditor() {
    // Copied before the expansion is cleared below, since the closing motion and its completion
    // still need the id.
    const std::optional<ID<TaskItem>> closing = context_.editorNavigation().expandedTaskId();
    // The popover first: one shown under the editor's bar never moves out to the window as the editor goes.
    context_.editorNavigation().presentation().setActivePopover(std::nullopt);
    if (closing) {
        // Decided before the close starts: a task gone from the store, or a selection that already
        // exists, rules out selecting the row again.
        const bool reselect = context_.store().task(*closing).has_value() &&
                              context_.navigationSelection().selectedTaskIds().isEmpty();
        // The completion may run after the motion, when the context can already be gone. The
        // guarded pointer is null then, and the callback returns without touching it.
        QPointer<CommandContext> self(&context_);
        const ID<TaskItem> id = *closing;
        // The close starts while the task is still the expanded one, so its row keeps the editor until the
        // close has played. Without motion it ends at once, before the task stops being expanded.
        context_.editorNavigation().motion().beginEditorClose(id, [self, reselect, id] {
            if (!reselect || !self)
                return;
            WindowNavigation& navigation = self->navigation();
            // Looked up again here, since the selection and the expanded task may have changed
            // while the close played. The closing task may still count as expanded when the close
            // ends at once, so its own id passes. With A closing and B opened meanwhile, B's id
            // fails the test and A stays unselected.
            const std::optional<ID<TaskItem>> expanded = navigation.expandedTaskId();
            if (navigation.selectedTaskIds().isEmpty() && (!expanded || *expanded == id))
                navigation.setSelectedTaskIds({id});
        });
    }
    context_.editorNavigation().setExpandedTaskId(std::nullopt);
    if (context_.editorNavigation().focusedSubtaskId())
        context_.editorNavigation().setFocusedSubtaskId(std::nullopt);
}

// Closes before it writes, so that the discard path finds the closing motion already under way and
// can wait for it. The task is read after the close; when the store no longer has it, nothing is
// written.
void EditingCommands::commitEdit(const QString& title, const QString& notes, const ID<TaskItem>& taskId) {
    if (context_.editorNavigation().expandedTaskId() == taskId)
        closeEditor();
    const std::optional<TaskItem> task = context_.store().task(taskId);
    if (!task)
        return;
    // What was typed is bounded as every title and notes are; a title or notes left as they were stay
    // whole, however long another computer made them.
    const QString typed = title.trimmed();
    const QString trimmed = typed == task->title ? typed : TaskTextBounds::title(typed);
    const QString kept = notes == task->notes.value_or(QString()) ? notes : TaskTextBounds::notes(notes);
    // Notes typed into a task never named keep it: nothing typed is thrown away.
    if (trimmed.isEmpty() && task->title.isEmpty() && notes.trimmed().isEmpty() &&
        task->notes.value_or(QString()).trimmed().isEmpty()) {
        // Reached when title and notes are blank both as typed and as stored. Notes of two spaces
        // count as blank here. Clearing stored notes such as “call” does not get here: that edit
        // is saved as a removal of the notes, and the untitled task stays.
        discardEmptyTaskWhenSettled(taskId);
        return;
    }
    // A task named as it is first typed is taken back with its making, in one undo.
    const auto write = [&] {
        // Title and notes are separate mutations, and either is skipped when it would change
        // nothing. Both compare with the copy read before the first write. Emptied notes are
        // stored as no notes, not as an empty string.
        if (!trimmed.isEmpty() && trimmed != task->title)
            context_.perform(Mutation::RenameTask{taskId, trimmed}, uiText("action.rename", "Rename"));
        // Notes are kept exactly as typed: trailing spaces are part of them.
        if (!kept.isEmpty() && task->notes != kept)
            context_.perform(Mutation::SetNotes{taskId, kept}, changeNotesName());
        else if (kept.isEmpty() && task->notes)
            context_.perform(Mutation::SetNotes{taskId, std::nullopt}, changeNotesName());
    };
    // The stored title decides, not the typed one, so saving just the notes of a task still
    // untitled also joins its creation step.
    if (task->title.isEmpty())
        context_.inCreationStep(taskId, write);
    else
        write();
}

void EditingCommands::closeEditorDiscardingEmpty(const ID<TaskItem>& taskId) {
    if (context_.editorNavigation().expandedTaskId() == taskId)
        closeEditor();
    const std::optional<TaskItem> task = context_.store().task(taskId);
    // Judged by the title alone: unlike a save, this path does not look at the notes.
    if (task && task->title.isEmpty())
        discardEmptyTaskWhenSettled(taskId);
}

void EditingCommands::discardEmptyTaskWhenSettled(const ID<TaskItem>& taskId) {
    RowMotionStore& motion = context_.editorNavigation().motion();
    // Without a timed close running for this very task, as when motion is off, there is no later
    // change to wait for, so the task is deleted at once.
    if (!(motion.closingEditorId() == taskId && motion.hasEditorCloseTimer())) {
        deleteEmptyTask(taskId);
        return;
    }
    // The row stays on screen until its editor has closed; reopening it meanwhile keeps the task. The
    // decision waits for the turn after the close, when the close's own completion (reselecting the row)
    // and a reopening have both had their say.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&motion, &RowMotionStore::closingEditorIdChanged, &context_,
                                   [this, taskId, connection] {
                                       // The signal may come while this task is still the one
                                       // closing; the wait goes on until it no longer is.
                                       if (context_.editorNavigation().motion().closingEditorId() == taskId)
                                           return;
                                       // The slot removes itself through the shared handle, so one
                                       // wait leads to one decision and a later close of the same
                                       // task does not set off an old slot.
                                       QObject::disconnect(*connection);
                                       // With the context as receiver, Qt drops the queued call if
                                       // the context is destroyed before it runs.
                                       QMetaObject::invokeMethod(
                                           &context_,
                                           [this, taskId] {
                                               if (context_.editorNavigation().expandedTaskId() != taskId)
                                                   deleteEmptyTask(taskId);
                                           },
                                           Qt::QueuedConnection);
                                   });
}

void EditingCommands::deleteEmptyTask(const ID<TaskItem>& taskId) {
    const std::optional<TaskItem> task = context_.store().task(taskId);
    // Checked at the moment of deletion, because the task may have been named or removed while the
    // deletion waited.
    if (!task || !task->title.isEmpty())
        return;
    // The plan ids are gathered before any write, so no mutation changes the store's plans while
    // they are being walked.
    std::vector<ID<Plan>> plans;
    for (const Plan& plan : context_.store().plans())
        if (plan.contains(taskId))
            plans.push_back(plan.id);
    const QString name = trashName();
    // The task leaves its plans before it is deleted, and the group lets one undo bring back both
    // the task and its membership.
    context_.inUndoGroup(name, [&] {
        for (const ID<Plan>& plan : plans)
            context_.perform(Mutation::RemoveFromPlan{plan, {taskId}, {}}, name);
        context_.perform(Mutation::DeleteTasks{{taskId}}, name);
    });
    // The selection is touched only when it is exactly this task; anything else the user selected
    // stays. The origin is taken if it is still stored and not in the trash. Otherwise the
    // selection is emptied, so it does not keep the id of a deleted task.
    if (context_.navigationSelection().selectedTaskIds() == QSet<ID<TaskItem>>{taskId}) {
        QSet<ID<TaskItem>> back;
        if (newTaskOrigin_ && newTaskOrigin_->first == taskId)
            if (const std::optional<TaskItem> origin = context_.store().task(newTaskOrigin_->second);
                origin && !origin->isTrashed)
                back.insert(origin->id);
        context_.navigationSelection().setSelectedTaskIds(back);
    }
    // A pair that belongs to another new task is left for that task's own deletion.
    if (newTaskOrigin_ && newTaskOrigin_->first == taskId)
        newTaskOrigin_.reset();
}

void EditingCommands::rememberNewTaskOrigin(const ID<TaskItem>& task,
                                            const std::optional<ID<TaskItem>>& origin) {
    // Holds one pair, the new task first and its origin second. A newer task replaces it, and a
    // task made with no origin clears it.
    if (origin)
        newTaskOrigin_ = std::pair(task, *origin);
    else
        newTaskOrigin_.reset();
}

void EditingCommands::setDate(const std::optional<DayDate>& day, bool isWhen,
                              const std::vector<ID<TaskItem>>& ids) {
    // One of the two dates is changed and the other left alone. Unchanged and set-to-nothing
    // differ: setting with no day clears the date, while unchanged keeps what is stored.
    const FieldChange<DayDate> start =
        isWhen ? FieldChange<DayDate>::set(day) : FieldChange<DayDate>::unchanged();
    const FieldChange<DayDate> due =
        isWhen ? FieldChange<DayDate>::unchanged() : FieldChange<DayDate>::set(day);
    // When the series check returns an edit, nothing is written here; the edit is handed to the
    // dialog. The two setters below hold no such check, so a caller that needs the question asked
    // must come through this method.
    if (std::optional<DateScopeEdit> edit = series_.dateScopeEdit(ids, start, due)) {
        context_.editorNavigation().presentation().setPendingDialog(
            PendingDialog{PendingDialog::MoveRepeat{std::move(*edit)}});
        return;
    }
    if (isWhen)
        setDeferDate(day, ids);
    else
        setDeadline(day, ids);
}

void EditingCommands::setDeferDate(const std::optional<DayDate>& day, const std::vector<ID<TaskItem>>& ids) {
    if (ids.empty())
        return;
    // No day means the stored date is cleared, and the action name says so. The completion is
    // empty because nothing here depends on the result.
    context_.performThen(
        Mutation::SetDates{ids, FieldChange<DayDate>::set(day), FieldChange<DayDate>::unchanged()},
        day ? uiText("action.setDeferDate", "Set Defer Date")
            : uiText("action.clearDeferDate", "Clear Defer Date"),
        [](const std::optional<ChangeSet>&) {});
}

void EditingCommands::setDeadline(const std::optional<DayDate>& day, const std::vector<ID<TaskItem>>& ids) {
    if (ids.empty())
        return;
    // The mirror of setDeferDate: the start stays unchanged and the deadline is set or cleared.
    context_.performThen(
        Mutation::SetDates{ids, FieldChange<DayDate>::unchanged(), FieldChange<DayDate>::set(day)},
        day ? uiText("action.setDeadline", "Set Deadline") : uiText("action.clearDeadline", "Clear Deadline"),
        [](const std::optional<ChangeSet>&) {});
}

void EditingCommands::applyDeferPreset(DeferPreset preset, const std::vector<ID<TaskItem>>& ids) {
    if (ids.empty())
        return;
    const DayDate today = context_.store().today();
    // Used when no picker was set. Both ends are included: bounded(n) gives 0 to n - 1, so for
    // lower 1 and upper 30 it is bounded(30) plus 1. Upper must not be smaller than lower.
    const RandomDayPicker random = randomDayPicker_ ? randomDayPicker_ : [](qint64 lower, qint64 upper) {
        return lower + qint64(QRandomGenerator::system()->bounded(quint64(upper - lower + 1)));
    };
    const std::optional<DayDate> day = resolve(preset, today, context_.calendar(), random);
    if (!day)
        return;
    // Presets other than today write just the defer date, as one plain edit.
    if (preset != DeferPreset::today) {
        setDeferDate(day, ids);
        return;
    }
    const QString name = uiText("action.moveToToday", "Move to Today");
    // Today takes two writes, the status and the defer date, so they are grouped to be undone
    // together. The deadline is left as it is.
    context_.inUndoGroup(name, [&] {
        context_.perform(Mutation::SetStatus{ids, GtdStatus::today}, name);
        context_.perform(
            Mutation::SetDates{ids, FieldChange<DayDate>::set(today), FieldChange<DayDate>::unchanged()},
            name);
    });
}

void EditingCommands::toggleSomeday(const std::vector<ID<TaskItem>>& ids) {
    // Ids the store does not hold have no say. The found flag keeps an empty list, or one with no
    // stored task, from passing as “all in Someday”. Two tasks in Someday and one outside send all
    // three to Someday; a second call then sends them to Anytime.
    bool found = false;
    bool allInSomeday = true;
    for (const ID<TaskItem>& id : ids) {
        if (const std::optional<TaskItem> task = context_.store().task(id)) {
            found = true;
            allInSomeday = allInSomeday && task->isInSomedayMaybe;
        }
    }
    if (!found)
        return;
    if (allInSomeday)
        context_.perform(Mutation::SetStatus{ids, GtdStatus::anytime},
                         uiText("action.moveToAnytime", "Move to Anytime"));
    else
        context_.perform(Mutation::SetStatus{ids, GtdStatus::somedayMaybe},
                         uiText("action.moveToSomeday", "Move to Someday"));
}

std::optional<QString> EditingCommands::toggleNoteCheckbox(qint64 index, const ID<TaskItem>& taskId,
                                                           const QString& notes) {
    // The text passed in is toggled and saved whole, replacing the stored notes, so it must be the
    // notes on screen. The index counts within that same text.
    std::optional<QString> toggled = NoteCheckboxes::toggle(notes, index);
    if (!toggled)
        return std::nullopt;
    // A box that did not save must not look ticked.
    if (context_.perform(Mutation::SetNotes{taskId, *toggled}, changeNotesName()) == PerformOutcome::failed)
        return std::nullopt;
    return toggled;
}

std::optional<QString> EditingCommands::toggleProjectNoteCheckbox(qint64 index, const ID<Project>& projectId,
                                                                  const QString& notes) {
    std::optional<QString> toggled = NoteCheckboxes::toggle(notes, index);
    if (!toggled)
        return std::nullopt;
    // The patch sets the notes alone, so the update carries no other project field.
    ProjectPatch patch;
    patch.notes = FieldChange<QString>::set(*toggled);
    // An outcome other than failed returns the new text, as for a task's notes.
    if (context_.perform(Mutation::UpdateProject{projectId, patch}, changeNotesName()) ==
        PerformOutcome::failed)
        return std::nullopt;
    return toggled;
}

void EditingCommands::openEditor(const ID<TaskItem>& id) {
    context_.editorNavigation().presentation().setActivePopover(std::nullopt);
    RowMotionStore& motion = context_.editorNavigation().motion();
    // A close still playing for another task is settled before this editor opens.
    if (motion.closingEditorId() && *motion.closingEditorId() != id)
        motion.settlePendingEditorClose();
    // Emptied after the settling above, since the completion of a close can select its row again.
    context_.navigationSelection().setSelectedTaskIds({});
    // Reopened while its editor is still closing, the task has that close taken back instead of
    // starting a new opening.
    if (motion.closingEditorId() == id) {
        motion.cancelEditorClose();
        context_.editorNavigation().setExpandedTaskId(id);
        return;
    }
    if (context_.editorNavigation().expandedTaskId() == id) {
        context_.editorNavigation().setExpandedTaskId(id);
        return;
    }
    // Reached for a fresh opening: an editor that is closing or already open returned above,
    // without this reset of the motion state.
    motion.forgetRowsBelowShift(id);
    context_.editorNavigation().setExpandedTaskId(id);
}

} // namespace vorlenk
