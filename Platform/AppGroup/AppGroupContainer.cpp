#include "Platform/AppGroup/AppGroupContainer.h"

#include "Platform/AppGroup/SharedFileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlenk {

namespace {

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

void AppGroupContainer::publish(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // A hard link fails when the target exists, so a file already published is never replaced; the
    // source name is dropped only once the target holds the file.
    if (::link(source.constData(), target.constData()) != 0) {
        // Folders take no hard links: one is moved under a name that must not exist yet.
        const int linkError = errno;
        const QFileInfo entry(from);
        if (linkError != EPERM || !entry.isDir() || entry.isSymLink()) {
            errno = linkError;
            throw SharedFileError(to, systemReason());
        }
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0)
            throw SharedFileError(to, systemReason());
        return;
    }
    if (::unlink(source.constData()) != 0)
        throw SharedFileError(from, systemReason());
}

void AppGroupContainer::replace(const QString& from, const QString& to) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw SharedFileError(to, systemReason());
}

void AppGroupContainer::remove(const QString& path) {
    const QFileInfo info(path);
    const bool removed =
        info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed)
        throw SharedFileError(path, QStringLiteral("could not be deleted"));
}

} // namespace vorlenk
