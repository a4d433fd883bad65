/*
 * Maps a tag to and from its row for the fetches and writes of TableRows. The id, the name and the
 * two times are required, while the colours, the shortcut and the parent may be NULL.
 */
#include "VorlenkCore/Database/Rows/TagRow.h"

#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

const QString TableRecord<Tag>::table = Tag::tableName;
const QStringList TableRecord<Tag>::primaryKey{Tag::Field::id};

Tag TableRecord<Tag>::decode(const Row& row) {
    using namespace RowColumns;
    using Field = Tag::Field;
    Tag tag;
    tag.id = required<ID<Tag>>(row, Field::id);
    tag.name = required<QString>(row, Field::name);
    tag.colorStyleClass = optional<QString>(row, Field::colorStyleClass);
    tag.customColor = optional<QString>(row, Field::customColor);
    tag.textColor = optional<QString>(row, Field::textColor);
    tag.shortcutKey = optional<QString>(row, Field::shortcutKey);
    // NULL means a tag without a parent, where a mirror's parentId is required.
    tag.parentId = optional<ID<Tag>>(row, Field::parentId);
    tag.createdAt = required<QDateTime>(row, Field::createdAt);
    tag.updatedAt = required<QDateTime>(row, Field::updatedAt);
    return tag;
}

void TableRecord<Tag>::encode(const Tag& tag, RowValues& values) {
    using Field = Tag::Field;
    // Without a Comparison an absent optional is still set, as NULL, so saving a tag whose
    // customColor was removed clears the stored one instead of leaving it.
    values.set(Field::id, tag.id)
        .set(Field::name, tag.name)
        .set(Field::colorStyleClass, tag.colorStyleClass)
        .set(Field::customColor, tag.customColor)
        .set(Field::textColor, tag.textColor)
        .set(Field::shortcutKey, tag.shortcutKey)
        .set(Field::parentId, tag.parentId)
        .set(Field::createdAt, tag.createdAt)
        .set(Field::updatedAt, tag.updatedAt);
}

} // namespace vorlenk
