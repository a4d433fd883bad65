/*
 * Writes a task drag as JSON and reads it back, all or nothing. `mimeData` stores the output of
 * `json` beside the plain text, while `load` checks for the type and passes the bytes to
 * `fromJson`. Writer and reader must agree on the key names and on the text form of the source.
 */
#include "VorlenkUI/Sidebar/Drops/TaskDragPayload.h"

#include "Platform/Json/CanonicalJson.h"

#include <QMimeData>
#include <exception>

namespace vorlenk {

QByteArray TaskDragPayload::json() const {
    JsonArray ids;
    for (const ID<TaskItem>& id : taskIds)
        ids.append(id.rawValue.toString());
    JsonArray names;
    for (const QString& title : titles)
        names.append(title);
    JsonObject object{{QStringLiteral("taskIds"), ids}, {QStringLiteral("titles"), names}};
    if (source)
        object.insert(QStringLiteral("source"), source->description());
    return CanonicalJson::write(object);
}

QMimeData* TaskDragPayload::mimeData() const {
    auto* data = new QMimeData;
    data->setData(contentType, json());
    data->setText(plainText());
    return data;
}

namespace {

// An empty array yields an empty list, which counts as success; a single entry that is not a
// string rejects the whole array.
std::optional<QStringList> strings(const JsonObject& object, const QString& key) {
    const JsonValue* found = object.find(key);
    if (!found || !found->isArray())
        return std::nullopt;
    QStringList list;
    for (const JsonValue& value : found->toArray()) {
        if (!value.isString())
            return std::nullopt;
        list.append(value.toString());
    }
    return list;
}

} // namespace

std::optional<TaskDragPayload> TaskDragPayload::fromJson(QByteArrayView json) {
    JsonObject object;
    // A parse failure arrives as an exception and is turned into none here, so malformed drag data
    // does not unwind into the caller.
    try {
        object = CanonicalJson::parseObject(json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::optional<QStringList> ids = strings(object, QStringLiteral("taskIds"));
    const std::optional<QStringList> titles = strings(object, QStringLiteral("titles"));
    if (!ids || !titles)
        return std::nullopt;
    TaskDragPayload payload;
    for (const QString& id : *ids)
        payload.taskIds.push_back(ID<TaskItem>(id));
    payload.titles = *titles;
    // An absent or null source leaves the field unset, but one that is present and cannot be
    // parsed rejects the whole payload instead of being dropped silently.
    if (const JsonValue* source = object.find(QStringLiteral("source")); source && !source->isNull()) {
        if (!source->isString())
            return std::nullopt;
        payload.source = ContainerKey::parse(source->toString());
        if (!payload.source)
            return std::nullopt;
    }
    return payload;
}

std::optional<TaskDragPayload> TaskDragPayload::load(const QMimeData* data) {
    if (!data || !data->hasFormat(contentType))
        return std::nullopt;
    return fromJson(data->data(contentType));
}

} // namespace vorlenk
