#include "VorlenkCore/Database/Attachments/AttachmentByteStore.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OwnFolder.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Database/Attachments/AttachmentStoreError.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/xattr.h>
#include <unistd.h>

namespace vorlenk {

namespace {

// The freedesktop attribute backup tools read; "false" asks them to leave the folder out.
constexpr char backupAttribute[] = "user.xdg.robots.backup";
constexpr qint64 copyChunkBytes = 1 << 20;

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString errorText(const std::error_code& error) {
    return QString::fromStdString(error.message());
}

bool isThumbnailName(const QString& name) {
    return name.startsWith(QLatin1String(AttachmentByteStore::thumbnailPrefix));
}

// The longest run of whole characters from the start that fits in maxBytes of UTF-8; whole code points
// when not even the first character fits.
QString leadingCharacters(const QString& text, qsizetype maxBytes) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype fitting = 0;
    qsizetype bytes = 0;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        bytes += QStringView(text).mid(start, end - start).toUtf8().size();
        if (bytes > maxBytes) {
            break;
        }
        fitting = end;
        start = end;
    }
    if (fitting > 0 || text.isEmpty()) {
        return text.left(fitting);
    }
    qsizetype index = 0;
    bytes = 0;
    while (index < text.size()) {
        const qsizetype width = text.at(index).isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
        bytes += QStringView(text).mid(index, width).toUtf8().size();
        if (bytes > maxBytes) {
            break;
        }
        index += width;
    }
    return text.left(index);
}

// A folder that does not exist has no listing and logs nothing; any other failure is logged.
std::optional<QStringList> listFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::directory_iterator it(fsPath(folder), error);
    if (error) {
        if (error != std::errc::no_such_file_or_directory) {
            qCWarning(lcAttachments).noquote() << "attachment directory listing failed:" << errorText(error);
        }
        return std::nullopt;
    }
    QStringList names;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        names.append(QFile::decodeName(it->path().filename().c_str()));
    }
    if (error) {
        qCWarning(lcAttachments).noquote() << "attachment directory listing failed:" << errorText(error);
        return std::nullopt;
    }
    return names;
}

qint64 fileSize(const QString& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(fsPath(path), error);
    return error ? 0 : qint64(size);
}

bool exists(const QString& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(fsPath(path), error));
}

std::optional<AttachmentBytes> measure(const QString& root, const QString& name) {
    const QString folder = QDir(root).filePath(name);
    const auto files = listFolder(folder);
    if (!files) {
        return std::nullopt;
    }
    AttachmentBytes bytes{ID<Attachment>(name)};
    for (const QString& file : *files) {
        const qint64 size = fileSize(QDir(folder).filePath(file));
        if (isThumbnailName(file)) {
            bytes.thumbnailBytes += size;
        } else {
            bytes.originalBytes += size;
            bytes.hasOriginal = true;
        }
    }
    return bytes;
}

// An id names one folder directly under the root; one that would name the root itself, its parent or a
// path (a damaged row) names no attachment folder, so nothing is written, read or removed for it.
bool isFolderName(const ID<Attachment>& id) {
    const QString& name = id.rawValue;
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(u'\0'));
}

void requireFolderName(const ID<Attachment>& id) {
    if (!isFolderName(id)) {
        throw AttachmentStoreError(id.rawValue, QStringLiteral("not an attachment folder name"));
    }
}

void makeFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        throw AttachmentStoreError(folder, QStringLiteral("the folder could not be made"));
    }
}

// Replaces destination only once every byte is written: a failure leaves the previous file, and whatever
// holds the name (a symlink to a file elsewhere) is replaced, never written through.
void writeWhole(const QString& destination, const QByteArray& data) {
    try {
        AtomicFile::replace(destination, data);
    } catch (const SharedFileError& error) {
        throw AttachmentStoreError(destination, error.reason());
    }
}

// The attachments folder opened as our own for deleting in it: the folder above it is taken as the user
// has it, the folder itself is not followed, so a link standing there (to the person's pictures, say) is
// refused and nothing is deleted through it. None when it does not exist; throws SharedFileError.
std::optional<OwnFolder> openRootForRemoval(const QString& root) {
    const QString cleaned = QDir::cleanPath(root);
    const QFileInfo info(cleaned);
    if (info.fileName().isEmpty())
        return std::nullopt;
    return OwnFolder::open(info.absolutePath(), info.fileName());
}

// Removes the folder `name` of the root once nothing is left in it; a folder still holding something
// not ours stays.
void removeFolderIfEmpty(const OwnFolder& root, const QString& name) {
    const QByteArray encoded = QFile::encodeName(name);
    if (::unlinkat(root.descriptor(), encoded.constData(), AT_REMOVEDIR) != 0 && errno != ENOTEMPTY &&
        errno != EEXIST && errno != ENOENT) {
        qCWarning(lcAttachments).noquote()
            << "could not remove an attachment folder:" << QString::fromLocal8Bit(std::strerror(errno));
    }
}

