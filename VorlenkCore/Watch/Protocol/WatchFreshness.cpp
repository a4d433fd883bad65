#include "VorlenkCore/Watch/Protocol/WatchFreshness.h"

#include <algorithm>

namespace vorlenk {

WatchFreshness WatchFreshness::of(const QDateTime& generatedAt, const QDateTime& now) {
    const qint64 elapsedMs = std::max<qint64>(0, generatedAt.msecsTo(now));
    return {elapsedMs / 60000, elapsedMs > staleAfterSeconds * 1000};
}

} // namespace vorlenk
