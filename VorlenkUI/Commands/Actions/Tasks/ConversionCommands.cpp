/*
 * Turns a task into a project and a project into a task, from commands or from a drop. The public
 * conversions first ask ConversionRules for a refusal and report it without writing anything. The
 * id of the new record is made here and passed into the mutation, so that navigation can go to the
 * record once the write has not failed. A drop is translated into a rank slot among top-level
 * tasks and then follows the same path as the plain command.
 */
#include "VorlenkUI/Commands/Actions/Tasks/ConversionCommands.h"

#include "VorlenkCore/Mutations/ConversionRules.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QUuid>

namespace vorlenk {

namespace {

// Lower-case UUID text without braces, in the usual 8-4-4-4-12 grouping.
QString freshId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

} // namespace

// Joins current and logged tasks into one new list, because demoteRefusal takes a single list
// where promoteRefusal takes the two apart. The rows are copied, so the result does not depend on
// the snapshot.
std::vector<TaskItem> ConversionCommands::conversionRows() const {
    const WorkspaceSnapshot& snapshot = context_.store().snapshot();
    std::vector<TaskItem> rows = snapshot.tasks.toVector();
    rows.insert(rows.end(), snapshot.loggedTasks.begin(), snapshot.loggedTasks.end());
    return rows;
}

void ConversionCommands::convertSelectionToProject() {
    // A set has no fixed order, so the order of the ids passed on means nothing.
    const QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
    convertToProject(std::vector<ID<TaskItem>>(selected.begin(), selected.end()));
}

void ConversionCommands::convertToProject(const std::vector<ID<TaskItem>>& ids) {
    if (const std::optional<ConversionRefusal> refusal = ConversionRules::promoteRefusal(
            ids, context_.store().snapshot().tasks, context_.store().snapshot().loggedTasks)) {
        context_.reportActionError(MutationError(MutationError::ConversionRefused{*refusal}));
        return;
    }
    // Only the first id is converted; an empty list or a task missing from the store ends quietly.
    const std::optional<TaskItem> task = ids.empty() ? std::nullopt : context_.store().task(ids.front());
    if (!task)
        return;
    // The area of the task's project wins over the task's own. A task in area A whose project lies
    // in area B goes to B; if that project has no area, A stays.
    std::optional<ID<Area>> areaId = task->areaId;
    if (task->projectId)
        if (const std::optional<Project> project = context_.store().project(*task->projectId);
            project && project->areaId)
            areaId = project->areaId;
    promoteTask(task->id, std::nullopt, areaId);
}

// Does not ask for a refusal itself, so a caller has to do that first, as convertToProject does.
void ConversionCommands::promoteTask(const ID<TaskItem>& id, const std::optional<RankSlot<ID<Project>>>& slot,
                                     const std::optional<ID<Area>>& areaId) {
    const ID<Project> projectId(freshId());
    if (context_.perform(Mutation::PromoteTask{id, slot, areaId, projectId, std::nullopt},
                         uiText("command.convertToProject", "Convert to Project")) == PerformOutcome::failed)
        return;
    // Unfolds the area so that the new project is not hidden inside a collapsed one.
    if (areaId)
        context_.navigationFolds().expandArea(*areaId);
    // Moves to the project only while the lists are shown; in another view the person stays where
    // they are.
    if (context_.navigationSelection().shownView() == AppView::lists)
        context_.navigationSelection().select(SidebarItem::project(projectId));
}

void ConversionCommands::convertToTask(const ID<Project>& id) {
    // Without a slot and with a default landing, the conversion names no particular place for the
    // task.
    demoteProject(id, std::nullopt, GtdTransitions::ViewContext{});
}

void ConversionCommands::demoteProject(const ID<Project>& id,
                                       const std::optional<RankSlot<ID<TaskItem>>>& slot,
                                       const GtdTransitions::ViewContext& landing) {
    // Checked before an id is made, and against logged tasks as well as current ones.
    if (const std::optional<ConversionRefusal> refusal =
            ConversionRules::demoteRefusal(context_.store().project(id), conversionRows())) {
        context_.reportActionError(MutationError(MutationError::ConversionRefused{*refusal}));
        return;
    }
    const ID<TaskItem> taskId(freshId());
    if (context_.perform(Mutation::DemoteProject{id, slot, landing, taskId, std::nullopt},
                         uiText("command.convertToTask", "Convert to Task")) == PerformOutcome::failed)
        return;
    context_.navigationSelection().forgetProject(id);
    // The page of the converted project has nothing left to show, so the window goes to the inbox;
    // other pages stay open.
    if (context_.navigationSelection().currentItem() == SidebarItem::project(id))
        context_.navigationSelection().select(SidebarItem::list(GtdList::inbox));
    // Comes after the change of page, so the new task is what ends up selected.
    context_.navigationSelection().setSelectedTaskIds({taskId});
}

void ConversionCommands::dropProjects(const std::vector<ID<Project>>& ids,
                                      const std::optional<DropTarget>& target) {
    // Exactly one project can be dropped; any other number is reported as a refusal and nothing
    // changes.
    if (ids.size() != 1) {
        context_.reportActionError(
            MutationError(MutationError::ConversionRefused{ConversionRefusal::multiple}));
        return;
    }
    // The shared pointer is held for the whole method because model refers to what it owns.
    const std::shared_ptr<const ListModel> modelShared = context_.pages().sharedListModel();
    const ListModel& model = *modelShared;
    const std::vector<TaskItem> tasks = model.tasks();
    // The slot lies among top-level tasks, so a subtask stands in for its parent: a drop after
    // subtask S of P lands after P.
    const auto anchorOf = [](const TaskItem& task) { return task.parentId ? *task.parentId : task.id; };
    std::optional<RankPosition<ID<TaskItem>>> position;
    if (const DropTarget::Row* row = target ? target->get<DropTarget::Row>() : nullptr) {
        // If the row has left the list since the drop began, no position is set and the conversion
        // goes on without a slot.
        const auto found = std::find_if(tasks.begin(), tasks.end(),
                                        [&](const TaskItem& task) { return task.id == row->taskId; });
        if (found != tasks.end())
            position = row->zone == DropZone::before ? RankPosition<ID<TaskItem>>::before(anchorOf(*found))
                                                     : RankPosition<ID<TaskItem>>::after(anchorOf(*found));
    } else if (const DropTarget::Section* section = target ? target->get<DropTarget::Section>() : nullptr) {
        // A drop on a section lands before its first task, passing over rows that are not tasks. A
        // collapsed section, or one without tasks, sets no position.
        for (const ListModel::Section& shown : model.sections) {
            if (shown.id != section->sectionId)
                continue;
            if (!shown.isCollapsed)
                for (const ListRow& listRow : shown.rows)
                    if (const TaskItem* task = listRow.taskItem()) {
                        position = RankPosition<ID<TaskItem>>::before(anchorOf(*task));
                        break;
                    }
            break;
        }
    }
    std::optional<RankSlot<ID<TaskItem>>> slot;
    if (position) {
        // Subtasks are filtered out so that the neighbours the resolver sees are of the same level
        // as the anchor.
        std::vector<TaskItem> topLevel;
        for (const TaskItem& task : tasks)
            if (!task.parentId)
                topLevel.push_back(task);
        slot = RankResolver::rootSlot(*position, topLevel, QSet<ID<TaskItem>>{});
    }
    demoteProject(ids.front(), slot, model.createContext);
}

} // namespace vorlenk
