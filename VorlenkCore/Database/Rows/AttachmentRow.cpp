/*
 * Maps an attachment's metadata to one row and back. decode and encode cover the same sixteen
 * columns, and the file's bytes are not among them, only its paths. The general codecs for text,
 * identifiers, integers, booleans and instants are enough here, so no record-specific codec is
 * included.
 */
#include "VorlenkCore/Database/Rows/AttachmentRow.h"

#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

const QString TableRecord<Attachment>::table = Attachment::tableName;
// The key is the id alone; saveOver passes it on to find the row to update and to tell a changed
// row from a different one.
const QStringList TableRecord<Attachment>::primaryKey{Attachment::Field::id};

Attachment TableRecord<Attachment>::decode(const Row& row) {
    using namespace RowColumns;
    using Field = Attachment::Field;
    Attachment attachment;
    attachment.id = required<ID<Attachment>>(row, Field::id);
    attachment.remoteId = optional<QString>(row, Field::remoteId);
    // Task and project are read independently: nothing here demands exactly one owner, so code
    // that relies on that has to check it itself.
    attachment.taskId = optional<ID<TaskItem>>(row, Field::taskId);
    attachment.projectId = optional<ID<Project>>(row, Field::projectId);
    attachment.filename = required<QString>(row, Field::filename);
    attachment.mimeType = optional<QString>(row, Field::mimeType);
    // The size is 64-bit, since a file of 3 GiB (3221225472 bytes) would already be out of range
    // for the int codec.
    attachment.size = required<qint64>(row, Field::size);
    attachment.uploadedAt = optional<QDateTime>(row, Field::uploadedAt);
    attachment.filePath = optional<QString>(row, Field::filePath);
    attachment.thumbnailPath = optional<QString>(row, Field::thumbnailPath);
    attachment.lastAccessedAt = optional<QDateTime>(row, Field::lastAccessedAt);
    attachment.isPinned = required<bool>(row, Field::isPinned);
    attachment.expiresAt = optional<QDateTime>(row, Field::expiresAt);
    // expiresAt and expiredAt share one type, as do filePath and thumbnailPath, so the compiler
    // does not catch a swapped pair here or in encode.
    attachment.expiredAt = optional<QDateTime>(row, Field::expiredAt);
    attachment.createdAt = required<QDateTime>(row, Field::createdAt);
    attachment.updatedAt = required<QDateTime>(row, Field::updatedAt);
    return attachment;
}

void TableRecord<Attachment>::encode(const Attachment& attachment, RowValues& values) {
    using Field = Attachment::Field;
    values.set(Field::id, attachment.id)
        .set(Field::remoteId, attachment.remoteId)
        .set(Field::taskId, attachment.taskId)
        .set(Field::projectId, attachment.projectId)
        .set(Field::filename, attachment.filename)
        .set(Field::mimeType, attachment.mimeType)
        .set(Field::size, attachment.size)
        .set(Field::uploadedAt, attachment.uploadedAt)
        .set(Field::filePath, attachment.filePath)
        .set(Field::thumbnailPath, attachment.thumbnailPath)
        .set(Field::lastAccessedAt, attachment.lastAccessedAt)
        .set(Field::isPinned, attachment.isPinned)
        .set(Field::expiresAt, attachment.expiresAt)
        .set(Field::expiredAt, attachment.expiredAt)
        .set(Field::createdAt, attachment.createdAt)
        .set(Field::updatedAt, attachment.updatedAt);
}

} // namespace vorlenk
