/*
 * Converts an area to a JSON object and back. Both directions take their keys from Area::Field, so
 * a new field has to be added to both methods to survive a round trip.
 */
#include "VorlenkCore/Records/Area.h"

#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

JsonObject Area::toJson() const {
    JsonObject object;
    jsonPut(object, Field::id, id);
    jsonPut(object, Field::name, name);
    jsonPut(object, Field::notes, notes);
    jsonPut(object, Field::order, order);
    jsonPut(object, Field::areaType, areaType);
    jsonPut(object, Field::createdAt, createdAt);
    jsonPut(object, Field::updatedAt, updatedAt);
    jsonPut(object, Field::cueColor, cueColor);
    return object;
}

// Notes, order and cue colour may be missing; the other keys are required. The initialisers must
// follow the order in which the struct declares its fields.
Area Area::fromJson(const JsonObject& object, const QString& path) {
    return Area{
        .id = jsonRequired<ID<Area>>(object, Field::id, path),
        .name = jsonRequired<QString>(object, Field::name, path),
        .notes = jsonOptional<QString>(object, Field::notes, path),
        .order = jsonOptional<LexoRank>(object, Field::order, path),
        .areaType = jsonRequired<AreaType>(object, Field::areaType, path),
        .createdAt = jsonRequired<QDateTime>(object, Field::createdAt, path),
        .updatedAt = jsonRequired<QDateTime>(object, Field::updatedAt, path),
        .cueColor = jsonOptional<QString>(object, Field::cueColor, path),
    };
}

} // namespace vorlenk
