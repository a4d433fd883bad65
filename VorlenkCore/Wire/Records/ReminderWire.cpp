/*
 * Turns a server reminder object into a ReminderWire, requiring only the id; even the owning
 * taskId and the scheduled time may be absent, so callers must check them before use.
 */
#include "VorlenkCore/Wire/Records/ReminderWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

ReminderWire ReminderWire::fromJson(const JsonObject& object, const QString& path) {
    return ReminderWire{
        .id = jsonRequired<QString>(object, u"id"_s, path),
        .taskId = jsonOptional<QString>(object, u"taskId"_s, path),
        .scheduledAt = WireJson::optionalInstant(object, u"scheduledAt"_s, path),
        .message = jsonOptional<QString>(object, u"message"_s, path),
        .isSent = jsonOptional<bool>(object, u"isSent"_s, path),
        .createdAt = WireJson::optionalInstant(object, u"createdAt"_s, path),
    };
}

} // namespace vorlenk
