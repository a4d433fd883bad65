// The file operations of AttachmentService: locating, fetching, stamping, pinning, thumbnails and the
// removal of the files of gone rows.
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/API/Attachments/AttachmentService.h"
#include "VorlenkCore/Database/Queries/AttachmentQueries.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/ColumnCodec.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"

namespace vorlenk {

std::optional<QUrl> AttachmentService::localFileURL(const Attachment& attachment) const {
    const auto path = store_.storedFilePath(attachment);
    return path ? std::optional(QUrl::fromLocalFile(*path)) : std::nullopt;
}

QCoro::Task<QString> AttachmentService::download(Attachment attachment, bool pinned, std::stop_token stop) {
    if (!attachment.remoteId) {
        throw AttachmentRejection(AttachmentRejection::Unreadable{attachment.filename});
    }
    const std::shared_ptr<RemoteAttachmentAPI> api = api_;
    // The file name is the server's as much as ours: the store keeps it inside the attachment's folder.
    const QString destination = store_.originalDestination(attachment.id, attachment.filename);
    co_await api->downloadAttachment(*attachment.remoteId, destination, stop);
    store_.setExcludedFromBackup(!pinned, attachment.id);
    co_return destination;
}

QCoro::Task<QUrl> AttachmentService::fileURL(Attachment attachment, bool markingAccess,
                                             std::stop_token stop) {
    const std::shared_ptr<AttachmentService> self = shared_from_this();
    std::optional<QString> path = store_.storedFilePath(attachment);
    if (!path) {
        path = co_await download(attachment, attachment.isPinned, stop);
    }
    if (markingAccess) {
        noteAccess(attachment.id);
    }
    co_return QUrl::fromLocalFile(*path);
}

void AttachmentService::noteAccess(const ID<Attachment>& id) {
    const QDateTime now = clock_->now();
    try {
        database_->writer().write([&](Connection& db) {
            db.execute(QStringLiteral("UPDATE attachment SET lastAccessedAt = ? WHERE id = ?"),
                       {ColumnCodec<QDateTime>::encode(now), id.rawValue});
        });
    } catch (const std::exception& error) {
        qCCritical(lcAttachments, "Could not stamp access on attachment %s: %s", qUtf8Printable(id.rawValue),
                   error.what());
    }
}

QCoro::Task<> AttachmentService::setPinned(bool pinned, Attachment attachment, std::stop_token stop) {
    const std::shared_ptr<AttachmentService> self = shared_from_this();
    if (pinned && !store_.storedFilePath(attachment)) {
        co_await download(attachment, true, stop);
    }
    database_->writer().write([&](Connection& db) {
        db.execute(QStringLiteral("UPDATE attachment SET isPinned = ? WHERE id = ?"),
                   {pinned, attachment.id.rawValue});
    });
    store_.setExcludedFromBackup(attachment.remoteId.has_value() && !pinned, attachment.id);
}

QCoro::Task<std::optional<QUrl>> AttachmentService::serverThumbnailURL(Attachment attachment,
                                                                       AttachmentThumbnailSize size,
                                                                       std::stop_token stop) {
    if (const auto stored = store_.storedThumbnailPath(attachment.id, size)) {
        co_return QUrl::fromLocalFile(*stored);
    }
    if (!attachment.remoteId) {
        co_return std::nullopt;
    }
    const std::shared_ptr<AttachmentService> self = shared_from_this();
    const std::shared_ptr<RemoteAttachmentAPI> api = api_;
    // Streamed into place, never held whole: a rendering past the thumbnail limit is refused.
    const QString destination = store_.thumbnailDestination(attachment.id, size);
    co_await api->downloadThumbnail(*attachment.remoteId, size, destination, stop);
    co_return QUrl::fromLocalFile(destination);
}

QSet<ID<Attachment>> AttachmentService::idsWithBytes() const {
    return store_.idsWithBytes();
}

void AttachmentService::releaseHeldAttachments() const {
    std::vector<Attachment> released;
    const auto due = [](Connection& db) {
        return SyncCursorRecord::fetchOrDefault(db).lastFullFetch ? AttachmentQueries::fetchHeldForAccount(db)
                                                                  : std::vector<Attachment>();
    };
    try {
        // Asked after every sync: a write only when something is held.
        if (database_->reader().read(due).empty()) {
            return;
        }
        // Read again and deleted in one write, so a row a download took over meanwhile stays.
        database_->writer().write([&](Connection& db) {
            released = due(db);
            for (const Attachment& attachment : released) {
                db.execute(QStringLiteral("DELETE FROM attachment WHERE id = ?"), {attachment.id.rawValue});
            }
        });
    } catch (const std::exception& error) {
        qCCritical(lcAttachments, "Held attachments kept, could not release them: %s", error.what());
        return;
    }
    for (const Attachment& attachment : released) {
        store_.removeWritten(attachment);
    }
    if (!released.empty()) {
        qCInfo(lcAttachments, "released %zu attachments the account does not have", released.size());
    }
}

void AttachmentService::removeFilesOfGoneRows() {
    // Only what names the files: this runs after every sync.
    QHash<QString, QString> rows;
    try {
        database_->reader().read([&](Connection& db) {
            db.forEach(QStringLiteral(R"(SELECT "id", "filename" FROM "attachment")"), {},
                       [&](const Row& row) { rows.insert(row.get<QString>(0), row.get<QString>(1)); });
        });
    } catch (const std::exception& error) {
        qCCritical(lcAttachments, "Files of gone attachments kept, could not read the rows: %s",
                   error.what());
        return;
    }
    if (rowsSeen_) {
        for (auto seen = rowsSeen_->cbegin(); seen != rowsSeen_->cend(); ++seen) {
            if (rows.contains(seen.key()))
                continue;
            Attachment gone;
            gone.id = ID<Attachment>(seen.key());
            gone.filename = seen.value();
            store_.removeWritten(gone);
        }
    }
    rowsSeen_ = std::move(rows);
}

bool AttachmentService::isPinnedNow(const ID<Attachment>& id) const {
    try {
        return database_->reader().read([&](Connection& db) {
            const auto row = AttachmentQueries::fetchOne(db, id);
            return row && row->model.isPinned;
        });
    } catch (const std::exception& error) {
        qCCritical(lcAttachments, "pin check failed for %s: %s", qUtf8Printable(id.rawValue), error.what());
        return true;
    }
}

} // namespace vorlenk
