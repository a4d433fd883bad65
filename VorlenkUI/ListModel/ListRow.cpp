/*
 * Reads a row's id, task and hash from the case it holds; sharedTask() alone decides which cases
 * yield a task, and id() leans on that.
 */
#include "VorlenkUI/ListModel/ListRow.h"

#include <QHashFunctions>

namespace vorlenk {

QString ListRow::id() const {
    if (const auto* row = get<ProjectRow>())
        return QStringLiteral("project-") + row->project().id.rawValue;
    if (const auto* row = get<ContextParent>())
        return QStringLiteral("context-") + row->scope() + u'-' + row->task().id.rawValue;
    if (const auto* row = get<Logged>())
        return QStringLiteral("logged-") + row->task().id.rawValue;
    if (const auto* row = get<Ghost>())
        return row->ghost().id();
    // Only the four cases sharedTask() answers for get here, so the pointer is not null; a new
    // case without a task must return above.
    return taskItem()->id.rawValue;
}

const TaskItem* ListRow::taskItem() const {
    const SharedTask* shared = sharedTask();
    return shared ? &**shared : nullptr;
}

const SharedTask* ListRow::sharedTask() const {
    if (const auto* row = get<Task>())
        return &row->shared;
    if (const auto* row = get<Header>())
        return &row->shared;
    if (const auto* row = get<AbsentParent>())
        return &row->shared;
    if (const auto* row = get<Subtask>())
        return &row->shared;
    // Context parents and logged rows hold a task too, yet end here.
    return nullptr;
}

std::optional<TaskItem> ListRow::taskItemValue() const {
    if (const TaskItem* task = taskItem())
        return *task;
    return std::nullopt;
}

size_t qHash(const ListRow& row, size_t seed) {
    // The index tells a header from a subtask row of the same task, whose ids are equal.
    return qHashMulti(seed, row.value.index(), row.id());
}

} // namespace vorlenk
