#pragma once

#include "VorlenkCore/Wire/Sync/SyncStatus.h"

#include <variant>

namespace vorlenk {

// How a budgeted background refresh ended.
struct RefreshOutcome {
    struct Completed {
        bool operator==(const Completed&) const = default;
    };
    // Nothing to run: no account workspace, or the run ended idle.
    struct Skipped {
        bool operator==(const Skipped&) const = default;
    };
    struct StoppedOnBudget {
        bool operator==(const StoppedOnBudget&) const = default;
    };
    struct Cancelled {
        bool operator==(const Cancelled&) const = default;
    };
    struct Failed {
        SyncStatus status;
        bool operator==(const Failed&) const = default;
    };

    std::variant<Completed, Skipped, StoppedOnBudget, Cancelled, Failed> value;

    // Completed, skipped and stopped on the budget count as success.
    bool isSuccess() const {
        return std::holds_alternative<Completed>(value) || std::holds_alternative<Skipped>(value) ||
               std::holds_alternative<StoppedOnBudget>(value);
    }

    bool operator==(const RefreshOutcome&) const = default;
};

} // namespace vorlenk
