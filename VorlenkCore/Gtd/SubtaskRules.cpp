/*
 * Decides whether one task may nest under another and derives completion between a parent and its
 * subtasks. Nothing is written: callers pass in the subtasks and act on the answer. Nesting stays
 * one level deep through two separate tests, one on the target's parent and one on the payload's
 * own subtasks.
 */
#include "VorlenkCore/Gtd/SubtaskRules.h"

#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <algorithm>
#include <cmath>

namespace vorlenk::SubtaskRules {

std::optional<NestingRefusal> refusal(const TaskItem& payload, bool hasChildren, const TaskItem& target,
                                      bool seriesIsRunning) {
    // Comes first so that a subtask dropped on itself is reported as itself, not as a target that
    // is a subtask.
    if (payload.id == target.id)
        return NestingRefusal::targetIsSelf;
    if (target.parentId)
        return NestingRefusal::targetIsSubtask;
    if (target.type == TaskType::header)
        return NestingRefusal::targetIsHeader;
    if (target.isCompleted || target.isLogged)
        return NestingRefusal::targetIsCompleted;
    if (target.isTemplate)
        return NestingRefusal::targetIsRecurring;
    if (payload.type == TaskType::header)
        return NestingRefusal::payloadIsHeader;
    // An occurrence is refused only while its series runs; a template is refused either way.
    if (payload.isTemplate || (seriesIsRunning && payload.rare->templateId))
        return NestingRefusal::payloadIsTemplate;
    // Its subtasks would otherwise end up two levels below the target.
    if (hasChildren)
        return NestingRefusal::payloadHasChildren;
    return std::nullopt;
}

bool canNest(const TaskItem& payload, bool hasChildren, const TaskItem& target, bool seriesIsRunning) {
    return !refusal(payload, hasChildren, target, seriesIsRunning);
}

std::optional<bool> mirroredCompletion(const TaskItem& parent, const std::vector<TaskItem>& children) {
    // The empty test is needed because all_of holds for an empty list, which would complete a
    // parent without subtasks.
    if (parent.parentId || parent.isLogged || children.empty() || !TaskOptions::of(parent).isMirrorEnabled())
        return std::nullopt;
    const bool allCompleted =
        std::ranges::all_of(children, [](const TaskItem& child) { return child.isCompleted; });
    // A parent already in the right state gives none, so callers see only real changes. With two
    // of three subtasks done, a completed parent gives false and an open one gives none.
    if (allCompleted)
        return parent.isCompleted ? std::nullopt : std::optional(true);
    return parent.isCompleted ? std::optional(false) : std::nullopt;
}

std::vector<ID<TaskItem>> cascadeCompletion(const std::vector<TaskItem>& children) {
    std::vector<ID<TaskItem>> open;
    for (const TaskItem& child : children) {
        if (!child.isCompleted)
            open.push_back(child.id);
    }
    return open;
}

std::optional<std::pair<qsizetype, qsizetype>> progress(const std::vector<TaskItem>& children) {
    if (children.empty())
        return std::nullopt;
    const auto done =
        std::ranges::count_if(children, [](const TaskItem& child) { return child.isCompleted; });
    return std::pair<qsizetype, qsizetype>(qsizetype(done), qsizetype(children.size()));
}

double aggregateCompletion(const TaskItem& task, const std::vector<TaskItem>& children) {
    if (children.empty())
        return task.completion;
    double sum = 0;
    // A completed subtask counts as 1 whatever its own value. One completed, one at 0.5 and one at
    // 0 give 1.5 / 3 = 0.5.
    for (const TaskItem& child : children)
        sum += child.isCompleted ? 1.0 : child.completion;
    return sum / double(children.size());
}

double steppedCompletion(const TaskItem& task, CompletionStep step) {
    // The stored completion is ignored here, as it need not be 1 for a completed task.
    if (task.isCompleted)
        return step == CompletionStep::up ? 1.0 : 0.9;
    // Capped before rounding, so 0.95 up gives 1 and 0.04 down gives 0. Off the tenths, 0.35 up
    // becomes 0.45 and rounds to 0.5.
    const double moved = step == CompletionStep::up ? std::min(task.completion + 0.1, 1.0)
                                                    : std::max(task.completion - 0.1, 0.0);
    // A hair above the value so that binary fractions like 0.35 round as the decimal half they stand for.
    return std::round(moved * 10 + 1e-9) / 10;
}

} // namespace vorlenk::SubtaskRules
