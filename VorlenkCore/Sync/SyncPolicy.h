#pragma once

#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/Dates/Calendar.h"

#include <QDateTime>
#include <optional>

namespace vorlenk {

// The limits and intervals that govern retries, recovery of interrupted pushes and full
// reconciliation, plus the calendar that turns task days into payload text. One value lives in the
// engine's configuration and is handed to everything that needs it.
struct SyncPolicy {
    // Failures after which a row is flagged for the user and no longer pushed.
    int maxFailures = 5;
    // Longest wait between two attempts of a failed row, in seconds; a server's "Retry-After" is held
    // to it too.
    double backoffCap = APIError::longestRetryAfter;
    // Age in seconds after which a row still marked in flight counts as stuck.
    double inflightTimeout = 20;
    // Age in seconds of the last full fetch after which a run that reconciles pulls everything.
    double reconcileInterval = 21'600;
    // The calendar of payload days; none follows the user's current settings at each use.
    std::optional<Calendar> calendar;

    // The calendar in force now: the fixed one, or the user's current zone and first weekday.
    Calendar effectiveCalendar() const;

    // Seconds to wait after a row's latest attempt before it is pushed again: 2^failures, capped.
    double backoffDelay(int failures) const;
    // Whether a row with these failures, whose latest attempt began at `inflightSince`, may go again.
    bool isDue(int failures, const std::optional<QDateTime>& inflightSince, const QDateTime& now) const;
    // Whether a row in flight since `inflightSince` (the distant past when unknown) is stuck.
    bool isStuck(const std::optional<QDateTime>& inflightSince, const QDateTime& now) const;

    bool operator==(const SyncPolicy&) const = default;
};

size_t qHash(const SyncPolicy& policy, size_t seed = 0);

} // namespace vorlenk
