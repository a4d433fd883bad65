#pragma once

#include "VorlenkCore/Gtd/ContainerKey.h"
#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkUI/Commands/Messages/PerformOutcome.h"

#include <QSet>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

struct ListModel;
struct ListRow;

class CommandContext;
struct Mutation;
class PlacementCommands;
class PlanCommands;
class SelectionCommands;
class StatusGroupCommands;
struct DropTarget;
struct SidebarItem;

// The drops and moves of one window: tasks dropped on a row, a section, the sidebar, a status group or a
// forecast day, projects dropped on the sidebar, and tasks sent to a list, a project or an area. A drop
// performs at most one mutation, except projects dropped on a plan.
class MoveCommands {
public:
    MoveCommands(CommandContext& context, PlacementCommands& placement, StatusGroupCommands& statusGroups,
                 PlanCommands& plans, SelectionCommands& selection)
        : context_(context), placement_(placement), statusGroups_(statusGroups), plans_(plans),
          selection_(selection) {}

    void dropTasks(const std::vector<ID<TaskItem>>& ids, const DropTarget& target);
    PerformOutcome reorderTasks(const std::vector<ID<TaskItem>>& ids, const ContainerKey& key,
                                const RankPosition<ID<TaskItem>>& position);
    void dropTasksOnSidebarItem(const std::vector<ID<TaskItem>>& ids, const SidebarItem& item);
    void dropProjectsOnSidebar(const std::vector<ID<Project>>& ids, const DropTarget& target);
    // Each move is confirmed in a toast once applied (ChangeToast), whichever way it was asked for.
    // Upcoming has no status of its own: its When popover opens instead and nothing moves.
    bool moveTasksToList(const std::vector<ID<TaskItem>>& ids, GtdList list);
    bool assignTasksToProject(const std::vector<ID<TaskItem>>& ids, const ID<Project>& projectId);
    bool assignTasksToArea(const std::vector<ID<TaskItem>>& ids, const ID<Area>& areaId);
    bool canMoveTargets();
    void moveTargetsToList(GtdList list);
    void moveTargetsToProject(const ID<Project>& projectId);
    void moveTargetsToArea(const ID<Area>& areaId);
    // Moves the projects not yet in the area (none: out of any area).
    void moveProjects(const std::vector<ID<Project>>& ids, const std::optional<ID<Area>>& areaId);

    // Where the tasks the last move sent to a list, a project or an area stood on the page shown: between
    // the rows listed before and after them. While those tasks stay the selection, the keys go on from
    // there rather than from wherever the move put them.
    struct LeftPlace {
        QSet<ID<TaskItem>> moved;
        std::optional<ID<TaskItem>> before;
        std::optional<ID<TaskItem>> after;
    };
    // The place on `model` of the task rows `isMoved` tells apart: the shown task row just above the
    // first of them and the one just below the last; none when none is shown.
    static std::optional<LeftPlace> leftPlaceOn(const ListModel& model, const QSet<ID<TaskItem>>& moved,
                                                const std::function<bool(const ListRow&)>& isMoved);
    const std::optional<LeftPlace>& leftPlace() const { return leftPlace_; }
    void forgetLeftPlace() { leftPlace_.reset(); }

private:
    void rememberLeftPlace(const std::vector<ID<TaskItem>>& ids);
    // Applies a move of the tasks to the named destination and confirms it once written; false when it
    // failed at once.
    bool moveTasks(const Mutation& move, const std::vector<ID<TaskItem>>& ids, const QString& destination);

    CommandContext& context_;
    PlacementCommands& placement_;
    StatusGroupCommands& statusGroups_;
    PlanCommands& plans_;
    SelectionCommands& selection_;
    std::optional<LeftPlace> leftPlace_;
};

} // namespace vorlenk
