#include "VorlenkUI/Navigation/TaskViewOrigin.h"

namespace vorlenk {

AppView JsonCodec<AppView>::decode(const JsonValue& json, const QString& path) {
    const qint64 raw = JsonCodec<qint64>::decode(json, path);
    if (raw < 0 || raw >= static_cast<qint64>(allAppViews.size()))
        throw JsonError::wrongType(path, QStringLiteral("a view number from 0 to 6"));
    return allAppViews[static_cast<size_t>(raw)];
}

JsonValue JsonCodec<TaskViewOrigin>::encode(const TaskViewOrigin& origin) {
    JsonObject object;
    jsonPut(object, QStringLiteral("view"), origin.view);
    jsonPut(object, QStringLiteral("item"), origin.item);
    return object;
}

TaskViewOrigin JsonCodec<TaskViewOrigin>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    return {jsonRequired<AppView>(object, QStringLiteral("view"), path),
            jsonOptional<SidebarItem>(object, QStringLiteral("item"), path)};
}

} // namespace vorlenk
