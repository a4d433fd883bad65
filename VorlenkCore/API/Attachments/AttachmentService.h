#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/API/Attachments/AttachmentAttachResult.h"
#include "VorlenkCore/API/Attachments/AttachmentDraft.h"
#include "VorlenkCore/API/Attachments/RemoteAttachmentAPI.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Attachments/AttachmentByteStore.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"

#include <QSet>
#include <QUrl>
#include <exception>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>
#include <vector>

namespace vorlenk {

// The one place that creates attachment rows, writes their bytes, queues them for the server and works
// the queue off. The queue is the attachment table itself: a row without remoteId that is not a
// tombstone waits for its upload (unless a Replace holds it), a tombstone ("deleted") for its server
// deletion. A failed transfer is counted on its row (failureCount, lastError) and tried again by every
// later drain, without limit; only workspaces attached to an account upload anything.
//
// Lives on the main thread and is used there only; database work runs synchronously on it, network
// calls are awaited, so other calls may run between the steps of a drain. At most one drain runs at a
// time: one asked for meanwhile returns at once. Made with make(): the drain that attach() starts keeps
// the service alive until it ends, and stop() cancels it and every drain started after.
//
// The file operations (locating, downloading, pinning, thumbnails, the orphan sweep) keep an
// attachment's folder out of backups exactly when its bytes can be fetched again: it has a remoteId
// and is not pinned.
class AttachmentService : public std::enable_shared_from_this<AttachmentService> {
public:
    static std::shared_ptr<AttachmentService> make(std::shared_ptr<AppDatabase> database,
                                                   AttachmentByteStore store,
                                                   std::shared_ptr<RemoteAttachmentAPI> api,
                                                   std::shared_ptr<const Clock> clock);

    AttachmentService(const AttachmentService&) = delete;
    AttachmentService& operator=(const AttachmentService&) = delete;

    const AttachmentByteStore& store() const { return store_; }
    const std::shared_ptr<RemoteAttachmentAPI>& api() const { return api_; }
    bool isDraining() const { return draining_; }

    // Stores each acceptable draft as a new attachment of the owner, not yet uploaded, and starts a
    // drain. Refusals come back in order, and a refused draft leaves nothing on disk. Drafts made in one
    // call are created a millisecond apart in draft order (refused ones keep their place), so they sort
    // as given. Throws only when the rows cannot be written; their bytes then wait for the orphan sweep.
    AttachmentAttachResult attach(const std::vector<AttachmentDraft>& drafts, const AttachmentOwner& owner);

    // One pass over the queue: uploads, oldest first, then server deletions. Never throws; a stop ends
    // the pass between or during transfers without counting a failure.
    QCoro::Task<> drainPending(std::stop_token stop);

    // An attachment the server never had goes at once, row and folder. An uploaded one becomes a
    // tombstone and its server deletion is sent now; once the server confirms (or answers that it has
    // no such attachment) row and folder go, otherwise the tombstone waits for the next drain. Throws
    // the database's error, or CancellationError when stopped.
    QCoro::Task<> remove(ID<Attachment> id, std::stop_token stop);

    // Cancels the drain under way and every drain started afterwards.
    void stop();

    // The stored file, never asking the server.
    std::optional<QUrl> localFileURL(const Attachment& attachment) const;
    // The stored file, downloaded first when missing (expiry is not looked at). With markingAccess the
    // attachment's last access is stamped. Throws AttachmentRejection (unreadable) when the file is
    // missing and the server has no copy, else the download's or the store's error.
    QCoro::Task<QUrl> fileURL(Attachment attachment, bool markingAccess, std::stop_token stop);
    // Stamps lastAccessedAt with now; a failure is logged, never thrown.
    void noteAccess(const ID<Attachment>& id);
    // Pinning an attachment whose file is missing downloads it first; when that fails the pin is not
    // recorded. Throws the download's, the store's or the database's error.
    QCoro::Task<> setPinned(bool pinned, Attachment attachment, std::stop_token stop);
    // The stored thumbnail of that size, fetched once from the server and streamed to its file; none for
    // an attachment the server does not have. Throws the server's or the store's error, and
    // AttachmentRejection::TooLarge for a rendering past the thumbnail limit (nothing is kept then).
    QCoro::Task<std::optional<QUrl>> serverThumbnailURL(Attachment attachment, AttachmentThumbnailSize size,
                                                        std::stop_token stop);
    // Whether the stored row is pinned now; true when the row cannot be read, so nothing pinned is
    // ever deleted on a guess.
    bool isPinnedNow(const ID<Attachment>& id) const;
    // Attachments whose folder holds the file itself; thumbnails alone do not count.
    QSet<ID<Attachment>> idsWithBytes() const;
    // Once the account's data is in after a Replace (its first full download), the attachment rows the
    // Replace held that no attachment of the account took over go, with the files written for them.
    // Does nothing before then or when none is held. Never throws.
    void releaseHeldAttachments() const;
    // The files written for every attachment row there at the last call that is gone now (a pull that
    // found it deleted on the server, its task or project gone with it, a sign-out that removed it),
    // removed as removeWritten does: only the names the store writes, in the row's own folder. The first
    // call only notes the rows; nothing is deleted when they cannot be read. Called on one thread; never
    // throws.
    void removeFilesOfGoneRows();

private:
    AttachmentService(std::shared_ptr<AppDatabase> database, AttachmentByteStore store,
                      std::shared_ptr<RemoteAttachmentAPI> api, std::shared_ptr<const Clock> clock);

    static QCoro::Task<> drainDetached(std::shared_ptr<AttachmentService> service);
    // The checks of one draft, then its bytes into the store; throws AttachmentRejection.
    Attachment stage(const AttachmentDraft& draft, const AttachmentOwner& owner, const QDateTime& createdAt);
    QCoro::Task<> uploadPending(Attachment record, std::stop_token stop);
    // The server's copy of an attachment whose earlier upload went unanswered: listed for its owner,
    // with its name and size, and named by no other local row.
    QCoro::Task<std::optional<AttachmentWire>> findEarlierCopy(const Attachment& record,
                                                               AttachmentOwner owner, std::stop_token stop);
    static bool isCopyOf(const AttachmentWire& wire, const Attachment& local);
    // Stamps inflightSince: from now until an answer, the server may hold a copy.
    void markUploadSent(const ID<Attachment>& id, const QDateTime& sentAt);
    // Records the server's copy on the row; a copy the row no longer wants is deleted on the server.
    QCoro::Task<> settleUpload(Attachment record, AttachmentWire reply, std::stop_token stop);
    QCoro::Task<> sendRemoteDeletion(ID<Attachment> id, QString remoteId, std::stop_token stop);
    // Downloads the file and stores it; the folder is kept out of backups unless pinned.
    QCoro::Task<QString> download(Attachment attachment, bool pinned, std::stop_token stop);
    void clearRow(const ID<Attachment>& id, const char* reason);
    // Counts the failure. serverHasNoCopy clears the mark an unanswered upload left (see markUploadSent).
    void recordFailure(const ID<Attachment>& id, const std::exception_ptr& error,
                       bool serverHasNoCopy = false);
    static bool mayHaveReachedServer(const std::exception_ptr& error);

    std::shared_ptr<AppDatabase> database_;
    AttachmentByteStore store_;
    std::shared_ptr<RemoteAttachmentAPI> api_;
    std::shared_ptr<const Clock> clock_;
    bool draining_ = false;
    std::stop_source lifetime_;
    // The file name of each row the last removeFilesOfGoneRows saw, by id; none before its first call.
    std::optional<QHash<QString, QString>> rowsSeen_;
};

} // namespace vorlenk
