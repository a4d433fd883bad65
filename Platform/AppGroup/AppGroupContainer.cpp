#include "Platform/AppGroup/AppGroupContainer.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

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

void AppGroupContainer::remove(const QString& path) {
    const QFileInfo info(path);
    const bool removed =
        info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (!removed)
        throw SharedFileError(path, QStringLiteral("could not be deleted"));
}

void AppGroupContainer::setAside(const QString& path, const QString& folder) {
    makeFolder(folder);
    const QDir into(folder);
    const QString name = QFileInfo(path).fileName();
    QString destination = into.filePath(name);
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
        destination = into.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower() +
                                    QLatin1Char('-') + name);
    AtomicFile::moveNew(path, destination);
}

} // namespace vorlenk
