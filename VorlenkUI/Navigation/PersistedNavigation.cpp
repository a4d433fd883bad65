/*
 * Turns the saved navigation state into JSON text and back, under one key of the user defaults.
 * save() runs toJson() and writes the canonical text; load() parses that text and hands it to
 * fromJson(). Sets and maps go through the helpers at the top, which sort on writing, since hash
 * containers have no fixed order, and check the shape on reading. The decoders throw on a bad
 * document, and load() turns that into an empty result.
 */
#include "VorlenkUI/Navigation/PersistedNavigation.h"

#include "VorlenkCore/Ranks/RankText.h"

#include <algorithm>

namespace vorlenk {
namespace {

// Sorted by the UTF-8 order of the raw ids, because QSet iteration order can differ between runs.
// {b, a} and {a, b} both give the array a, b.
template <class T> JsonValue encodeSet(const QSet<ID<T>>& ids) {
    std::vector<ID<T>> sorted(ids.cbegin(), ids.cend());
    std::sort(sorted.begin(), sorted.end(),
              [](const ID<T>& a, const ID<T>& b) { return compareUtf8(a.rawValue, b.rawValue) < 0; });
    return JsonCodec<std::vector<ID<T>>>::encode(sorted);
}

// Repeated values in the array merge into one. T is the whole element type here, such as ID<Area>,
// whereas encodeSet() takes only the type inside the ID.
template <class T> QSet<T> decodeSet(const JsonValue& json, const QString& path) {
    const std::vector<T> values = JsonCodec<std::vector<T>>::decode(json, path);
    return QSet<T>(values.cbegin(), values.cend());
}

// Keys in a stable order, so the same state always writes the same text.
template <class K, class V> JsonValue encodeMap(const QHash<K, V>& map) {
    // Each entry pairs the key's written text, used only for sorting, with the encoded key and
    // value. Sorting by text works for any key type, even one that does not encode to a plain
    // string.
    std::vector<std::pair<QString, std::pair<JsonValue, JsonValue>>> entries;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const JsonValue key = JsonCodec<K>::encode(it.key());
        entries.push_back({CanonicalJson::writeText(key), {key, JsonCodec<V>::encode(it.value())}});
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return compareUtf8(a.first, b.first) < 0; });
    // Written flat, key then value: two entries become k1, v1, k2, v2. decodeMap() relies on this
    // alternation.
    JsonArray array;
    for (const auto& entry : entries) {
        array.append(entry.second.first);
        array.append(entry.second.second);
    }
    return array;
}

// Reads the flat array in steps of two. Error paths carry the array position, so the value of the
// second pair is reported at index 3. If a key occurs twice, the later pair wins, as QHash::insert
// replaces the value.
template <class K, class V> QHash<K, V> decodeMap(const JsonValue& json, const QString& path) {
    if (!json.isArray())
        throw JsonError::wrongType(path, QStringLiteral("an array of keys and values"));
    const JsonArray& array = json.toArray();
    // An even size is what makes at(i + 1) valid in the loop: three elements would leave the last
    // key without a value.
    if (array.size() % 2 != 0)
        throw JsonError::invalidValue(path, QStringLiteral("a key without a value"));
    QHash<K, V> map;
    for (qsizetype i = 0; i < array.size(); i += 2)
        map.insert(JsonCodec<K>::decode(array.at(i), jsonPath(path, i)),
                   JsonCodec<V>::decode(array.at(i + 1), jsonPath(path, i + 1)));
    return map;
}

// A member that may be missing or null.
template <class T, class Read>
std::optional<T> optionalMember(const JsonObject& object, const QString& key, Read read) {
    const JsonValue* json = object.find(key);
    if (!json || json->isNull())
        return std::nullopt;
    // These are top-level members, so the key also serves as the path in error messages.
    return read(*json, key);
}

const JsonValue& requiredMember(const JsonObject& object, const QString& key) {
    const JsonValue* json = object.find(key);
    // Null is treated like a missing key, as in optionalMember(), but here it throws.
    if (!json || json->isNull())
        throw JsonError::missingKey(key);
    return *json;
}

} // namespace

JsonObject PersistedNavigation::toJson() const {
    JsonObject object;
    jsonPut(object, QStringLiteral("currentView"), currentView);
    object.insert(QStringLiteral("selections"), encodeMap(selections));
    object.insert(QStringLiteral("collapsedAreas"), encodeSet(collapsedAreas));
    // An unset optional leaves its key out, while a set but empty one is written as an empty
    // array. The two stay distinct when read back: nullopt for the first, an empty set for the
    // second.
    if (collapsedProjects)
        object.insert(QStringLiteral("collapsedProjects"), encodeSet(*collapsedProjects));
    if (collapsedTaskIds)
        object.insert(QStringLiteral("collapsedTaskIds"), encodeSet(*collapsedTaskIds));
    if (expandedProjectDetails)
        object.insert(QStringLiteral("expandedProjectDetails"), encodeSet(*expandedProjectDetails));
    if (expandedAreaDetails)
        object.insert(QStringLiteral("expandedAreaDetails"), encodeSet(*expandedAreaDetails));
    if (filters)
        object.insert(QStringLiteral("filters"), filters->toJson());
    jsonPut(object, QStringLiteral("focusAreaId"), focusAreaId);
    if (expandedTags)
        object.insert(QStringLiteral("expandedTags"), encodeSet(*expandedTags));
    jsonPut(object, QStringLiteral("showsUpcomingReviews"), showsUpcomingReviews);
    jsonPut(object, QStringLiteral("logbookDateFilter"), logbookDateFilter);
    if (compactColumns)
        object.insert(QStringLiteral("compactColumns"), encodeMap(*compactColumns));
    if (listTopRows)
        object.insert(QStringLiteral("listTopRows"), encodeMap(*listTopRows));
    jsonPut(object, QStringLiteral("expandedTaskId"), expandedTaskId);
    jsonPut(object, QStringLiteral("gtdStatusGrouped"), gtdStatusGrouped);
    jsonPut(object, QStringLiteral("taskViewId"), taskViewId);
    jsonPut(object, QStringLiteral("taskViewOrigin"), taskViewOrigin);
    return object;
}

