#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Values/GtdList.h"

#include <optional>

namespace vorlenk {

struct TaskItem;

// A task's placement by its own flags and start date, never by its parent or container.
namespace GtdPlacement {

// Any status flag, or a start date.
bool hasOwnPlacement(const TaskItem& task);
// Any status flag; a start date alone does not count.
bool hasOwnStatus(const TaskItem& task);
// The list the task belongs to by its own flags (today, someday, waiting for, delegated, anytime, inbox,
// in that precedence) and then its start date; none when neither places it.
std::optional<GtdList> ownList(const TaskItem& task, const DayDate& today);

} // namespace GtdPlacement

} // namespace vorlenk
