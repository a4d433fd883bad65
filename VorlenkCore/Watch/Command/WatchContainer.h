#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Project.h"

#include <optional>

namespace vorlenk {

// Where a task sits: a project, an area, or neither.
struct WatchContainer {
    enum class Kind { project, area, none };

    Kind kind = Kind::none;
    // The project's or the area's identifier text; empty for none.
    QString id{};

    // A project wins over an area.
    static WatchContainer of(const std::optional<ID<Project>>& projectId,
                             const std::optional<ID<Area>>& areaId);

    bool operator==(const WatchContainer&) const = default;
};

} // namespace vorlenk
