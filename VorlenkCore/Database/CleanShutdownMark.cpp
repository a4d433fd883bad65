#include "VorlenkCore/Database/CleanShutdownMark.h"

#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"
#include "Platform/Log/LogCategories.h"

#include <QFile>
#include <optional>
#include <sys/stat.h>

namespace vorlenk {

namespace {

// What a clean close leaves; a different text (another version's, a damaged note) matches nothing.
std::optional<QByteArray> identity(const QString& databasePath) {
    struct stat file {};
    if (::stat(QFile::encodeName(databasePath).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    // A log holding changes the file does not have yet means it was not closed by its last user.
    struct stat log {};
    if (::stat(QFile::encodeName(databasePath + QStringLiteral("-wal")).constData(), &log) == 0 &&
        (!S_ISREG(log.st_mode) || log.st_size > 0))
        return std::nullopt;
    return QByteArray("closed 1 ") + QByteArray::number(quint64(file.st_dev)) + ' ' +
           QByteArray::number(quint64(file.st_ino)) + ' ' + QByteArray::number(qint64(file.st_size)) + ' ' +
           QByteArray::number(qint64(file.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(file.st_mtim.tv_nsec)) + '\n';
}

} // namespace

bool CleanShutdownMark::matches(const QString& databasePath) {
    const OutsideFile note = OutsideFile::read(notePath(databasePath), 256);
    if (!note.isRead())
        return false;
    const std::optional<QByteArray> now = identity(databasePath);
    return now && note.bytes == *now;
}

void CleanShutdownMark::forget(const QString& databasePath) {
    QFile::remove(notePath(databasePath));
}

void CleanShutdownMark::record(const QString& databasePath) {
    const std::optional<QByteArray> now = identity(databasePath);
    if (!now)
        return;
    try {
        AtomicFile::replace(notePath(databasePath), *now, AtomicFile::Flush::toSystem);
    } catch (const std::exception& error) {
        qCWarning(lcPersistence, "Could not note the workspace's clean close: %s", error.what());
    }
}

} // namespace vorlenk
