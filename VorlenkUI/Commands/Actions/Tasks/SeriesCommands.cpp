/*
 * Performs the commands on repeating tasks: setting, stopping and deleting a series, handling
 * single occurrences and slots, and carrying an edit of one occurrence over to later ones. Rule,
 * stop and delete commands accept an occurrence or a template and resolve it to the series'
 * template first. Commands that show an undo toast read the newest undo step before performing and
 * give it to the toast afterwards. Two edits take a second step: a date change may yield a
 * DateScopeEdit that resolveMoveRepeat settles, and a content change may put up a toast whose
 * follow-up carries the fields for applyToFuture.
 */
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/Series/OccurrenceEdit.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"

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

// Gives the template with its rule when the rule can be edited in place, and none when there is no
// template or no rule.
std::optional<std::pair<TaskItem, RecurrenceRule>>
SeriesCommands::editableSeries(const TaskItem& task) const {
    const std::optional<TaskItem> seriesTemplate = context_.store().seriesTemplate(task);
    if (!seriesTemplate || !seriesTemplate->rare->recurrence)
        return std::nullopt;
    // A stopped series can still be edited through its template, but not through one of its
    // occurrences. For an occurrence this returns none, and repeatMutation then makes a new repeat
    // from that task.
    if (!task.isTemplate && seriesTemplate->rare->recurrence->stoppedAt)
        return std::nullopt;
    return std::pair{*seriesTemplate, *seriesTemplate->rare->recurrence};
}

Mutation SeriesCommands::repeatMutation(const ID<TaskItem>& id, const RecurrenceRule& rule) const {
    if (const std::optional<TaskItem> task = taskOrTemplate(context_.store(), id))
        if (const auto series = editableSeries(*task))
            return Mutation{Mutation::EditRule{series->first.id, rule}};
    // Reached for a task that does not repeat yet, for an occurrence of a stopped series, and for
    // an id found neither as a task nor as a template.
    return Mutation{Mutation::MakeRepeat{id, rule}};
}

bool SeriesCommands::setRepeat(const ID<TaskItem>& id, const RecurrenceRule& rule) {
    // On failure the popover stays as it is; it is closed only once the change has gone through.
    if (context_.perform(repeatMutation(id, rule), uiText("command.repeat", "Repeat\u2026")) ==
        PerformOutcome::failed)
        return false;
    context_.editorNavigation().presentation().setActivePopover(std::nullopt);
    return true;
}

// Falls back to the id it was given when no template is found, so the caller's mutation still gets
// an id to act on.
ID<TaskItem> SeriesCommands::seriesId(const ID<TaskItem>& id) const {
    if (const std::optional<TaskItem> task = taskOrTemplate(context_.store(), id))
        if (const std::optional<TaskItem> seriesTemplate = context_.store().seriesTemplate(*task))
            return seriesTemplate->id;
    return id;
}

bool SeriesCommands::stopRepeating(const ID<TaskItem>& id) {
    // Must be read before the mutation, which may add a step of its own; read afterwards, it would
    // no longer mark the state before the change.
    const quint64 before = context_.newestUndoStep();
    if (context_.perform(Mutation::StopSeries{seriesId(id)},
                         uiText("editor.stopRepeating", "Stop Repeating")) == PerformOutcome::failed)
        return false;
    context_.editorNavigation().presentation().setActivePopover(std::nullopt);
    context_.showUndoToast(uiText("series.stopped", "Stopped repeating"), before);
    return true;
}

bool SeriesCommands::deleteSeries(const ID<TaskItem>& id) {
    const quint64 before = context_.newestUndoStep();
    if (context_.perform(Mutation::DeleteSeries{seriesId(id), std::nullopt},
                         uiText("repeatPane.deleteAction", "Delete series")) == PerformOutcome::failed)
        return false;
    context_.editorNavigation().presentation().setActivePopover(std::nullopt);
    context_.showUndoToast(uiText("series.deleted", "Series deleted"), before);
    return true;
}

