#include "VorlenkUI/RepeatEditor/RepeatEditorHost.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/SeriesCommands.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"
#include "VorlenkUI/RepeatEditor/RepeatSummary.h"

namespace vorlenk {

std::optional<TaskItem> RepeatEditorHost::taskOrTemplate(const WorkspaceActions& actions,
                                                         const ID<TaskItem>& id) {
    if (std::optional<TaskItem> task = actions.store().task(id))
        return task;
    if (const TaskItem* found = actions.store().indexes().templatesById.value(id))
        return *found;
    return std::nullopt;
}

std::optional<RepeatPaneModel> RepeatEditorHost::paneModel(const WorkspaceActions& actions,
                                                           const ID<TaskItem>& id) {
    const std::optional<TaskItem> task = taskOrTemplate(actions, id);
    if (!task)
        return std::nullopt;
    const DayDate today = actions.store().today();
    const auto series = actions.series().editableSeries(*task);
    if (!series)
        return RepeatPaneModel(*task, today);
    return RepeatPaneModel(series->second, actions.store().latestRealSlot(series->first.id), today);
}

qint64 RepeatEditorHost::openCount(const WorkspaceActions& actions, const ID<TaskItem>& id) {
    const std::optional<TaskItem> task = taskOrTemplate(actions, id);
    if (!task)
        return 0;
    const auto series = actions.series().editableSeries(*task);
    if (!series)
        return 0;
    return qint64(actions.store().indexes().openSeries.value(series->first.id).size());
}

std::optional<QString> RepeatEditorHost::repeatSummary(const WorkspaceActions& actions,
                                                       const ID<TaskItem>& id, const Calendar& calendar) {
    const std::optional<RepeatPaneModel> model = paneModel(actions, id);
    if (!model || model->isNew())
        return std::nullopt;
    return RepeatSummary::summary(model->summaryInputs(), calendar);
}

std::unique_ptr<RepeatPaneForm> RepeatEditorHost::host(WorkspaceActions& actions, const ID<TaskItem>& taskId,
                                                       Answers answers, QObject* parent) {
    std::optional<RepeatPaneModel> model = paneModel(actions, taskId);
    if (!model)
        return nullptr;
    RepeatPaneForm::Context context{
        actions.store().today(),
        actions.calendar(),
        openCount(actions, taskId),
        [save = std::move(answers.save)](const RecurrenceRule& rule, const RepeatPaneModel::SummaryInputs&) {
            if (save)
                save(rule);
        },
        std::move(answers.stop),
        std::move(answers.remove),
        std::move(answers.cancel),
    };
    return std::make_unique<RepeatPaneForm>(std::move(*model), std::move(context), parent);
}

std::unique_ptr<RepeatPaneForm> RepeatEditorHost::editor(WorkspaceActions& actions,
                                                         const EditorPopover& popover) {
    const ID<TaskItem> taskId = popover.anchorTaskId;
    WorkspaceActions* commands = &actions;
    return host(
        actions, taskId,
        {
            [commands, taskId](const RecurrenceRule& rule) { commands->series().setRepeat(taskId, rule); },
            [commands, taskId] { commands->series().stopRepeating(taskId); },
            [commands, taskId] { commands->series().deleteSeries(taskId); },
            [commands] { commands->navigation().presentation().setActivePopover(std::nullopt); },
        });
}

} // namespace vorlenk
