/*
 * Works out the TaskDraft a new task starts from, and keeps the one meant for the new task form.
 * defaultTaskDraft derives a draft from the page on screen; taskDraft adapts it to a drop target,
 * or for a sidebar target builds one from the item instead. seedNewTaskAtTop uses both to fill the
 * seed, and a changed seed is announced by a signal. Nothing is written to the workspace here: a
 * draft becomes a task only when CreationCommands::createTaskFromDraft receives it.
 */
#include "VorlenkUI/Commands/Actions/Tasks/DraftCommands.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <algorithm>

namespace vorlenk {

namespace {

// The status a task's row shows, read from its flags in this order.
GtdStatus rowStatus(const TaskItem& task) {
    // Several flags can be set at once, and the first match decides: a task that is both waiting
    // and in Today gives waitingFor. With none of these flags set the status is anytime.
    if (task.isWaitingFor)
        return GtdStatus::waitingFor;
    if (task.isDelegated)
        return GtdStatus::delegated;
    if (task.isInSomedayMaybe)
        return GtdStatus::somedayMaybe;
    if (task.isInToday)
        return GtdStatus::today;
    if (task.isInInbox)
        return GtdStatus::inbox;
    return GtdStatus::anytime;
}

// A task placed in a container leaves the Inbox.
GtdStatus outOfInbox(GtdStatus status) {
    return status == GtdStatus::inbox ? GtdStatus::anytime : status;
}

} // namespace

DraftCommands::DraftCommands(CommandContext& context, QObject* parent) : QObject(parent), context_(context) {}

DraftCommands::~DraftCommands() = default;

void DraftCommands::setNewTaskFormSeed(std::optional<TaskDraft> seed) {
    // Setting an equal seed again emits nothing. The signal goes out after the field has changed,
    // so a connected slot reads the new seed.
    if (newTaskFormSeed_ == seed)
        return;
    newTaskFormSeed_ = std::move(seed);
    emit newTaskFormSeedChanged();
}

TaskDraft DraftCommands::defaultTaskDraft() {
    const GtdTransitions::ViewContext context = context_.pages().sharedListModel()->createContext;
    TaskDraft draft(CaptureDestination::seed(context, context_.store().captureTargets()));
    // On the Tags view the selected tag becomes the draft's only tag, so that the new task belongs
    // to the page it was made on.
    if (context_.navigationSelection().shownView() == AppView::tags)
        if (const std::optional<ID<Tag>> tag = context_.navigationSelection().selectedTagId())
            draft.tagIds = {*tag};
    // On Forecast and Upcoming the draft starts tomorrow: when today is the 10th, on the 11th.
    // Only an Inbox status is changed to anytime; any other status the seed gave is kept.
    if (isDatedPage()) {
        draft.startDate = context_.store().today().addingDays(1);
        if (draft.status() == GtdStatus::inbox)
            draft.setStatus(GtdStatus::anytime);
    }
    return draft;
}

bool DraftCommands::isDatedPage() {
    if (context_.navigationSelection().shownView() == AppView::forecast)
        return true;
    return context_.navigationSelection().shownView() == AppView::lists &&
           context_.pages().sharedListModel()->createContext.activeList == GtdList::upcoming;
}

// A project wins over an area, and the area then only accompanies it. With neither, the draft has
// no container.
std::optional<CaptureLocation> DraftCommands::captureLocation(const std::optional<ID<Project>>& projectId,
                                                              const std::optional<ID<Area>>& areaId) {
    if (projectId)
        return CaptureLocation::project(*projectId, areaId);
    if (areaId)
        return CaptureLocation::area(*areaId);
    return std::nullopt;
}

std::optional<TaskDraft> DraftCommands::taskDraft(const DropTarget& target) {
    // The placement is set after status and container, which clear a placement they no longer match.
    const auto placed = [&](TaskDraft draft, GtdStatus status, std::optional<CaptureLocation> container,
                            std::optional<QString> parentTitle) {
        draft.setStatus(status);
        draft.setContainer(container);
        draft.placement = TaskDraftPlacement{target, status, std::move(container), std::move(parentTitle)};
        return draft;
    };
    if (const auto* row = target.get<DropTarget::Row>()) {
        const std::optional<TaskItem> task = context_.store().task(row->taskId);
        if (!task)
            return std::nullopt;
        TaskDraft draft = defaultTaskDraft();
        // Nesting takes status and container from the row it is dropped on, not from the page. The
        // start date a dated page would give is removed.
        if (row->zone == DropZone::nest) {
            draft.startDate.reset();
            return placed(std::move(draft), rowStatus(*task), captureLocation(task->projectId, task->areaId),
                          task->title);
        }
        // On Forecast a row stands for a day, so the draft takes the row's due date or, without
        // one, its start date. The rank anchor alone gives the position; no placement is set, and
        // so createTaskFromDraft makes no second move.
        if (context_.navigationSelection().shownView() == AppView::forecast) {
            draft.startDate.reset();
            draft.dueDate = task->dueDate ? task->dueDate : task->startDate;
            // The new task is top-level, so beside a subtask it is ranked against the parent.
            const ID<TaskItem> neighbour = task->parentId ? *task->parentId : task->id;
            draft.rankAnchor = row->zone == DropZone::before ? RankPosition<ID<TaskItem>>::before(neighbour)
                                                             : RankPosition<ID<TaskItem>>::after(neighbour);
            return draft;
        }
        // Next to a subtask the container is read from its parent. If the parent cannot be found,
        // the row's own project and area are used.
        std::optional<TaskItem> reference = task;
        if (task->parentId)
            if (std::optional<TaskItem> parent = context_.store().task(*task->parentId))
                reference = std::move(parent);
        const std::optional<CaptureLocation> container =
            captureLocation(reference->projectId, reference->areaId);
        const GtdStatus status = container ? outOfInbox(draft.status()) : draft.status();
        return placed(std::move(draft), status, container, std::nullopt);
    }
    if (const auto* section = target.get<DropTarget::Section>()) {
        const std::shared_ptr<const ListModel> model = context_.pages().sharedListModel();
        for (const ListModel::Section& shown : model->sections) {
            if (shown.id != section->sectionId)
                continue;
            TaskDraft draft = defaultTaskDraft();
            // A section that stands for neither a project nor an area leaves the default status
            // and container as they are.
            GtdStatus status = draft.status();
            std::optional<CaptureLocation> container = draft.container();
            if (const auto* project = std::get_if<ContainerKey::Project>(&shown.containerKey.value)) {
                const std::optional<Project> found = context_.store().project(project->id);
                container = CaptureLocation::project(project->id, found ? found->areaId : std::nullopt);
                status = outOfInbox(status);
            } else if (const auto* area = std::get_if<ContainerKey::Area>(&shown.containerKey.value)) {
                container = CaptureLocation::area(area->id);
                status = outOfInbox(status);
            }
            return placed(std::move(draft), status, std::move(container), std::nullopt);
        }
        // The section is no longer on the page, so there is no place to put a draft.
        return std::nullopt;
    }
    if (const auto* sidebar = target.get<DropTarget::Sidebar>()) {
        std::optional<TaskDraft> draft = taskDraftForSidebarItem(sidebar->item);
        if (!draft)
            return std::nullopt;
        // Both values are copied out first, because the draft itself is moved into the call below.
        const GtdStatus status = draft->status();
        const std::optional<CaptureLocation> container = draft->container();
        return placed(std::move(*draft), status, container, std::nullopt);
    }
    // A day gives only a due date. Without an anchor or a placement, the task later goes to the
    // end of its container.
    if (const auto* day = target.get<DropTarget::ForecastDay>()) {
        TaskDraft draft = defaultTaskDraft();
        draft.startDate.reset();
        draft.dueDate = day->day;
        return draft;
    }
    return std::nullopt;
}

// Builds a view context as if the item were open and seeds the draft from it, whatever page is on
// screen. A plan is treated like Today. An item of another kind gives no draft.
std::optional<TaskDraft> DraftCommands::taskDraftForSidebarItem(const SidebarItem& item) {
    GtdTransitions::ViewContext context;
    if (const GtdList* list = item.get<GtdList>())
        context.activeList = *list;
    else if (const ID<Project>* project = item.get<ID<Project>>())
        context.selectedProjectId = *project;
    else if (const ID<Area>* area = item.get<ID<Area>>())
        context.selectedAreaId = *area;
    else if (item.get<ID<Plan>>())
        context.activeList = GtdList::today;
    else
        return std::nullopt;
    TaskDraft draft(CaptureDestination::seed(context, context_.store().captureTargets()));
    if (context.activeList == GtdList::upcoming) {
        draft.startDate = context_.store().today().addingDays(1);
        draft.setStatus(GtdStatus::anytime);
    }
    return draft;
}

void DraftCommands::seedNewTaskAtTop() {
    // An open task view takes new tasks itself, so only its insertion point moves to the start and
    // the form's seed stays as it was.
    if (context_.editorNavigation().openTaskViewId()) {
        context_.editorNavigation().setTaskViewInsertion(RankPosition<ID<TaskItem>>::start());
        return;
    }
    const AppView view = context_.navigationSelection().shownView();
    if (view != AppView::forecast) {
        const std::vector<TaskItem> tasks = context_.pages().listModel().tasks();
        // Subtasks are passed over, so the draft goes before the first top-level row.
        const auto first = std::ranges::find_if(tasks, [](const TaskItem& task) { return !task.parentId; });
        if (first != tasks.end())
            if (std::optional<TaskDraft> draft =
                    taskDraft(DropTarget{DropTarget::Row{first->id, DropZone::before}})) {
                setNewTaskFormSeed(std::move(draft));
                return;
            }
    }
    // Reached on Forecast, or when no row gave a draft. The Logbook and the Trash get no default
    // draft.
    if (view == AppView::logbook || view == AppView::trash)
        return;
    setNewTaskFormSeed(defaultTaskDraft());
}

} // namespace vorlenk

#include "moc_DraftCommands.cpp"
