/*
 * Maps a tag mirror to and from its row, with five columns that all have to hold a value. decode
 * throws at the first one that is NULL or unreadable, so no half-filled mirror reaches the caller.
 */
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"

#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

const QString TableRecord<TagMirror>::table = TagMirror::tableName;
const QStringList TableRecord<TagMirror>::primaryKey{TagMirror::Field::id};

TagMirror TableRecord<TagMirror>::decode(const Row& row) {
    using namespace RowColumns;
    using Field = TagMirror::Field;
    TagMirror mirror;
    mirror.id = required<ID<TagMirror>>(row, Field::id);
    mirror.tagId = required<ID<Tag>>(row, Field::tagId);
    mirror.parentId = required<ID<Tag>>(row, Field::parentId);
    mirror.createdAt = required<QDateTime>(row, Field::createdAt);
    mirror.updatedAt = required<QDateTime>(row, Field::updatedAt);
    return mirror;
}

void TableRecord<TagMirror>::encode(const TagMirror& mirror, RowValues& values) {
    using Field = TagMirror::Field;
    // Under a Comparison where only parentId differs, this chain leaves two columns: id, to find
    // the row, and parentId.
    values.set(Field::id, mirror.id)
        .set(Field::tagId, mirror.tagId)
        .set(Field::parentId, mirror.parentId)
        .set(Field::createdAt, mirror.createdAt)
        .set(Field::updatedAt, mirror.updatedAt);
}

} // namespace vorlenk
