#pragma once

#include "VorlenkCore/Lists/OutstandingCount.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Watch/Workspace/WatchProject.h"

namespace vorlenk {

// One project line of a watch page.
struct WatchProjectRow {
    ID<Project> id{};
    QString name{};
    // Completed share of the project's tasks, 0 without tasks.
    double completion = 0;
    OutstandingCount outstanding{};
    bool isCompleted = false;

    // From the project's carried tally: open = total - completed.
    static WatchProjectRow of(const WatchProject& project);

    bool operator==(const WatchProjectRow&) const = default;
};

} // namespace vorlenk
