/*
 * Turns a repeat rule into the body the server is sent: make copies the kept members and toJson
 * writes them. A further rule member goes out only once it is added to the struct, to make and to
 * toJson.
 */
#include "VorlenkCore/Wire/Sync/RecurrenceWriteBody.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

RecurrenceWriteBody RecurrenceWriteBody::make(const RecurrenceRule& rule,
                                              const std::optional<ID<TaskItem>>& templateId) {
    return RecurrenceWriteBody{
        .templateId = templateId,
        .repeatMode = rule.repeatMode,
        .rruleString = rule.rruleString,
        .dtstart = rule.dtstart,
        .dateAnchor = rule.dateAnchor,
        .dateOffsetDays = rule.dateOffsetDays,
        .until = rule.until,
        .count = rule.count,
        .exdates = rule.exdates,
    };
}

JsonObject RecurrenceWriteBody::toJson() const {
    JsonObject object;
    if (templateId) {
        jsonPut(object, u"templateId"_s, templateId->rawValue.toLower());
    }
    jsonPut(object, u"repeatMode"_s, toRaw(repeatMode));
    // A rule with a count of 10 and no end day sends "count": 10 and "until": null, so the body
    // states outright that there is no end day.
    WireJson::putNullable(object, u"rruleString"_s, rruleString);
    WireJson::putNullable(object, u"dtstart"_s, dtstart);
    jsonPut(object, u"dateAnchor"_s, toRaw(dateAnchor));
    WireJson::putNullable(object, u"dateOffsetDays"_s, dateOffsetDays);
    WireJson::putNullable(object, u"until"_s, until);
    WireJson::putNullable(object, u"count"_s, count);
    jsonPut(object, u"exdates"_s, exdates);
    return object;
}

} // namespace vorlenk
