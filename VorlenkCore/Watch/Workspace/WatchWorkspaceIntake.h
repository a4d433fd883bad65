#pragma once

#include <QDateTime>
#include <optional>

namespace vorlenk {

// Whether a workspace that arrives replaces the one held: only one whose generation time is known and
// strictly newer, or any with a known time when none is held.
struct WatchWorkspaceIntake {
    enum class Decision { keep, discard };

    static Decision decide(const std::optional<QDateTime>& incoming, const std::optional<QDateTime>& held);
};

} // namespace vorlenk
