#include "VorlenkCore/Wire/Records/CopyAttachmentsFromWire.h"

namespace vorlenk {

// Both members are strings filled by position, so swapping the two values would still compile but
// send them under the wrong keys.
CopyAttachmentsFromWire CopyAttachmentsFromWire::from(const AttachmentCopySource& source) {
    return {toRaw(source.kind()), source.id()};
}

JsonObject CopyAttachmentsFromWire::toJson() const {
    JsonObject object;
    jsonPut(object, QStringLiteral("type"), type);
    jsonPut(object, QStringLiteral("id"), id);
    return object;
}

} // namespace vorlenk
