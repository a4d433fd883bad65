// Before a change of a row the server had is sent: a row deleted for good on another computer (its Trash
// emptied, or deleted permanently) is not created again by a restore or an edit here. The upsert would
// create it, so the server is asked first; when it no longer has a row this computer had synced, the row
// goes here as a full reconcile would take it.

#include "VorlenkCore/API/Errors/CaughtError.h"
#include "VorlenkCore/Sync/Cycle/DeletedElsewhere.h"
#include "VorlenkCore/Sync/SyncCycle.h"

namespace vorlenk {

QCoro::Task<std::optional<EntityWire>> SyncCycle::confirmOnServer(PendingPush row, EntityTable table,
                                                                  std::stop_token stop) const {
    std::optional<EntityWire> server;
    std::exception_ptr error;
    try {
        server = co_await api->fetchOne(row.kind, row.id, stop);
    } catch (...) {
        error = std::current_exception();
    }
    if (!error)
        co_return server;
    if (!isNotFound(error))
        std::rethrow_exception(error);
    auto removal = writeDetached([row, table](Connection& db) {
        const DatabaseValue synced =
            db.fetchValue(QStringLiteral(R"(SELECT "lastSyncedAt" IS NOT NULL FROM "%1" WHERE "id" = ?)")
                              .arg(table.tableName),
                          {row.id});
        // A row this computer never had from the server is one the upsert creates; one already gone here
        // is not sent either.
        if (const qint64* had = synced.integer(); had && *had == 0)
            return false;
        table.hardDelete(db, row.id);
        return true;
    });
    if (co_await std::move(removal))
        throw DeletedElsewhere();
    co_return std::nullopt;
}

} // namespace vorlenk
