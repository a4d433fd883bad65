#pragma once

#include "Platform/Clock/Clock.h"

#include <QString>
#include <optional>

namespace vorlenk {

// A check-off made in a widget: one request file in the shared folder's action queue, then the signal
// that wakes a running application's drain. The widget never changes a task itself; a request waits in
// the queue until the application applies it, running or not. The task id is not checked here: an
// unknown one is the drain's to drop.
struct CompleteFromWidget {
    // Whether a request was queued. Without a shared folder nothing happens; a failed write queues
    // nothing and signals nothing (and is logged).
    static bool perform(const std::optional<QString>& container, const QString& groupIdentifier,
                        const QString& taskId, const Clock& clock);
};

} // namespace vorlenk
