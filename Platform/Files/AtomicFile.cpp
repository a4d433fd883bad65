#include "Platform/Files/AtomicFile.h"

#include "Platform/AppGroup/SharedFileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlenk {

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Hidden and ending in ".tmp", so no reader of a queue or of the shared folder takes it for a file.
QString temporaryName(const QString& path) {
    const QFileInfo target(path);
    const QString suffix = QString::number(QRandomGenerator::system()->generate64(), 16);
    return target.dir().filePath(QLatin1Char('.') + target.fileName() + QLatin1Char('-') + suffix +
                                 QStringLiteral(".tmp"));
}

// Gives `from` the further name `to`, which fails when the name is taken, by anything, a dangling symlink
// included.
bool linkNew(const QString& from, const QString& to) {
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool renameOver(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

AtomicFile::AtomicFile(QString path, Flush flush) : path_(std::move(path)), flush_(flush) {
    // A name already taken (planted, or left by a crash) is never opened: another name is drawn.
    for (int attempt = 0; attempt < 8 && descriptor_ < 0; ++attempt) {
        temporary_ = temporaryName(path_);
        descriptor_ = ::open(QFile::encodeName(temporary_).constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor_ < 0 && errno != EEXIST)
            break;
    }
    if (descriptor_ < 0)
        throw SharedFileError(path_, systemReason(errno));
}

AtomicFile::~AtomicFile() {
    discard();
}

void AtomicFile::write(QByteArrayView bytes) {
    if (descriptor_ < 0)
        throw SharedFileError(path_, QStringLiteral("the file was already written"));
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor_, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            discard();
            throw SharedFileError(path_, systemReason(error));
        }
        data += written;
        left -= written;
    }
}

void AtomicFile::finishWriting() {
    if (descriptor_ < 0)
        throw SharedFileError(path_, QStringLiteral("the file was already written"));
    const bool synced = flush_ == Flush::toSystem || ::fsync(descriptor_) == 0;
    const int syncError = errno;
    const bool closed = ::close(descriptor_) == 0;
    const int closeError = errno;
    descriptor_ = -1;
    if (!synced || !closed) {
        discard();
        throw SharedFileError(path_, systemReason(!synced ? syncError : closeError));
    }
}

void AtomicFile::commit() {
    finishWriting();
    if (!renameOver(temporary_, path_)) {
        const int error = errno;
        discard();
        throw SharedFileError(path_, systemReason(error));
    }
    temporary_.clear();
}

void AtomicFile::commitNew() {
    finishWriting();
    if (!linkNew(temporary_, path_)) {
        const int error = errno;
        discard();
        throw SharedFileError(path_, systemReason(error));
    }
    discard();
}

void AtomicFile::discard() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(QFile::encodeName(temporary_).constData());
        temporary_.clear();
    }
}

void AtomicFile::replace(const QString& path, QByteArrayView bytes, Flush flush) {
    AtomicFile file(path, flush);
    file.write(bytes);
    file.commit();
}

void AtomicFile::publish(const QString& path, QByteArrayView bytes, Flush flush) {
    AtomicFile file(path, flush);
    file.write(bytes);
    file.commitNew();
}

void AtomicFile::move(const QString& from, const QString& to) {
    if (!renameOver(from, to))
        throw SharedFileError(to, systemReason(errno));
}

void AtomicFile::moveNew(const QString& from, const QString& to) {
    // The source name is dropped only once the target holds the file.
    if (linkNew(from, to)) {
        if (::unlink(QFile::encodeName(from).constData()) != 0)
            throw SharedFileError(from, systemReason(errno));
        return;
    }
    // Folders take no hard links: one is moved under a name that must not exist yet.
    const int linkError = errno;
    const QFileInfo entry(from);
    if (linkError != EPERM || !entry.isDir() || entry.isSymLink())
        throw SharedFileError(to, systemReason(linkError));
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                    QFile::encodeName(to).constData(), RENAME_NOREPLACE) != 0)
        throw SharedFileError(to, systemReason(errno));
}

} // namespace vorlenk
