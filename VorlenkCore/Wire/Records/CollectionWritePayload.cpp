/*
 * Builds the JSON body of a collection write; icon is the one optional, and jsonPut leaves its key
 * out when it is empty.
 */
#include "VorlenkCore/Wire/Records/CollectionWritePayload.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

JsonObject CollectionWritePayload::toJson() const {
    JsonObject object;
    jsonPut(object, u"name"_s, name);
    jsonPut(object, u"icon"_s, icon);
    jsonPut(object, u"filterRules"_s, filterRules);
    jsonPut(object, u"matchLogic"_s, matchLogic);
    jsonPut(object, u"sortOrder"_s, sortOrder);
    return object;
}

} // namespace vorlenk
