#pragma once

#include "Platform/Database/DatabaseError.h"

struct sqlite3;

namespace vorlenk {

// The connection's last failure as a DatabaseError. An I/O error the system gave because the disk or the
// user's quota is full is reported as SQLITE_FULL, "the disk is full", rather than as an I/O error.
DatabaseError lastDatabaseError(sqlite3* db, int code, QString sql = {}, QString path = {});

} // namespace vorlenk
