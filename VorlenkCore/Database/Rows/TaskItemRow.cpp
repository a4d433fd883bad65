#include "VorlenkCore/Database/Rows/TaskItemRow.h"

#include "VorlenkCore/Database/Rows/ColumnName.h"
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
    values.set(columnName<Field::id>(), task.id)
        .set(columnName<Field::title>(), task.title)
        .set(columnName<Field::notes>(), task.notes)
        .set(columnName<Field::isCompleted>(), task.isCompleted)
        .set(columnName<Field::completion>(), task.completion)
        .set(columnName<Field::completedAt>(), task.completedAt)
        .set(columnName<Field::startDate>(), task.startDate)
        .set(columnName<Field::dueDate>(), task.dueDate)
        .set(columnName<Field::isFlagged>(), task.isFlagged)
        .set(columnName<Field::isInInbox>(), task.isInInbox)
        .set(columnName<Field::isInToday>(), task.isInToday)
        .set(columnName<Field::isAnytime>(), task.isAnytime)
        .set(columnName<Field::isInSomedayMaybe>(), task.isInSomedayMaybe)
        .set(columnName<Field::isWaitingFor>(), task.isWaitingFor)
        .set(columnName<Field::isDelegated>(), task.isDelegated)
        .set(columnName<Field::isLogged>(), task.isLogged)
        .set(columnName<Field::isTrashed>(), task.isTrashed)
        .set(columnName<Field::trashedAt>(), task.trashedAt)
        .set(columnName<Field::trashedBatchId>(), task.trashedBatchId)
        .set(columnName<Field::isTemplate>(), task.isTemplate)
        .set(columnName<Field::templateId>(), task.templateId)
        .set(columnName<Field::instanceNumber>(), task.instanceNumber)
        .setJson(columnName<Field::recurrence>(), std::optional<RecurrenceRule>(task.recurrence))
        .set(columnName<Field::occurrenceDate>(), task.occurrenceDate)
        .set(columnName<Field::areaId>(), task.areaId)
        .set(columnName<Field::projectId>(), task.projectId)
        .set(columnName<Field::parentId>(), task.parentId)
        .setJson(columnName<Field::tagIds>(), task.tagIds)
        .set(columnName<Field::order>(), task.order)
        .set(columnName<Field::type>(), task.type)
        .set(columnName<Field::loggedAreaName>(), task.loggedAreaName)
        .set(columnName<Field::loggedProjectName>(), task.loggedProjectName)
        .set(columnName<Field::loggedParentTitle>(), task.loggedParentTitle)
        .set(columnName<Field::copyAttachmentsFrom>(), task.copyAttachmentsFrom)
        .set(columnName<Field::optionsJSON>(), task.optionsJSON)
        .set(columnName<Field::ruleRev>(), task.ruleRev)
        .set(columnName<Field::ruleAckedRev>(), task.ruleAckedRev)
        .set(columnName<Field::ruleCreatePending>(), task.ruleCreatePending)
        .set(columnName<Field::createdAt>(), task.createdAt)
        .set(columnName<Field::updatedAt>(), task.updatedAt);
}

} // namespace vorlenk
