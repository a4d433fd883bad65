#include "VorlenkIntents/TaskEntity.h"

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/TaskTextBounds.h"

namespace vorlenk {

TaskEntity TaskEntity::from(const TaskItem& task) {
    // A title another computer stored past the bound names the task by what a title holds.
    return {task.id.rawValue, TaskTextBounds::title(task.title)};
}

bool TaskEntity::isOpen(const TaskItem& task) {
    return !task.isCompleted && !task.isLogged && !task.isTrashed && !task.isTemplate &&
           task.type != TaskType::header;
}

} // namespace vorlenk
