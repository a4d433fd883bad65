/*
 * Builds the JSON body of a plan write; the lists are plain vectors, so unlike in PlanWire they
 * cannot be absent, only empty.
 */
#include "VorlenkCore/Wire/Records/PlanWritePayload.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

JsonObject PlanWritePayload::toJson() const {
    JsonObject object;
    jsonPut(object, u"name"_s, name);
    jsonPut(object, u"glyph"_s, glyph);
    jsonPut(object, u"options"_s, options);
    jsonPut(object, u"sortOrder"_s, sortOrder);
    jsonPut(object, u"isActive"_s, isActive);
    jsonPut(object, u"taskIds"_s, taskIds);
    jsonPut(object, u"projectIds"_s, projectIds);
    return object;
}

} // namespace vorlenk
