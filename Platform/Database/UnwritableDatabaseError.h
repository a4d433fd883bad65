#pragma once

#include "Platform/Database/DatabaseError.h"

namespace vorlenk {

// A database file that can be read but not written: opening it for writing is refused before anything
// touches it, instead of every later write failing. Carries SQLite's read-only code, so it is also an
// ordinary DatabaseError naming the file.
class UnwritableDatabaseError : public DatabaseError {
public:
    enum class Cause {
        // The file itself cannot be written (its permissions, a read-only mount, a read-only open).
        readOnlyFile,
        // The folder holding it cannot be written, so the write-ahead log cannot be made beside it.
        readOnlyFolder,
    };

    UnwritableDatabaseError(Cause cause, const QString& path);

    // Throws when the process may not write the file at `path` (when it exists) or the folder it is in.
    // Asks with the effective ids, as opening does; touches nothing.
    static void refuseUnwritable(const QString& path);

    Cause cause() const { return cause_; }

private:
    static QString reason(Cause cause, const QString& path);

    Cause cause_;
};

} // namespace vorlenk
