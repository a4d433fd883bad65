#pragma once

#include "VorlenkCore/Gtd/Ring/RingAppearance.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Watch/Model/WatchRowContext.h"
#include "VorlenkCore/Watch/Model/WatchRowDate.h"
#include "VorlenkCore/Watch/Model/WatchSubtaskProgress.h"

#include <optional>

namespace vorlenk {

// One task row of a watch page; its identity is the task's.
struct WatchBrowseRow {
    ID<TaskItem> id{};
    QString title{};
    RingAppearance ring{};
    std::optional<WatchSubtaskProgress> progress{};
    std::optional<WatchRowDate> date{};
    std::optional<WatchRowContext> context{};
    // Shown only as the parent of listed subtasks.
    bool isContextParent = false;

    bool operator==(const WatchBrowseRow&) const = default;
};

} // namespace vorlenk
