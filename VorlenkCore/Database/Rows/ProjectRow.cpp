/*
 * Converts a project to and from its row, combining plain columns with a rank, calendar days and a
 * copy source. decode restores each column on its own and does not reconcile related ones, and
 * encode writes the fields as they stand. Keeping flags and their timestamps consistent is
 * therefore up to the code that edits a project.
 */
#include "VorlenkCore/Database/Rows/ProjectRow.h"

#include "VorlenkCore/Database/Rows/RecordColumnCodecs.h"
#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

const QString TableRecord<Project>::table = Project::tableName;
const QStringList TableRecord<Project>::primaryKey{Project::Field::id};

Project TableRecord<Project>::decode(const Row& row) {
    using namespace RowColumns;
    using Field = Project::Field;
    Project project;
    project.id = required<ID<Project>>(row, Field::id);
    project.name = required<QString>(row, Field::name);
    project.description = optional<QString>(row, Field::description);
    project.notes = optional<QString>(row, Field::notes);
    // The identifier codec accepts empty text as an id, so a project without an area should carry
    // no value here, not an empty id.
    project.areaId = optional<ID<Area>>(row, Field::areaId);
    project.order = rank(row, Field::order);
    project.reviewInterval = optional<qint64>(row, Field::reviewInterval);
    project.lastReviewedAt = optional<QDateTime>(row, Field::lastReviewedAt);
    project.isFlagged = required<bool>(row, Field::isFlagged);
    // Due and start dates are calendar days without a time or zone, stored like "2025-03-09",
    // while the other dates here are UTC instants. Reading one kind with the other's type would
    // change its meaning.
    project.dueDate = optional<DayDate>(row, Field::dueDate);
    project.startDate = optional<DayDate>(row, Field::startDate);
    // The completed flag and completedAt are separate columns, as are isTrashed and trashedAt, so
    // a row can hold one without the other and still decode.
    project.isCompleted = required<bool>(row, Field::isCompleted);
    project.completedAt = optional<QDateTime>(row, Field::completedAt);
    project.isLogged = required<bool>(row, Field::isLogged);
    project.isTrashed = required<bool>(row, Field::isTrashed);
    project.trashedAt = optional<QDateTime>(row, Field::trashedAt);
    project.trashedBatchId = optional<QString>(row, Field::trashedBatchId);
    project.isSomedayMaybe = required<bool>(row, Field::isSomedayMaybe);
    // Needs the AttachmentCopySource codec from RecordColumnCodecs.h, because the general
    // ColumnCodec template has no definition to fall back on.
    project.copyAttachmentsFrom = optional<AttachmentCopySource>(row, Field::copyAttachmentsFrom);
    project.createdAt = required<QDateTime>(row, Field::createdAt);
    project.updatedAt = required<QDateTime>(row, Field::updatedAt);
    return project;
}

void TableRecord<Project>::encode(const Project& project, RowValues& values) {
    using Field = Project::Field;
    // saveOver runs this chain to compare fields: if only isFlagged and updatedAt differ, the
    // update carries id and those two, leaving the other 18 columns alone.
    values.set(Field::id, project.id)
        .set(Field::name, project.name)
        .set(Field::description, project.description)
        .set(Field::notes, project.notes)
        .set(Field::areaId, project.areaId)
        .set(Field::order, project.order)
        .set(Field::reviewInterval, project.reviewInterval)
        .set(Field::lastReviewedAt, project.lastReviewedAt)
        .set(Field::isFlagged, project.isFlagged)
        .set(Field::dueDate, project.dueDate)
        .set(Field::startDate, project.startDate)
        .set(Field::isCompleted, project.isCompleted)
        .set(Field::completedAt, project.completedAt)
        .set(Field::isLogged, project.isLogged)
        .set(Field::isTrashed, project.isTrashed)
        .set(Field::trashedAt, project.trashedAt)
        .set(Field::trashedBatchId, project.trashedBatchId)
        .set(Field::isSomedayMaybe, project.isSomedayMaybe)
        .set(Field::copyAttachmentsFrom, project.copyAttachmentsFrom)
        .set(Field::createdAt, project.createdAt)
        .set(Field::updatedAt, project.updatedAt);
}

} // namespace vorlenk
