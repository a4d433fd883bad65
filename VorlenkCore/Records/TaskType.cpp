/*
 * Converts task types to and from text through a single table, so both directions agree on the
 * spelling, and decodes JSON through that same lookup.
 */
#include "VorlenkCore/Records/TaskType.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<TaskType, 2> taskTypeTexts{{
    {TaskType::task, u"task"},
    {TaskType::header, u"header"},
}};

} // namespace

QString toRaw(TaskType type) {
    return rawOf(taskTypeTexts, type);
}

std::optional<TaskType> taskTypeFromRaw(QStringView raw) {
    return fromRawOf(taskTypeTexts, raw);
}

TaskType JsonCodec<TaskType>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto type = taskTypeFromRaw(text)) {
        return *type;
    }
    // Unknown text becomes an error naming the path here, while taskTypeFromRaw just returns none.
    throw JsonError::invalidValue(path, QStringLiteral("Not a task type: %1").arg(text));
}

} // namespace vorlenk
