/*
 * Tests write access to a database file and its folder, and turns a refusal into a read-only error
 * that says which of them refused. The file is tested first, so it is the one reported when both
 * refuse.
 */
#include "Platform/Database/UnwritableDatabaseError.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace vorlenk {

namespace {

// Only a plain refusal counts: any other failure (a missing file) is left to SQLite to report.
bool refusesWriting(const QString& path) {
    if (faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0)
        return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
}

} // namespace

UnwritableDatabaseError::UnwritableDatabaseError(Cause cause, const QString& path)
    : DatabaseError(SQLITE_READONLY, SQLITE_READONLY, reason(cause, path), {}, path), cause_(cause) {}

void UnwritableDatabaseError::refuseUnwritable(const QString& path) {
    const QFileInfo info(path);
    // A file that does not exist yet passes, leaving the folder to decide whether it can be
    // created.
    if (info.exists() && refusesWriting(path))
        throw UnwritableDatabaseError(Cause::readOnlyFile, path);
    if (refusesWriting(info.absolutePath()))
        throw UnwritableDatabaseError(Cause::readOnlyFolder, path);
}

QString UnwritableDatabaseError::reason(Cause cause, const QString& path) {
    switch (cause) {
    case Cause::readOnlyFile:
        return QStringLiteral("the database file cannot be written (it is read-only)");
    case Cause::readOnlyFolder:
        // For "/data/a.db" the message names "/data".
        return QStringLiteral("the folder %1 holding the database cannot be written")
            .arg(QFileInfo(path).absolutePath());
    }
    return {};
}

} // namespace vorlenk
