#include "VorlenkCore/Database/SyncState/SyncState.h"

#include <QHashFunctions>

namespace vorlenk {

QString toRaw(SyncState state) {
    switch (state) {
    case SyncState::synced:
        return QStringLiteral("synced");
    case SyncState::created:
        return QStringLiteral("new");
    case SyncState::updated:
        return QStringLiteral("updated");
    case SyncState::deleted:
        return QStringLiteral("deleted");
    case SyncState::inflight:
        return QStringLiteral("inflight");
    }
    return {};
}

std::optional<SyncState> syncStateFromRaw(QStringView raw) {
    for (const SyncState state : allSyncStates) {
        if (raw == toRaw(state)) {
            return state;
        }
    }
    return std::nullopt;
}

size_t qHash(SyncState state, size_t seed) {
    return ::qHash(toRaw(state), seed);
}

} // namespace vorlenk
