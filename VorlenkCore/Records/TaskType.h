#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// A task to do, or a header that groups the tasks of a list.
enum class TaskType { task, header };

QString toRaw(TaskType type);
// Exactly "task" or "header".
std::optional<TaskType> taskTypeFromRaw(QStringView raw);

template <> struct JsonCodec<TaskType> {
    static JsonValue encode(TaskType type) { return toRaw(type); }
    static TaskType decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
