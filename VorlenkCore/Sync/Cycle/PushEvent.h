#pragma once

#include "VorlenkCore/Wire/Sync/SyncStop.h"

#include <QString>
#include <optional>
#include <variant>

namespace vorlenk {

// Why a push ended: it went through its rows (none), the server asked it to slow down, it was stopped
// early, or a row found the client outdated or the session refused.
struct PushEvent {
    struct None {
        bool operator==(const None&) const = default;
    };
    struct RateLimited {
        double seconds = 0;
        bool operator==(const RateLimited&) const = default;
    };
    struct Stopped {
        SyncStop reason = SyncStop::cancelled;
        bool operator==(const Stopped&) const = default;
    };
    struct ClientOutdated {
        std::optional<QString> minimumVersion;
        bool operator==(const ClientOutdated&) const = default;
    };
    struct NeedsSignIn {
        bool operator==(const NeedsSignIn&) const = default;
    };

    std::variant<None, RateLimited, Stopped, ClientOutdated, NeedsSignIn> value = None{};

    bool isNone() const { return std::holds_alternative<None>(value); }
    bool operator==(const PushEvent&) const = default;
};

} // namespace vorlenk
