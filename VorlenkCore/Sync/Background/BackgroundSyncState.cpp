/*
 * Judges whether a full fetch is due and hashes the state.
 */
#include "VorlenkCore/Sync/Background/BackgroundSyncState.h"

#include "Platform/Util/HashOptional.h"

namespace vorlenk {

bool BackgroundSyncState::isReconcileDue(const QDateTime& now, double interval) const {
    if (!lastFullFetch)
        return true;
    // With an interval of 3600, a fetch 3,600,000 ms ago is due, one 3,599,999 ms ago is not.
    return double(lastFullFetch->msecsTo(now)) >= interval * 1000.0;
}

size_t qHash(const BackgroundSyncState& state, size_t seed) {
    return hashOptional(qHashMulti(seed, int(state.mode), state.isReadOnly), state.lastFullFetch);
}

} // namespace vorlenk
