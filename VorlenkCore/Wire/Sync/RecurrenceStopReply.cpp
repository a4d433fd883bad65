/*
 * Reads the reply to stopping a series; the stop time is looked up by hand because a value of the
 * wrong type must not throw.
 */
#include "VorlenkCore/Wire/Sync/RecurrenceStopReply.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

RecurrenceStopReply RecurrenceStopReply::fromJson(const JsonObject& object, const QString& path) {
    RecurrenceStopReply reply{.templateId = jsonRequired<QString>(object, u"templateId"_s, path)};
    if (const JsonValue* stoppedAt = object.find(u"stoppedAt"_s); stoppedAt && stoppedAt->isString()) {
        reply.stoppedAt = RFC3339::date(stoppedAt->toString());
    }
    return reply;
}

} // namespace vorlenk
