/*
 * Gathers the workspace row, the dirty count and the flagged rows into one value for display. The
 * fetch that takes a Connection does the work; the one-off read and the observation both go
 * through it, each inside a single read, so the parts fit together. The time of the last pull is
 * read separately and is not observed here.
 */
#include "VorlenkCore/Sync/Account/AccountState.h"

#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"
#include "VorlenkCore/Sync/Tables/EntityTable.h"

#include <memory>

namespace vorlenk {

AccountState AccountState::fetch(Connection& db, APIEnvironment environment, const SyncPolicy& policy) {
    return Perf::interval(QLatin1StringView("accountState.fetch"), [&] {
        AccountState state;
        // A database without a workspace row gives the environment's default record, not an error.
        state.workspace =
            TableRows::fetchOne<WorkspaceRecord>(db).value_or(WorkspaceRecord::defaultFor(environment));
        state.dirtyRowCount = EntityTable::totalDirtyCount(db);
        for (const EntityTable& table : EntityTable::all()) {
            std::vector<FlaggedRow> rows = table.flaggedRows(db, policy);
            state.flagged.insert(state.flagged.end(), rows.begin(), rows.end());
        }
        return state;
    });
}

AccountState AccountState::fetch(AppDatabase& database, const SyncPolicy& policy) {
    const APIEnvironment environment = database.environment();
    return database.reader().read([&](Connection& db) { return fetch(db, environment, policy); });
}

ObservationHandle AccountState::observe(const std::shared_ptr<AppDatabase>& database, SyncPolicy policy,
                                        QObject* context, std::function<void(AccountState)> onChange,
                                        std::function<void(std::exception_ptr)> onError) {
    // Copied out so that the fetch closure below holds plain values and no pointer to the
    // database.
    const APIEnvironment environment = database->environment();
    // Delivered on the context's thread, so the last value needs no lock.
    auto last = std::make_shared<std::optional<AccountState>>();
    ValueObservation<AccountState> observation(
        [environment, policy](Connection& db) { return fetch(db, environment, policy); });
    return observation.start(
        database->pool(), context,
        [last, onChange = std::move(onChange)](AccountState state) {
            // The optional starts out empty and equals no state, so the first fetch is delivered
            // in any case.
            if (*last == state)
                return;
            *last = state;
            // The state is moved away only after its copy went into last, which the next
            // comparison needs.
            onChange(std::move(state));
        },
        std::move(onError));
}

std::optional<QDateTime> AccountState::lastPullTime(AppDatabase& database) {
    return database.reader().read(
        [](Connection& db) { return SyncCursorRecord::fetchOrDefault(db).lastSyncTime; });
}

size_t qHash(const AccountState& state, size_t seed) {
    seed = qHashMulti(seed, state.workspace, state.dirtyRowCount);
    // Rows are folded in one after another, so their order counts in the hash as it does in the
    // comparison.
    for (const FlaggedRow& row : state.flagged)
        seed = qHashMulti(seed, row.kind, row.rowId, row.title, row.isDelete);
    return seed;
}

} // namespace vorlenk
