#pragma once

#include "VorlenkCore/Database/Attachments/AttachmentBytes.h"
#include "VorlenkCore/Database/Attachments/AttachmentThumbnailSize.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

class WorkspaceFolders;

// The bytes of attachments on this machine: one folder per attachment under root, named by the
// attachment's id, holding the original file and up to three thumbnails ("thumbnail@<size>.png").
// Knows nothing of the database. Holds no state beyond its root, so copies may be used from any
// thread; callers serialise operations on one attachment where that matters.
//
// Writes replace a file through a temporary file in the same folder, so a reader sees the old or the
// new file whole, and a failed write or copy leaves the previous file in place. Removal, eviction and
// the backup flag never throw: failures are logged under "attachments". An id that is empty, "." or
// "..", or holds a path separator or NUL names no folder: storing under it throws, and nothing is read,
// flagged or removed for it, so a damaged row never reaches outside its own folder.
class AttachmentByteStore {
public:
    static constexpr auto thumbnailPrefix = "thumbnail@";
    static constexpr auto thumbnailSuffix = ".png";
    static constexpr auto fallbackFilename = "file";
    // Longest stored file name, in UTF-8 bytes.
    static constexpr qsizetype maxFilenameBytes = 200;

    // Nothing is touched on disk.
    explicit AttachmentByteStore(QString root);
    // On the environment's attachments folder, which is made; throws WorkspaceFolderError.
    AttachmentByteStore(const WorkspaceFolders& folders, APIEnvironment environment);

    const QString& root() const { return root_; }

    // A file name that stays inside the attachment's folder: no path separators or NULs, trimmed,
    // "file" when nothing usable is left, and at most 200 UTF-8 bytes cut between characters with the
    // extension kept.
    static QString safeFilename(const QString& filename);

    // Locations; pure.
    QString directory(const ID<Attachment>& id) const;
    QString filePath(const ID<Attachment>& id, const QString& filename) const;
    QString thumbnailPath(const ID<Attachment>& id, AttachmentThumbnailSize size) const;

    // Makes the attachment's folder and returns where its original goes, for a writer that replaces the
    // file whole itself (a download); throws AttachmentStoreError.
    QString originalDestination(const ID<Attachment>& id, const QString& filename) const;
    // The same for a thumbnail of that size.
    QString thumbnailDestination(const ID<Attachment>& id, AttachmentThumbnailSize size) const;
    // Each returns the stored file's location; throws AttachmentStoreError.
    QString store(const QByteArray& data, const ID<Attachment>& id, const QString& filename,
                  bool excludeFromBackup) const;
    // Copies a file as the original; a source that cannot be read leaves an earlier original intact.
    QString storeCopy(const QString& sourcePath, const ID<Attachment>& id, const QString& filename,
                      bool excludeFromBackup) const;
    QString storeThumbnail(const QByteArray& data, const ID<Attachment>& id,
                           AttachmentThumbnailSize size) const;

    // Reading and measuring never throw.
    std::optional<QString> storedFilePath(const Attachment& attachment) const;
    std::optional<QString> storedThumbnailPath(const ID<Attachment>& id, AttachmentThumbnailSize size) const;
    QSet<ID<Attachment>> idsWithBytes() const;
    // Every entry of the root that can be listed, thumbnail-only folders included.
    std::vector<AttachmentBytes> inventory() const;
    qint64 bytesOnDisk(const ID<Attachment>& id) const;
    // Absent when the folder does not exist or the flag cannot be read.
    std::optional<bool> isExcludedFromBackup(const ID<Attachment>& id) const;

    // Deleting goes through the attachments folder opened as our own: the folder itself is never followed
    // (a link standing there is refused, and nothing is deleted through it), nor is any link in it.
    // Deletes the attachment's folder with its regular files; a link, a folder inside or anything else
    // stays, and with it the folder. For an attachment whose folder this store made for it.
    void remove(const ID<Attachment>& id) const;
    // Deletes only what this store writes for the attachment (writtenNames), then its folder once that is
    // empty; anything else in it stays, and with it the folder. The sweep of the files of attachments gone
    // (after a sync, at sign-out) removes through this alone: a folder is never taken for an attachment's
    // by its name, and the store keeps no list of its own of what it wrote.
    void removeWritten(const Attachment& attachment) const;
    // The names this store writes in an attachment's folder: its original under its safe file name and
    // its thumbnails.
    static QSet<QString> writtenNames(const Attachment& attachment);
    // Drops the local original of an attachment the server has too; thumbnails stay.
    void evictCache(const Attachment& attachment) const;
    void setExcludedFromBackup(bool excluded, const ID<Attachment>& id) const;

private:
    QString root_;
};

} // namespace vorlenk
