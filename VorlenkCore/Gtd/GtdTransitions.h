#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/TaskPatch.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkCore/Values/GtdStatus.h"
#include "VorlenkCore/Values/GtdStatusFlags.h"

#include <optional>

namespace vorlenk {

struct TaskItem;
struct Project;
struct Area;

// The field changes that put a task in one sensible place when it changes list, is deferred, is filed
// into a container, or is created or dropped on a page. Each rule returns a patch and writes nothing.
namespace GtdTransitions {

// The page a task is created in or dropped on.
struct ViewContext {
    std::optional<GtdList> activeList{};
    std::optional<ID<Project>> selectedProjectId{};
    std::optional<ID<Area>> selectedAreaId{};

    bool operator==(const ViewContext&) const = default;
};

size_t qHash(const ViewContext& context, size_t seed = 0);

// Only the status's own flag; Inbox also leaves project and area; Today and Anytime drop a future start
// date. The parent is never touched.
TaskPatch applyStatus(GtdStatus status, const std::optional<DayDate>& currentStartDate, const DayDate& today);
// Sets the start date; a future date also takes the task out of Today. No other flag changes.
TaskPatch applyDeferDate(const std::optional<DayDate>& startDate, const DayDate& today);
// The list shown decides; on Upcoming or no list, a selected project or area means Anytime, else Inbox.
GtdStatus statusForView(const ViewContext& context);
// Filing into a project or area leaves the Inbox; a task with no other status becomes Anytime. The
// caller adds the container members.
TaskPatch applyContainerAssignment(const GtdStatusFlags& currentFlags);

} // namespace GtdTransitions

// A copy of the task moved to the status (applyStatus with its own start date).
TaskItem applyingStatus(const TaskItem& task, GtdStatus status, const DayDate& today);

} // namespace vorlenk
