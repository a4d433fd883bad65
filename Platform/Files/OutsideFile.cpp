/*
 * Both read() forms lead to readAt(), which checks the entry by name, opens it, checks the opened
 * file again and then reads it into a buffer that never grows past the limit by more than one
 * byte. Each outcome comes back as a status in the result: refused() also logs its reason, while
 * failed() only returns it. The one exception raised here directly comes from the name check of
 * the OwnFolder form.
 */
#include "Platform/Files/OutsideFile.h"

#include "Platform/Files/OwnFolder.h"
#include "Platform/Log/LogCategories.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlenk {

namespace {

QString outsideFileSystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What stands under the name instead of a regular file, in words for the log.
QString kindOf(mode_t mode) {
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a regular file");
}

OutsideFile refused(const QString& path, QString reason) {
    qCWarning(lcFiles, "Skipped %s: %s", qUtf8Printable(path), qUtf8Printable(reason));
    return {OutsideFile::Status::refused, {}, std::move(reason)};
}

OutsideFile failed(int error) {
    return {OutsideFile::Status::failed, {}, outsideFileSystemReason(error)};
}

// Closes the file on each return path of readAt(); -1 stands for a failed open and is left alone.
struct Descriptor {
    int value;
    ~Descriptor() {
        if (value >= 0)
            ::close(value);
    }
};

} // namespace

OutsideFile OutsideFile::read(const QString& path, qint64 limit) {
    return readAt(AT_FDCWD, QFile::encodeName(path), path, limit);
}

OutsideFile OutsideFile::read(const OwnFolder& folder, const QString& name, qint64 limit) {
    folder.checkName(name);
    return readAt(folder.descriptor(), QFile::encodeName(name), folder.filePath(name), limit);
}

OutsideFile OutsideFile::readAt(int folder, const QByteArray& name, const QString& path, qint64 limit) {
    // A look before opening, so no device or pipe is even opened; the open itself refuses a link and
    // cannot wait for a pipe's writer, should the entry change in between.
    struct stat entry {};
    // A missing entry gives the default result, whose status is `missing`, and is not logged.
    if (::fstatat(folder, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? OutsideFile{} : failed(errno);
    if (!S_ISREG(entry.st_mode))
        return refused(path, kindOf(entry.st_mode));
    const Descriptor file{
        ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC)};
    if (file.value < 0) {
        // The entry was deleted between the look and the open, which is the same as never having
        // been there.
        if (errno == ENOENT)
            return {};
        // With O_NOFOLLOW this is the answer for a symlink, so one swapped in after the look is
        // refused like one found by it.
        if (errno == ELOOP)
            return refused(path, kindOf(S_IFLNK));
        return failed(errno);
    }
    // The name may have changed hands since the first look; this asks about the file actually
    // opened, whatever the name holds now.
    struct stat opened {};
    if (::fstat(file.value, &opened) != 0)
        return failed(errno);
    if (!S_ISREG(opened.st_mode))
        return refused(path, kindOf(opened.st_mode));
    if (opened.st_size > limit)
        return refused(path, QStringLiteral("larger than %1 bytes").arg(limit));

    // The size is only a hint: the file may grow or shrink while it is read.
    QByteArray bytes(static_cast<qsizetype>(opened.st_size) + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > limit)
                return refused(path, QStringLiteral("larger than %1 bytes").arg(limit));
            // Growth stops at limit + 1, enough to tell a file that is too long: with a limit of
            // 1000, a full buffer of 101 becomes min(1001, 4096) = 1001 bytes. As total is at most
            // the limit here, the buffer gets larger each time.
            bytes.resize(std::min<qint64>(limit + 1, std::max<qint64>(total * 2, 4096)));
        }
        const ssize_t got =
            ::read(file.value, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(errno);
        if (got == 0)
            break;
        total += got;
    }
    if (total > limit)
        return refused(path, QStringLiteral("larger than %1 bytes").arg(limit));
    // Cuts off the uninitialized rest of the buffer.
    bytes.truncate(static_cast<qsizetype>(total));
    return {Status::read, std::move(bytes), {}};
}

} // namespace vorlenk
