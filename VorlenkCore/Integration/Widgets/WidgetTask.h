#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/DeepLinks/OpenRequest.h"
#include "VorlenkCore/Gtd/Ring/RingAppearance.h"
#include "VorlenkCore/Integration/WatchCommandFacts.h"

#include <optional>

namespace vorlenk {

// One task row as the widgets show it.
struct WidgetTask {
    QString id;
    QString title;
    // The project's name, else the area's.
    std::optional<QString> context;
    std::optional<DayDate> dueDate;
    std::optional<DayDate> startDate;
    bool isFlagged = false;
    // In Today only because its due date is near.
    bool isDueOnly = false;
    std::optional<RingAppearance> ring;
    std::optional<WatchCommandFacts> commandFacts;

    // The task's "vorlenk://open/task/…" route.
    OpenRequest open() const { return OpenRequest::task(ID<TaskItem>(id)); }

    bool operator==(const WidgetTask&) const = default;
};

size_t qHash(const WidgetTask& task, size_t seed = 0);

// Absent optionals leave their keys out; "id", "title", "isFlagged" and "isDueOnly" are required.
template <> struct JsonCodec<WidgetTask> {
    static JsonValue encode(const WidgetTask& task);
    static WidgetTask decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
