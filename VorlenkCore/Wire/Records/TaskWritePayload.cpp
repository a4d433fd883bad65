/*
 * Builds the JSON body of a task upsert member by member. EntityPayload::toJson calls this when it
 * holds a task, and its qHash hashes the resulting text. A new member must be added here as well
 * as to the struct, since the defaulted comparison would see it but the body would not carry it.
 */
#include "VorlenkCore/Wire/Records/TaskWritePayload.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

JsonObject TaskWritePayload::toJson() const {
    JsonObject object;
    jsonPut(object, u"title"_s, title);
    jsonPut(object, u"notes"_s, notes);
    jsonPut(object, u"isCompleted"_s, isCompleted);
    jsonPut(object, u"completion"_s, completion);
    // The helper decides what absence looks like: with no startDate the key is still written, as
    // null, while jsonPut leaves an absent order out altogether.
    WireJson::putNullable(object, u"startDate"_s, startDate);
    WireJson::putNullable(object, u"dueDate"_s, dueDate);
    jsonPut(object, u"isFlagged"_s, isFlagged);
    jsonPut(object, u"isInToday"_s, isInToday);
    jsonPut(object, u"isInSomedayMaybe"_s, isInSomedayMaybe);
    jsonPut(object, u"isWaitingFor"_s, isWaitingFor);
    jsonPut(object, u"isDelegated"_s, isDelegated);
    jsonPut(object, u"isLogged"_s, isLogged);
    jsonPut(object, u"isTrashed"_s, isTrashed);
    WireJson::putNullable(object, u"trashedBatchId"_s, trashedBatchId);
    WireJson::putNullable(object, u"areaId"_s, areaId);
    WireJson::putNullable(object, u"projectId"_s, projectId);
    WireJson::putNullable(object, u"parentId"_s, parentId);
    jsonPut(object, u"tagIds"_s, tagIds);
    jsonPut(object, u"order"_s, order);
    jsonPut(object, u"type"_s, type);
    jsonPut(object, u"copyAttachmentsFrom"_s, copyAttachmentsFrom);
    jsonPut(object, u"completedOn"_s, completedOn);
    jsonPut(object, u"templateId"_s, templateId);
    jsonPut(object, u"occurrenceDate"_s, occurrenceDate);
    jsonPut(object, u"options"_s, options);
    return object;
}

} // namespace vorlenk
