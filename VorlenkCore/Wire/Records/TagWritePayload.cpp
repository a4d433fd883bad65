/*
 * Builds the JSON body of a tag write; putNullable keeps the four optional keys present, so a
 * cleared value is stated rather than left out.
 */
#include "VorlenkCore/Wire/Records/TagWritePayload.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

JsonObject TagWritePayload::toJson() const {
    JsonObject object;
    jsonPut(object, u"name"_s, name);
    WireJson::putNullable(object, u"colorStyleClass"_s, colorStyleClass);
    WireJson::putNullable(object, u"customColor"_s, customColor);
    WireJson::putNullable(object, u"parentId"_s, parentId);
    WireJson::putNullable(object, u"shortcutKey"_s, shortcutKey);
    return object;
}

} // namespace vorlenk