// Shares its mutation with moveOccurrence; here no day is given, there the chosen one is.
void SeriesCommands::addOccurrenceNow(const SeriesGhost& ghost) {
    const QString name = uiText("series.addedNow", "Added now");
    const quint64 before = context_.newestUndoStep();
    // The toast appears only for an applied outcome, so a command that did not apply announces
    // nothing.
    if (context_.perform(Mutation::MaterialiseEarly{ghost.templateId, ghost.slot, std::nullopt}, name) ==
        PerformOutcome::applied)
        context_.showUndoToast(name, before);
}

void SeriesCommands::moveOccurrence(const SeriesGhost& ghost, const DayDate& day) {
    const QString name = uiText("series.moved", "Occurrence moved");
    const quint64 before = context_.newestUndoStep();
    if (context_.perform(Mutation::MaterialiseEarly{ghost.templateId, ghost.slot, day}, name) ==
        PerformOutcome::applied)
        context_.showUndoToast(name, before);
}

void SeriesCommands::skipSlot(const ID<TaskItem>& templateId, const DayDate& slot) {
    const QString day =
        DateGrouping::formatted(slot, DateTexts::shortDayPattern, context_.calendar(), QLocale());
    // The day's text takes the place of %@, and the finished name serves both the mutation and the
    // toast.
    const QString name = ActionName::named("series.skipped", "Skipped %@", day);
    const quint64 before = context_.newestUndoStep();
    if (context_.perform(Mutation::SkipSlot{templateId, slot}, name) == PerformOutcome::applied)
        context_.showUndoToast(name, before);
}

void SeriesCommands::restoreSlot(const ID<TaskItem>& templateId, const DayDate& slot) {
    const QString day =
        DateGrouping::formatted(slot, DateTexts::shortDayPattern, context_.calendar(), QLocale());
    const QString name = ActionName::named("series.restored", "Restored %@", day);
    const quint64 before = context_.newestUndoStep();
    if (context_.perform(Mutation::RestoreSlot{templateId, slot}, name) == PerformOutcome::applied)
        context_.showUndoToast(name, before);
}

// None means there is no choice to offer between moving this occurrence and moving the whole
// schedule. That holds for several tasks at once, a task not in the store, one without an active
// series, and a change for which shiftTarget finds no day.
std::optional<DateScopeEdit> SeriesCommands::dateScopeEdit(const std::vector<ID<TaskItem>>& ids,
                                                           const FieldChange<DayDate>& start,
                                                           const FieldChange<DayDate>& due) const {
    if (ids.size() != 1)
        return std::nullopt;
    const std::optional<TaskItem> task = context_.store().task(ids.front());
    if (!task)
        return std::nullopt;
    const std::optional<TaskItem> seriesTemplate = context_.store().activeSeriesTemplate(*task);
    if (!seriesTemplate)
        return std::nullopt;
    const std::optional<DayDate> shiftDay = OccurrenceEdit::shiftTarget(*task, *seriesTemplate, start, due);
    if (!shiftDay)
        return std::nullopt;
    // Keeps the requested dates beside the shift day, so either answer can be carried out later
    // without working them out again.
    return DateScopeEdit{task->id, start, due, *shiftDay};
}

// The dialog is closed first, whichever answer was given. Moving the schedule uses only the shift
// day; otherwise the start and due changes are applied to this one task.
void SeriesCommands::resolveMoveRepeat(const DateScopeEdit& edit, bool moveSchedule) {
    context_.editorNavigation().presentation().setPendingDialog(std::nullopt);
    if (moveSchedule)
        context_.perform(Mutation::ShiftSchedule{edit.taskId, edit.shiftDay},
                         uiText("series.shifted", "Schedule moved"));
    else
        context_.perform(Mutation::SetDates{{edit.taskId}, edit.start, edit.due},
                         uiText("action.setDates", "Set Dates"));
}

