/*
 * Builds an error from what the connection remembers of its last failure, so it must run before
 * another call replaces that; with no connection, the given code is all there is.
 */
#include "Platform/Database/LastDatabaseError.h"

#include <cerrno>
#include <sqlite3.h>

namespace vorlenk {

DatabaseError lastDatabaseError(sqlite3* db, int code, QString sql, QString path) {
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    const int system = db ? sqlite3_system_errno(db) : 0;
    // The low byte is the primary code: SQLITE_IOERR_WRITE, 778, masks to 10, SQLITE_IOERR.
    if ((code & 0xff) == SQLITE_IOERR && (system == ENOSPC || system == EDQUOT))
        return DatabaseError(SQLITE_FULL, extended, QStringLiteral("the disk is full"), std::move(sql),
                             std::move(path));
    return DatabaseError(code & 0xff, extended, std::move(message), std::move(sql), std::move(path));
}

} // namespace vorlenk
