#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/ContainerKey.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Gtd/TaskPatch.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Values/GtdStatus.h"

#include <optional>

namespace vorlenk {

struct TaskItem;
struct Project;
struct Area;

// Which fields of a task change for each kind of move. Each rule returns a patch and writes nothing; the
// rank of the moved task is decided elsewhere.
namespace MoveResolution {

// A subtask carries no status of its own and lives in its parent's project and area.
TaskPatch nest(const TaskItem& parent);
// Dropped at the top level of a container. A former subtask takes the status of the page; a task that was
// already top-level keeps its flags. Project and area follow a project or area container only;
// `projectArea` is the target project's area and is read for a project container alone.
TaskPatch rootDrop(const TaskItem& task, const ContainerKey& into, const std::optional<ID<Area>>& projectArea,
                   const GtdTransitions::ViewContext& view);
// Filing leaves the Inbox (Anytime when there is no other status) and never changes parent or start date.
// A project without an area clears the task's area.
TaskPatch assign(const TaskItem& task, const ID<Project>& projectId,
                 const std::optional<ID<Area>>& projectArea);
TaskPatch assign(const TaskItem& task, const ID<Area>& areaId);
// As a status transition with the task's own start date; a subtask moved to the Inbox is also detached.
TaskPatch status(const TaskItem& task, GtdStatus target, const DayDate& today);
// Top-level with exactly the status's flag; start date, project and area stay.
TaskPatch detach(GtdStatus target);

} // namespace MoveResolution

} // namespace vorlenk
