/*
 * Turns an embedded tag object into a TagEmbedWire, with TaskWire reading its tags as a list of
 * these.
 */
#include "VorlenkCore/Wire/Records/TagEmbedWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

TagEmbedWire TagEmbedWire::fromJson(const JsonObject& object, const QString& path) {
    return TagEmbedWire{
        .id = jsonRequired<QString>(object, u"id"_s, path),
        .name = jsonOptional<QString>(object, u"name"_s, path),
    };
}

} // namespace vorlenk
