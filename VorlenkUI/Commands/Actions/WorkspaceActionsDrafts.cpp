#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"

namespace vorlenk {

void WorkspaceActions::setNewTaskFormSeed(std::optional<TaskDraft> seed) {
    if (newTaskFormSeed_ == seed)
        return;
    newTaskFormSeed_ = std::move(seed);
    emit newTaskFormSeedChanged();
}

TaskDraft WorkspaceActions::defaultTaskDraft() {
    const GtdTransitions::ViewContext context = pages().listModel().createContext;
    TaskDraft draft(CaptureDestination::seed(context, store().captureTargets()));
    if (navigation().shownView() == AppView::tags)
        if (const std::optional<ID<Tag>> tag = navigation().selectedTagId())
            draft.tagIds = {*tag};
    if (isDatedPage()) {
        draft.startDate = store().today().addingDays(1);
        if (draft.status() == GtdStatus::inbox)
            draft.setStatus(GtdStatus::anytime);
    }
    return draft;
}

bool WorkspaceActions::isDatedPage() {
    if (navigation().shownView() == AppView::forecast)
        return true;
    return navigation().shownView() == AppView::lists &&
           pages().listModel().createContext.activeList == GtdList::upcoming;
}

std::optional<TaskItem> WorkspaceActions::anchorTask(const ID<TaskItem>& after) {
    const std::vector<TaskItem> tasks = pages().listModel().tasks();
    const auto byId = [&](const ID<TaskItem>& id) -> std::optional<TaskItem> {
        for (const TaskItem& task : tasks)
            if (task.id == id)
                return task;
        return std::nullopt;
    };
    std::optional<TaskItem> task = byId(after);
    if (task && task->parentId)
        if (std::optional<TaskItem> parent = byId(*task->parentId))
            return parent;
    return task;
}

std::optional<TaskItem> WorkspaceActions::selectionAnchorTask() {
    const QSet<ID<TaskItem>> selected = navigation().selectedTaskIds();
    if (selected.size() != 1)
        return std::nullopt;
    return anchorTask(*selected.begin());
}

std::optional<std::vector<const TaskItem*>> WorkspaceActions::sectionTasks(const ContainerKey& key,
                                                                           const ListModel& model) {
    for (const ListModel::Section& section : model.sections)
        if (section.containerKey == key) {
            std::vector<const TaskItem*> tasks;
            for (const ListRow& row : section.rows)
                if (const TaskItem* task = row.taskItem())
                    tasks.push_back(task);
            return tasks;
        }
    return std::nullopt;
}

std::optional<ContainerKey> WorkspaceActions::containerKey(const ID<TaskItem>& id) {
    if (const std::optional<TaskItem> task = store().task(id); task && task->parentId)
        if (store().task(*task->parentId))
            return ContainerKey::subtasks(*task->parentId);
    for (const ListModel::Section& section : pages().listModel().sections)
        for (const ListRow& row : section.rows)
            if (row.id() == id.rawValue)
                return section.containerKey;
    return std::nullopt;
}

RankSlot<ID<TaskItem>> WorkspaceActions::rankSlot(const NewTaskPlacement& placement) {
    std::optional<TaskItem> anchor;
    if (const auto* after = placement.get<NewTaskPlacement::After>())
        anchor = anchorTask(after->id);
    else if (placement.is<NewTaskPlacement::BeforeSelection>() ||
             placement.is<NewTaskPlacement::BelowSelection>())
        anchor = selectionAnchorTask();
    RankPosition<ID<TaskItem>> position = RankPosition<ID<TaskItem>>::end();
    if (anchor && placement.is<NewTaskPlacement::BeforeSelection>())
        position = RankPosition<ID<TaskItem>>::before(anchor->id);
    else if (anchor && !placement.is<NewTaskPlacement::End>())
        position = RankPosition<ID<TaskItem>>::after(anchor->id);
    const std::shared_ptr<const ListModel> modelShared = pages().sharedListModel();
    const ListModel& model = *modelShared;
    // The page's own tasks, which it keeps while this runs: a long page is not copied for one slot.
    std::optional<std::vector<const TaskItem*>> section;
    if (anchor)
        if (const std::optional<ContainerKey> key = containerKey(anchor->id))
            section = sectionTasks(*key, model);
    if (!section) {
        section.emplace();
        for (const ListModel::Section& each : model.sections)
            for (const ListRow& row : each.rows)
                if (const TaskItem* task = row.taskItem())
                    section->push_back(task);
    }
    return RankResolver::rootSlot(position, *section, QSet<ID<TaskItem>>{});
}

RankSlot<ID<TaskItem>> WorkspaceActions::rankSlot(const RankPosition<ID<TaskItem>>& anchor) const {
    std::vector<TaskItem> topLevel;
    for (const TaskItem& task : store().snapshot().tasks)
        if (!task.parentId)
            topLevel.push_back(task);
    return RankResolver::rootSlot(anchor, topLevel, QSet<ID<TaskItem>>{});
}

RankSlot<ID<TaskItem>> WorkspaceActions::rankSlot(std::optional<qsizetype> beforeIndex,
                                                  const std::vector<TaskItem>& tasks) {
    const RankPosition<ID<TaskItem>> position =
        beforeIndex ? RankPosition<ID<TaskItem>>::before(tasks[size_t(*beforeIndex)].id)
                    : RankPosition<ID<TaskItem>>::end();
    return RankResolver::rootSlot(position, tasks, QSet<ID<TaskItem>>{});
}

} // namespace vorlenk
