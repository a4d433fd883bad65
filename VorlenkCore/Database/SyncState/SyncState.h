#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// Where a synced row stands with the server; stored as its raw text.
enum class SyncState { synced, created, updated, deleted, inflight };

inline constexpr std::array<SyncState, 5> allSyncStates{
    SyncState::synced, SyncState::created, SyncState::updated, SyncState::deleted, SyncState::inflight};

// "synced", "new", "updated", "deleted", "inflight" (`new` is a C++ keyword, so the case is `created`).
QString toRaw(SyncState state);
std::optional<SyncState> syncStateFromRaw(QStringView raw);
// By the raw text.
size_t qHash(SyncState state, size_t seed = 0);

} // namespace vorlenk
