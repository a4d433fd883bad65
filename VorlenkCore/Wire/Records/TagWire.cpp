/*
 * Turns a server tag object into a TagWire, with the id as the only required member. Since a
 * missing key and a null both give none, a caller cannot tell from parentId whether the server
 * cleared the parent or left it out; the same holds for the colours and the shortcut.
 */
#include "VorlenkCore/Wire/Records/TagWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

TagWire TagWire::fromJson(const JsonObject& object, const QString& path) {
    return TagWire{
        .id = jsonRequired<QString>(object, u"id"_s, path),
        .name = jsonOptional<QString>(object, u"name"_s, path),
        .colorStyleClass = jsonOptional<QString>(object, u"colorStyleClass"_s, path),
        .customColor = jsonOptional<QString>(object, u"customColor"_s, path),
        .textColor = jsonOptional<QString>(object, u"textColor"_s, path),
        .parentId = jsonOptional<QString>(object, u"parentId"_s, path),
        .createdAt = WireJson::optionalInstant(object, u"createdAt"_s, path),
        .updatedAt = WireJson::optionalInstant(object, u"updatedAt"_s, path),
        .shortcutKey = jsonOptional<QString>(object, u"shortcutKey"_s, path),
    };
}

} // namespace vorlenk
