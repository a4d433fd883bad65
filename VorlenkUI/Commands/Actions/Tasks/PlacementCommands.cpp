#include "VorlenkUI/Commands/Actions/Tasks/PlacementCommands.h"

#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

namespace vorlenk {

namespace {

// The first row of the page that shows the task, and its section.
struct ShownRow {
    const ListModel::Section* section = nullptr;
    const TaskItem* task = nullptr;
};

// A page built from the store's snapshot shares its rows: the task's row is found by its address, which
// a walk over a long page compares without reading every task it passes. A page built from another
// snapshot may hold an older row of the task, found by its id.
ShownRow rowShowing(const ListModel& model, const WorkspaceIndexes& indexes, const ID<TaskItem>& id) {
    if (const TaskItem* current = indexes.task(id))
        for (const ListModel::Section& section : model.sections)
            for (const ListRow& row : section.rows)
                if (row.taskItem() == current)
                    return {&section, current};
    for (const ListModel::Section& section : model.sections)
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = row.taskItem(); task && task->id == id)
                return {&section, task};
    return {};
}

} // namespace

std::optional<TaskItem> PlacementCommands::anchorTask(const ID<TaskItem>& after) {
    // Read in place: a long page's tasks are not copied to find one of them.
    const std::shared_ptr<const ListModel> model = context_.pages().sharedListModel();
    const WorkspaceIndexes& indexes = context_.store().indexes();
    const TaskItem* task = rowShowing(*model, indexes, after).task;
    if (task && task->parentId)
        if (const TaskItem* parent = rowShowing(*model, indexes, *task->parentId).task)
            return *parent;
    if (task)
        return *task;
    return std::nullopt;
}

std::optional<TaskItem> PlacementCommands::selectionAnchorTask() {
    const QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
    if (selected.size() != 1)
        return std::nullopt;
    return anchorTask(*selected.begin());
}

std::optional<std::vector<const TaskItem*>> PlacementCommands::sectionTasks(const ContainerKey& key,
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

std::optional<ContainerKey> PlacementCommands::containerKey(const ID<TaskItem>& id) {
    const WorkspaceIndexes& indexes = context_.store().indexes();
    if (const TaskItem* task = indexes.task(id); task && task->parentId)
        if (indexes.task(*task->parentId))
            return ContainerKey::subtasks(*task->parentId);
    // Only rows of a task carry its plain id; the page is read where the cache keeps it.
    const std::shared_ptr<const ListModel> model = context_.pages().sharedListModel();
    if (const ListModel::Section* section = rowShowing(*model, indexes, id).section)
        return section->containerKey;
    return std::nullopt;
}

RankSlot<ID<TaskItem>> PlacementCommands::rankSlot(const NewTaskPlacement& placement) {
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
    const std::shared_ptr<const ListModel> modelShared = context_.pages().sharedListModel();
    const ListModel& model = *modelShared;
    if (!anchor && std::holds_alternative<RankPosition<ID<TaskItem>>::End>(position.value) &&
        context_.pages().showsRankedList())
        return endOfRankedPage(model);
    // The page's own tasks, which it keeps while this runs: a long page is not copied for one slot.
    std::optional<std::vector<const TaskItem*>> section;
    if (anchor)
        if (const std::optional<ContainerKey> key = containerKey(anchor->id))
            section = sectionTasks(*key, model);
    if (!section) {
        section.emplace();
        std::size_t rows = 0;
        for (const ListModel::Section& each : model.sections)
            rows += each.rows.size();
        section->reserve(rows);
        for (const ListModel::Section& each : model.sections)
            for (const ListRow& row : each.rows)
                if (const TaskItem* task = row.taskItem())
                    section->push_back(task);
    }
    return RankResolver::rootSlot(position, *section, QSet<ID<TaskItem>>{});
}

RankSlot<ID<TaskItem>> PlacementCommands::endOfRankedPage(const ListModel& model) {
    const TaskItem* last = nullptr;
    // Only rows of one task tie (the same rank, creation and id), so the order they are read in does not
    // change which task is last.
    const auto weigh = [&](const TaskItem* task) {
        if (task && task->order && (!last || RankOrder::compare(*last, *task) <= 0))
            last = task;
    };
    // The tasks to read: those of the subtask and parent rows, and each section's last ranked top-level
    // one (the unranked top-level rows stand after the ranked ones).
    std::vector<const TaskItem*> tasks;
    for (const ListModel::Section& section : model.sections) {
        for (const ListRow& row : section.rows)
            if (!row.is<ListRow::Task>())
                if (const TaskItem* task = row.taskItem())
                    tasks.push_back(task);
        for (auto row = section.rows.rbegin(); row != section.rows.rend(); ++row)
            if (row->is<ListRow::Task>() && row->taskItem()->order) {
                tasks.push_back(row->taskItem());
                break;
            }
    }
    // The records lie apart in memory: asked for a few places ahead, the reads overlap instead of each
    // waiting for the one before.
    constexpr std::size_t ahead = 8;
    for (std::size_t at = 0; at < tasks.size(); ++at) {
        if (at + ahead < tasks.size())
            __builtin_prefetch(&tasks[at + ahead]->order);
        weigh(tasks[at]);
    }
    return RankSlot<ID<TaskItem>>::root(last ? std::optional(last->id) : std::nullopt, std::nullopt);
}

RankSlot<ID<TaskItem>> PlacementCommands::rankSlot(const RankPosition<ID<TaskItem>>& anchor) const {
    std::vector<TaskItem> topLevel;
    for (const TaskItem& task : context_.store().snapshot().tasks)
        if (!task.parentId)
            topLevel.push_back(task);
    return RankResolver::rootSlot(anchor, topLevel, QSet<ID<TaskItem>>{});
}

RankSlot<ID<TaskItem>> PlacementCommands::rankSlot(std::optional<qsizetype> beforeIndex,
                                                   const std::vector<TaskItem>& tasks) {
    const RankPosition<ID<TaskItem>> position =
        beforeIndex ? RankPosition<ID<TaskItem>>::before(tasks[size_t(*beforeIndex)].id)
                    : RankPosition<ID<TaskItem>>::end();
    return RankResolver::rootSlot(position, tasks, QSet<ID<TaskItem>>{});
}

} // namespace vorlenk
