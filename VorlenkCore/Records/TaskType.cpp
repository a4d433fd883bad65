#include "VorlenkCore/Records/TaskType.h"

namespace vorlenk {

QString toRaw(TaskType type) {
    return type == TaskType::task ? QStringLiteral("task") : QStringLiteral("header");
}

std::optional<TaskType> taskTypeFromRaw(QStringView raw) {
    if (raw == QLatin1String("task")) {
        return TaskType::task;
    }
    if (raw == QLatin1String("header")) {
        return TaskType::header;
    }
    return std::nullopt;
}

TaskType JsonCodec<TaskType>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto type = taskTypeFromRaw(text)) {
        return *type;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a task type: %1").arg(text));
}

} // namespace vorlenk
