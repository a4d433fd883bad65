/*
 * Turns the repeat, occurrence and series commands into mutations for perform, then closes the
 * popover, shows an undo toast or opens a dialog according to the outcome. Commands that offer
 * undo read newestUndoStep before perform and hand it to showUndoToast afterwards, so that order
 * has to stay. A date change first passes through dateScopeEdit, which may park it in a dialog for
 * resolveMoveRepeat to finish. A text change passes through offerApplyToFuture, whose toast
 * carries the fields that applyToFuture later writes.
 */
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"
#include "VorlenkCore/Mutations/Series/OccurrenceEdit.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"

#include <QLocale>
#include <chrono>

namespace vorlenk {

namespace {

// A task by id, else a series template by id: a projected occurrence's menu names its template.
std::optional<TaskItem> taskOrTemplate(const WorkspaceStore& store, const ID<TaskItem>& id) {
    if (std::optional<TaskItem> task = store.task(id))
        return task;
    if (const TaskItem* found = store.indexes().templatesById.value(id))
        return *found;
    return std::nullopt;
}

} // namespace

// Gives copies of the template and its rule, or nullopt when there is no rule to edit. A stopped
// series still counts as editable when the question comes from the template itself, but not when
// it comes from one of its occurrences.
std::optional<std::pair<TaskItem, RecurrenceRule>>
WorkspaceActions::editableSeries(const TaskItem& task) const {
    const std::optional<TaskItem> seriesTemplate = store().seriesTemplate(task);
    if (!seriesTemplate || !seriesTemplate->recurrence)
        return std::nullopt;
    if (!task.isTemplate && seriesTemplate->recurrence->stoppedAt)
        return std::nullopt;
    return std::pair{*seriesTemplate, *seriesTemplate->recurrence};
}

// The edit is addressed to the template's id, whichever id came in, while MakeRepeat keeps the id
// it was given. An occurrence of a stopped series therefore starts a new repeat instead of
// changing the stopped rule, and an id found neither as task nor as template also ends in
// MakeRepeat.
Mutation WorkspaceActions::repeatMutation(const ID<TaskItem>& id, const RecurrenceRule& rule) const {
    if (const std::optional<TaskItem> task = taskOrTemplate(store(), id))
        if (const auto series = editableSeries(*task))
            return Mutation{Mutation::EditRule{series->first.id, rule}};
    return Mutation{Mutation::MakeRepeat{id, rule}};
}

bool WorkspaceActions::setRepeat(const ID<TaskItem>& id, const RecurrenceRule& rule) {
    // Only a failure keeps the popover open for another try; an outcome that is neither applied
    // nor failed still closes it.
    if (perform(repeatMutation(id, rule), uiText("command.repeat", "Repeat\u2026")) == PerformOutcome::failed)
        return false;
    navigation().presentation().setActivePopover(std::nullopt);
    return true;
}

// Accepts the id of an occurrence or of a template and leads both to the template's id. When no
// series is found the id comes back unchanged, so the stop and delete commands still have
// something to send and perform decides the outcome.
ID<TaskItem> WorkspaceActions::seriesId(const ID<TaskItem>& id) const {
    if (const std::optional<TaskItem> task = taskOrTemplate(store(), id))
        if (const std::optional<TaskItem> seriesTemplate = store().seriesTemplate(*task))
            return seriesTemplate->id;
    return id;
}

bool WorkspaceActions::stopRepeating(const ID<TaskItem>& id) {
    // Taken before perform so that it marks the state ahead of this change; read afterwards, it
    // could already include the step the toast is meant to undo.
    const quint64 before = newestUndoStep();
    if (perform(Mutation::StopSeries{seriesId(id)}, uiText("editor.stopRepeating", "Stop Repeating")) ==
        PerformOutcome::failed)
        return false;
    navigation().presentation().setActivePopover(std::nullopt);
    showUndoToast(uiText("series.stopped", "Stopped repeating"), before);
    return true;
}

bool WorkspaceActions::deleteSeries(const ID<TaskItem>& id) {
    const quint64 before = newestUndoStep();
    if (perform(Mutation::DeleteSeries{seriesId(id), std::nullopt},
                uiText("repeatPane.deleteAction", "Delete series")) == PerformOutcome::failed)
        return false;
    navigation().presentation().setActivePopover(std::nullopt);
    showUndoToast(uiText("series.deleted", "Series deleted"), before);
    return true;
}

// The ghost is a projection, so it is named by its template and slot and not by a task id. Passing
// no day is the only difference from the mutation moveOccurrence sends. The toast needs an applied
// outcome here, whereas stopRepeating and deleteSeries show theirs after anything but a failure.
void WorkspaceActions::addOccurrenceNow(const SeriesGhost& ghost) {
    const QString name = uiText("series.addedNow", "Added now");
    const quint64 before = newestUndoStep();
    if (perform(Mutation::MaterialiseEarly{ghost.templateId, ghost.slot, std::nullopt}, name) ==
        PerformOutcome::applied)
        showUndoToast(name, before);
}

// The slot remains the original one, since it says which occurrence is meant, and the new date
// travels separately. Moving the occurrence of the 3rd to the 5th sends slot 3 and day 5.
void WorkspaceActions::moveOccurrence(const SeriesGhost& ghost, const DayDate& day) {
    const QString name = uiText("series.moved", "Occurrence moved");
    const quint64 before = newestUndoStep();
    if (perform(Mutation::MaterialiseEarly{ghost.templateId, ghost.slot, day}, name) ==
        PerformOutcome::applied)
        showUndoToast(name, before);
}

void WorkspaceActions::skipSlot(const ID<TaskItem>& templateId, const DayDate& slot) {
    // The day is formatted first because it becomes part of the action name, which serves both the
    // mutation and the toast. In an English locale that gives a name such as "Skipped Tue 4 Mar".
    const QString day = DateGrouping::formatted(slot, QStringLiteral("EEE d MMM"), calendar(), QLocale());
    const QString name = ActionName::named("series.skipped", "Skipped %@", day);
    const quint64 before = newestUndoStep();
    if (perform(Mutation::SkipSlot{templateId, slot}, name) == PerformOutcome::applied)
        showUndoToast(name, before);
}

void WorkspaceActions::restoreSlot(const ID<TaskItem>& templateId, const DayDate& slot) {
    const QString day = DateGrouping::formatted(slot, QStringLiteral("EEE d MMM"), calendar(), QLocale());
    const QString name = ActionName::named("series.restored", "Restored %@", day);
    const quint64 before = newestUndoStep();
    if (perform(Mutation::RestoreSlot{templateId, slot}, name) == PerformOutcome::applied)
        showUndoToast(name, before);
}

// Decides whether a date change must first ask if the whole schedule should move. Nullopt means no
// question is needed and the caller applies the dates directly: that is the answer for several
// tasks or none, for an id that is not a stored task, for a task without an active series, and
// when shiftTarget finds no day to shift to.
std::optional<DateScopeEdit> WorkspaceActions::dateScopeEdit(const std::vector<ID<TaskItem>>& ids,
                                                             const FieldChange<DayDate>& start,
                                                             const FieldChange<DayDate>& due) const {
    if (ids.size() != 1)
        return std::nullopt;
    const std::optional<TaskItem> task = store().task(ids.front());
    if (!task)
        return std::nullopt;
    const std::optional<TaskItem> seriesTemplate = store().activeSeriesTemplate(*task);
    if (!seriesTemplate)
        return std::nullopt;
    const std::optional<DayDate> shiftDay = OccurrenceEdit::shiftTarget(*task, *seriesTemplate, start, due);
    if (!shiftDay)
        return std::nullopt;
    return DateScopeEdit{task->id, start, due, *shiftDay};
}

// The flag picks which of the two dates changes, and the other is passed as unchanged. An empty
// day still goes in as set, so removing a date is treated as a change too.
void WorkspaceActions::setDate(const std::optional<DayDate>& day, bool isWhen,
                               const std::vector<ID<TaskItem>>& ids) {
    const FieldChange<DayDate> start =
        isWhen ? FieldChange<DayDate>::set(day) : FieldChange<DayDate>::unchanged();
    const FieldChange<DayDate> due =
        isWhen ? FieldChange<DayDate>::unchanged() : FieldChange<DayDate>::set(day);
    // Nothing is written while the dialog is pending. The edit holds both field changes and the
    // shift day, so resolveMoveRepeat can carry out either answer without working them out again,
    // and the early return keeps the dates from being applied before the user has chosen.
    if (std::optional<DateScopeEdit> edit = dateScopeEdit(ids, start, due)) {
        navigation().presentation().setPendingDialog(
            PendingDialog{PendingDialog::MoveRepeat{std::move(*edit)}});
        return;
    }
    if (isWhen)
        setDeferDate(day, ids);
    else
        setDeadline(day, ids);
}

// Moving the schedule uses only the shift day; otherwise the start and due changes go to this
// single task and the series keeps its rhythm. The dialog is cleared first, so it is gone even if
// the mutation fails.
void WorkspaceActions::resolveMoveRepeat(const DateScopeEdit& edit, bool moveSchedule) {
    navigation().presentation().setPendingDialog(std::nullopt);
    if (moveSchedule)
        perform(Mutation::ShiftSchedule{edit.taskId, edit.shiftDay},
                uiText("series.shifted", "Schedule moved"));
    else
        perform(Mutation::SetDates{{edit.taskId}, edit.start, edit.due},
                uiText("action.setDates", "Set Dates"));
}

// Expects the baseline to be the task as it stood before the edit; an absent title or notes means
// that field was not edited. Depending on whether the baseline already belonged to a series, the
// text is either written to the series at once or only offered through the other overload.
void WorkspaceActions::offerApplyToFuture(const TaskItem& baseline, const std::optional<QString>& title,
                                          const std::optional<QString>& notes) {
    const std::optional<TaskItem> current = store().task(baseline.id);
    const std::optional<TaskItem> series = current ? store().activeSeriesTemplate(*current) : std::nullopt;
    if (!series)
        return;
    // A series made while the editor was open (the task repeated only once its editor had it) began from
    // what was saved then: the title and notes typed in that same editing are the series' own, whatever
    // the order of the steps, and nothing is offered.
    if (!baseline.templateId && !baseline.isTemplate) {
        // A missing title and one made only of spaces both end up empty here, and the checks below
        // then leave titles alone.
        const QString typed = title ? title->trimmed() : QString();
        // Unedited notes take the series' own value, so the comparison below finds no difference.
        // Notes edited down to nothing become nullopt, which clears them.
        const std::optional<QString> typedNotes =
            notes ? (notes->isEmpty() ? std::nullopt : notes) : series->notes;
        std::vector<SeriesFutureField> fields;
        if (!typed.isEmpty() && typed != series->title)
            fields.push_back({SeriesFutureField::Title{typed}});
        if (typedNotes != series->notes)
            fields.push_back({SeriesFutureField::Notes{typedNotes}});
        if (fields.empty())
            return;
        const QString name = uiText("action.rename", "Rename");
        // The series and its occurrences change under one group, so that the edit can be undone as
        // a whole.
        inUndoGroup(name, [&] {
            perform(Mutation::ApplyToFuture{baseline.id, fields}, name);
            // Occurrences already written from the series carry what it began with; they take the same.
            for (const TaskItem& task : store().snapshot().tasks) {
                // The series was copied before ApplyToFuture ran, so its title here is still the
                // old one. If "Water plants" becomes "Water ferns", open occurrences still called
                // "Water plants" follow, while one renamed to "Water roses" keeps both its title
                // and its notes. Completed, logged and trashed occurrences stay as they were, and
                // the baseline task is passed over because it is the one being edited.
                if (task.templateId != series->id || task.id == baseline.id || task.isCompleted ||
                    task.isLogged || task.isTrashed || task.title != series->title)
                    continue;
                if (!typed.isEmpty() && typed != task.title)
                    perform(Mutation::RenameTask{task.id, typed}, name);
                if (typedNotes != task.notes)
                    perform(Mutation::SetNotes{task.id, typedNotes},
                            uiText("action.changeNotes", "Change Notes"));
            }
        });
        return;
    }
    // Starts from the stored task and lays the typed text over it, so the comparison does not
    // depend on whether that text has been saved yet. A blank title leaves the stored one in
    // place.
    TaskItem after = *current;
    if (title && !title->trimmed().isEmpty())
        after.title = title->trimmed();
    if (notes)
        after.notes = notes->isEmpty() ? std::nullopt : notes;
    // Options are set back to the baseline's, so a change in them cannot show up as a difference
    // to offer.
    after.optionsJSON = baseline.optionsJSON;
    offerApplyToFuture(baseline, after);
}

// Writes nothing to the series; it only puts up a toast for 6 seconds. The changed fields are
// stored in the follow-up, so accepting it applies what was compared here and not whatever the
// task holds by then. With no active series or no changed field, any toast already showing is left
// alone.
void WorkspaceActions::offerApplyToFuture(const TaskItem& before, const TaskItem& after) {
    if (!store().activeSeriesTemplate(after))
        return;
    std::vector<SeriesFutureField> fields = OccurrenceEdit::changedFields(before, after);
    if (fields.empty())
        return;
    UndoToastMessage toast;
    toast.actionName = uiText("series.changedOne", "Changed this occurrence");
    toast.followUp = ToastFollowUp::applyToFuture(before.id, std::move(fields));
    toast.followUpTitle = uiText("series.applyFuture", "Apply to future");
    toast.showsUndo = false;
    toast.duration = std::chrono::milliseconds(6000);
    setUndoToast(std::move(toast));
}

void WorkspaceActions::applyToFuture(const ID<TaskItem>& occurrence,
                                     const std::vector<SeriesFutureField>& fields) {
    // The offer is removed before the mutation, so it cannot be accepted twice. Clearing it after
    // perform would take away the new undo toast instead.
    setUndoToast(std::nullopt);
    const QString name = uiText("series.appliedFuture", "Applied to future occurrences");
    const quint64 before = newestUndoStep();
    if (perform(Mutation::ApplyToFuture{occurrence, fields}, name) == PerformOutcome::applied)
        showUndoToast(name, before);
}

} // namespace vorlenk
