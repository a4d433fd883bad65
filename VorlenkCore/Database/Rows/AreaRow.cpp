/*
 * Carries an area between the Area struct and its table row. decode fills an Area from the named
 * columns, and encode sets the same eight columns, which changedColumns also compares, so a field
 * missing from encode is neither stored nor noticed as changed.
 */
#include "VorlenkCore/Database/Rows/AreaRow.h"

#include "VorlenkCore/Database/Rows/RecordColumnCodecs.h"
#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

const QString TableRecord<Area>::table = Area::tableName;
const QStringList TableRecord<Area>::primaryKey{Area::Field::id};

Area TableRecord<Area>::decode(const Row& row) {
    using namespace RowColumns;
    using Field = Area::Field;
    Area area;
    area.id = required<ID<Area>>(row, Field::id);
    area.name = required<QString>(row, Field::name);
    area.notes = optional<QString>(row, Field::notes);
    // The order goes through the rank helper instead of required or optional, as a project's order
    // does, so both kinds treat a stored order alike.
    area.order = rank(row, Field::order);
    area.areaType = required<AreaType>(row, Field::areaType);
    area.createdAt = required<QDateTime>(row, Field::createdAt);
    area.updatedAt = required<QDateTime>(row, Field::updatedAt);
    area.cueColor = optional<QString>(row, Field::cueColor);
    return area;
}

void TableRecord<Area>::encode(const Area& area, RowValues& values) {
    using Field = Area::Field;
    values.set(Field::id, area.id)
        .set(Field::name, area.name)
        .set(Field::notes, area.notes)
        .set(Field::order, area.order)
        .set(Field::areaType, area.areaType)
        .set(Field::createdAt, area.createdAt)
        .set(Field::updatedAt, area.updatedAt)
        .set(Field::cueColor, area.cueColor);
}

} // namespace vorlenk
