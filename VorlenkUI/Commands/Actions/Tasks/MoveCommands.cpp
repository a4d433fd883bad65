/*
 * Moves tasks and projects, whether dropped on a target or sent by a command on the current
 * targets. A drop is sorted by the kind of its target and becomes a nesting, a reorder, a date
 * change or a move to a list, status group, project, area or plan. Moves to a list with a status,
 * a project or an area share one path: the neighbours of the moved rows are remembered, the
 * mutation runs, and its completion confirms the change or forgets the place.
 */
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/PlacementCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/StatusGroupCommands.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <algorithm>

namespace vorlenk {

namespace {

// The notice after a forecast drop that leaves the tasks starting after their deadlines.
QString startsAfterDeadlineText(const std::vector<TaskItem>& tasks) {
    // Expects at least one task, which the caller checks: one is named by its title, several are
    // told by their number.
    if (tasks.size() == 1)
        return ActionName::named("drop.startsAfterDeadline", "“%@” now starts after its deadline",
                                 tasks.front().title);
    return ActionName::counted("drop.startsAfterDeadlinePlural", "%lld tasks now start after their deadlines",
                               qint64(tasks.size()));
}

} // namespace

void MoveCommands::dropTasks(const std::vector<ID<TaskItem>>& ids, const DropTarget& target) {
    if (ids.empty())
        return;
    const auto holds = [&](const ID<TaskItem>& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (const auto* row = target.get<DropTarget::Row>()) {
        // A dragged row cannot serve as the fixed point for its own move, so a drop on any of the
        // dragged tasks does nothing.
        if (holds(row->taskId))
            return;
        // Nested tasks go after the row's existing subtasks. Once that applied, a drop of two or
        // more empties the selection; a single task leaves it alone.
        if (row->zone == DropZone::nest) {
            if (context_.perform(Mutation::NestTasks{ids, row->taskId, RankPosition<ID<TaskItem>>::end()},
                                 uiText("action.nest", "Make Subtask")) == PerformOutcome::applied &&
                ids.size() > 1)
                context_.navigationSelection().setSelectedTaskIds({});
            return;
        }
        // The tasks join the container of the row they land beside, which may differ from the one
        // they came from. Without a known container there is no order to place them in.
        const std::optional<ContainerKey> key = placement_.containerKey(row->taskId);
        if (!key)
            return;
        reorderTasks(ids, *key,
                     row->zone == DropZone::before ? RankPosition<ID<TaskItem>>::before(row->taskId)
                                                   : RankPosition<ID<TaskItem>>::after(row->taskId));
        return;
    }
    if (const auto* section = target.get<DropTarget::Section>()) {
        // The section is looked up in the model on screen, and the tasks go to its end. An id the
        // model does not hold moves nothing.
        const std::shared_ptr<const ListModel> model = context_.pages().sharedListModel();
        for (const ListModel::Section& shown : model->sections) {
            if (shown.id == section->sectionId) {
                reorderTasks(ids, shown.containerKey, RankPosition<ID<TaskItem>>::end());
                return;
            }
        }
        return;
    }
    if (const auto* sidebar = target.get<DropTarget::Sidebar>()) {
        dropTasksOnSidebarItem(ids, sidebar->item);
        return;
    }
    if (const auto* group = target.get<DropTarget::StatusGroup>()) {
        statusGroups_.moveTasksToStatusGroup(ids, group->group);
        return;
    }
    if (const auto* day = target.get<DropTarget::ForecastDay>()) {
        // Tells which date this drop writes: the start for startOrDue, the deadline otherwise. The
        // other date stays unchanged.
        const bool setsStart = day->plots == ForecastPlacement::startOrDue;
        // The drop sets the date the forecast places by; a task then starting after its deadline is
        // told of, since it leaves the day its deadline still shows it on.
        std::vector<TaskItem> late;
        // Compared with the stored dates before the write. Setting the start to the 10th is late
        // for a deadline on the 8th, and setting the deadline to the 8th is late for a start on
        // the 10th. Equal days are not late, nor is a task without the other date.
        for (const ID<TaskItem>& id : ids)
            if (const std::optional<TaskItem> task = context_.store().task(id))
                if (setsStart ? task->dueDate && *task->dueDate < day->day
                              : task->startDate && day->day < *task->startDate)
                    late.push_back(*task);
        // Read before the write, which may add a step of its own; the notice is given the number
        // that was newest beforehand.
        const quint64 before = context_.newestUndoStep();
        const PerformOutcome outcome =
            setsStart ? context_.perform(Mutation::SetDates{ids, FieldChange<DayDate>::set(day->day),
                                                            FieldChange<DayDate>::unchanged()},
                                         uiText("action.setDeferDate", "Set Defer Date"))
                      : context_.perform(Mutation::SetDates{ids, FieldChange<DayDate>::unchanged(),
                                                            FieldChange<DayDate>::set(day->day)},
                                         uiText("action.setDeadline", "Set Deadline"));
        if (outcome == PerformOutcome::applied && !late.empty())
            context_.showStatus(startsAfterDeadlineText(late), before);
    }
}

PerformOutcome MoveCommands::reorderTasks(const std::vector<ID<TaskItem>>& ids, const ContainerKey& key,
                                          const RankPosition<ID<TaskItem>>& position) {
    // Only the name differs between nesting and moving here; both go through the same mutation,
    // with the create context of the page on screen.
    const QString name =
        key.isSubtaskGroup() ? uiText("action.nest", "Make Subtask") : uiText("action.move", "Move");
    return context_.perform(
        Mutation::ReorderTasks{ids, key, position, context_.pages().sharedListModel()->createContext}, name);
}

void MoveCommands::dropTasksOnSidebarItem(const std::vector<ID<TaskItem>>& ids, const SidebarItem& item) {
    if (const GtdList* list = item.get<GtdList>()) {
        moveTasksToList(ids, *list);
    } else if (const ID<Project>* project = item.get<ID<Project>>()) {
        assignTasksToProject(ids, *project);
    } else if (const ID<Area>* area = item.get<ID<Area>>()) {
        assignTasksToArea(ids, *area);
    } else if (const ID<Plan>* plan = item.get<ID<Plan>>()) {
        // The plan command takes task records, so the ids are looked up in the order given and
        // those without a stored task drop out.
        std::vector<TaskItem> tasks;
        for (const ID<TaskItem>& id : ids)
            if (std::optional<TaskItem> task = context_.store().task(id))
                tasks.push_back(std::move(*task));
        plans_.addTasksToPlan(tasks, *plan);
    } else {
        // Tags and collections take no tasks.
        return;
    }
    // The number of ids dropped decides, not the result of the move: two or more empty the
    // selection, one leaves it alone.
    if (ids.size() >= 2)
        context_.navigationSelection().setSelectedTaskIds({});
}

bool MoveCommands::moveTasksToList(const std::vector<ID<TaskItem>>& ids, GtdList list) {
    const std::optional<GtdStatus> status = statusOf(list);
    // A list without a matching status cannot be reached by a status write. A popover opens for
    // the tasks instead, and the result is false because nothing has moved yet.
    if (!status) {
        if (!ids.empty())
            context_.editorNavigation().presentation().setActivePopover(
                EditorPopover{EditorPopover::Kind::when, ids.front(), ids});
        return false;
    }
    return moveTasks(Mutation::SetStatus{ids, *status}, ids, GtdListAppearance::title(list));
}

bool MoveCommands::assignTasksToProject(const std::vector<ID<TaskItem>>& ids, const ID<Project>& projectId) {
    // Looked up for the wording alone: without a stored project the name is empty, and the
    // mutation is sent all the same.
    const std::optional<Project> project = context_.store().project(projectId);
    return moveTasks(Mutation::AssignToProject{ids, projectId}, ids, project ? project->name : QString());
}

bool MoveCommands::assignTasksToArea(const std::vector<ID<TaskItem>>& ids, const ID<Area>& areaId) {
    // As with a project, the area is read just for its name.
    const std::optional<Area> area = context_.store().area(areaId);
    return moveTasks(Mutation::AssignToArea{ids, areaId}, ids, area ? area->name : QString());
}

bool MoveCommands::moveTasks(const Mutation& move, const std::vector<ID<TaskItem>>& ids,
                             const QString& destination) {
    const quint64 before = context_.newestUndoStep();
    // Must come before the mutation, while the rows still stand in the place they are about to
    // leave.
    rememberLeftPlace(ids);
    // Known at once for a move of a few rows; one of many rows tells a failure through the alert later.
    const auto failed = std::make_shared<bool>(false);
    // The flag is shared because the completion may run after this method has returned. False
    // therefore means a failure known by now; true does not rule out one that is reported later.
    context_.performThen(move, ActionName::moveTo(destination),
                         [this, failed, before, moved = qint64(ids.size()),
                          destination](const std::optional<ChangeSet>& changes) {
                             if (!changes) {
                                 *failed = true;
                                 // Without a change set the rows did not leave, so the remembered
                                 // place is dropped.
                                 leftPlace_.reset();
                                 return;
                             }
                             context_.confirmChange(ChangeToast::Moved{moved, destination}, before);
                         });
    return !*failed;
}

void MoveCommands::rememberLeftPlace(const std::vector<ID<TaskItem>>& ids) {
    leftPlace_.reset();
    const QSet<ID<TaskItem>> moved(ids.begin(), ids.end());
    // The shown task rows are read in place, in one walk: the row just above the first moved one and the
    // one just below the last, without a list of a long page's every row. A row the store's indexes hold
    // is a live task of their snapshot, where each live id names one row: it is one of a few moved tasks
    // when it is their row there, told by its address without reading the task. Reading the id of each of
    // a long page's tasks cost some 15 ms on 127,000 rows. Any other row is told by its id.
    constexpr std::size_t fewIds = 8;
    const std::shared_ptr<const WorkspaceIndexes> indexes = context_.store().sharedIndexes();
    std::vector<const TaskItem*> movedRows;
    // Comparing by address needs an index row for each moved id. The first id without one ends the
    // loop and turns the whole walk to comparing ids. The limit also keeps the search through
    // movedRows to eight entries at most.
    bool byAddress = indexes && ids.size() <= fewIds;
    for (const ID<TaskItem>& id : ids) {
        if (!byAddress)
            break;
        const TaskItem* row = indexes->task(id);
        byAddress = row != nullptr;
        movedRows.push_back(row);
    }
    const auto isMoved = [&](const ListRow& row) {
        // Called for rows that hold a task, which this dereference relies on; leftPlaceOn skips
        // the others first.
        const TaskRows::Row& shared = row.sharedTask()->row();
        // When neither pointer orders before the other, both share one owner, so the row belongs
        // to the same snapshot as the indexes and its address settles the question either way. A
        // row with another owner may hold the same task at a different address, so it goes by id.
        if (byAddress && !shared.owner_before(indexes) && !indexes.owner_before(shared))
            return std::ranges::find(movedRows, shared.get()) != movedRows.end();
        return moved.contains(shared->id);
    };
    leftPlace_ = leftPlaceOn(*context_.pages().sharedListModel(), moved, isMoved);
}

std::optional<MoveCommands::LeftPlace>
MoveCommands::leftPlaceOn(const ListModel& model, const QSet<ID<TaskItem>>& moved,
                          const std::function<bool(const ListRow&)>& isMoved) {
    // One walk finds both neighbours. Until the first moved row, before follows along; after takes
    // the first unmoved row that comes next, and a further moved row clears it again. With B and D
    // moved out of A, B, C, D, E, before stays A, while after is C, then nothing at D, then E.
    bool found = false;
    const TaskItem* before = nullptr;
    const TaskItem* after = nullptr;
    for (const ListModel::Section& section : model.sections) {
        // Rows of a collapsed section are not on screen, so they count neither as moved nor as
        // neighbours.
        if (section.isCollapsed)
            continue;
        for (const ListRow& row : section.rows) {
            const TaskItem* task = row.taskItem();
            if (!task)
                continue;
            if (isMoved(row)) {
                found = true;
                after = nullptr;
            } else if (!found) {
                before = task;
            } else if (!after) {
                after = task;
            }
        }
    }
    // No moved task is shown here, so there is no place to remember.
    if (!found)
        return std::nullopt;
    // Either neighbour may be missing: the first when the moved rows begin the list, the second
    // when they end it.
    return LeftPlace{moved, before ? std::optional(before->id) : std::nullopt,
                     after ? std::optional(after->id) : std::nullopt};
}

bool MoveCommands::canMoveTargets() {
    return !context_.targetTasks().empty();
}

// This and the next two methods turn the current targets into ids and take the same path as a
// sidebar drop, but without emptying the selection after a move of several tasks.
void MoveCommands::moveTargetsToList(GtdList list) {
    moveTasksToList(selection_.idsOf(context_.targetTasks()), list);
}

void MoveCommands::moveTargetsToProject(const ID<Project>& projectId) {
    assignTasksToProject(selection_.idsOf(context_.targetTasks()), projectId);
}

void MoveCommands::moveTargetsToArea(const ID<Area>& areaId) {
    assignTasksToArea(selection_.idsOf(context_.targetTasks()), areaId);
}

void MoveCommands::dropProjectsOnSidebar(const std::vector<ID<Project>>& ids, const DropTarget& target) {
    // The loose projects stand for having no area, so a drop there takes the projects out of
    // theirs.
    if (target.is<DropTarget::LooseProjects>()) {
        moveProjects(ids, std::nullopt);
        return;
    }
    const auto* sidebar = target.get<DropTarget::Sidebar>();
    if (!sidebar)
        return;
    // Areas and plans take projects; another kind of sidebar item matches neither branch and
    // nothing happens.
    if (const ID<Area>* area = sidebar->item.get<ID<Area>>()) {
        moveProjects(ids, *area);
    } else if (const ID<Plan>* plan = sidebar->item.get<ID<Plan>>()) {
        // One step per project, so each can be taken back alone.
        for (const ID<Project>& id : ids)
            plans_.addProjectToPlan(id, *plan);
    }
}

void MoveCommands::moveProjects(const std::vector<ID<Project>>& ids, const std::optional<ID<Area>>& areaId) {
    std::vector<ID<Project>> moving;
    for (const ID<Project>& id : ids) {
        const std::optional<Project> project = context_.store().project(id);
        const std::optional<ID<Area>> current = project ? project->areaId : std::nullopt;
        // Projects already in the destination are left out, and no area equals no area in this
        // comparison. Of three projects in X, in none and in X, a move to X sends just the second.
        // When none is left, no mutation is made.
        if (current != areaId)
            moving.push_back(id);
    }
    if (moving.empty())
        return;
    context_.perform(Mutation::MoveProjects{moving, areaId}, uiText("action.moveProjects", "Move Projects"));
}

} // namespace vorlenk
