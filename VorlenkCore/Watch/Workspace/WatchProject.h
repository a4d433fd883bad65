#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Lists/ProjectTaskTally.h"
#include "VorlenkCore/Records/Project.h"

namespace vorlenk {

// A project carried to the watch, with its task tally; its description and notes stay behind.
struct WatchProject {
    Project project{};
    ProjectTaskTally tally{};

    bool operator==(const WatchProject&) const = default;
};

// {"project", "tally"} both required; the project's instants in the file's number form.
template <> struct JsonCodec<WatchProject> {
    static JsonValue encode(const WatchProject& project);
    static WatchProject decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
