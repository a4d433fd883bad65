#pragma once

#include <QString>

namespace vorlenk {

// The note a workspace file's last clean close leaves beside it ("<file>.closed"): the file's device,
// inode, size and time of last change at that moment. A file whose note still matches it, with no
// write-ahead log holding changes, was closed cleanly and not changed since, so opening it can skip the
// whole-file damage check; a crash, a kill, a write by anything else or a file put in its place each
// leave no note or one that no longer matches, and the file is checked. The note goes when the file is
// opened, before anything is written to it.
class CleanShutdownMark {
public:
    // Whether the note beside `databasePath` matches the file as it is now.
    static bool matches(const QString& databasePath);
    // Removes the note; nothing when there is none.
    static void forget(const QString& databasePath);
    // Leaves the note for the file as it is now, once every connection to it has closed; none when a
    // write-ahead log still holds changes (another process has the file open). Failing to write it only
    // costs the next open its check.
    static void record(const QString& databasePath);

    static QString notePath(const QString& databasePath) { return databasePath + QStringLiteral(".closed"); }
};

} // namespace vorlenk
