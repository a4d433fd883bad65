// Before a change of a row the server had is sent: the server is asked for its row. When it no longer has
// one this computer had synced (deleted for good on another computer), a row that holds a change of this
// computer's is sent anyway and created again, so the change is not lost; a row that holds none (changed
// and changed back) goes here as well, as a full reconcile would take it.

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
        // A row this computer never had from the server is one the upsert creates, as is a change of the
        // person's; one already gone here is not sent either.
        if (const qint64* had = synced.integer(); had && *had == 0)
            return false;
        if (synced.integer() && table.holdsLocalChange(db, row.id))
            return false;
        table.hardDelete(db, row.id);
        return true;
    });
    if (co_await std::move(removal))
        throw DeletedElsewhere();
    co_return std::nullopt;
}

} // namespace vorlenk
