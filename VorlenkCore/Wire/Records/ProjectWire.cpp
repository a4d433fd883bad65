/*
 * Turns a server project object into a ProjectWire. The id is required and read first; the other
 * members become optionals. Attachments are decoded as nested AttachmentWire values, so their
 * tolerant id rule applies here too, and an attachment without a usable id raises a JsonError
 * while the project is being read.
 */
#include "VorlenkCore/Wire/Records/ProjectWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

// Instants and days are read differently: completedAt and its like go through optionalInstant into
// a QDateTime, while dueDate and startDate stay text, so no time zone can shift the day.
ProjectWire ProjectWire::fromJson(const JsonObject& object, const QString& path) {
    return ProjectWire{
        .id = jsonRequired<QString>(object, u"id"_s, path),
        .name = jsonOptional<QString>(object, u"name"_s, path),
        .description = jsonOptional<QString>(object, u"description"_s, path),
        .notes = jsonOptional<QString>(object, u"notes"_s, path),
        .areaId = jsonOptional<QString>(object, u"areaId"_s, path),
        .order = jsonOptional<QString>(object, u"order"_s, path),
        .reviewInterval = jsonOptional<qint64>(object, u"reviewInterval"_s, path),
        .lastReviewedAt = WireJson::optionalInstant(object, u"lastReviewedAt"_s, path),
        .isFlagged = jsonOptional<bool>(object, u"isFlagged"_s, path),
        .dueDate = jsonOptional<QString>(object, u"dueDate"_s, path),
        .startDate = jsonOptional<QString>(object, u"startDate"_s, path),
        .isCompleted = jsonOptional<bool>(object, u"isCompleted"_s, path),
        .completedAt = WireJson::optionalInstant(object, u"completedAt"_s, path),
        .isLogged = jsonOptional<bool>(object, u"isLogged"_s, path),
        .isTrashed = jsonOptional<bool>(object, u"isTrashed"_s, path),
        .trashedAt = WireJson::optionalInstant(object, u"trashedAt"_s, path),
        .trashedBatchId = jsonOptional<QString>(object, u"trashedBatchId"_s, path),
        .isSomedayMaybe = jsonOptional<bool>(object, u"isSomedayMaybe"_s, path),
        .attachments = jsonOptional<std::vector<AttachmentWire>>(object, u"attachments"_s, path),
        .createdAt = WireJson::optionalInstant(object, u"createdAt"_s, path),
        .updatedAt = WireJson::optionalInstant(object, u"updatedAt"_s, path),
    };
}

} // namespace vorlenk
