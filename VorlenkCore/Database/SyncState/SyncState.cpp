/*
 * Converts sync states to their stored texts and back through one table, and hashes them by that
 * text.
 */
#include "VorlenkCore/Database/SyncState/SyncState.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

// These texts are what rows store and visibleRequest compares against, so changing one would
// orphan existing rows.
constexpr RawTable<SyncState, 5> syncStateTexts{{
    {SyncState::synced, u"synced"},
    {SyncState::created, u"new"},
    {SyncState::updated, u"updated"},
    {SyncState::deleted, u"deleted"},
    {SyncState::inflight, u"inflight"},
}};

} // namespace

QString toRaw(SyncState state) {
    return rawOf(syncStateTexts, state);
}

std::optional<SyncState> syncStateFromRaw(QStringView raw) {
    return fromRawOf(syncStateTexts, raw);
}

size_t qHash(SyncState state, size_t seed) {
    return ::qHash(toRaw(state), seed);
}

} // namespace vorlenk
