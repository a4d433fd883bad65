#pragma once

#include "VorlenkCore/Gtd/ContainerKey.h"
#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Ranks/RankSlot.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QtGlobal>
#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;
struct ListModel;
struct NewTaskPlacement;

// Where a task goes on the page of one window: the row a new task is placed next to, the container a
// row belongs to, and the rank slot a created task takes.
class PlacementCommands {
public:
    explicit PlacementCommands(CommandContext& context) : context_(context) {}

    // The page's row of the task, or of its parent when the page shows the parent too.
    std::optional<TaskItem> anchorTask(const ID<TaskItem>& after);
    // The anchor of the one selected task; none unless exactly one is selected.
    std::optional<TaskItem> selectionAnchorTask();
    static std::optional<std::vector<const TaskItem*>> sectionTasks(const ContainerKey& key,
                                                                    const ListModel& model);
    // The container the task's row belongs to: its parent's subtasks, else the section that shows it.
    std::optional<ContainerKey> containerKey(const ID<TaskItem>& id);
    // Where a directly created task is ranked on the page on screen.
    RankSlot<ID<TaskItem>> rankSlot(const NewTaskPlacement& placement);
    // Among the workspace's top-level open tasks.
    RankSlot<ID<TaskItem>> rankSlot(const RankPosition<ID<TaskItem>>& anchor) const;
    static RankSlot<ID<TaskItem>> rankSlot(std::optional<qsizetype> beforeIndex,
                                           const std::vector<TaskItem>& tasks);
    // The slot at the end of a page whose sections hold their top-level task rows in rank order (a GTD
    // list that ranks): after its last ranked task, as among all its rows' tasks. Each section's
    // top-level rows are read from its end only, so a long page is not read task by task for each task
    // added at its end; its subtask and parent rows, which rank among their own, are read each.
    static RankSlot<ID<TaskItem>> endOfRankedPage(const ListModel& model);

private:
    CommandContext& context_;
};

} // namespace vorlenk
