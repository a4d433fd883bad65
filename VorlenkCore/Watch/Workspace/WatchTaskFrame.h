#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Watch/Workspace/WatchTask.h"

#include <optional>
#include <span>
#include <vector>

namespace vorlenk {

// The unit in which tasks travel in the watch workspace file: a run of open or of logged tasks.
struct WatchTaskFrame {
    enum class Section { open, logged };

    Section section = Section::open;
    std::vector<WatchTask> tasks{};

    // The JSON of a run of tasks without copying them into a frame first.
    static JsonValue encode(Section section, std::span<const WatchTask> tasks);
    // Its canonical text, written straight from the tasks. Throws JsonError as the canonical writer
    // does for encode()'s value, naming the task.
    static QByteArray write(Section section, std::span<const WatchTask> tasks);
};

// "open" and "logged", exactly.
QString toRaw(WatchTaskFrame::Section section);
std::optional<WatchTaskFrame::Section> watchTaskFrameSectionFromRaw(const QString& raw);

// {"section", "tasks"}, both required.
template <> struct JsonCodec<WatchTaskFrame> {
    static JsonValue encode(const WatchTaskFrame& frame);
    static WatchTaskFrame decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
