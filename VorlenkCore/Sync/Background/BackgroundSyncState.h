#pragma once

#include "VorlenkCore/Database/Schema/WorkspaceMode.h"

#include <QDateTime>
#include <optional>

namespace vorlenk {

// What a background scheduler needs to pick a run: whether the workspace syncs at all, whether it may
// be written, and when it was last fetched in full.
struct BackgroundSyncState {
    WorkspaceMode mode = WorkspaceMode::local;
    // The workspace file can only be read: nothing pulled could be stored, nothing local changes.
    bool isReadOnly = false;
    std::optional<QDateTime> lastFullFetch;

    static BackgroundSyncState localOnly() { return {}; }

    bool isAccount() const { return mode == WorkspaceMode::account; }
    // Never fetched in full, or at least `interval` seconds ago.
    bool isReconcileDue(const QDateTime& now, double interval) const;

    bool operator==(const BackgroundSyncState&) const = default;
};

size_t qHash(const BackgroundSyncState& state, size_t seed = 0);

} // namespace vorlenk
