#pragma once

#include "Platform/Database/ValueObservation.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Sync/SyncPolicy.h"
#include "VorlenkCore/Wire/Sync/FlaggedRow.h"

#include <QDateTime>
#include <QObject>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// What the account and sync status screens show of the workspace: its row (local, or bound to an
// account), how many rows carry changes the server has not accepted, and the rows flagged after too many
// failed pushes. Every value is read fresh from one consistent snapshot of the database.
struct AccountState {
    WorkspaceRecord workspace;
    qint64 dirtyRowCount = 0;
    // In kind order; each kind's rows in its own order.
    std::vector<FlaggedRow> flagged;

    // One read on the calling thread, inside the "accountState.fetch" interval. Throws database errors.
    static AccountState fetch(AppDatabase& database, const SyncPolicy& policy);
    static AccountState fetch(Connection& db, APIEnvironment environment, const SyncPolicy& policy);
    // The current state, then a new one after every commit that changes it, delivered on the context's
    // thread; a value equal to the last delivered one is not delivered. A failed fetch ends the
    // observation with its error.
    [[nodiscard]] static ObservationHandle observe(const std::shared_ptr<AppDatabase>& database,
                                                   SyncPolicy policy, QObject* context,
                                                   std::function<void(AccountState)> onChange,
                                                   std::function<void(std::exception_ptr)> onError = {});
    // The time of the last completed pull; none before the first. Throws database errors.
    static std::optional<QDateTime> lastPullTime(AppDatabase& database);

    bool operator==(const AccountState&) const = default;
};

size_t qHash(const AccountState& state, size_t seed = 0);

} // namespace vorlenk