// Deletes the regular files of the folder `name` that `deletes` picks, then the folder once empty; a link,
// a folder inside or anything else stays, and keeps the folder.
void removeFilesAndFolder(const OwnFolder& root, const QString& name,
                          const std::function<bool(const QString&)>& deletes) {
    const std::optional<OwnFolder> folder = root.openFolder(name);
    if (!folder) {
        return;
    }
    for (const OwnFolder::Entry& entry : folder->list()) {
        if (entry.kind == OwnFolder::Kind::file && deletes(entry.name)) {
            folder->remove(entry.name);
        }
    }
    removeFolderIfEmpty(root, name);
}

} // namespace

AttachmentByteStore::AttachmentByteStore(QString root) : root_(std::move(root)) {}

AttachmentByteStore::AttachmentByteStore(const WorkspaceFolders& folders, APIEnvironment environment)
    : root_(folders.attachmentsPath(environment)) {}

QString AttachmentByteStore::safeFilename(const QString& filename) {
    QString name = filename;
    name.replace(u'/', u'_').replace(u'\\', u'_').replace(QChar(u'\0'), u'_');
    name = name.trimmed();
    if (name.isEmpty() || name == u"." || name == u"..") {
        return QString::fromLatin1(fallbackFilename);
    }
    if (name.toUtf8().size() <= maxFilenameBytes) {
        return name;
    }
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0) {
        const QString extension = name.mid(dot);
        const QString stem = leadingCharacters(name.left(dot), maxFilenameBytes - extension.toUtf8().size());
        if (extension.toUtf8().size() < maxFilenameBytes && !stem.isEmpty()) {
            return stem + extension;
        }
    }
    return leadingCharacters(name, maxFilenameBytes);
}

QString AttachmentByteStore::directory(const ID<Attachment>& id) const {
    return QDir(root_).filePath(id.rawValue);
}

QString AttachmentByteStore::filePath(const ID<Attachment>& id, const QString& filename) const {
    return QDir(directory(id)).filePath(safeFilename(filename));
}

QString AttachmentByteStore::thumbnailPath(const ID<Attachment>& id, AttachmentThumbnailSize size) const {
    return QDir(directory(id))
        .filePath(QLatin1String(thumbnailPrefix) + toRaw(size) + QLatin1String(thumbnailSuffix));
}

QString AttachmentByteStore::originalDestination(const ID<Attachment>& id, const QString& filename) const {
    requireFolderName(id);
    makeFolder(directory(id));
    return filePath(id, filename);
}

QString AttachmentByteStore::thumbnailDestination(const ID<Attachment>& id,
                                                  AttachmentThumbnailSize size) const {
    requireFolderName(id);
    makeFolder(directory(id));
    return thumbnailPath(id, size);
}

QString AttachmentByteStore::store(const QByteArray& data, const ID<Attachment>& id, const QString& filename,
                                   bool excludeFromBackup) const {
    requireFolderName(id);
    const QString destination = filePath(id, filename);
    makeFolder(directory(id));
    writeWhole(destination, data);
    setExcludedFromBackup(excludeFromBackup, id);
    return destination;
}

QString AttachmentByteStore::storeCopy(const QString& sourcePath, const ID<Attachment>& id,
                                       const QString& filename, bool excludeFromBackup) const {
    requireFolderName(id);
    const QString destination = filePath(id, filename);
    // The source is opened first, so a file that cannot be read leaves no empty folder behind.
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        throw AttachmentStoreError(sourcePath, source.errorString());
    }
    makeFolder(directory(id));
    // The copy goes into a temporary file beside the original and is renamed over it only when
    // complete, so a copy that fails part-way leaves the earlier original whole.
    try {
        AtomicFile target(destination);
        for (;;) {
            const QByteArray chunk = source.read(copyChunkBytes);
            if (chunk.isEmpty()) {
                if (source.error() != QFileDevice::NoError) {
                    throw AttachmentStoreError(sourcePath, source.errorString());
                }
                break;
            }
            target.write(chunk);
        }
        target.commit();
    } catch (const SharedFileError& error) {
        throw AttachmentStoreError(destination, error.reason());
    }
    setExcludedFromBackup(excludeFromBackup, id);
    return destination;
}

QString AttachmentByteStore::storeThumbnail(const QByteArray& data, const ID<Attachment>& id,
                                            AttachmentThumbnailSize size) const {
    requireFolderName(id);
    const QString destination = thumbnailPath(id, size);
    makeFolder(directory(id));
    writeWhole(destination, data);
    return destination;
}

std::optional<QString> AttachmentByteStore::storedFilePath(const Attachment& attachment) const {
    if (!isFolderName(attachment.id)) {
        return std::nullopt;
    }
    const QString path = filePath(attachment.id, attachment.filename);
    return QFileInfo::exists(path) ? std::optional(path) : std::nullopt;
}