void SeriesCommands::offerApplyToFuture(const TaskItem& baseline, const std::optional<QString>& title,
                                        const std::optional<QString>& notes) {
    // `baseline` is the task as it was before the editing; the stored task may have changed since,
    // so it is read again here.
    const std::optional<TaskItem> current = context_.store().task(baseline.id);
    const std::optional<TaskItem> series =
        current ? context_.store().activeSeriesTemplate(*current) : std::nullopt;
    if (!series)
        return;
    // A series made while the editor was open (the task repeated only once its editor had it) began from
    // what was saved then: the title and notes typed in that same editing are the series' own, whatever
    // the order of the steps, and nothing is offered.
    if (!baseline.rare->templateId && !baseline.isTemplate) {
        // A missing title and a blank one both become empty text, which the checks below treat as
        // no new title.
        const QString typed = title ? title->trimmed() : QString();
        // Missing notes stand for the series' own, so they never count as a change, while empty
        // notes mean cleared. If the series has notes and the editor sends empty text, typedNotes
        // is none, differs, and clears them.
        const std::optional<QString> typedNotes =
            notes ? (notes->isEmpty() ? std::nullopt : notes) : std::optional<QString>(series->notes);
        std::vector<SeriesFutureField> fields;
        if (!typed.isEmpty() && typed != series->title)
            fields.push_back({SeriesFutureField::Title{typed}});
        if (typedNotes != series->notes)
            fields.push_back({SeriesFutureField::Notes{typedNotes}});
        if (fields.empty())
            return;
        const QString name = uiText("action.rename", "Rename");
        // One group gathers the series change and the changes to its occurrences under a single
        // name in the undo history.
        context_.inUndoGroup(name, [&] {
            context_.perform(Mutation::ApplyToFuture{baseline.id, fields}, name);
            // Occurrences already written from the series carry what it began with; they take the same.
            for (const TaskItem& task : context_.store().snapshot().tasks) {
                // `series` is a copy taken before the mutation above, so its title is still the
                // old one. With a series "Water plants" renamed to "Water garden", an open
                // occurrence still called "Water plants" is updated, while one retitled "Water
                // roses" is passed over, notes included.
                if (task.rare->templateId != series->id || task.id == baseline.id || task.isCompleted ||
                    task.isLogged || task.isTrashed || task.title != series->title)
                    continue;
                if (!typed.isEmpty() && typed != task.title)
                    context_.perform(Mutation::RenameTask{task.id, typed}, name);
                if (typedNotes != task.notes)
                    context_.perform(Mutation::SetNotes{task.id, typedNotes},
                                     uiText("action.changeNotes", "Change Notes"));
            }
        });
        return;
    }
    // The typed values are laid over a copy of the stored task, so the comparison sees them even
    // if the store does not hold them yet. A blank title leaves the stored one in place.
    TaskItem after = *current;
    if (title && !title->trimmed().isEmpty())
        after.title = title->trimmed();
    if (notes)
        after.notes = notes->isEmpty() ? std::nullopt : notes;
    // Taking the baseline's options makes both sides equal there, so a difference in options is
    // not offered for future occurrences.
    after.rare.set(&TaskRareFields::optionsJSON, baseline.rare->optionsJSON);
    offerApplyToFuture(baseline, after);
}

// Changes nothing in the series itself: it only puts up a toast whose follow-up holds the changed
// fields.
void SeriesCommands::offerApplyToFuture(const TaskItem& before, const TaskItem& after) {
    if (!context_.store().activeSeriesTemplate(after))
        return;
    std::vector<SeriesFutureField> fields = OccurrenceEdit::changedFields(before, after);
    if (fields.empty())
        return;
    UndoToastMessage toast;
    toast.actionName = uiText("series.changedOne", "Changed this occurrence");
    toast.followUp = ToastFollowUp::applyToFuture(before.id, std::move(fields));
    toast.followUpTitle = uiText("series.applyFuture", "Apply to future");
    // The toast's action is to apply the fields to the future, so no undo is shown beside it.
    toast.showsUndo = false;
    toast.duration = std::chrono::milliseconds(6000);
    context_.setUndoToast(std::move(toast));
}

void SeriesCommands::applyToFuture(const ID<TaskItem>& occurrence,
                                   const std::vector<SeriesFutureField>& fields) {
    // The offer is taken down before the mutation runs, so it goes away even when the change is
    // not applied.
    context_.setUndoToast(std::nullopt);
    const QString name = uiText("series.appliedFuture", "Applied to future occurrences");
    const quint64 before = context_.newestUndoStep();
    if (context_.perform(Mutation::ApplyToFuture{occurrence, fields}, name) == PerformOutcome::applied)
        context_.showUndoToast(name, before);
}

} // namespace vorlenk
