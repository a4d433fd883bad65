#include "VorlenkCore/Wire/Records/AreaWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

AreaWire AreaWire::fromJson(const JsonObject& object, const QString& path) {
    return AreaWire{
        .id = jsonRequired<QString>(object, u"id"_s, path),
        .name = jsonOptional<QString>(object, u"name"_s, path),
        .notes = jsonOptional<QString>(object, u"notes"_s, path),
        .order = jsonOptional<QString>(object, u"order"_s, path),
        .areaType = jsonOptional<QString>(object, u"areaType"_s, path),
        .createdAt = WireJson::optionalInstant(object, u"createdAt"_s, path),
        .updatedAt = WireJson::optionalInstant(object, u"updatedAt"_s, path),
        .cueColor = jsonOptional<QString>(object, u"cueColor"_s, path),
    };
}

} // namespace vorlenk