// Only currentView, selections and collapsedAreas are required. A member read through
// optionalMember() may be absent, but if present it must decode, since its errors are not caught
// here. A new member should be optional, or documents already stored without it would be refused.
PersistedNavigation PersistedNavigation::fromJson(const JsonObject& object) {
    PersistedNavigation state;
    const QString currentViewKey = QStringLiteral("currentView");
    state.currentView = JsonCodec<AppView>::decode(requiredMember(object, currentViewKey), currentViewKey);
    const QString selectionsKey = QStringLiteral("selections");
    state.selections = decodeMap<AppView, SidebarItem>(requiredMember(object, selectionsKey), selectionsKey);
    const QString areasKey = QStringLiteral("collapsedAreas");
    state.collapsedAreas = decodeSet<ID<Area>>(requiredMember(object, areasKey), areasKey);

    // decodeSet() is passed as the reader; it takes the JSON and the path in the order
    // optionalMember() supplies them.
    state.collapsedProjects = optionalMember<QSet<ID<Project>>>(object, QStringLiteral("collapsedProjects"),
                                                                decodeSet<ID<Project>>);
    state.collapsedTaskIds = optionalMember<QSet<ID<TaskItem>>>(object, QStringLiteral("collapsedTaskIds"),
                                                                decodeSet<ID<TaskItem>>);
    state.expandedProjectDetails = optionalMember<QSet<ID<Project>>>(
        object, QStringLiteral("expandedProjectDetails"), decodeSet<ID<Project>>);
    state.expandedAreaDetails =
        optionalMember<QSet<ID<Area>>>(object, QStringLiteral("expandedAreaDetails"), decodeSet<ID<Area>>);
    // Needs a lambda because the value must first be decoded as an object before ListFilters can
    // read it; the path goes along for its errors.
    state.filters = optionalMember<ListFilters>(
        object, QStringLiteral("filters"), [](const JsonValue& json, const QString& path) {
            return ListFilters::fromJson(JsonCodec<JsonObject>::decode(json, path), path);
        });
    state.focusAreaId = jsonOptional<ID<Area>>(object, QStringLiteral("focusAreaId"));
    state.expandedTags =
        optionalMember<QSet<ID<Tag>>>(object, QStringLiteral("expandedTags"), decodeSet<ID<Tag>>);
    state.showsUpcomingReviews = jsonOptional<bool>(object, QStringLiteral("showsUpcomingReviews"));
    state.logbookDateFilter = jsonOptional<LogbookDateFilter>(object, QStringLiteral("logbookDateFilter"));
    state.compactColumns = optionalMember<QHash<AppView, CompactColumn>>(
        object, QStringLiteral("compactColumns"), decodeMap<AppView, CompactColumn>);
    state.listTopRows = optionalMember<QHash<SidebarItem, QString>>(object, QStringLiteral("listTopRows"),
                                                                    decodeMap<SidebarItem, QString>);
    state.expandedTaskId = jsonOptional<ID<TaskItem>>(object, QStringLiteral("expandedTaskId"));
    state.gtdStatusGrouped = jsonOptional<bool>(object, QStringLiteral("gtdStatusGrouped"));
    state.taskViewId = jsonOptional<ID<TaskItem>>(object, QStringLiteral("taskViewId"));
    state.taskViewOrigin = jsonOptional<TaskViewOrigin>(object, QStringLiteral("taskViewOrigin"));
    return state;
}

std::optional<PersistedNavigation> PersistedNavigation::load(const UserDefaults& defaults) {
    const std::optional<QString> text = defaults.stringValue(defaultsKey());
    // No stored text and an unreadable document both come back as nullopt, so a caller cannot tell
    // them apart.
    if (!text)
        return std::nullopt;
    try {
        // All or nothing: an exception from one member discards the state decoded so far, rather
        // than returning part of it.
        return fromJson(CanonicalJson::parseObject(*text));
    } catch (const std::exception&) {
        // A damaged or foreign document: start afresh rather than fail the window.
        return std::nullopt;
    }
}

void PersistedNavigation::save(UserDefaults& defaults) const {
    try {
        // The text is complete before set() is called, so a JsonError while encoding leaves the
        // stored value untouched. Other exception types pass through to the caller.
        defaults.set(defaultsKey(), CanonicalJson::writeText(toJson()));
    } catch (const JsonError&) {
        // Nothing unwritable is held today; should it ever be, the previous document stays.
    }
}

} // namespace vorlenk
