/*
 * Builds new tasks and turns tasks into flat JSON objects and back. toJson and fromJson walk the
 * same forty keys in the same order, so a key added to one belongs in the other, and in Field and
 * its list too. Rarely set values live behind `rare` in memory, yet stand in the JSON as ordinary
 * top-level keys. The six status flags move as one GtdStatusFlags value through statusFlags and
 * setStatusFlags, but as six separate keys in the JSON.
 */
#include "VorlenkCore/Records/TaskItem.h"

#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

// An absent project, area or order stays absent. There is no parameter for a parent, so a caller
// making a subtask sets parentId afterwards. Whatever isn't assigned here keeps its member
// default: completion 0, no dates, TaskType::task.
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
    // Both times come from the one instant passed in, so a fresh task has createdAt equal to
    // updatedAt.
    task.createdAt = now;
    task.updatedAt = now;
    return task;
}

GtdStatusFlags TaskItem::statusFlags() const {
    // Filled by position, and all six values are bool, so a swapped pair would still compile and
    // silently turn one status into another. Keep this order in step with GtdStatusFlags.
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
    // Reading through `rare` needs no check first: with none of its fields set it gives the
    // defaults, so an ordinary task still writes ruleRev and ruleAckedRev as 0.
    jsonPut(object, Field::trashedAt, rare->trashedAt);
    jsonPut(object, Field::trashedBatchId, rare->trashedBatchId);
    jsonPut(object, Field::isTemplate, isTemplate);
    jsonPut(object, Field::templateId, rare->templateId);
    jsonPut(object, Field::instanceNumber, rare->instanceNumber);
    // The rule is dereferenced, so it must be present. Without one the key is left out altogether,
    // which fromJson accepts because it reads recurrence as optional.
    if (rare->recurrence)
        jsonPut(object, Field::recurrence, *rare->recurrence);
    jsonPut(object, Field::occurrenceDate, rare->occurrenceDate);
    jsonPut(object, Field::areaId, areaId);
    jsonPut(object, Field::projectId, projectId);
    jsonPut(object, Field::parentId, parentId);
    jsonPut(object, Field::tagIds, tagIds);
    jsonPut(object, Field::order, order);
    jsonPut(object, Field::type, type);
    jsonPut(object, Field::loggedAreaName, rare->loggedAreaName);
    jsonPut(object, Field::loggedProjectName, rare->loggedProjectName);
    jsonPut(object, Field::loggedParentTitle, rare->loggedParentTitle);
    jsonPut(object, Field::copyAttachmentsFrom, rare->copyAttachmentsFrom);
    jsonPut(object, Field::optionsJSON, rare->optionsJSON);
    jsonPut(object, Field::ruleRev, rare->ruleRev);
    jsonPut(object, Field::ruleAckedRev, rare->ruleAckedRev);
    jsonPut(object, Field::ruleCreatePending, ruleCreatePending);
    jsonPut(object, Field::createdAt, createdAt);
    jsonPut(object, Field::updatedAt, updatedAt);
    return object;
}

