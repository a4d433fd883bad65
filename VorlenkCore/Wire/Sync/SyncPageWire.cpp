#include "VorlenkCore/Wire/Sync/SyncPageWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

namespace {

// Longest id an unreadable row is named by; a longer one is no id the client could hold anyway.
constexpr qsizetype longestNamedId = 200;

// Where and why a row failed, by member path and expected type: a value it could not use stays out, as it
// can be the person's text.
QString faultOf(const JsonError& error) {
    switch (error.kind()) {
    case JsonError::Kind::missingKey:
    case JsonError::Kind::wrongType:
        return error.message();
    default: {
        const QString unusable = QStringLiteral("a value it cannot use");
        return error.path().isEmpty() ? unusable : QStringLiteral("%1: %2").arg(error.path(), unusable);
    }
    }
}

std::optional<QString> idOf(const JsonValue& element) {
    if (!element.isObject())
        return std::nullopt;
    const JsonValue* id = element.toObject().find(QStringLiteral("id"));
    if (!id || !id->isString() || id->toString().size() > longestNamedId)
        return std::nullopt;
    return id->toString();
}

// A list of the page: a list that is no array fails the page; a row that does not read is set aside.
template <class Wire>
std::vector<Wire> list(const JsonObject& object, const QString& key, const QString& path,
                       std::vector<SyncPageWire::UnreadableRow>& unreadable) {
    const JsonValue* json = object.find(key);
    if (!json || json->isNull())
        return {};
    const QString at = jsonPath(path, key);
    if (!json->isArray())
        throw JsonError::wrongType(at, QStringLiteral("an array"));
    const JsonArray& array = json->toArray();
    std::vector<Wire> rows;
    rows.reserve(size_t(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i) {
        try {
            rows.push_back(JsonCodec<Wire>::decode(array.at(i), jsonPath(at, i)));
        } catch (const JsonError& error) {
            unreadable.push_back({key, idOf(array.at(i)), faultOf(error)});
        }
    }
    return rows;
}

} // namespace

SyncPageWire SyncPageWire::fromJson(const JsonObject& object, const QString& path) {
    SyncPageWire page;
    page.tasks = list<TaskWire>(object, u"tasks"_s, path, page.unreadable);
    page.projects = list<ProjectWire>(object, u"projects"_s, path, page.unreadable);
    page.areas = list<AreaWire>(object, u"areas"_s, path, page.unreadable);
    page.tags = list<TagWire>(object, u"tags"_s, path, page.unreadable);
    page.collections = list<CollectionWire>(object, u"collections"_s, path, page.unreadable);
    page.plans = list<PlanWire>(object, u"plans"_s, path, page.unreadable);
    page.tagMirrors = list<TagMirrorWire>(object, u"tagMirrors"_s, path, page.unreadable);
    page.serverTime = WireJson::requiredInstant(object, u"serverTime"_s, path);
    page.truncated = jsonOptional<bool>(object, u"truncated"_s, path).value_or(false);
    page.nextSince = WireJson::optionalInstant(object, u"nextSince"_s, path);
    return page;
}

QSet<QString> SyncPageWire::unreadableIds(const QString& list) const {
    QSet<QString> ids;
    for (const UnreadableRow& row : unreadable) {
        if (row.list == list && row.id)
            ids.insert(*row.id);
    }
    return ids;
}

QSet<QString> SyncPageWire::reminderIds() const {
    QSet<QString> ids;
    for (const TaskWire& task : tasks) {
        for (const ReminderWire& reminder : task.reminders.value_or(std::vector<ReminderWire>{})) {
            ids.insert(reminder.id);
        }
    }
    return ids;
}

} // namespace vorlenk
