#pragma once

#include <QtGlobal>

namespace vorlenk {

// How many of a task's subtasks are completed, of how many.
struct WatchSubtaskProgress {
    qint64 done = 0;
    qint64 total = 0;

    bool operator==(const WatchSubtaskProgress&) const = default;
};

} // namespace vorlenk
