/*
 * Carries a project to and from a flat JSON object with one key per field. The two methods mirror
 * each other and share the Field constants, so a change to one needs the same change in the other.
 * Neither compares fields with one another: a project that is not completed but has a completedAt
 * passes through as it is.
 */
#include "VorlenkCore/Records/Project.h"

#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

// Each field has its own call, in the order of Project::fields. A field left out here still
// compiles but is missing from the output.
JsonObject Project::toJson() const {
    JsonObject object;
    jsonPut(object, Field::id, id);
    jsonPut(object, Field::name, name);
    jsonPut(object, Field::description, description);
    jsonPut(object, Field::notes, notes);
    jsonPut(object, Field::areaId, areaId);
    jsonPut(object, Field::order, order);
    // Put as held: an absent interval is not replaced by defaultReviewInterval, so the default is
    // never written as though it had been chosen.
    jsonPut(object, Field::reviewInterval, reviewInterval);
    jsonPut(object, Field::lastReviewedAt, lastReviewedAt);
    jsonPut(object, Field::isFlagged, isFlagged);
    jsonPut(object, Field::dueDate, dueDate);
    jsonPut(object, Field::startDate, startDate);
    jsonPut(object, Field::isCompleted, isCompleted);
    jsonPut(object, Field::completedAt, completedAt);
    jsonPut(object, Field::isLogged, isLogged);
    jsonPut(object, Field::isTrashed, isTrashed);
    jsonPut(object, Field::trashedAt, trashedAt);
    jsonPut(object, Field::trashedBatchId, trashedBatchId);
    jsonPut(object, Field::isSomedayMaybe, isSomedayMaybe);
    jsonPut(object, Field::copyAttachmentsFrom, copyAttachmentsFrom);
    jsonPut(object, Field::createdAt, createdAt);
    jsonPut(object, Field::updatedAt, updatedAt);
    return object;
}

Project Project::fromJson(const JsonObject& object, const QString& path) {
    // The result is built in one expression, so a failed read throws before the caller receives a
    // partly filled project. Identifier, name, the five flags and the two timestamps createdAt and
    // updatedAt are required. The struct's default of false does not stand in for a missing flag:
    // an object without "isLogged" is refused. The initialisers must keep the declaration order.
    return Project{
        .id = jsonRequired<ID<Project>>(object, Field::id, path),
        .name = jsonRequired<QString>(object, Field::name, path),
        .description = jsonOptional<QString>(object, Field::description, path),
        .notes = jsonOptional<QString>(object, Field::notes, path),
        .areaId = jsonOptional<ID<Area>>(object, Field::areaId, path),
        .order = jsonOptional<LexoRank>(object, Field::order, path),
        .reviewInterval = jsonOptional<qint64>(object, Field::reviewInterval, path),
        .lastReviewedAt = jsonOptional<QDateTime>(object, Field::lastReviewedAt, path),
        .isFlagged = jsonRequired<bool>(object, Field::isFlagged, path),
        .dueDate = jsonOptional<DayDate>(object, Field::dueDate, path),
        .startDate = jsonOptional<DayDate>(object, Field::startDate, path),
        .isCompleted = jsonRequired<bool>(object, Field::isCompleted, path),
        .completedAt = jsonOptional<QDateTime>(object, Field::completedAt, path),
        .isLogged = jsonRequired<bool>(object, Field::isLogged, path),
        .isTrashed = jsonRequired<bool>(object, Field::isTrashed, path),
        .trashedAt = jsonOptional<QDateTime>(object, Field::trashedAt, path),
        .trashedBatchId = jsonOptional<QString>(object, Field::trashedBatchId, path),
        .isSomedayMaybe = jsonRequired<bool>(object, Field::isSomedayMaybe, path),
        .copyAttachmentsFrom = jsonOptional<AttachmentCopySource>(object, Field::copyAttachmentsFrom, path),
        .createdAt = jsonRequired<QDateTime>(object, Field::createdAt, path),
        .updatedAt = jsonRequired<QDateTime>(object, Field::updatedAt, path),
    };
}

} // namespace vorlenk
