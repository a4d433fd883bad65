#include "VorlenkCore/Database/Rows/TaskItemRow.h"

#include "VorlenkCore/Database/Rows/RecordColumnCodecs.h"
#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

const QString TableRecord<TaskItem>::table = TaskItem::tableName;
const QStringList TableRecord<TaskItem>::primaryKey{TaskItem::Field::id};

TaskItem TableRecord<TaskItem>::decode(const Row& row) {
    using namespace RowColumns;
    using Field = TaskItem::Field;
    TaskItem task;
    task.id = required<ID<TaskItem>>(row, Field::id);
    task.title = required<QString>(row, Field::title);
    task.notes = optional<QString>(row, Field::notes);
    task.isCompleted = required<bool>(row, Field::isCompleted);
    task.completion = required<double>(row, Field::completion);
    task.completedAt = optional<QDateTime>(row, Field::completedAt);
    task.startDate = optional<DayDate>(row, Field::startDate);
    task.dueDate = optional<DayDate>(row, Field::dueDate);
    task.isFlagged = required<bool>(row, Field::isFlagged);
    task.isInInbox = required<bool>(row, Field::isInInbox);
    task.isInToday = required<bool>(row, Field::isInToday);
    task.isAnytime = required<bool>(row, Field::isAnytime);
    task.isInSomedayMaybe = required<bool>(row, Field::isInSomedayMaybe);
    task.isWaitingFor = required<bool>(row, Field::isWaitingFor);
    task.isDelegated = required<bool>(row, Field::isDelegated);
    task.isLogged = required<bool>(row, Field::isLogged);
    task.isTrashed = required<bool>(row, Field::isTrashed);
    task.trashedAt = optional<QDateTime>(row, Field::trashedAt);
    task.trashedBatchId = optional<QString>(row, Field::trashedBatchId);
    task.isTemplate = required<bool>(row, Field::isTemplate);
    task.templateId = optional<ID<TaskItem>>(row, Field::templateId);
    task.instanceNumber = optional<qint64>(row, Field::instanceNumber);
    task.recurrence = optionalJson<RecurrenceRule>(row, Field::recurrence);
    task.occurrenceDate = optional<DayDate>(row, Field::occurrenceDate);
    task.areaId = optional<ID<Area>>(row, Field::areaId);
    task.projectId = optional<ID<Project>>(row, Field::projectId);
    task.parentId = optional<ID<TaskItem>>(row, Field::parentId);
    task.tagIds = requiredJson<std::vector<ID<Tag>>>(row, Field::tagIds);
    task.order = rank(row, Field::order);
    task.type = required<TaskType>(row, Field::type);
    task.loggedAreaName = optional<QString>(row, Field::loggedAreaName);
    task.loggedProjectName = optional<QString>(row, Field::loggedProjectName);
    task.loggedParentTitle = optional<QString>(row, Field::loggedParentTitle);
    task.copyAttachmentsFrom = optional<AttachmentCopySource>(row, Field::copyAttachmentsFrom);
    task.optionsJSON = optional<QString>(row, Field::optionsJSON);
    task.ruleRev = required<qint64>(row, Field::ruleRev);
    task.ruleAckedRev = required<qint64>(row, Field::ruleAckedRev);
    task.ruleCreatePending = required<bool>(row, Field::ruleCreatePending);
    task.createdAt = required<QDateTime>(row, Field::createdAt);
    task.updatedAt = required<QDateTime>(row, Field::updatedAt);
    return task;
}

void TableRecord<TaskItem>::encode(const TaskItem& task, RowValues& values) {
    using Field = TaskItem::Field;
    values.set(Field::id, task.id)
        .set(Field::title, task.title)
        .set(Field::notes, task.notes)
        .set(Field::isCompleted, task.isCompleted)
        .set(Field::completion, task.completion)
        .set(Field::completedAt, task.completedAt)
        .set(Field::startDate, task.startDate)
        .set(Field::dueDate, task.dueDate)
        .set(Field::isFlagged, task.isFlagged)
        .set(Field::isInInbox, task.isInInbox)
        .set(Field::isInToday, task.isInToday)
        .set(Field::isAnytime, task.isAnytime)
        .set(Field::isInSomedayMaybe, task.isInSomedayMaybe)
        .set(Field::isWaitingFor, task.isWaitingFor)
        .set(Field::isDelegated, task.isDelegated)
        .set(Field::isLogged, task.isLogged)
        .set(Field::isTrashed, task.isTrashed)
        .set(Field::trashedAt, task.trashedAt)
        .set(Field::trashedBatchId, task.trashedBatchId)
        .set(Field::isTemplate, task.isTemplate)
        .set(Field::templateId, task.templateId)
        .set(Field::instanceNumber, task.instanceNumber)
        .setJson(Field::recurrence, task.recurrence)
        .set(Field::occurrenceDate, task.occurrenceDate)
        .set(Field::areaId, task.areaId)
        .set(Field::projectId, task.projectId)
        .set(Field::parentId, task.parentId)
        .setJson(Field::tagIds, task.tagIds)
        .set(Field::order, task.order)
        .set(Field::type, task.type)
        .set(Field::loggedAreaName, task.loggedAreaName)
        .set(Field::loggedProjectName, task.loggedProjectName)
        .set(Field::loggedParentTitle, task.loggedParentTitle)
        .set(Field::copyAttachmentsFrom, task.copyAttachmentsFrom)
        .set(Field::optionsJSON, task.optionsJSON)
        .set(Field::ruleRev, task.ruleRev)
        .set(Field::ruleAckedRev, task.ruleAckedRev)
        .set(Field::ruleCreatePending, task.ruleCreatePending)
        .set(Field::createdAt, task.createdAt)
        .set(Field::updatedAt, task.updatedAt);
}

} // namespace vorlenk
