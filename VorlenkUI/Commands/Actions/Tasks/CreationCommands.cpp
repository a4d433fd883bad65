/*
 * Turns requests for new tasks into CreateTask mutations, whether they come from the page on
 * screen, a draft, a quick entry line or pasted text. Each path first settles status, project,
 * area and rank slot, then builds the TaskItem and hands it to CommandContext::perform. Where
 * several writes belong together they run inside one undo group. Tags are resolved before the task
 * that carries them, and a parent is written before its subtasks, because the later write names
 * the id of the earlier one. An editor is opened last, once its task has been written. Titles and
 * notes taken from text pass through TaskTextBounds on the way in.
 */
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"

#include "VorlenkCore/Capture/Grammar/CaptureGrammar.h"
#include "VorlenkCore/Capture/Text/OutlineImport.h"
#include "VorlenkCore/Capture/Text/PeerTextFormat.h"
#include "VorlenkCore/Capture/Text/TaskClipboard.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/MutationHandling.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Values/TaskTextBounds.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/Tasks/ClipboardCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/PlacementCommands.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/Commands/Add/PasteDestination.h"
#include "VorlenkUI/Commands/Add/TaskDraft.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QHash>
#include <QUuid>
#include <algorithm>

namespace vorlenk {

namespace {

// Names the undo step both for the empty task of newTask and for a task made from a draft.
QString newTaskName() {
    return uiText("command.newTask", "New Task");
}

// The undo name for captures and imports whose caller gives none of its own.
QString quickEntryName() {
    return uiText("command.quickEntry", "Quick Entry");
}

// The top-level slot behind the given siblings, for callers that know the rows of the container. A
// quick entry capture takes the open tail instead, for the reason given there.
RankSlot<ID<TaskItem>> endOf(const std::vector<TaskItem>& siblings) {
    return RankResolver::rootSlot(RankPosition<ID<TaskItem>>::end(), siblings, QSet<ID<TaskItem>>{});
}

} // namespace

// The Logbook and the Trash take no new tasks. newTask asks this itself before it does anything,
// so calling it on those views has no effect.
bool CreationCommands::canCreateTask() const {
    const AppView view = context_.navigationSelection().shownView();
    return view != AppView::logbook && view != AppView::trash;
}

// The placement gives the position and, through its anchor task, may also give project and area.
// The status comes from the page alone, so a task added below another does not copy that task's
// status.
void CreationCommands::newTask(const NewTaskPlacement& placement) {
    if (!canCreateTask())
        return;
    // This placement has its own meaning only while exactly one subtask is selected. With no
    // selection, several rows or a top-level task, the method calls itself once with End, which
    // cannot lead back into this branch.
    if (placement.is<NewTaskPlacement::SiblingOfSelection>()) {
        const QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
        if (selected.size() == 1)
            if (const std::optional<TaskItem> task = context_.store().task(*selected.begin());
                task && task->parentId) {
                // No `after` is passed, so the new subtask goes to the end of the parent's
                // subtasks, wherever the selected one stands.
                addSubtask(*task->parentId);
                return;
            }
        newTask(NewTaskPlacement{NewTaskPlacement::End{}});
        return;
    }
    // The local shared pointer keeps the model alive for as long as the reference into it is used.
    const std::shared_ptr<const ListModel> modelShared = context_.pages().sharedListModel();
    const ListModel& model = *modelShared;
    const GtdStatus status = GtdTransitions::statusForView(model.createContext);
    std::optional<TaskItem> context;
    if (const auto* after = placement.get<NewTaskPlacement::After>())
        context = placement_.anchorTask(after->id);
    else if (placement.is<NewTaskPlacement::BelowSelection>())
        context = placement_.selectionAnchorTask();
    // The anchor task's project wins over the page's. On a page without a project, a task added
    // below one of project P therefore lands in P as well.
    const std::optional<ID<Project>> projectId =
        context && context->projectId ? std::optional(*context->projectId) : model.projectId;
    // Area and project are chosen separately: first the anchor's area, then the page's, and the
    // active focus area only when no project was found. An anchor in project P without an area, on
    // a page without an area, gives P and no area, even while a focus area is active.
    std::optional<ID<Area>> areaId;
    if (context && context->areaId)
        areaId = context->areaId;
    else if (model.areaId)
        areaId = model.areaId;
    else if (!projectId)
        areaId = context_.navigationFolds().activeFocusAreaId();
    const TaskItem task =
        TaskItem::makeNew(QString(), status, projectId, areaId, {}, std::nullopt, context_.now());
    // The empty task whose editor the new one replaces goes as that editor does: the window takes the new
    // task and the empty one's going as one change, its pages built once.
    const std::shared_ptr<void> together = context_.handler().gatherChanges();
    // Read before the task is written and its editor opened, so that the remembered origin is the
    // selection as it stood when the task was asked for.
    const QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
    if (createTask(task, placement_.rankSlot(placement), newTaskName())) {
        editing_.openEditor(task.id);
        // The origin is a single row. With no row or several rows selected it is left empty.
        editing_.rememberNewTaskOrigin(task.id, selected.size() == 1 ? std::optional(*selected.begin())
                                                                     : std::nullopt);
    }
}

bool CreationCommands::createTask(const TaskItem& task, const std::optional<RankSlot<ID<TaskItem>>>& slot,
                                  const QString& actionName) {
    // A plan's page is recognised by the current sidebar item. On every other page the task is a
    // single write and needs no group.
    const std::optional<SidebarItem> item = context_.navigationSelection().currentItem();
    const ID<Plan>* plan = item ? item->get<ID<Plan>>() : nullptr;
    if (!plan)
        return context_.perform(Mutation::CreateTask{task, slot}, actionName) == PerformOutcome::applied;
    // Tells whether the task itself was created. AddToPlan runs only after that, since the plan
    // refers to the task by its id, and its own outcome does not change the result.
    bool created = false;
    context_.inUndoGroup(actionName, [&] {
        created = context_.perform(Mutation::CreateTask{task, slot}, actionName) == PerformOutcome::applied;
        if (created)
            context_.perform(Mutation::AddToPlan{*plan, {task.id}, {}}, actionName);
    });
    return created;
}

std::optional<ID<TaskItem>> CreationCommands::createTaskFromDraft(const TaskDraft& draft) {
    const QString title = draft.title.trimmed();
    // A title of nothing but whitespace creates nothing and opens no undo group.
    if (title.isEmpty())
        return std::nullopt;
    // Status, project and area come from the destination by way of the patch. The patch is also
    // given the draft's two dates, so the dates written below are the patch's and not read from
    // the draft again.
    const CaptureDestination destination = draft.destination();
    const CaptureTaskPatch patch = CaptureDestination::taskPatch(destination, draft.startDate, draft.dueDate);
    // A rank anchor, such as the one a drop on a Forecast row leaves in the draft, decides the
    // position. Without one the task goes to the end of its container.
    const RankSlot<ID<TaskItem>> slot = draft.rankAnchor
                                            ? placement_.rankSlot(*draft.rankAnchor)
                                            : endOf(context_.store().captureContainer(destination));
    TaskItem task = TaskItem::makeNew(TaskTextBounds::title(title), patch.status, patch.projectId,
                                      patch.areaId, draft.tagIds, std::nullopt, context_.now());
    // Notes of only whitespace are stored as no notes. Otherwise the draft's own text is passed
    // on, not the trimmed copy used for the test.
    task.notes = draft.notes.trimmed().isEmpty() ? std::nullopt
                                                 : std::optional<QString>(TaskTextBounds::notes(draft.notes));
    task.startDate = patch.startDate;
    task.dueDate = patch.dueDate;
    task.isFlagged = draft.isFlagged;
    const QString name = newTaskName();
    bool created = false;
    // With a placement target the slot is only a first position: the task has to exist before
    // dropTasks can move it to the target. Both steps share one group, so a single undo takes back
    // the creation and the move. On a plan's page createTask opens its own group inside this one.
    if (const std::optional<DropTarget> target = draft.placementTarget()) {
        context_.inUndoGroup(name, [&] {
            created = createTask(task, slot, name);
            if (created)
                moves_.dropTasks({task.id}, *target);
        });
    } else {
        created = createTask(task, slot, name);
    }
    return created ? std::optional<ID<TaskItem>>(task.id) : std::nullopt;
}

CaptureOutcome CreationCommands::createTask(const CaptureParse& parse, const CaptureDestination& destination,
                                            const std::optional<QString>& actionName,
                                            const std::optional<ID<TaskItem>>& id) {
    // A parse without a title writes nothing at all, not even the tags it names.
    if (parse.title.isEmpty())
        return CaptureOutcome::nothingToAdd();
    const QString name = actionName.value_or(quickEntryName());
    // What the line says wins over the destination, for location and box separately. A line that
    // names only a location still keeps the destination's box.
    const CaptureDestination effective{parse.location ? parse.location : destination.location,
                                       parse.box ? parse.box : destination.box};
    const CaptureTaskPatch patch = CaptureDestination::taskPatch(effective, parse.startDate, parse.dueDate);
    CaptureOutcome outcome = CaptureOutcome::nothingToAdd();
    // A write the workspace refused is no empty title: the caller says why nothing was added.
    const auto failed = [&] {
        return CaptureOutcome::failed(context_.lastFailureReason().value_or(context_.lastError()));
    };
    context_.inUndoGroup(name, [&] {
        // Tags come first because the task is written with their ids. A refused tag ends the
        // capture before the task is written, and the outcome carries the reason.
        const ResolvedTags tags = resolveTagIds(parse.tags, name);
        if (tags.failed) {
            outcome = failed();
            return;
        }
        TaskItem task = TaskItem::makeNew(TaskTextBounds::title(parse.title), patch.status, patch.projectId,
                                          patch.areaId, tags.ids, std::nullopt, context_.now());
        // The caller's id has to replace the fresh one before the write, so that the stored task
        // and the id in the outcome are the same.
        if (id)
            task.id = *id;
        if (parse.notes)
            task.notes = TaskTextBounds::notes(*parse.notes);
        task.startDate = patch.startDate;
        task.dueDate = patch.dueDate;
        // The end of every container is the end of all tasks, which the writer finds in the workspace
        // itself: captures made in a row, before the read model has caught up with the one before, keep
        // their order, and the open end leaves room for millions of them where a gap behind the
        // container's last task would be halved by each.
        outcome = context_.perform(Mutation::CreateTask{task, RankSlot<ID<TaskItem>>::tail()}, name) ==
                          PerformOutcome::applied
                      ? CaptureOutcome::created(task.id)
                      : failed();
    });
    return outcome;
}

// Looks each name up in the store, then among the tags made earlier in this call, and creates a
// tag only when both fail. For "Home", " home " and an empty name, with no such tag yet, the first
// creates it, the second finds it again after trimming and lowercasing, and the third is skipped,
// so one id is returned. Callers must test `failed` before they use the ids, which on a failure
// cover only the names before the refused one.
CreationCommands::ResolvedTags CreationCommands::resolveTagIds(const QStringList& names,
                                                               const QString& actionName) {
    ResolvedTags result;
    // Keyed by lowercased name, so a repeated name is found here even if the store does not show
    // the new tag yet.
    QHash<QString, ID<Tag>> created;
    for (const QString& raw : names) {
        const QString name = raw.trimmed();
        if (name.isEmpty())
            continue;
        std::optional<ID<Tag>> id;
        if (const std::optional<Tag> existing = context_.store().tagNamed(name))
            id = existing->id;
        else if (const auto made = created.constFind(name.toLower()); made != created.constEnd())
            id = *made;
        if (!id) {
            Tag tag;
            // The id is made here rather than by the write, so it can go into the map and the
            // result at once.
            tag.id = ID<Tag>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
            tag.name = name;
            tag.createdAt = context_.now();
            tag.updatedAt = context_.now();
            if (context_.perform(Mutation::CreateTag{tag}, actionName) == PerformOutcome::failed) {
                result.failed = true;
                return result;
            }
            created.insert(name.toLower(), tag.id);
            id = tag.id;
        }
        // Different spellings can lead to the same tag. The linear search drops repeats and keeps
        // the order in which the names were given.
        if (std::find(result.ids.begin(), result.ids.end(), *id) == result.ids.end())
            result.ids.push_back(*id);
    }
    return result;
}

// Seeds from the page on screen, in the same way as the default draft of DraftCommands does.
CaptureDestination CreationCommands::defaultCaptureDestination() {
    return CaptureDestination::seed(context_.pages().sharedListModel()->createContext,
                                    context_.store().captureTargets());
}

std::vector<CaptureTarget> CreationCommands::captureTargets() const {
    return context_.store().captureTargets();
}

// Only reads: tags named in the text are created later, when createTask is given the parse. The
// text can therefore be parsed any number of times without changing the workspace.
CaptureParse CreationCommands::parseQuickEntry(const QString& text) const {
    // The grammar reads no more of a line than a title keeps, as for every other way a task comes in.
    return CaptureGrammar::parse(TaskTextBounds::title(text), context_.store().captureTargets(),
                                 context_.store().today(), context_.calendar(), Weekday::monday);
}

// Passes on only the created id. A caller that has to tell an empty title from a refused write
// should use createTask and look at its outcome.
std::optional<ID<TaskItem>> CreationCommands::addTask(const QString& text,
                                                      const CaptureDestination& destination,
                                                      const std::optional<QString>& actionName) {
    return createTask(parseQuickEntry(text), destination, actionName).createdId;
}

// The rows of the page serve as the siblings, so the new tasks line up behind the last of them.
// Unlike newTask, this does not fall back to the focus area.
std::vector<ID<TaskItem>> CreationCommands::pasteTasks(const QString& text) {
    const std::shared_ptr<const ListModel> modelShared = context_.pages().sharedListModel();
    const ListModel& model = *modelShared;
    const PasteDestination destination{GtdTransitions::statusForView(model.createContext), model.projectId,
                                       model.areaId, model.tasks()};
    return importText(text, destination, uiText("action.pasteTasks", "Paste Tasks"));
}

std::vector<ID<TaskItem>> CreationCommands::importQuickEntryText(const QString& text,
                                                                 const CaptureDestination& destination,
                                                                 const std::optional<QString>& actionName) {
    // No dates are passed because each entry brings its own from the text. Only status, project
    // and area are needed here.
    const CaptureTaskPatch patch = CaptureDestination::taskPatch(destination, std::nullopt, std::nullopt);
    const PasteDestination into{patch.status, patch.projectId, patch.areaId,
                                context_.store().captureContainer(destination)};
    return importText(text, into, actionName.value_or(quickEntryName()));
}

// Tries three readings in a fixed order: a copy made in this window, a single rich task, then an
// outline. A later one is tried only when the one before did not recognise the text.
std::vector<ID<TaskItem>> CreationCommands::importText(const QString& text,
                                                       const PasteDestination& destination,
                                                       const QString& actionName) {
    // A copy made in this window comes back whole, under its own name.
    if (std::optional<std::vector<ID<TaskItem>>> pasted = clipboard_.pasteCopy(text, destination))
        return std::move(*pasted);
    // pasteCopy above is given the text as it came, nonce included. The other two readers get it
    // without the nonce, which would otherwise be read as part of the content.
    const QString stripped = TaskClipboard::strippingNonce(text);
    if (const std::optional<PeerRichTask> rich =
            PeerTextFormat::parseRich(stripped, context_.store().today(), Weekday::monday))
        return createPeerTask(*rich, destination, actionName);
    const std::vector<OutlineEntry> entries = OutlineImport::parse(stripped);
    // Returns before the undo group is opened, so text without entries leaves nothing to undo.
    if (entries.empty())
        return {};
    // Holds ids in the order of writing, each parent ahead of its subtasks. A refused write stops
    // the import, and the list then holds the tasks written up to that point.
    std::vector<ID<TaskItem>> ids;
    context_.inUndoGroup(actionName, [&] {
        // Only the first entry is placed against the siblings, a list taken before the import that
        // does not contain the new tasks. With X and Y on the page and entries A, B and C, A goes
        // behind Y, B behind A and C behind B.
        RankSlot<ID<TaskItem>> slot = endOf(destination.siblings);
        for (const OutlineEntry& entry : entries) {
            TaskItem task = TaskItem::makeNew(TaskTextBounds::title(entry.title), destination.status,
                                              destination.projectId, destination.areaId, {}, std::nullopt,
                                              context_.now());
            task.startDate = entry.startDate;
            task.dueDate = entry.dueDate;
            if (context_.perform(Mutation::CreateTask{task, slot}, actionName) == PerformOutcome::failed)
                return;
            ids.push_back(task.id);
            for (const OutlineEntry& child : entry.children) {
                TaskItem subtask = TaskItem::makeNew(TaskTextBounds::title(child.title), destination.status,
                                                     destination.projectId, destination.areaId, {},
                                                     std::nullopt, context_.now());
                subtask.parentId = task.id;
                // A subtask has no list of its own, so the default flags replace those that follow
                // from the status given to makeNew. This has to come after makeNew.
                subtask.setStatusFlags(GtdStatusFlags{});
                subtask.startDate = child.startDate;
                subtask.dueDate = child.dueDate;
                // The slot names only the parent and appends, so the children keep the order of
                // the outline. The parent was written just before, as its id is needed here.
                if (context_.perform(
                        Mutation::CreateTask{subtask, RankSlot<ID<TaskItem>>::nestAppend(task.id)},
                        actionName) == PerformOutcome::failed)
                    return;
                ids.push_back(subtask.id);
            }
            // The next entry goes directly behind this one, found by its id. The subtasks written
            // in between do not affect the chain, since it runs over top-level tasks only.
            slot = RankSlot<ID<TaskItem>>::root(task.id, std::nullopt);
        }
    });
    return ids;
}

// Returns one id, or an empty list when a tag or the task itself was refused. The tags are
// resolved first, so a refused tag leaves no task without them.
std::vector<ID<TaskItem>> CreationCommands::createPeerTask(const PeerRichTask& rich,
                                                           const PasteDestination& destination,
                                                           const QString& actionName) {
    std::vector<ID<TaskItem>> ids;
    context_.inUndoGroup(actionName, [&] {
        const ResolvedTags tags = resolveTagIds(rich.tags, actionName);
        if (tags.failed)
            return;
        TaskItem task =
            TaskItem::makeNew(TaskTextBounds::title(rich.title), destination.status, destination.projectId,
                              destination.areaId, {}, std::nullopt, context_.now());
        if (rich.notes)
            task.notes = TaskTextBounds::notes(*rich.notes);
        task.startDate = rich.startDate;
        task.tagIds = tags.ids;
        if (context_.perform(Mutation::CreateTask{task, endOf(destination.siblings)}, actionName) ==
            PerformOutcome::applied)
            ids.push_back(task.id);
    });
    return ids;
}

std::optional<ID<TaskItem>> CreationCommands::createSubtask(const QString& title,
                                                            const ID<TaskItem>& parentId,
                                                            const RankPosition<ID<TaskItem>>& position) {
    // The parent supplies project and area, so an unknown parent id creates nothing.
    const std::optional<TaskItem> parent = context_.store().task(parentId);
    if (!parent)
        return std::nullopt;
    // Inbox only fills the status that makeNew asks for. The default flags set next replace it, so
    // the subtask does not turn up in the Inbox by itself.
    TaskItem task = TaskItem::makeNew(TaskTextBounds::title(title), GtdStatus::inbox, parent->projectId,
                                      parent->areaId, {}, std::nullopt, context_.now());
    task.setStatusFlags(GtdStatusFlags{});
    task.parentId = parentId;
    const RankSlot<ID<TaskItem>> slot =
        RankResolver::nestSlot(parentId, position, context_.store().subtasks(parentId), QSet<ID<TaskItem>>{});
    // Written through perform and not through createTask, so a subtask made on a plan's page is
    // not added to the plan; only its parent may be in it.
    if (context_.perform(Mutation::CreateTask{task, slot}, uiText("action.addSubtask", "Add Subtask")) ==
        PerformOutcome::failed)
        return std::nullopt;
    return task.id;
}

std::optional<ID<TaskItem>> CreationCommands::addSubtask(const ID<TaskItem>& parentId,
                                                         const std::optional<ID<TaskItem>>& after) {
    const std::optional<ID<TaskItem>> id =
        createSubtask(QString(), parentId,
                      after ? RankPosition<ID<TaskItem>>::after(*after) : RankPosition<ID<TaskItem>>::end());
    if (!id)
        return std::nullopt;
    context_.editorNavigation().setFocusedSubtaskId(std::nullopt);
    // A collapsed parent would hide the new row. The state is checked first because the call
    // toggles: on an open parent it would fold the subtasks away.
    if (context_.navigationFolds().collapsedTaskIds().contains(parentId))
        context_.navigationFolds().toggleTaskCollapsed(parentId);
    editing_.openEditor(*id);
    return id;
}

std::optional<ID<TaskItem>> CreationCommands::addSubtaskTarget() {
    const AppView view = context_.navigationSelection().shownView();
    if (view == AppView::logbook || view == AppView::trash)
        return std::nullopt;
    const QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
    if (selected.size() != 1)
        return std::nullopt;
    const std::optional<TaskItem> task = context_.store().task(*selected.constBegin());
    // A subtask cannot take subtasks of its own here, which keeps the nesting one level deep, and
    // a header cannot take any.
    if (!task || task->parentId || task->type == TaskType::header)
        return std::nullopt;
    return task->id;
}

void CreationCommands::addSubtaskToSelection() {
    if (const std::optional<ID<TaskItem>> parent = addSubtaskTarget())
        addSubtask(*parent);
}

} // namespace vorlenk