TaskItem TaskItem::fromJson(const JsonObject& object, const QString& path) {
    // Read key by key in the stored order, so the first key at fault is the one named.
    TaskItem task;
    task.id = jsonRequired<ID<TaskItem>>(object, Field::id, path);
    task.title = jsonRequired<QString>(object, Field::title, path);
    task.notes = jsonOptional<QString>(object, Field::notes, path);
    task.isCompleted = jsonRequired<bool>(object, Field::isCompleted, path);
    task.completion = jsonRequired<double>(object, Field::completion, path);
    task.completedAt = jsonOptional<QDateTime>(object, Field::completedAt, path);
    task.startDate = jsonOptional<DayDate>(object, Field::startDate, path);
    task.dueDate = jsonOptional<DayDate>(object, Field::dueDate, path);
    task.isFlagged = jsonRequired<bool>(object, Field::isFlagged, path);
    // Each flag is taken as it stands, with no check against the others. A record with both
    // isInInbox and isInToday true loads with both set, and statusFlags() then returns both;
    // choosing between them is left to the readers.
    task.isInInbox = jsonRequired<bool>(object, Field::isInInbox, path);
    task.isInToday = jsonRequired<bool>(object, Field::isInToday, path);
    task.isAnytime = jsonRequired<bool>(object, Field::isAnytime, path);
    task.isInSomedayMaybe = jsonRequired<bool>(object, Field::isInSomedayMaybe, path);
    task.isWaitingFor = jsonRequired<bool>(object, Field::isWaitingFor, path);
    task.isDelegated = jsonRequired<bool>(object, Field::isDelegated, path);
    task.isLogged = jsonRequired<bool>(object, Field::isLogged, path);
    task.isTrashed = jsonRequired<bool>(object, Field::isTrashed, path);
    // Rare fields are written through set() with a member pointer, as `rare->` only reads. The
    // call is made for absent values too, which keeps the reading order the same for every record.
    task.rare.set(&TaskRareFields::trashedAt, jsonOptional<QDateTime>(object, Field::trashedAt, path));
    task.rare.set(&TaskRareFields::trashedBatchId,
                  jsonOptional<QString>(object, Field::trashedBatchId, path));
    task.isTemplate = jsonRequired<bool>(object, Field::isTemplate, path);
    task.rare.set(&TaskRareFields::templateId, jsonOptional<ID<TaskItem>>(object, Field::templateId, path));
    task.rare.set(&TaskRareFields::instanceNumber, jsonOptional<qint64>(object, Field::instanceNumber, path));
    task.rare.set(&TaskRareFields::recurrence, jsonOptional<RecurrenceRule>(object, Field::recurrence, path));
    task.rare.set(&TaskRareFields::occurrenceDate,
                  jsonOptional<DayDate>(object, Field::occurrenceDate, path));
    task.areaId = jsonOptional<ID<Area>>(object, Field::areaId, path);
    task.projectId = jsonOptional<ID<Project>>(object, Field::projectId, path);
    task.parentId = jsonOptional<ID<TaskItem>>(object, Field::parentId, path);
    // Required, unlike the area, project and parent above: a record without tags still has to
    // carry this key, since a missing one throws instead of meaning no tags.
    task.tagIds = jsonRequired<std::vector<ID<Tag>>>(object, Field::tagIds, path);
    task.order = jsonOptional<LexoRank>(object, Field::order, path);
    task.type = jsonRequired<TaskType>(object, Field::type, path);
    task.rare.set(&TaskRareFields::loggedAreaName,
                  jsonOptional<QString>(object, Field::loggedAreaName, path));
    task.rare.set(&TaskRareFields::loggedProjectName,
                  jsonOptional<QString>(object, Field::loggedProjectName, path));
    task.rare.set(&TaskRareFields::loggedParentTitle,
                  jsonOptional<QString>(object, Field::loggedParentTitle, path));
    task.rare.set(&TaskRareFields::copyAttachmentsFrom,
                  jsonOptional<AttachmentCopySource>(object, Field::copyAttachmentsFrom, path));
    task.rare.set(&TaskRareFields::optionsJSON, jsonOptional<QString>(object, Field::optionsJSON, path));
    // Both revisions are required although they sit among the rare fields, because they are plain
    // numbers with no absent state. toJson writes them for every task, so its own output always
    // satisfies this.
    task.rare.set(&TaskRareFields::ruleRev, jsonRequired<qint64>(object, Field::ruleRev, path));
    task.rare.set(&TaskRareFields::ruleAckedRev, jsonRequired<qint64>(object, Field::ruleAckedRev, path));
    task.ruleCreatePending = jsonRequired<bool>(object, Field::ruleCreatePending, path);
    task.createdAt = jsonRequired<QDateTime>(object, Field::createdAt, path);
    task.updatedAt = jsonRequired<QDateTime>(object, Field::updatedAt, path);
    return task;
}

} // namespace vorlenk
