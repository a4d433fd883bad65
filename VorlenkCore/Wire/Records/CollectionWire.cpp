/*
 * Turns a server collection object into a CollectionWire, where only the id is required. The
 * initializers run in the order written, so the id is read first, and C++ requires that order to
 * match the member declarations.
 */
#include "VorlenkCore/Wire/Records/CollectionWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

CollectionWire CollectionWire::fromJson(const JsonObject& object, const QString& path) {
    return CollectionWire{
        .id = jsonRequired<QString>(object, u"id"_s, path),
        .name = jsonOptional<QString>(object, u"name"_s, path),
        .icon = jsonOptional<QString>(object, u"icon"_s, path),
        .filterRules = jsonOptional<AnyJSON>(object, u"filterRules"_s, path),
        .matchLogic = jsonOptional<QString>(object, u"matchLogic"_s, path),
        .sortOrder = jsonOptional<qint64>(object, u"sortOrder"_s, path),
        .createdAt = WireJson::optionalInstant(object, u"createdAt"_s, path),
        .updatedAt = WireJson::optionalInstant(object, u"updatedAt"_s, path),
    };
}

} // namespace vorlenk
