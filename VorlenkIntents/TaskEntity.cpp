#include "VorlenkIntents/TaskEntity.h"

#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

TaskEntity TaskEntity::from(const TaskItem& task) {
    return {task.id.rawValue, task.title};
}

bool TaskEntity::isOpen(const TaskItem& task) {
    return !task.isCompleted && !task.isLogged && !task.isTrashed && !task.isTemplate &&
           task.type != TaskType::header;
}

} // namespace vorlenk
