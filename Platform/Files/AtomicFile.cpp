/*
 * A write runs in one sequence: a constructor has open() create the temporary file, write()
 * appends to it, finishWriting() flushes and closes it, and commit() or commitNew() gives it its
 * name. Two fields carry the state: descriptor_ is -1 once writing is over, and temporary_ is
 * empty once the object no longer answers for a temporary name. discard() goes by both, so the
 * failure paths and the destructor share it. The static functions run that sequence in one call or
 * move entries that are already whole, and removeLeftovers() finds old temporary files by the form
 * temporaryName() gives them.
 */
#include "Platform/Files/AtomicFile.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/OwnFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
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
QString temporaryName(const QString& fileName) {
    const QString suffix = QString::number(QRandomGenerator::system()->generate64(), 16);
    return QLatin1Char('.') + fileName + QLatin1Char('-') + suffix + QStringLiteral(".tmp");
}

// The random number of temporaryName() as QString::number writes it: hex, in lower case, without leading
// zeros, at most 64 bits.
bool isTemporarySuffix(QStringView suffix) {
    // 64 bits make at most 16 hex digits. A lone "0" passes, as the number zero is written that
    // way, while "0a" does not.
    if (suffix.isEmpty() || suffix.size() > 16 || (suffix.size() > 1 && suffix.front() == u'0'))
        return false;
    return std::all_of(suffix.begin(), suffix.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

// Gives `from` the further name `to`, which fails when the name is taken, by anything, a dangling symlink
// included.
bool linkNew(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to) {
    return ::linkat(fromFolder, from.constData(), toFolder, to.constData(), 0) == 0;
}

bool renameOver(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to) {
    return ::renameat(fromFolder, from.constData(), toFolder, to.constData()) == 0;
}

// Moves an entry between two folders (AT_FDCWD for paths) refusing a taken name: a file by a link
// first, so the source name is dropped only once the target holds the file; a folder, which takes no
// hard link, by a rename that replaces nothing.
void moveNewAt(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to,
               const QString& fromPath, const QString& toPath) {
    if (linkNew(fromFolder, from, toFolder, to)) {
        // The entry has both names at this point. If the old one cannot be dropped, the error
        // names the source, and the target stays in place.
        if (::unlinkat(fromFolder, from.constData(), 0) != 0)
            throw SharedFileError(fromPath, systemReason(errno));
        return;
    }
    // Kept before fstatat() below, which may overwrite errno.
    const int linkError = errno;
    struct stat entry {};
    const bool isFolder =
        ::fstatat(fromFolder, from.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(entry.st_mode);
    // linkat() answers EPERM for a folder, but a file system without hard links may answer it for
    // a file too, so the entry's type is checked as well. Any other error, such as EEXIST for a
    // taken name, is final.
    if (linkError != EPERM || !isFolder)
        throw SharedFileError(toPath, systemReason(linkError));
    if (::renameat2(fromFolder, from.constData(), toFolder, to.constData(), RENAME_NOREPLACE) != 0)
        throw SharedFileError(toPath, systemReason(errno));
}

} // namespace

// path_ is declared before target_, so it is already filled when target_ copies it. With AT_FDCWD
// the whole path serves as the target name.
AtomicFile::AtomicFile(QString path, Flush flush)
    : path_(std::move(path)), folder_(AT_FDCWD), target_(path_), flush_(flush) {
    const QFileInfo target(path_);
    // The temporary file goes into the target's own folder, since neither a rename nor a hard link
    // can cross file systems: "/a/b.json" gets a temporary name like "/a/.b.json-1f.tmp".
    open(target.dir().path() + QLatin1Char('/'), target.fileName());
}

AtomicFile::AtomicFile(const OwnFolder& folder, const QString& name, Flush flush)
    : path_(folder.filePath(name)), folder_(folder.descriptor()), target_(name), flush_(flush) {
    // Checked before open() creates anything; the initializers above only build the path as text
    // and note the descriptor.
    folder.checkName(name);
    open(QString(), name);
}

void AtomicFile::open(const QString& prefix, const QString& fileName) {
    // A name already taken (planted, or left by a crash) is never opened: another name is drawn.
    for (int attempt = 0; attempt < 8 && descriptor_ < 0; ++attempt) {
        temporary_ = prefix + temporaryName(fileName);
        // Only the owner may read or write the file. These permissions stay with it when it takes
        // the name, so a replaced file's own permissions are not carried over.
        descriptor_ = ::openat(folder_, QFile::encodeName(temporary_).constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // Only a taken name is worth another draw; a missing folder or a full disk would fail the
        // same way again.
        if (descriptor_ < 0 && errno != EEXIST)
            break;
    }
    if (descriptor_ < 0)
        throw SharedFileError(path_, systemReason(errno));
}

AtomicFile::~AtomicFile() {
    discard();
}

// May be called several times, each call appending. After a commit or a failed write the
// descriptor is gone, and further calls throw.
void AtomicFile::write(QByteArrayView bytes) {
    if (descriptor_ < 0)
        throw SharedFileError(path_, QStringLiteral("the file was already written"));
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    // The system may take fewer bytes than offered: if 4 of 10 are written, data moves on by 4 and
    // the next round offers the remaining 6. Empty input writes nothing.
    while (left > 0) {
        const ssize_t written = ::write(descriptor_, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A result of 0 counts as an input/output error, otherwise the loop could repeat forever
        // without progress.
        if (written <= 0) {
            // Taken before discard(), whose close and unlink may change errno.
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
    // With toSystem the fsync() is skipped and counts as done. With toDisk it has to come before
    // the close, while the descriptor is still valid.
    const bool synced = flush_ == Flush::toSystem || ::fsync(descriptor_) == 0;
    const int syncError = errno;
    const bool closed = ::close(descriptor_) == 0;
    const int closeError = errno;
    // Cleared even when close() failed: Linux has released the number by then, and a second close
    // could hit a file opened since under the same number.
    descriptor_ = -1;
    if (!synced || !closed) {
        discard();
        throw SharedFileError(path_, systemReason(!synced ? syncError : closeError));
    }
}

void AtomicFile::commit() {
    finishWriting();
    // Both names are relative to folder_, so the rename stays in one folder and readers see either
    // the old entry or the complete new file.
    if (!renameOver(folder_, QFile::encodeName(temporary_), folder_, QFile::encodeName(target_))) {
        const int error = errno;
        discard();
        throw SharedFileError(path_, systemReason(error));
    }
    // The temporary name is gone after the rename; clearing it leaves the destructor nothing to
    // delete.
    temporary_.clear();
}

void AtomicFile::commitNew() {
    finishWriting();
    // Fails with EEXIST when the name is taken; the temporary file is then deleted and the entry
    // holding the name is left as it is.
    if (!linkNew(folder_, QFile::encodeName(temporary_), folder_, QFile::encodeName(target_))) {
        const int error = errno;
        discard();
        throw SharedFileError(path_, systemReason(error));
    }
    // The file now has two names, and this deletes only the temporary one; the contents live on
    // under the target name.
    discard();
}

// Can be repeated: each half resets its field, so a second call does nothing. The result of the
// unlink is ignored, as callers are already reporting an error or have their file in place.
void AtomicFile::discard() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlinkat(folder_, QFile::encodeName(temporary_).constData(), 0);
        temporary_.clear();
    }
}

void AtomicFile::replace(const QString& path, QByteArrayView bytes, Flush flush) {
    // If write() or commit() throws, the temporary file is deleted on the way out and the old file
    // is untouched.
    AtomicFile file(path, flush);
    file.write(bytes);
    file.commit();
}

void AtomicFile::publish(const QString& path, QByteArrayView bytes, Flush flush) {
    AtomicFile file(path, flush);
    file.write(bytes);
    file.commitNew();
}

void AtomicFile::replace(const OwnFolder& folder, const QString& name, QByteArrayView bytes, Flush flush) {
    AtomicFile file(folder, name, flush);
    file.write(bytes);
    file.commit();
}

void AtomicFile::publish(const OwnFolder& folder, const QString& name, QByteArrayView bytes, Flush flush) {
    AtomicFile file(folder, name, flush);
    file.write(bytes);
    file.commitNew();
}

void AtomicFile::move(const QString& from, const QString& to) {
    // A rename across file systems fails and is reported; nothing is copied instead.
    if (!renameOver(AT_FDCWD, QFile::encodeName(from), AT_FDCWD, QFile::encodeName(to)))
        throw SharedFileError(to, systemReason(errno));
}

void AtomicFile::moveNew(const QString& from, const QString& to) {
    moveNewAt(AT_FDCWD, QFile::encodeName(from), AT_FDCWD, QFile::encodeName(to), from, to);
}

void AtomicFile::move(const OwnFolder& from, const QString& name, const OwnFolder& into,
                      const QString& newName) {
    // Both names are checked before anything moves, so neither can lead out of its folder.
    from.checkName(name);
    into.checkName(newName);
    if (!renameOver(from.descriptor(), QFile::encodeName(name), into.descriptor(),
                    QFile::encodeName(newName)))
        throw SharedFileError(into.filePath(newName), systemReason(errno));
}

void AtomicFile::moveNew(const OwnFolder& from, const QString& name, const OwnFolder& into,
                         const QString& newName) {
    from.checkName(name);
    into.checkName(newName);
    moveNewAt(from.descriptor(), QFile::encodeName(name), into.descriptor(), QFile::encodeName(newName),
              from.filePath(name), into.filePath(newName));
}

bool AtomicFile::isTemporaryOf(const QString& entry, const std::function<bool(const QString&)>& isWritten) {
    const QLatin1String end(".tmp");
    if (!entry.startsWith(QLatin1Char('.')) || !entry.endsWith(end))
        return false;
    const QStringView inner = QStringView(entry).sliced(1, entry.size() - 1 - end.size());
    // The last dash is the separator, since the hex number has none, while the file name may:
    // "a-b.json-1f" splits into "a-b.json" and "1f".
    const qsizetype dash = inner.lastIndexOf(QLatin1Char('-'));
    return dash > 0 && isTemporarySuffix(inner.sliced(dash + 1)) && isWritten(inner.first(dash).toString());
}

int AtomicFile::removeLeftovers(const OwnFolder& folder, const QDateTime& before,
                                const std::function<bool(const QString&)>& isWritten) {
    int removed = 0;
    for (const OwnFolder::Entry& entry : folder.list()) {
        if (entry.kind != OwnFolder::Kind::file || !isTemporaryOf(entry.name, isWritten))
            continue;
        const QByteArray name = QFile::encodeName(entry.name);
        struct stat status {};
        // Looked at again by name, because the listing gives no time and the entry may have gone
        // or changed since; such an entry is skipped.
        if (::fstatat(folder.descriptor(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode))
            continue;
        // Milliseconds since the epoch, to match QDateTime: 5 s and 250000000 ns give 5250.
        const qint64 modified = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        // A recent file may belong to a write still under way, so one changed exactly at `before`
        // stays too.
        if (modified >= before.toMSecsSinceEpoch())
            continue;
        // A file that cannot be deleted is left out of the count and does not stop the others.
        if (::unlinkat(folder.descriptor(), name.constData(), 0) == 0)
            ++removed;
    }
    return removed;
}

} // namespace vorlenk
