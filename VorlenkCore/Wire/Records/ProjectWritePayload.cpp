/*
 * Builds the JSON body of a project write, where the helper chosen on each line decides what an
 * absent optional becomes.
 */
#include "VorlenkCore/Wire/Records/ProjectWritePayload.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

// With areaId and order both absent, the body holds "areaId": null but no order key, so exchanging
// jsonPut and putNullable changes the message. The trash time that ProjectWire reads has no
// counterpart here; only the flag and the batch id are written.
JsonObject ProjectWritePayload::toJson() const {
    JsonObject object;
    jsonPut(object, u"name"_s, name);
    jsonPut(object, u"description"_s, description);
    jsonPut(object, u"notes"_s, notes);
    WireJson::putNullable(object, u"areaId"_s, areaId);
    jsonPut(object, u"order"_s, order);
    jsonPut(object, u"reviewInterval"_s, reviewInterval);
    WireJson::putNullableInstant(object, u"lastReviewedAt"_s, lastReviewedAt);
    jsonPut(object, u"isFlagged"_s, isFlagged);
    WireJson::putNullable(object, u"dueDate"_s, dueDate);
    WireJson::putNullable(object, u"startDate"_s, startDate);
    jsonPut(object, u"isCompleted"_s, isCompleted);
    WireJson::putNullableInstant(object, u"completedAt"_s, completedAt);
    jsonPut(object, u"isLogged"_s, isLogged);
    jsonPut(object, u"isTrashed"_s, isTrashed);
    WireJson::putNullable(object, u"trashedBatchId"_s, trashedBatchId);
    jsonPut(object, u"copyAttachmentsFrom"_s, copyAttachmentsFrom);
    return object;
}

} // namespace vorlenk
