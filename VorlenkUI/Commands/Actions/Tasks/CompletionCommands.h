#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkUI/Commands/OpenSubtasksChoice.h"

#include <vector>

namespace vorlenk {

class CommandContext;
struct TaskItem;
struct TaskOptions;

// The completion commands of one window: completing and reopening tasks, stepping their progress, and the
// options that say what completing a task brings. Completing asks first (the window's completeTasks
// dialog) when one of the tasks has an open direct subtask; reopening never asks.
class CompletionCommands {
public:
    explicit CompletionCommands(CommandContext& context) : context_(context) {}

    void setCompleted(const std::vector<ID<TaskItem>>& ids, bool completed);
    // The dialog's answer, one undo step "Complete"; a failed step before the completion stops it.
    void resolveOpenSubtasks(const std::vector<ID<TaskItem>>& ids, OpenSubtasksChoice choice);
    // A tenth up or down on the targets; a task that reaches 1.0 is completed as a step of its own.
    void stepCompletion(bool down);
    // The task's follow-up options; nothing for a task the store no longer has.
    void setTaskOptions(const ID<TaskItem>& id, const TaskOptions& options);

private:
    CommandContext& context_;
};

} // namespace vorlenk
