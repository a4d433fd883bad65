/*
 * Turns each kind of move into a patch: status flags come first, then project, area and parent are
 * laid over them. A change set to nullopt clears the field, while one never set leaves the task's
 * value alone, so what a rule leaves out matters as much as what it sets. The functions only read
 * their arguments, and the caller applies the result.
 */
#include "VorlenkCore/Gtd/MoveResolution.h"

#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk::MoveResolution {

namespace {

FieldChange<ID<TaskItem>> toTopLevel() {
    return FieldChange<ID<TaskItem>>::set(std::nullopt);
}

} // namespace

TaskPatch nest(const TaskItem& parent) {
    // Defines all six flags, so the flags the task had before are overwritten rather than kept.
    TaskPatch patch = TaskPatch::fromFlags(GtdStatusFlags{});
    patch.projectId = FieldChange<ID<Project>>::set(parent.projectId);
    patch.areaId = FieldChange<ID<Area>>::set(parent.areaId);
    patch.parentId = FieldChange<ID<TaskItem>>::set(parent.id);
    return patch;
}

TaskPatch rootDrop(const TaskItem& task, const ContainerKey& into, const std::optional<ID<Area>>& projectArea,
                   const GtdTransitions::ViewContext& view) {
    TaskPatch patch;
    // Judged by the parent the task still has; the patch detaches it only at the end.
    if (task.parentId)
        patch = TaskPatch::fromFlags(GtdStatusFlags::only(GtdTransitions::statusForView(view)));
    // Any other container passes both branches, so a subtask dropped there keeps its project and
    // area.
    if (const auto* project = std::get_if<ContainerKey::Project>(&into.value)) {
        patch.projectId = FieldChange<ID<Project>>::set(project->id);
        patch.areaId = FieldChange<ID<Area>>::set(projectArea);
    } else if (const auto* area = std::get_if<ContainerKey::Area>(&into.value)) {
        // Cleared explicitly, or the task would stay in its old project while moving to this area.
        patch.projectId = FieldChange<ID<Project>>::set(std::nullopt);
        patch.areaId = FieldChange<ID<Area>>::set(area->id);
    }
    patch.parentId = toTopLevel();
    return patch;
}

TaskPatch assign(const TaskItem& task, const ID<Project>& projectId,
                 const std::optional<ID<Area>>& projectArea) {
    TaskPatch patch = GtdTransitions::applyContainerAssignment(task.statusFlags());
    patch.projectId = FieldChange<ID<Project>>::set(projectId);
    patch.areaId = FieldChange<ID<Area>>::set(projectArea);
    return patch;
}

TaskPatch assign(const TaskItem& task, const ID<Area>& areaId) {
    TaskPatch patch = GtdTransitions::applyContainerAssignment(task.statusFlags());
    patch.projectId = FieldChange<ID<Project>>::set(std::nullopt);
    patch.areaId = FieldChange<ID<Area>>::set(areaId);
    return patch;
}

TaskPatch status(const TaskItem& task, GtdStatus target, const DayDate& today) {
    TaskPatch patch = GtdTransitions::applyStatus(target, task.startDate, today);
    // For every other target a subtask stays under its parent.
    if (target == GtdStatus::inbox && task.parentId)
        patch.parentId = toTopLevel();
    return patch;
}

TaskPatch detach(GtdStatus target) {
    TaskPatch patch = TaskPatch::fromFlags(GtdStatusFlags::only(target));
    patch.parentId = toTopLevel();
    return patch;
}

} // namespace vorlenk::MoveResolution
