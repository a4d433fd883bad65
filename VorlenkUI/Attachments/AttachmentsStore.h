#pragma once

#include "Platform/Network/NetworkPathStore.h"
#include "Platform/QuickLook/FilePreview.h"
#include "VorlenkCore/API/Attachments/AttachmentCache.h"
#include "VorlenkCore/API/Attachments/AttachmentCacheUsage.h"
#include "VorlenkCore/API/Attachments/AttachmentDraft.h"
#include "VorlenkCore/API/Attachments/AttachmentService.h"
#include "VorlenkCore/API/Attachments/AttachmentTransferFailure.h"
#include "VorlenkCore/API/Attachments/AttachmentTransferProgress.h"
#include "VorlenkCore/API/Attachments/AttachmentTransferResult.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"
#include "VorlenkCore/Settings/AttachmentCacheSettingsStore.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>
#include <vector>

namespace vorlenk {

class AttachmentThumbnails;

// The one store through which every attachment view reaches the attachment services: it turns picked or
// dropped files into attachments of a task or project, removes them, keeps or releases their bytes on
// this computer, opens them in the desktop's viewer, produces their thumbnails (off the main thread,
// kept for the life of the process and served to the views by the "attachments" image provider keyed by
// attachment id), runs the one user download at a time with its progress, keeps the attachment cache
// within the user's budget and fetches ahead the attachments of current work.
//
// One per process, made by the interface's composition root and handed to every window and to the
// Settings window. Attachment rows are read from the read model, never copied. Every observable
// property notifies only when its value really changes. A failure meant for the user is logged under
// "attachments" and its text kept in lastError; a file the server no longer has (HTTP 404) is marked
// expired instead. When the attachments folder could not be made, nothing can be attached: canAttach
// is false and the reason stays in lastError. Main thread only.
class AttachmentsStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool canAttach READ canAttach CONSTANT)
    Q_PROPERTY(bool isAttaching READ isAttaching NOTIFY isAttachingChanged)
    Q_PROPERTY(QString lastError READ lastErrorText WRITE setLastErrorText NOTIFY lastErrorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY lastErrorChanged)
    Q_PROPERTY(int rejectionCount READ rejectionCount NOTIFY rejectionsChanged)
    Q_PROPERTY(bool isTransferring READ isTransferring NOTIFY transferChanged)
    Q_PROPERTY(int transferCompleted READ transferCompleted NOTIFY transferChanged)
    Q_PROPERTY(int transferTotal READ transferTotal NOTIFY transferChanged)
    Q_PROPERTY(QString transferFilename READ transferFilename NOTIFY transferChanged)
    Q_PROPERTY(int transferFailureCount READ transferFailureCount NOTIFY transferFailuresChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(bool isPrefetching READ isPrefetching NOTIFY isPrefetchingChanged)
    Q_PROPERTY(int prefetchPasses READ prefetchPassesCount NOTIFY prefetchPassesChanged)
    Q_PROPERTY(bool hasUsage READ hasUsage NOTIFY usageChanged)
    Q_PROPERTY(bool downloadsAllowed READ downloadsAllowed NOTIFY downloadsAllowedChanged)
    Q_PROPERTY(bool hasServerAttachments READ hasServerAttachments NOTIFY attachmentsChanged)
    // Grows whenever a thumbnail is stored or dropped; thumbnailSource() changes with it.
    Q_PROPERTY(int thumbnailRevision READ thumbnailRevision NOTIFY thumbnailsChanged)

public:
    // The image provider's name: views show "image://attachments/<id>/<revision>".
    static inline const QString imageProviderName = QStringLiteral("attachments");
    // Tiles are this many points square; local thumbnails are rendered at this size times the scale.
    static constexpr int thumbnailSide = 44;

    // `service` performs every change and download; without `cache` the cache operations and prefetching
    // do nothing; without `settings` a settings store of its own over the standard defaults is used;
    // without `networkPath` downloads are never held back. `preview` shows opened files (none: the
    // desktop's viewer). `unavailableReason`, when given, is why the attachments folder could not be
    // made: nothing can then be attached and the reason is shown. None of the pointers is owned except
    // the settings store made here; the given ones outlive this store.
    AttachmentsStore(WorkspaceStore& store, std::shared_ptr<AttachmentService> service,
                     std::shared_ptr<AttachmentCache> cache = {},
                     AttachmentCacheSettingsStore* settings = nullptr,
                     NetworkPathStore* networkPath = nullptr, std::shared_ptr<FilePreview> preview = {},
                     std::optional<QString> unavailableReason = std::nullopt, QObject* parent = nullptr);
    ~AttachmentsStore() override;

    // Constants.
    WorkspaceStore& store() const { return store_; }
    const std::shared_ptr<AttachmentService>& service() const { return service_; }
    AttachmentCacheSettingsStore& settings() const { return *settings_; }
    const std::shared_ptr<AttachmentCache>& cache() const { return cache_; }
    FilePreview& preview() const { return *preview_; }
    // What the views' image provider reads; shared with it, safe from any thread.
    const std::shared_ptr<AttachmentThumbnails>& thumbnailImages() const { return thumbnailImages_; }

    // Observed state.
    const QHash<ID<Attachment>, QImage>& thumbnails() const { return thumbnails_; }
    const QSet<ID<Attachment>>& rendering() const { return rendering_; }
    const QSet<ID<Attachment>>& expired() const { return expired_; }
    const std::vector<AttachmentRejection>& rejections() const { return rejections_; }
    const std::optional<QString>& lastError() const { return lastError_; }
    bool isAttaching() const { return isAttaching_; }
    const std::optional<AttachmentTransferProgress>& transfer() const { return transfer_; }
    const std::vector<AttachmentTransferFailure>& transferFailures() const { return transferFailures_; }
    // Whether a user download run is in flight (its cancellation handle is held).
    bool isRunning() const { return running_.has_value(); }
    const std::optional<AttachmentCacheUsage>& usage() const { return usage_; }
    bool isPrefetching() const { return isPrefetching_; }
    qint64 prefetchPasses() const { return prefetchPasses_; }
    NetworkPathStore* networkPath() const { return networkPath_; }
    bool canAttach() const { return !unavailableReason_.has_value(); }

    // Views may set these: a dismissed banner clears them.
    void setRejections(std::vector<AttachmentRejection> rejections);
    void setLastError(std::optional<QString> text);
    // Observed through its own setter; compared by identity.
    void setNetworkPath(NetworkPathStore* networkPath);

    // Reading attachments from the read model.
    std::vector<Attachment> attachments(const AttachmentOwner& owner) const;
    bool hasAttachments(const ID<TaskItem>& task) const;
    const std::vector<Attachment>& allAttachments() const;
    // The live row of that id; none when the workspace no longer has it.
    std::optional<Attachment> attachment(const ID<Attachment>& id) const;

    // Attaching, removing, keeping and opening. None of them throws.
    QCoro::Task<> attach(std::vector<AttachmentDraft> drafts, AttachmentOwner owner);
    void noteUnreadable(const QStringList& filenames);
    Q_INVOKABLE void clearRejections();
    Q_INVOKABLE void dismissError();
    QCoro::Task<> remove(Attachment attachment);
    QCoro::Task<> setPinned(bool pinned, Attachment attachment);
    QCoro::Task<> open(Attachment attachment);

    // Thumbnails.
    QCoro::Task<> loadThumbnail(Attachment attachment, double scale);
    std::optional<QImage> thumbnail(const Attachment& attachment) const;
    bool isExpired(const Attachment& attachment) const;

    // Downloads, cache and prefetch.
    QCoro::Task<AttachmentTransferResult> materialize(std::vector<Attachment> attachments);
    QCoro::Task<AttachmentTransferResult> downloadAll();
    Q_INVOKABLE void cancelTransfer();
    bool hasServerAttachments() const;
    std::vector<Attachment> missingAttachments() const;
    QCoro::Task<> refreshUsage();
    QCoro::Task<> runCachePass();
    QCoro::Task<> clearCache();
    QCoro::Task<> prefetch(QDateTime now);
    bool downloadsAllowed() const;

    // Forwards for the account store.
    QCoro::Task<> drainPending();
    void releaseHeldAttachments() const;
    void removeFilesOfGoneRows() const;
    QSet<ID<Attachment>> idsWithBytes() const;

    // The invokable faces of the views: each starts its operation and returns at once. An id the
    // workspace no longer holds does nothing; owner kinds are "task" and "project".
    Q_INVOKABLE void startAttachFiles(const QList<QUrl>& urls, const QString& ownerKind,
                                      const QString& ownerId);
    Q_INVOKABLE void startRemove(const QString& id);
    Q_INVOKABLE void startTogglePinned(const QString& id);
    Q_INVOKABLE void startOpen(const QString& id);
    Q_INVOKABLE void startLoadThumbnail(const QString& id, double scale);
    Q_INVOKABLE void startDownloadAll();
    Q_INVOKABLE bool isExpiredId(const QString& id) const;
    Q_INVOKABLE bool isPinnedId(const QString& id) const;
    // "image://attachments/<id>/<revision>" while a thumbnail is held, else empty.
    Q_INVOKABLE QString thumbnailSource(const QString& id) const;
    // Reasons of the last download run's failures, one line each: "<file name>: <reason>".
    Q_INVOKABLE QStringList transferFailureLines() const;

    // Drafts of local files, with the media type the file's content and name suggest; files that are
    // not local or not readable are left out and their names returned in `unreadable`, with the system's
    // reason for each in `reasons`.
    static std::vector<AttachmentDraft> draftsFromFiles(const QList<QUrl>& urls, QStringList* unreadable,
                                                        QStringList* reasons = nullptr);

signals:
    void isAttachingChanged();
    void lastErrorChanged();
    void rejectionsChanged();
    void transferChanged();
    void transferFailuresChanged();
    void runningChanged();
    void isPrefetchingChanged();
    void prefetchPassesChanged();
    void usageChanged();
    void networkPathChanged();
    void downloadsAllowedChanged();
    void attachmentsChanged();
    // Only when hasServerAttachments flips.
    void serverAttachmentsChanged();
    void thumbnailsChanged();
    void expiredChanged();
    // An attach to an owner without attachments got nothing attached: its strip, which would carry the
    // banner, is not on screen, so the window's alert says why.
    void attachFailed(const QString& message);
    void renderingChanged();

private:
    QString lastErrorText() const { return lastError_.value_or(QString()); }
    void setLastErrorText(const QString& text);
    bool hasError() const { return lastError_.has_value(); }
    int rejectionCount() const { return static_cast<int>(rejections_.size()); }
    bool isTransferring() const { return transfer_.has_value(); }
    int transferCompleted() const { return transfer_ ? static_cast<int>(transfer_->completed) : 0; }
    int transferTotal() const { return transfer_ ? static_cast<int>(transfer_->total) : 0; }
    QString transferFilename() const { return transfer_ ? transfer_->filename : QString(); }
    int transferFailureCount() const { return static_cast<int>(transferFailures_.size()); }
    int prefetchPassesCount() const { return static_cast<int>(prefetchPasses_); }
    bool hasUsage() const { return usage_.has_value(); }
    int thumbnailRevision() const { return thumbnailRevision_; }

    void setIsAttaching(bool value);
    void setTransfer(std::optional<AttachmentTransferProgress> value);
    void setTransferFailures(std::vector<AttachmentTransferFailure> value);
    void setRunning(std::optional<std::stop_source> value);
    void setUsage(std::optional<AttachmentCacheUsage> value);
    void setIsPrefetching(bool value);
    void storeThumbnail(const ID<Attachment>& id, std::optional<QImage> image);
    void dropThumbnails(const std::vector<ID<Attachment>>& ids);
    void setRendering(const ID<Attachment>& id, bool on);
    void markExpired(const ID<Attachment>& id, bool on);
    void notifyDownloadsAllowed();

    // Logs "attachment <operation> failed: <error>"; shown ones go into lastError.
    void report(const std::exception_ptr& error, const char* operation, bool show);
    // A 404 marks the attachment expired and reports nothing; anything else is reported as "fetch".
    void reportFetchFailure(const std::exception_ptr& error, const ID<Attachment>& id, bool show);
    // Measures off the main thread; none when the measurement failed.
    QCoro::Task<std::optional<AttachmentCacheUsage>> measure(qint64 budgetBytes, bool background);
    QCoro::Task<AttachmentTransferResult> runMaterialize(std::vector<Attachment> missing,
                                                         std::stop_token stop);

    WorkspaceStore& store_;
    std::shared_ptr<AttachmentService> service_;
    std::shared_ptr<AttachmentCache> cache_;
    std::unique_ptr<AttachmentCacheSettingsStore> ownSettings_;
    AttachmentCacheSettingsStore* settings_;
    std::shared_ptr<FilePreview> preview_;
    std::optional<QString> unavailableReason_;
    std::shared_ptr<AttachmentThumbnails> thumbnailImages_;

    QHash<ID<Attachment>, QImage> thumbnails_;
    int thumbnailRevision_ = 0;
    QSet<ID<Attachment>> rendering_;
    QSet<ID<Attachment>> expired_;
    std::vector<AttachmentRejection> rejections_;
    std::optional<QString> lastError_;
    bool isAttaching_ = false;
    std::optional<AttachmentTransferProgress> transfer_;
    std::vector<AttachmentTransferFailure> transferFailures_;
    std::optional<std::stop_source> running_;
    std::optional<AttachmentCacheUsage> usage_;
    bool isPrefetching_ = false;
    qint64 prefetchPasses_ = 0;
    QPointer<NetworkPathStore> networkPath_;
    bool hasServerAttachments_ = false;
    bool downloadsAllowed_ = true;
    // Ends the store's own background work when it goes away; a user download keeps its own source.
    std::stop_source lifetime_;
};

} // namespace vorlenk
