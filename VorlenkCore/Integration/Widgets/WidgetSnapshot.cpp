/*
 * Writes the widget document as canonical JSON and reads it back. Writing puts in every field,
 * while reading is strict about the first seven keys and gives the later ones a default, so a
 * document without them still loads. An error thrown for any value ends the whole read, and no
 * partly filled snapshot is returned.
 */
#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"

#include "Platform/Json/CanonicalJson.h"

#include <algorithm>

namespace vorlenk {

namespace {

template <class T> std::vector<T> listOrEmpty(const JsonObject& object, const QString& key) {
    // An absent list becomes an empty one, but a member that its codec refuses still throws.
    return jsonOptional<std::vector<T>>(object, key).value_or(std::vector<T>{});
}

// The first `limit` members of an optional list; the rest are not read, so a file that holds far more
// than the application writes costs no more than one within the limit.
template <class T> std::vector<T> leading(const JsonObject& object, const QString& key, qsizetype limit) {
    const JsonValue* json = object.find(key);
    if (!json || json->isNull())
        return {};
    // The type is checked by hand because the list is not passed to the vector codec, which would
    // decode all its members.
    if (!json->isArray())
        throw JsonError::wrongType(key, QStringLiteral("an array"));
    const JsonArray& array = json->toArray();
    std::vector<T> values;
    // The limit bounds the reservation as well as the loop: an array of 5000 with a limit of 8
    // reserves and decodes 8. A bad ninth member therefore goes unnoticed.
    values.reserve(size_t(std::min(array.size(), limit)));
    for (qsizetype i = 0; i < array.size() && i < limit; ++i)
        values.push_back(JsonCodec<T>::decode(array.at(i), jsonPath(key, i)));
    return values;
}

} // namespace

QByteArray WidgetSnapshot::encoded() const {
    JsonObject object;
    jsonPut(object, QStringLiteral("environment"), environment);
    // Cut to the whole second on writing, so a snapshot made at 10:15:30.250 does not equal its
    // decoded copy.
    object.insert(QStringLiteral("generatedAt"), WidgetMoment::encode(generatedAt));
    jsonPut(object, QStringLiteral("today"), today);
    jsonPut(object, QStringLiteral("todayCount"), todayCount);
    jsonPut(object, QStringLiteral("inboxCount"), inboxCount);
    jsonPut(object, QStringLiteral("todayTasks"), todayTasks);
    jsonPut(object, QStringLiteral("forecast"), forecast);
    jsonPut(object, QStringLiteral("overdueCount"), overdueCount);
    jsonPut(object, QStringLiteral("inboxTasks"), inboxTasks);
    jsonPut(object, QStringLiteral("upcomingTasks"), upcomingTasks);
    jsonPut(object, QStringLiteral("upcomingCount"), upcomingCount);
    jsonPut(object, QStringLiteral("todayCompletedCount"), todayCompletedCount);
    jsonPut(object, QStringLiteral("nextUp"), nextUp);
    jsonPut(object, QStringLiteral("events"), events);
    // The order of the insertions above does not show in the bytes, because the writer sorts the
    // keys.
    return CanonicalJson::write(object);
}

WidgetSnapshot WidgetSnapshot::decode(QByteArrayView json) {
    const JsonObject object = CanonicalJson::parseObject(json);
    WidgetSnapshot snapshot;
    snapshot.environment = jsonRequired<QString>(object, QStringLiteral("environment"));
    // The empty path marks the top level of the document.
    snapshot.generatedAt = WidgetMoment::required(object, QStringLiteral("generatedAt"), {});
    snapshot.today = jsonRequired<DayDate>(object, QStringLiteral("today"));
    snapshot.todayCount = jsonRequired<qint64>(object, QStringLiteral("todayCount"));
    snapshot.inboxCount = jsonRequired<qint64>(object, QStringLiteral("inboxCount"));
    snapshot.todayTasks = jsonRequired<std::vector<WidgetTask>>(object, QStringLiteral("todayTasks"));
    snapshot.forecast = jsonRequired<std::vector<WidgetDayCount>>(object, QStringLiteral("forecast"));
    // From here on a missing key is accepted and gives 0 or an empty list.
    snapshot.overdueCount = jsonOptional<qint64>(object, QStringLiteral("overdueCount")).value_or(0);
    snapshot.inboxTasks = listOrEmpty<WidgetTask>(object, QStringLiteral("inboxTasks"));
    snapshot.upcomingTasks = listOrEmpty<WidgetTask>(object, QStringLiteral("upcomingTasks"));
    snapshot.upcomingCount = jsonOptional<qint64>(object, QStringLiteral("upcomingCount")).value_or(0);
    snapshot.todayCompletedCount =
        jsonOptional<qint64>(object, QStringLiteral("todayCompletedCount")).value_or(0);
    snapshot.nextUp = listOrEmpty<WidgetRecommendation>(object, QStringLiteral("nextUp"));
    // Events are the one list cut on reading; the task lists are taken at whatever length the
    // document has.
    snapshot.events = leading<WidgetEvent>(object, QStringLiteral("events"), eventLimit);
    return snapshot;
}

} // namespace vorlenk
