/*
 * Carries an event between its struct and a JSON object, with equality and a hash over the same
 * six fields. The two times go through WidgetMoment in both directions, while the other fields use
 * the general codecs.
 */
#pragma once

#include "Platform/Json/JsonCodec.h"
#include "Platform/Util/HashOptional.h"
#include "VorlenkCore/Integration/Widgets/WidgetMoment.h"

#include <QDateTime>
#include <optional>

namespace vorlenk {

// One calendar event as the widgets show it.
struct WidgetEvent {
    QString id;
    QString title;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    // The calendar's colour as hexadecimal text.
    std::optional<QString> colorHex;

    bool operator==(const WidgetEvent&) const = default;
};

inline size_t qHash(const WidgetEvent& event, size_t seed = 0) {
    // The hash of the five plain fields is the seed for the optional colour, so a new field that
    // equality compares can be added to the inner call.
    return hashOptional(qHashMulti(seed, event.id, event.title, event.start, event.end, event.isAllDay),
                        event.colorHex);
}

template <> struct JsonCodec<WidgetEvent> {
    static JsonValue encode(const WidgetEvent& event) {
        JsonObject object;
        jsonPut(object, QStringLiteral("id"), event.id);
        jsonPut(object, QStringLiteral("title"), event.title);
        // Writing drops any part of a second, so an event starting at 09:00:00.500 reads back as
        // 09:00:00 and no longer equals the one written.
        object.insert(QStringLiteral("start"), WidgetMoment::encode(event.start));
        object.insert(QStringLiteral("end"), WidgetMoment::encode(event.end));
        jsonPut(object, QStringLiteral("isAllDay"), event.isAllDay);
        jsonPut(object, QStringLiteral("colorHex"), event.colorHex);
        return object;
    }
    static WidgetEvent decode(const JsonValue& json, const QString& path) {
        const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
        // Filled by position in the order of the fields; only the colour may be absent.
        return {jsonRequired<QString>(object, QStringLiteral("id"), path),
                jsonRequired<QString>(object, QStringLiteral("title"), path),
                WidgetMoment::required(object, QStringLiteral("start"), path),
                WidgetMoment::required(object, QStringLiteral("end"), path),
                jsonRequired<bool>(object, QStringLiteral("isAllDay"), path),
                jsonOptional<QString>(object, QStringLiteral("colorHex"), path)};
    }
};

} // namespace vorlenk
