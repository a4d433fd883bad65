/*
 * Turns a server tag mirror object into a TagMirrorWire. Three identifiers are required, so even a
 * deletion notice must carry its tagId and parentId; with only id and deletedAt it would not
 * decode.
 */
#include "VorlenkCore/Wire/Records/TagMirrorWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

TagMirrorWire TagMirrorWire::fromJson(const JsonObject& object, const QString& path) {
    return TagMirrorWire{
        .id = jsonRequired<QString>(object, u"id"_s, path),
        .tagId = jsonRequired<QString>(object, u"tagId"_s, path),
        .parentId = jsonRequired<QString>(object, u"parentId"_s, path),
        .createdAt = WireJson::optionalInstant(object, u"createdAt"_s, path),
        .updatedAt = WireJson::optionalInstant(object, u"updatedAt"_s, path),
        .deletedAt = WireJson::optionalInstant(object, u"deletedAt"_s, path),
    };
}

} // namespace vorlenk
