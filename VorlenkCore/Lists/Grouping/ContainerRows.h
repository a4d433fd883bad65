#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/ContainerKey.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <vector>

namespace vorlenk {

struct TaskItem;

// Which tasks are the rows of one list container: what a page lists under a key, and the neighbours among
// which a moved task is ranked. Pure: today and the due-soon window are always given.
namespace ContainerRows {

// Whether the task is a row of the container. Only the view's active list is read; date and status groups
// do not look at their number or group. Parents are not looked up: list membership is judged as for a
// top-level task.
bool isRow(const ContainerKey& container, const TaskItem& task, const GtdTransitions::ViewContext& view,
           const DayDate& today, qint64 dueSoonDays);

// The rows of the container in input order; no sorting, duplicates kept.
std::vector<TaskItem> rows(const ContainerKey& container, const TaskRows& tasks,
                           const GtdTransitions::ViewContext& view, const DayDate& today, qint64 dueSoonDays);

} // namespace ContainerRows

} // namespace vorlenk
