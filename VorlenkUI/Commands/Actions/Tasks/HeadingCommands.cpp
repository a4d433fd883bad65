/*
 * Makes and renames headers, which are stored as tasks with a type of their own. A new one is
 * ranked among the tasks of the list on screen and opens in the inline editor, and naming it
 * closes that editor again.
 */
#include "VorlenkUI/Commands/Actions/Tasks/HeadingCommands.h"

#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/PlacementCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

namespace vorlenk {

bool HeadingCommands::canAddHeader() {
    const ListModel::Context model = context_.pages().listContext();
    return model.projectId || model.areaId;
}

void HeadingCommands::newHeader() {
    // The shared pointer keeps the model alive while it is read through the reference.
    const std::shared_ptr<const ListModel> modelShared = context_.pages().sharedListModel();
    const ListModel& model = *modelShared;
    if (!model.projectId && !model.areaId)
        return;
    const std::vector<TaskItem> tasks = model.tasks();
    const QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
    std::optional<qsizetype> lastSelected;
    // The last match wins, so a scattered selection counts from its lowest row. Of five tasks with
    // indexes 1 and 3 selected, the header goes before index 4. With index 4 selected, or nothing,
    // no index is set.
    for (qsizetype index = 0; index < qsizetype(tasks.size()); ++index)
        if (selected.contains(tasks[size_t(index)].id))
            lastSelected = index;
    std::optional<qsizetype> beforeIndex;
    if (lastSelected && *lastSelected + 1 < qsizetype(tasks.size()))
        beforeIndex = *lastSelected + 1;
    TaskItem header = TaskItem::makeNew(QString(), GtdTransitions::statusForView(model.createContext),
                                        model.projectId, model.areaId, {}, std::nullopt, context_.now());
    header.type = TaskType::header;
    // The editor opens only once the creation applied, as otherwise the id would name no stored
    // task.
    if (context_.perform(Mutation::CreateTask{header, PlacementCommands::rankSlot(beforeIndex, tasks)},
                         uiText("command.newHeader", "New Header")) == PerformOutcome::applied)
        editing_.openEditor(header.id);
}

void HeadingCommands::renameHeader(const ID<TaskItem>& id, const QString& title) {
    const QString trimmed = title.trimmed();
    const std::optional<TaskItem> task = context_.store().task(id);
    if (task && !trimmed.isEmpty() && trimmed != task->title)
        context_.perform(Mutation::RenameTask{id, trimmed}, uiText("action.rename", "Rename"));
    editing_.closeEditor();
}

} // namespace vorlenk
