#pragma once

#include "VorlenkCore/Gtd/NestingRefusal.h"
#include "VorlenkCore/Records/ID.h"

#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

struct TaskItem;

// Direction of a one-tenth completion step.
enum class CompletionStep { up, down };

// Whether a task may nest under another (one level deep), how a parent's completion follows its
// subtasks, and how far a task is done. Pure rules; writers and views ask them.
namespace SubtaskRules {

// Why the payload may not become a subtask of the target, or none when it may. The caller says whether
// the payload has subtasks and whether its series is running (drag and drop assumes it is, so any
// occurrence is refused there). Checked in a fixed order, the first that holds wins: the same task, a
// target that is a subtask, a header, completed or logged, or a series template; then a header payload, a
// template payload (or an occurrence of a running series), and a payload with subtasks.
std::optional<NestingRefusal> refusal(const TaskItem& payload, bool hasChildren, const TaskItem& target,
                                      bool seriesIsRunning);
// True exactly when refusal() finds nothing.
bool canNest(const TaskItem& payload, bool hasChildren, const TaskItem& target, bool seriesIsRunning);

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
