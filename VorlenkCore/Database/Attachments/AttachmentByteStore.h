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
// new file whole, and a failed write or copy leaves the previous file in place. Removal, eviction,
// sweeping and the backup flag never throw: failures are logged under "attachments". An id that is
// empty, "." or "..", or holds a path separator or NUL names no folder: storing under it throws, and
// nothing is read, flagged or removed for it, so a damaged row never reaches outside its own folder.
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

    void remove(const ID<Attachment>& id) const;
    // Deletes only what this store writes for the attachment: its original under its stored name and its
    // thumbnails, then its folder once that is empty. The folder is opened as our own, so a link in its
    // place (or in a file's) is never followed; anything else in it stays, and with it the folder.
    void removeWritten(const Attachment& attachment) const;
    // Drops the local original of an attachment the server has too; thumbnails stay.
    void evictCache(const Attachment& attachment) const;
    // Removes every entry of the root not named by a live id; returns how many went.
    qsizetype sweepOrphans(const QSet<ID<Attachment>>& liveIds) const;
    void setExcludedFromBackup(bool excluded, const ID<Attachment>& id) const;

private:
    QString root_;
};

} // namespace vorlenk
