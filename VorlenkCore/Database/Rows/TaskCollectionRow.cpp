/*
 * Maps a task collection to and from its row, and teaches the column reads and writes to handle
 * its match logic as raw text. The filter rules pass through as plain text in both directions, so
 * decode does not notice rules that are malformed JSON.
 */
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"

#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

// Has to stand before decode and encode: both use this codec, and a specialisation declared after
// its first use is ill-formed.
template <>
struct ColumnCodec<CollectionMatchLogic>
    : RawTextColumnCodec<CollectionMatchLogic, toRaw, collectionMatchLogicFromRaw> {
    // Ends the message of failValue, as in "holds ..., not a match logic".
    static constexpr auto expected = "a match logic";
};

const QString TableRecord<TaskCollection>::table = TaskCollection::tableName;
const QStringList TableRecord<TaskCollection>::primaryKey{TaskCollection::Field::id};

TaskCollection TableRecord<TaskCollection>::decode(const Row& row) {
    using namespace RowColumns;
    using Field = TaskCollection::Field;
    TaskCollection collection;
    collection.id = required<ID<TaskCollection>>(row, Field::id);
    collection.name = required<QString>(row, Field::name);
    collection.icon = optional<QString>(row, Field::icon);
    collection.filterRulesJSON = required<QString>(row, Field::filterRulesJSON);
    collection.matchLogic = required<CollectionMatchLogic>(row, Field::matchLogic);
    // NULL stays apart from 0: it reads as no sort order.
    collection.sortOrder = optional<qint64>(row, Field::sortOrder);
    collection.createdAt = required<QDateTime>(row, Field::createdAt);
    collection.updatedAt = required<QDateTime>(row, Field::updatedAt);
    return collection;
}

void TableRecord<TaskCollection>::encode(const TaskCollection& collection, RowValues& values) {
    using Field = TaskCollection::Field;
    // filterRulesJSON goes through set and not setJson, since the field already holds JSON text
    // and setJson would encode that text once more.
    values.set(Field::id, collection.id)
        .set(Field::name, collection.name)
        .set(Field::icon, collection.icon)
        .set(Field::filterRulesJSON, collection.filterRulesJSON)
        .set(Field::matchLogic, collection.matchLogic)
        .set(Field::sortOrder, collection.sortOrder)
        .set(Field::createdAt, collection.createdAt)
        .set(Field::updatedAt, collection.updatedAt);
}

} // namespace vorlenk
