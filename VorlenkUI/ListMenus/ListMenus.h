#pragma once

#include "VorlenkUI/ListMenus/MenuEntry.h"
#include "VorlenkUI/ListMenus/MoveDestination.h"
#include "VorlenkUI/Model/SidebarItem.h"

#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;
class ConversionCommands;
class EditingCommands;
class FlagCommands;
class MoveCommands;
class MoveToTrashCommands;
class PlanCommands;
class ProjectCommands;
class SelectionCommands;
class SubtaskCommands;

// The menus of list rows, each built afresh from the store and the window's navigation state whenever
// it is shown, and each running only commands of the command layer. Main thread only.
struct ListMenus {
    // The task row's menu. Every button first applies the selection rule: a clicked row outside the
    // selection becomes the whole selection. "Remove from Plan" is offered only on the page of a plan
    // that lists the task; `page` is the row's page, the current item when none is given.
    static std::vector<MenuEntry> taskRow(CommandContext& context, SelectionCommands& selection,
                                          FlagCommands& flags, MoveToTrashCommands& trashing,
                                          MoveCommands& moves, PlanCommands& plans,
                                          ConversionCommands& conversion, SubtaskCommands& subtasks,
                                          const ID<TaskItem>& taskId,
                                          const std::optional<SidebarItem>& page = std::nullopt);
    // The header row's menu: Rename, then Move to Trash for the header alone.
    static std::vector<MenuEntry> headerRow(CommandContext& context, EditingCommands& editing,
                                            MoveToTrashCommands& trashing, const ID<TaskItem>& headerId);
    // A project group header's menu: Expand or Collapse, Show Project, Complete Project….
    static std::vector<MenuEntry> groupHeader(CommandContext& context, ProjectCommands& projects,
                                              const ID<Project>& projectId, bool isCollapsed);

    // "Move to": the lists, the areas, the open projects by area. With no targets given it moves the
    // command targets of the moment an entry is chosen; disabled when there is nothing to move. With
    // more destinations than a menu shows, one entry "Move to…" that opens the searchable list instead.
    static MenuEntry moveTo(CommandContext& context, MoveCommands& moves,
                            const std::optional<std::vector<ID<TaskItem>>>& targets = std::nullopt);
    // Moves the tasks to the destination; the Upcoming list opens the When popover instead.
    static void move(MoveCommands& moves, const std::vector<ID<TaskItem>>& ids,
                     const MoveDestination::Kind& kind);
    // "Add to Plan": every plan by name, then "New Plan…". With no targets given it adds the editing
    // targets of the moment; disabled when there are none (given ids count before they are looked up).
    static MenuEntry addToPlan(CommandContext& context, PlanCommands& plans,
                               const std::optional<std::vector<ID<TaskItem>>>& targets = std::nullopt);
    // The same for one project; never disabled.
    static MenuEntry addProjectToPlan(CommandContext& context, PlanCommands& plans,
                                      const ID<Project>& projectId);

    // The plan of the page that lists the task, else none.
    static std::optional<ID<Plan>> containingPlanId(CommandContext& context, const ID<TaskItem>& taskId,
                                                    const std::optional<SidebarItem>& page = std::nullopt);
};

} // namespace vorlenk
