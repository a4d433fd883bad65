#pragma once

#include "VorlenkCore/Wire/Sync/SyncStop.h"

#include <QDateTime>
#include <limits>
#include <optional>
#include <stop_token>

namespace vorlenk {

// The limits of one sync run: pulled pages, a deadline, whether it pushes and pulls, and whether a
// due reconcile may turn it into a full fetch. Ordinary cycles run unbounded.
struct SyncBudget {
    qint64 maxPages = std::numeric_limits<qint64>::max();
    std::optional<QDateTime> deadline;
    bool pushes = true;
    bool pulls = true;
    bool runsDueReconcile = true;

    // The seconds background runs may take.
    static constexpr double backgroundWindow = 20;

    // A page limit below 1 is taken as 1.
    static SyncBudget make(qint64 maxPages, std::optional<QDateTime> deadline, bool pushes, bool pulls,
                           bool runsDueReconcile);
    static SyncBudget unbounded() { return {}; }
    static SyncBudget reconcile() { return {}; }
    // Push only, until the window closes.
    static SyncBudget flush(const QDateTime& now, double within);
    // Five pages at most, never a full fetch for the interval's sake.
    static SyncBudget refresh(const QDateTime& now, double within);

    // Checked before a cycle's work, each push and each page: cancelled first, then the deadline.
    std::optional<SyncStop> stop(const QDateTime& now, const std::stop_token& cancellation = {}) const;

    bool operator==(const SyncBudget&) const = default;
};

size_t qHash(const SyncBudget& budget, size_t seed = 0);

} // namespace vorlenk
