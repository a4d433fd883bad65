#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Project.h"

#include <optional>

namespace vorlenk {

// A completed project as the logbook lists it.
struct WatchLoggedProjectRow {
    ID<Project> id{};
    QString name{};
    std::optional<QString> area{};

    bool operator==(const WatchLoggedProjectRow&) const = default;
};

} // namespace vorlenk
