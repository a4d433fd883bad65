/*
 * Makes the shared folder, keeps it to its owner, and hands moves and cleanup to AtomicFile
 * through OwnFolder. open() turns a SharedFileError from makeFolder() into an empty result, while
 * makeFolder() and setAside() let it reach the caller. removeLeftovers() logs it and goes on.
 */
#include "Platform/AppGroup/AppGroupContainer.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OwnFolder.h"
#include "Platform/Log/LogCategories.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace vorlenk {

namespace {

// Reads errno, so it must be called right after the failing system call, before another call can
// overwrite it.
QString systemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool makePrivate(const QString& path) {
    return ::chmod(QFile::encodeName(path).constData(), S_IRWXU) == 0;
}

} // namespace

QString AppGroupContainer::pathIn(const QString& dataRoot) {
    return QDir(dataRoot).filePath(QStringLiteral("group"));
}

std::optional<QString> AppGroupContainer::open(const QString& path) {
    try {
        makeFolder(path);
    } catch (const SharedFileError&) {
        return std::nullopt;
    }
    // makeFolder() returns early for a folder that already exists and leaves its mode alone, so
    // the mode is narrowed here too.
    if (!makePrivate(path))
        return std::nullopt;
    return QFileInfo(path).absoluteFilePath();
}

void AppGroupContainer::makeFolder(const QString& path) {
    if (QFileInfo(path).isDir())
        return;
    if (!QDir().mkpath(path))
        throw SharedFileError(path, QStringLiteral("the folder could not be made"));
    if (!makePrivate(path))
        throw SharedFileError(path, systemReason());
}

void AppGroupContainer::setAside(const OwnFolder& from, const QString& name, const OwnFolder& into) {
    QString destination = name;
    // With `a.json` taken, the entry lands as a lower-case UUID, a hyphen and `a.json`.
    if (into.status(name))
        destination = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower() + QLatin1Char('-') + name;
    AtomicFile::moveNew(from, name, into, destination);
}

int AppGroupContainer::removeLeftovers(const QString& path, const QDateTime& before,
                                       const std::vector<WrittenFiles>& written) {
    int removed = 0;
    for (const WrittenFiles& files : written) {
        // Caught per folder, so one failure keeps the count so far and the remaining folders still
        // get their turn.
        try {
            if (const std::optional<OwnFolder> folder = OwnFolder::open(path, files.folder))
                removed += AtomicFile::removeLeftovers(*folder, before, files.isWritten);
        } catch (const SharedFileError& error) {
            qCWarning(lcFiles, "Left %s as it is: %s", qUtf8Printable(error.path()),
                      qUtf8Printable(error.reason()));
        }
    }
    return removed;
}

} // namespace vorlenk
