#include "VorlenkCore/Records/TaskItem.h"

#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

TaskItem TaskItem::makeNew(const QString& title, GtdStatus status,
                           const std::optional<ID<Project>>& projectId, const std::optional<ID<Area>>& areaId,
                           const std::vector<ID<Tag>>& tagIds, const std::optional<LexoRank>& order,
                           const QDateTime& now) {
    TaskItem task;
    task.id = ID<TaskItem>::generate();
    task.title = title;
    task.setStatusFlags(GtdStatusFlags::only(status));
    task.areaId = areaId;
    task.projectId = projectId;
    task.tagIds = tagIds;
    task.order = order;
    task.createdAt = now;
    task.updatedAt = now;
    return task;
}

GtdStatusFlags TaskItem::statusFlags() const {
    return {isInInbox, isInToday, isAnytime, isInSomedayMaybe, isWaitingFor, isDelegated};
}

void TaskItem::setStatusFlags(const GtdStatusFlags& flags) {
    isInInbox = flags.isInInbox;
    isInToday = flags.isInToday;
    isAnytime = flags.isAnytime;
    isInSomedayMaybe = flags.isInSomedayMaybe;
    isWaitingFor = flags.isWaitingFor;
    isDelegated = flags.isDelegated;
}

JsonObject TaskItem::toJson() const {
    JsonObject object;
    jsonPut(object, Field::id, id);
    jsonPut(object, Field::title, title);
    jsonPut(object, Field::notes, notes);
    jsonPut(object, Field::isCompleted, isCompleted);
    jsonPut(object, Field::completion, completion);
    jsonPut(object, Field::completedAt, completedAt);
    jsonPut(object, Field::startDate, startDate);
    jsonPut(object, Field::dueDate, dueDate);
    jsonPut(object, Field::isFlagged, isFlagged);
    jsonPut(object, Field::isInInbox, isInInbox);
    jsonPut(object, Field::isInToday, isInToday);
    jsonPut(object, Field::isAnytime, isAnytime);
    jsonPut(object, Field::isInSomedayMaybe, isInSomedayMaybe);
    jsonPut(object, Field::isWaitingFor, isWaitingFor);
    jsonPut(object, Field::isDelegated, isDelegated);
    jsonPut(object, Field::isLogged, isLogged);
    jsonPut(object, Field::isTrashed, isTrashed);
    jsonPut(object, Field::trashedAt, trashedAt);
    jsonPut(object, Field::trashedBatchId, trashedBatchId);
    jsonPut(object, Field::isTemplate, isTemplate);
    jsonPut(object, Field::templateId, templateId);
    jsonPut(object, Field::instanceNumber, instanceNumber);
    if (recurrence)
        jsonPut(object, Field::recurrence, *recurrence);
    jsonPut(object, Field::occurrenceDate, occurrenceDate);
    jsonPut(object, Field::areaId, areaId);
    jsonPut(object, Field::projectId, projectId);
    jsonPut(object, Field::parentId, parentId);
    jsonPut(object, Field::tagIds, tagIds);
    jsonPut(object, Field::order, order);
    jsonPut(object, Field::type, type);
    jsonPut(object, Field::loggedAreaName, loggedAreaName);
    jsonPut(object, Field::loggedProjectName, loggedProjectName);
    jsonPut(object, Field::loggedParentTitle, loggedParentTitle);
    jsonPut(object, Field::copyAttachmentsFrom, copyAttachmentsFrom);
    jsonPut(object, Field::optionsJSON, optionsJSON);
    jsonPut(object, Field::ruleRev, ruleRev);
    jsonPut(object, Field::ruleAckedRev, ruleAckedRev);
    jsonPut(object, Field::ruleCreatePending, ruleCreatePending);
    jsonPut(object, Field::createdAt, createdAt);
    jsonPut(object, Field::updatedAt, updatedAt);
    return object;
}

TaskItem TaskItem::fromJson(const JsonObject& object, const QString& path) {
    return TaskItem{
        .id = jsonRequired<ID<TaskItem>>(object, Field::id, path),
        .title = jsonRequired<QString>(object, Field::title, path),
        .notes = jsonOptional<QString>(object, Field::notes, path),
        .isCompleted = jsonRequired<bool>(object, Field::isCompleted, path),
        .completion = jsonRequired<double>(object, Field::completion, path),
        .completedAt = jsonOptional<QDateTime>(object, Field::completedAt, path),
        .startDate = jsonOptional<DayDate>(object, Field::startDate, path),
        .dueDate = jsonOptional<DayDate>(object, Field::dueDate, path),
        .isFlagged = jsonRequired<bool>(object, Field::isFlagged, path),
        .isInInbox = jsonRequired<bool>(object, Field::isInInbox, path),
        .isInToday = jsonRequired<bool>(object, Field::isInToday, path),
        .isAnytime = jsonRequired<bool>(object, Field::isAnytime, path),
        .isInSomedayMaybe = jsonRequired<bool>(object, Field::isInSomedayMaybe, path),
        .isWaitingFor = jsonRequired<bool>(object, Field::isWaitingFor, path),
        .isDelegated = jsonRequired<bool>(object, Field::isDelegated, path),
        .isLogged = jsonRequired<bool>(object, Field::isLogged, path),
        .isTrashed = jsonRequired<bool>(object, Field::isTrashed, path),
        .trashedAt = jsonOptional<QDateTime>(object, Field::trashedAt, path),
        .trashedBatchId = jsonOptional<QString>(object, Field::trashedBatchId, path),
        .isTemplate = jsonRequired<bool>(object, Field::isTemplate, path),
        .templateId = jsonOptional<ID<TaskItem>>(object, Field::templateId, path),
        .instanceNumber = jsonOptional<qint64>(object, Field::instanceNumber, path),
        .recurrence = jsonOptional<RecurrenceRule>(object, Field::recurrence, path),
        .occurrenceDate = jsonOptional<DayDate>(object, Field::occurrenceDate, path),
        .areaId = jsonOptional<ID<Area>>(object, Field::areaId, path),
        .projectId = jsonOptional<ID<Project>>(object, Field::projectId, path),
        .parentId = jsonOptional<ID<TaskItem>>(object, Field::parentId, path),
        .tagIds = jsonRequired<std::vector<ID<Tag>>>(object, Field::tagIds, path),
        .order = jsonOptional<LexoRank>(object, Field::order, path),
        .type = jsonRequired<TaskType>(object, Field::type, path),
        .loggedAreaName = jsonOptional<QString>(object, Field::loggedAreaName, path),
        .loggedProjectName = jsonOptional<QString>(object, Field::loggedProjectName, path),
        .loggedParentTitle = jsonOptional<QString>(object, Field::loggedParentTitle, path),
        .copyAttachmentsFrom = jsonOptional<AttachmentCopySource>(object, Field::copyAttachmentsFrom, path),
        .optionsJSON = jsonOptional<QString>(object, Field::optionsJSON, path),
        .ruleRev = jsonRequired<qint64>(object, Field::ruleRev, path),
        .ruleAckedRev = jsonRequired<qint64>(object, Field::ruleAckedRev, path),
        .ruleCreatePending = jsonRequired<bool>(object, Field::ruleCreatePending, path),
        .createdAt = jsonRequired<QDateTime>(object, Field::createdAt, path),
        .updatedAt = jsonRequired<QDateTime>(object, Field::updatedAt, path),
    };
}

} // namespace vorlenk
