/*
 * Builds repeat forms from what the workspace holds about one task. paneModel() finds the task or
 * template, asks the series commands for its editable series and makes the matching
 * RepeatPaneModel; repeatSummary() and host() both start from that model, so the sentence and the
 * pane read the series in the same way. host() adds the day, calendar, open count and answer
 * callbacks, and editor() supplies callbacks that write through the commands. Nothing is kept
 * between calls: the store is read afresh.
 */
#include "VorlenkUI/RepeatEditor/RepeatEditorHost.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Recurrence/Projection/SeriesStrip.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"
#include "VorlenkUI/RepeatEditor/RepeatSummary.h"

namespace vorlenk {

std::optional<TaskItem> RepeatEditorHost::taskOrTemplate(const CommandContext& context,
                                                         const ID<TaskItem>& id) {
    if (std::optional<TaskItem> task = context.store().task(id))
        return task;
    // The index holds pointers, and a missing id gives null. The template is copied out, so the
    // caller's value does not depend on the index.
    if (const TaskItem* found = context.store().indexes().templatesById.value(id))
        return *found;
    return std::nullopt;
}

std::optional<RepeatPaneModel> RepeatEditorHost::paneModel(const CommandContext& context,
                                                           const SeriesCommands& series,
                                                           const ID<TaskItem>& id) {
    const std::optional<TaskItem> task = taskOrTemplate(context, id);
    if (!task)
        return std::nullopt;
    const DayDate today = context.store().today();
    const auto editable = series.editableSeries(*task);
    if (!editable)
        return RepeatPaneModel(*task, today);
    // An open occurrence is read at the slot its series strip gives it, so both name the same one.
    std::optional<DayDate> openSlot;
    // Templates, completed tasks and trashed tasks are not open occurrences, so openSlot stays
    // empty for them.
    if (!task->isTemplate && !task->isCompleted && !task->isTrashed)
        openSlot = SeriesStrip::slot(*task, editable->second);
    return RepeatPaneModel(editable->second, context.store().latestRealSlot(editable->first.id), today,
                           openSlot);
}

qint64 RepeatEditorHost::openCount(const CommandContext& context, const SeriesCommands& series,
                                   const ID<TaskItem>& id) {
    const std::optional<TaskItem> task = taskOrTemplate(context, id);
    if (!task)
        return 0;
    const auto editable = series.editableSeries(*task);
    if (!editable)
        return 0;
    return qint64(context.store().indexes().openSeries.value(editable->first.id).size());
}

std::optional<QString> RepeatEditorHost::repeatSummary(const CommandContext& context,
                                                       const SeriesCommands& series, const ID<TaskItem>& id,
                                                       const Calendar& calendar) {
    const std::optional<RepeatPaneModel> model = paneModel(context, series, id);
    // paneModel() also gives a model for a task without a series, so isNew() is what separates a
    // real repeat from a seeded form.
    if (!model || model->isNew())
        return std::nullopt;
    return RepeatSummary::summary(model->summaryInputs(), calendar);
}

std::unique_ptr<RepeatPaneForm> RepeatEditorHost::host(const CommandContext& context,
                                                       const SeriesCommands& series,
                                                       const ID<TaskItem>& taskId, Answers answers,
                                                       QObject* parent) {
    std::optional<RepeatPaneModel> model = paneModel(context, series, taskId);
    if (!model)
        return nullptr;
    RepeatPaneForm::Context form{
        context.store().today(),
        context.calendar(),
        openCount(context, series, taskId),
        [save = std::move(answers.save)](const RecurrenceRule& rule, const RepeatPaneModel::SummaryInputs&) {
            // The wrapper itself is never empty, so the form's own test for a missing callback
            // cannot notice an empty answers.save, and calling that would throw
            // std::bad_function_call. The other three answers are passed on as they are and the
            // form tests them.
            if (save)
                save(rule);
        },
        std::move(answers.stop),
        std::move(answers.remove),
        std::move(answers.cancel),
    };
    return std::make_unique<RepeatPaneForm>(std::move(*model), std::move(form), parent);
}

std::unique_ptr<RepeatPaneForm> RepeatEditorHost::editor(CommandContext& context, SeriesCommands& series,
                                                         const EditorPopover& popover) {
    // Copied because the callbacks run after this call, when the popover behind the reference may
    // have been replaced. The context and the commands are held by pointer and have to outlive the
    // form.
    const ID<TaskItem> taskId = popover.anchorTaskId;
    CommandContext* window = &context;
    SeriesCommands* commands = &series;
    return host(context, series, taskId,
                {
                    [commands, taskId](const RecurrenceRule& rule) { commands->setRepeat(taskId, rule); },
                    [commands, taskId] { commands->stopRepeating(taskId); },
                    [commands, taskId] { commands->deleteSeries(taskId); },
                    [window] { window->navigation().presentation().setActivePopover(std::nullopt); },
                });
}

} // namespace vorlenk
