#pragma once

#include <QDateTime>

namespace vorlenk {

// How old the watch's data is, and whether it is old enough to be marked stale.
struct WatchFreshness {
    static constexpr qint64 staleAfterSeconds = 3600;

    // Whole minutes, never negative.
    qint64 minutes = 0;
    bool isStale = false;

    // Data generated after `now` counts as brand new.
    static WatchFreshness of(const QDateTime& generatedAt, const QDateTime& now);

    bool operator==(const WatchFreshness&) const = default;
};

} // namespace vorlenk
