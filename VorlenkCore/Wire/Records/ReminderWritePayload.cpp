#include "VorlenkCore/Wire/Records/ReminderWritePayload.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

// Converting to UTC first makes the fixed offset true: 14:05:09.750 at +02:00 becomes
// "12:05:09+00:00" after the date, the fraction cut rather than rounded.
QString ReminderWritePayload::timestamp(const QDateTime& instant) {
    return instant.toUTC().toString(u"yyyy-MM-ddTHH:mm:ss"_s) + u"+00:00"_s;
}

JsonObject ReminderWritePayload::toJson() const {
    JsonObject object;
    jsonPut(object, u"id"_s, id);
    jsonPut(object, u"scheduledAt"_s, scheduledAt);
    WireJson::putNullable(object, u"message"_s, message);
    jsonPut(object, u"isSent"_s, isSent);
    return object;
}

} // namespace vorlenk
