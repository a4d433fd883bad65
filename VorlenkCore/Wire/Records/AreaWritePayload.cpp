/*
 * Builds the JSON body of an area write, choosing per member between jsonPut, which drops an
 * absent optional, and putNullable, which writes null.
 */
#include "VorlenkCore/Wire/Records/AreaWritePayload.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

JsonObject AreaWritePayload::toJson() const {
    JsonObject object;
    jsonPut(object, u"name"_s, name);
    jsonPut(object, u"notes"_s, notes);
    jsonPut(object, u"order"_s, order);
    jsonPut(object, u"areaType"_s, areaType);
    WireJson::putNullable(object, u"cueColor"_s, cueColor);
    return object;
}

} // namespace vorlenk