std::optional<QString> AttachmentByteStore::storedThumbnailPath(const ID<Attachment>& id,
                                                                AttachmentThumbnailSize size) const {
    if (!isFolderName(id)) {
        return std::nullopt;
    }
    const QString path = thumbnailPath(id, size);
    return QFileInfo::exists(path) ? std::optional(path) : std::nullopt;
}

QSet<ID<Attachment>> AttachmentByteStore::idsWithBytes() const {
    QSet<ID<Attachment>> ids;
    for (const AttachmentBytes& bytes : inventory()) {
        if (bytes.hasOriginal) {
            ids.insert(bytes.id);
        }
    }
    return ids;
}

std::vector<AttachmentBytes> AttachmentByteStore::inventory() const {
    std::vector<AttachmentBytes> result;
    for (const QString& name : listFolder(root_).value_or(QStringList())) {
        if (auto bytes = measure(root_, name)) {
            result.push_back(std::move(*bytes));
        }
    }
    return result;
}

qint64 AttachmentByteStore::bytesOnDisk(const ID<Attachment>& id) const {
    if (!isFolderName(id)) {
        return 0;
    }
    const QString folder = directory(id);
    qint64 total = 0;
    for (const QString& name : listFolder(folder).value_or(QStringList())) {
        total += fileSize(QDir(folder).filePath(name));
    }
    return total;
}

std::optional<bool> AttachmentByteStore::isExcludedFromBackup(const ID<Attachment>& id) const {
    const QString folder = directory(id);
    if (!isFolderName(id) || !exists(folder)) {
        return std::nullopt;
    }
    char value[16] = {};
    const ssize_t length =
        ::getxattr(QFile::encodeName(folder).constData(), backupAttribute, value, sizeof value);
    if (length < 0) {
        if (errno == ENODATA) {
            return false;
        }
        qCWarning(lcAttachments).noquote()
            << "backup flag read failed:" << QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    return QByteArray(value, int(length)) == "false";
}

void AttachmentByteStore::remove(const ID<Attachment>& id) const {
    if (!isFolderName(id)) {
        return;
    }
    try {
        if (const std::optional<OwnFolder> root = openRootForRemoval(root_)) {
            removeFilesAndFolder(*root, id.rawValue, [](const QString&) { return true; });
        }
    } catch (const SharedFileError& error) {
        qCWarning(lcAttachments).noquote() << "could not remove attachment bytes:" << error.reason();
    }
}

void AttachmentByteStore::removeWritten(const Attachment& attachment) const {
    if (!isFolderName(attachment.id)) {
        return;
    }
    const QSet<QString> written = writtenNames(attachment);
    try {
        if (const std::optional<OwnFolder> root = openRootForRemoval(root_)) {
            removeFilesAndFolder(*root, attachment.id.rawValue,
                                 [&](const QString& name) { return written.contains(name); });
        }
    } catch (const SharedFileError& error) {
        qCWarning(lcAttachments).noquote() << "could not remove attachment bytes:" << error.reason();
    }
}

QSet<QString> AttachmentByteStore::writtenNames(const Attachment& attachment) {
    QSet<QString> names{safeFilename(attachment.filename)};
    for (const AttachmentThumbnailSize size : allAttachmentThumbnailSizes) {
        names.insert(QLatin1String(thumbnailPrefix) + toRaw(size) + QLatin1String(thumbnailSuffix));
    }
    return names;
}

void AttachmentByteStore::evictCache(const Attachment& attachment) const {
    if (!attachment.remoteId || !isFolderName(attachment.id)) {
        return;
    }
    const QString original = safeFilename(attachment.filename);
    try {
        const std::optional<OwnFolder> root = openRootForRemoval(root_);
        const std::optional<OwnFolder> folder =
            root ? root->openFolder(attachment.id.rawValue) : std::nullopt;
        if (!folder) {
            return;
        }
        for (const OwnFolder::Entry& entry : folder->list()) {
            if (entry.kind == OwnFolder::Kind::file && entry.name == original) {
                folder->remove(entry.name);
            }
        }
    } catch (const SharedFileError& error) {
        qCWarning(lcAttachments).noquote() << "could not evict attachment bytes:" << error.reason();
    }
}

void AttachmentByteStore::setExcludedFromBackup(bool excluded, const ID<Attachment>& id) const {
    const QString folder = directory(id);
    if (!isFolderName(id) || !exists(folder)) {
        return;
    }
    const QByteArray path = QFile::encodeName(folder);
    const int result = excluded ? ::setxattr(path.constData(), backupAttribute, "false", 5, 0)
                                : ::removexattr(path.constData(), backupAttribute);
    if (result != 0 && !(errno == ENODATA && !excluded)) {
        qCWarning(lcAttachments).noquote()
            << "could not set the backup flag:" << QString::fromLocal8Bit(std::strerror(errno));
    }
}

} // namespace vorlenk
