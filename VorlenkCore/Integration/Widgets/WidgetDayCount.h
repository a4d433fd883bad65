/*
 * Pairs a day with a number and gives the pair equality, a matching hash and a JSON form of two
 * keys. Reading goes through jsonRequired for both keys, so an entry without its count is refused
 * rather than read as 0.
 */
#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Dates/DayDate.h"

namespace vorlenk {

// One day of the widgets' forecast strip and how much is on it.
struct WidgetDayCount {
    DayDate day;
    qint64 count = 0;

    bool operator==(const WidgetDayCount&) const = default;
};

inline size_t qHash(const WidgetDayCount& entry, size_t seed = 0) {
    return qHashMulti(seed, entry.day, entry.count);
}

template <> struct JsonCodec<WidgetDayCount> {
    static JsonValue encode(const WidgetDayCount& entry) {
        JsonObject object;
        jsonPut(object, QStringLiteral("day"), entry.day);
        jsonPut(object, QStringLiteral("count"), entry.count);
        return object;
    }
    static WidgetDayCount decode(const JsonValue& json, const QString& path) {
        const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
        // The values fill the struct by position, so they must stay in the order its fields are
        // declared.
        return {jsonRequired<DayDate>(object, QStringLiteral("day"), path),
                jsonRequired<qint64>(object, QStringLiteral("count"), path)};
    }
};

} // namespace vorlenk
