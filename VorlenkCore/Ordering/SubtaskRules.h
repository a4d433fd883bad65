#pragma once

#include "VorlenkCore/Records/ID.h"

#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

struct TaskItem;

// Direction of a one-tenth completion step.
enum class CompletionStep { up, down };

// How a parent's completion follows its subtasks, and how far a task is done. Pure rules; writers and
// views ask them.
namespace SubtaskRules {

// The completion the parent must take to mirror its subtasks (true: complete, false: reopen), or none.
// None for a subtask, a logged task, a task without subtasks or one whose options switch mirroring off.
std::optional<bool> mirroredCompletion(const TaskItem& parent, const std::vector<TaskItem>& children);
// The subtasks that are not completed, in the given order: completed together with their parent.
std::vector<ID<TaskItem>> cascadeCompletion(const std::vector<TaskItem>& children);
// (done, total), or none without subtasks.
std::optional<std::pair<qsizetype, qsizetype>> progress(const std::vector<TaskItem>& children);
// Without subtasks the task's own completion, else the mean over the subtasks (1 for a completed one).
double aggregateCompletion(const TaskItem& task, const std::vector<TaskItem>& children);
// One tenth up or down, capped to 0…1 and rounded to tenths; a completed task steps down to 0.9.
double steppedCompletion(const TaskItem& task, CompletionStep step);

} // namespace SubtaskRules

} // namespace vorlenk
