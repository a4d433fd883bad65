/*
 * A folder is reached one name at a time: reach() opens the base, then child() opens or makes each
 * further folder relative to the one before. open(), make(), openFolder() and makeFolder() are
 * thin covers over these two. Each object owns one descriptor, which moves with it and is closed
 * once; path_ only serves messages and callers that need a path. Functions that take an entry's
 * name to act on pass it through checkName() first, so that a name cannot lead out of the folder.
 */
#include "Platform/Files/OwnFolder.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Log/LogCategories.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace vorlenk {

namespace {

QString ownFolderSystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// O_DIRECTORY makes the open fail on anything but a folder. O_NOFOLLOW is left out because the
// base may be a link; child() adds it for the folders below.
constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK;

OwnFolder::Kind kindOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return OwnFolder::Kind::file;
    if (S_ISDIR(mode))
        return OwnFolder::Kind::folder;
    if (S_ISLNK(mode))
        return OwnFolder::Kind::link;
    return OwnFolder::Kind::other;
}

// What stands in a folder's place, in words for the log.
QString standingInstead(int parent, const QByteArray& name) {
    struct stat entry {};
    // This look comes after the failed open, so the entry may have changed in between; that is why
    // a plain folder or a missing entry still gets a reason.
    if (::fstatat(parent, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return ownFolderSystemReason(errno);
    switch (kindOfMode(entry.st_mode)) {
    case OwnFolder::Kind::link:
        return QStringLiteral("a symbolic link stands in the folder's place");
    case OwnFolder::Kind::file:
        return QStringLiteral("a file stands in the folder's place");
    case OwnFolder::Kind::folder:
        return QStringLiteral("the folder could not be opened");
    case OwnFolder::Kind::other:
        break;
    }
    return QStringLiteral("something that is no folder stands in the folder's place");
}

} // namespace

// Takes over the descriptor: the object closes it, and the caller must not.
OwnFolder::OwnFolder(int descriptor, QString path) : descriptor_(descriptor), path_(std::move(path)) {}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
OwnFolder::OwnFolder(OwnFolder&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

OwnFolder& OwnFolder::operator=(OwnFolder&& other) noexcept {
    // Moving an object onto itself would otherwise close the very descriptor it is to keep.
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

OwnFolder::~OwnFolder() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::optional<OwnFolder> OwnFolder::open(const QString& base, const QString& relative) {
    return reach(base, relative, false);
}

OwnFolder OwnFolder::make(const QString& base, const QString& relative) {
    std::optional<OwnFolder> folder = reach(base, relative, true);
    if (!folder)
        throw SharedFileError(QDir(base).filePath(relative), QStringLiteral("the folder could not be made"));
    // The class cannot be copied, so the folder has to be moved out of the optional.
    return std::move(*folder);
}

std::optional<OwnFolder> OwnFolder::reach(const QString& base, const QString& relative, bool make) {
    if (make && !QDir(base).exists() && !QDir().mkpath(base))
        throw SharedFileError(base, QStringLiteral("the folder could not be made"));
    // The base as the user has it: a link at or above it is theirs to make.
    int current = ::open(QFile::encodeName(base).constData(), folderFlags);
    if (current < 0) {
        // Only a missing base counts as none; a base that exists but cannot be opened, for lack of
        // permission for example, throws.
        if (errno == ENOENT && !make)
            return std::nullopt;
        throw SharedFileError(base, ownFolderSystemReason(errno));
    }
    OwnFolder folder(current, QDir::cleanPath(base));
    // Empty parts are skipped, so "a//b/" means "a", then "b", and an empty `relative` yields the
    // base itself. A ".." among the parts is refused by the name check in child().
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        std::optional<OwnFolder> next = folder.child(part, make);
        if (!next)
            return std::nullopt;
        // The assignment closes the parent's descriptor. That is only possible now, as the child
        // had to be opened relative to it.
        folder = std::move(*next);
    }
    return folder;
}

std::optional<OwnFolder> OwnFolder::openFolder(const QString& name) const {
    return child(name, false);
}

OwnFolder OwnFolder::makeFolder(const QString& name) const {
    std::optional<OwnFolder> folder = child(name, true);
    if (!folder)
        throw SharedFileError(filePath(name), QStringLiteral("the folder could not be made"));
    return std::move(*folder);
}

std::optional<OwnFolder> OwnFolder::child(const QString& name, bool make) const {
    checkName(name);
    const QByteArray encoded = QFile::encodeName(name);
    const QString path = filePath(name);
    // An existing entry is no error here, whatever it is: the open below decides whether it is a
    // folder. Making first and asking later also copes with another process making the same folder
    // at that moment.
    if (make && ::mkdirat(descriptor_, encoded.constData(), S_IRWXU) != 0 && errno != EEXIST)
        throw SharedFileError(path, ownFolderSystemReason(errno));
    const int next = ::openat(descriptor_, encoded.constData(), folderFlags | O_NOFOLLOW);
    if (next >= 0)
        return OwnFolder(next, path);
    // Kept because the calls below may change errno.
    const int error = errno;
    // When making, a missing folder means it was deleted right after mkdirat(), and this is thrown
    // as an error below.
    if (error == ENOENT && !make)
        return std::nullopt;
    // These two codes mean that a link or something else that is no folder holds the name; only
    // this case is looked into and logged.
    if (error != ELOOP && error != ENOTDIR)
        throw SharedFileError(path, ownFolderSystemReason(error));
    const QString reason = standingInstead(descriptor_, encoded);
    qCWarning(lcFiles, "Refused %s: %s", qUtf8Printable(path), qUtf8Printable(reason));
    throw SharedFileError(path, reason);
}

// Only joins text: the name is not checked and the disk is not asked, so checkName() can use it
// for its own message.
QString OwnFolder::filePath(const QString& name) const {
    return QDir(path_).filePath(name);
}

void OwnFolder::checkName(const QString& name) const {
    // Only these exact names are refused: "..a" is an ordinary name, while "a/b" would reach into
    // another folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QStringLiteral(".") ||
        name == QStringLiteral(".."))
        throw SharedFileError(filePath(name), QStringLiteral("not a name in the folder"));
}

std::vector<OwnFolder::Entry> OwnFolder::list() const {
    // The stream gets a descriptor of its own, so the folder stays open when the stream is closed.
    const int copy = ::fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        throw SharedFileError(path_, ownFolderSystemReason(errno));
    // On success the stream owns the copy, and closedir() closes it. The copy shares its reading
    // position with descriptor_, hence the rewind: without it, a second list() would begin where
    // the first one ended and find nothing.
    DIR* stream = ::fdopendir(copy);
    if (!stream) {
        const int error = errno;
        ::close(copy);
        throw SharedFileError(path_, ownFolderSystemReason(error));
    }
    ::rewinddir(stream);
    std::vector<Entry> entries;
    for (;;) {
        // readdir() returns null both at the end and on an error, and only errno tells them apart.
        // It is reset each round, since the calls in the loop body may leave a value behind.
        errno = 0;
        const dirent* entry = ::readdir(stream);
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        Kind kind = Kind::other;
        switch (entry->d_type) {
        case DT_REG:
            kind = Kind::file;
            break;
        case DT_DIR:
            kind = Kind::folder;
            break;
        case DT_LNK:
            kind = Kind::link;
            break;
        // Some file systems do not report the type, so the entry itself is asked; one that has
        // vanished meanwhile is left out.
        case DT_UNKNOWN: {
            struct stat status {};
            if (::fstatat(descriptor_, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            kind = kindOfMode(status.st_mode);
            break;
        }
        // Pipes, sockets and devices remain Kind::other.
        default:
            break;
        }
        entries.push_back({QFile::decodeName(entry->d_name), kind});
    }
    // Read before closedir() can change it. An error part way throws, so a caller never takes a
    // partial list for the whole.
    const int error = errno;
    ::closedir(stream);
    if (error != 0)
        throw SharedFileError(path_, ownFolderSystemReason(error));
    // The system returns entries in no set order. QString compares by character code, so "B" comes
    // before "a".
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

std::optional<struct stat> OwnFolder::status(const QString& name) const {
    checkName(name);
    struct stat entry {};
    if (::fstatat(descriptor_, QFile::encodeName(name).constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        // Only a missing entry gives none; other failures throw, so they are not mistaken for a
        // free name.
        if (errno == ENOENT)
            return std::nullopt;
        throw SharedFileError(filePath(name), ownFolderSystemReason(errno));
    }
    return entry;
}

void OwnFolder::remove(const QString& name) const {
    // A name that nothing holds throws as well, so a caller that does not mind a missing entry has
    // to handle that.
    checkName(name);
    // Without AT_REMOVEDIR the call refuses a folder itself.
    if (::unlinkat(descriptor_, QFile::encodeName(name).constData(), 0) != 0)
        throw SharedFileError(filePath(name), ownFolderSystemReason(errno));
}

} // namespace vorlenk
