#include "VorlenkUI/Attachments/AttachmentsStore.h"

#include "Platform/Log/LogCategories.h"
#include "Platform/Log/LoggedTry.h"
#include "VorlenkCore/API/Attachments/AttachmentMaterializer.h"
#include "VorlenkCore/API/Attachments/AttachmentPrefetch.h"
#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkUI/Attachments/AttachmentThumbnails.h"
#include "VorlenkUI/Attachments/DesktopFilePreview.h"
#include "VorlenkUI/Attachments/OffMainThread.h"
#include "VorlenkUI/Attachments/ThumbnailRenderer.h"
#include "VorlenkUI/Commands/Messages/AttachmentRejectionMessage.h"
#include "VorlenkUI/Commands/Messages/UserMessage.h"
#include "VorlenkUI/Model/UiText.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace vorlenk {

namespace {

// A run that did nothing: no identifiers, no failures, not cancelled.
AttachmentTransferResult emptyResult() {
    return {};
}

bool isNotFound(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const APIError& api) {
        const auto* http = api.as<APIError::Http>();
        return http && http->status == 404;
    } catch (...) {
        return false;
    }
}

QString describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

QString messageFor(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return userMessage(failure);
    } catch (...) {
        return uiText("attachment.error.unknown", "The attachment operation failed.");
    }
}

// Why the system will not let us read the file, in its own words.
QString unreadableReason(const QString& path, const QFileInfo& info) {
    if (path.isEmpty())
        return uiText("attachment.notLocal", "not a file on this computer");
    if (info.exists() && !info.isFile())
        return uiText("attachment.notAFile", "not a file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return {};
}

} // namespace

AttachmentsStore::AttachmentsStore(WorkspaceStore& store, std::shared_ptr<AttachmentService> service,
                                   std::shared_ptr<AttachmentCache> cache,
                                   AttachmentCacheSettingsStore* settings, NetworkPathStore* networkPath,
                                   std::shared_ptr<FilePreview> preview,
                                   std::optional<QString> unavailableReason, QObject* parent)
    : QObject(parent), store_(store), service_(std::move(service)), cache_(std::move(cache)),
      ownSettings_(settings ? nullptr
                            : std::make_unique<AttachmentCacheSettingsStore>(UserDefaults::standard())),
      settings_(settings ? settings : ownSettings_.get()),
      preview_(preview ? std::move(preview) : std::make_shared<DesktopFilePreview>()),
      unavailableReason_(std::move(unavailableReason)),
      thumbnailImages_(std::make_shared<AttachmentThumbnails>()) {
    if (unavailableReason_)
        lastError_ = unavailableReason_;
    hasServerAttachments_ = hasServerAttachments();
    // The views re-read the rows of every snapshot; hasServerAttachments follows them.
    connect(&store_, &WorkspaceStore::snapshotChanged, this, [this] {
        const bool server = hasServerAttachments();
        const bool flipped = server != hasServerAttachments_;
        hasServerAttachments_ = server;
        emit attachmentsChanged();
        if (flipped)
            emit serverAttachmentsChanged();
    });
    connect(settings_, &AttachmentCacheSettingsStore::wifiOnlyChanged, this,
            &AttachmentsStore::notifyDownloadsAllowed);
    setNetworkPath(networkPath);
    downloadsAllowed_ = downloadsAllowed();
}

AttachmentsStore::~AttachmentsStore() {
    lifetime_.request_stop();
}

// Setters: each compares first.

void AttachmentsStore::setRejections(std::vector<AttachmentRejection> rejections) {
    if (rejections == rejections_)
        return;
    rejections_ = std::move(rejections);
    emit rejectionsChanged();
}

void AttachmentsStore::setLastError(std::optional<QString> text) {
    if (text == lastError_)
        return;
    lastError_ = std::move(text);
    emit lastErrorChanged();
}

void AttachmentsStore::setLastErrorText(const QString& text) {
    setLastError(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
}

void AttachmentsStore::setNetworkPath(NetworkPathStore* networkPath) {
    if (networkPath_ == networkPath)
        return;
    if (networkPath_)
        disconnect(networkPath_, nullptr, this, nullptr);
    networkPath_ = networkPath;
    if (networkPath_)
        connect(networkPath_, &NetworkPathStore::isCostlyChanged, this,
                &AttachmentsStore::notifyDownloadsAllowed);
    emit networkPathChanged();
    notifyDownloadsAllowed();
}

void AttachmentsStore::notifyDownloadsAllowed() {
    const bool allowed = downloadsAllowed();
    if (allowed == downloadsAllowed_)
        return;
    downloadsAllowed_ = allowed;
    emit downloadsAllowedChanged();
}

void AttachmentsStore::setIsAttaching(bool value) {
    if (value == isAttaching_)
        return;
    isAttaching_ = value;
    emit isAttachingChanged();
}

void AttachmentsStore::setTransfer(std::optional<AttachmentTransferProgress> value) {
    if (value == transfer_)
        return;
    transfer_ = std::move(value);
    emit transferChanged();
}

void AttachmentsStore::setTransferFailures(std::vector<AttachmentTransferFailure> value) {
    if (value == transferFailures_)
        return;
    transferFailures_ = std::move(value);
    emit transferFailuresChanged();
}

void AttachmentsStore::setRunning(std::optional<std::stop_source> value) {
    // Compared by identity: a new run always has a new source.
    const bool changed =
        value.has_value() != running_.has_value() || (value && running_ && !(*value == *running_));
    running_ = std::move(value);
    if (changed)
        emit runningChanged();
}

void AttachmentsStore::setUsage(std::optional<AttachmentCacheUsage> value) {
    if (value == usage_)
        return;
    usage_ = std::move(value);
    emit usageChanged();
}

void AttachmentsStore::setIsPrefetching(bool value) {
    if (value == isPrefetching_)
        return;
    isPrefetching_ = value;
    emit isPrefetchingChanged();
}

void AttachmentsStore::storeThumbnail(const ID<Attachment>& id, std::optional<QImage> image) {
    if (image && !image->isNull()) {
        thumbnails_.insert(id, *image);
        thumbnailImages_->insert(id.rawValue, *image);
    } else {
        if (!thumbnails_.contains(id))
            return;
        thumbnails_.remove(id);
        thumbnailImages_->remove(id.rawValue);
    }
    ++thumbnailRevision_;
    emit thumbnailsChanged();
}

void AttachmentsStore::dropThumbnails(const std::vector<ID<Attachment>>& ids) {
    bool changed = false;
    for (const ID<Attachment>& id : ids) {
        if (thumbnails_.remove(id) > 0) {
            thumbnailImages_->remove(id.rawValue);
            changed = true;
        }
    }
    if (!changed)
        return;
    ++thumbnailRevision_;
    emit thumbnailsChanged();
}

void AttachmentsStore::setRendering(const ID<Attachment>& id, bool on) {
    if (on == rendering_.contains(id))
        return;
    if (on)
        rendering_.insert(id);
    else
        rendering_.remove(id);
    emit renderingChanged();
}

void AttachmentsStore::markExpired(const ID<Attachment>& id, bool on) {
    if (on == expired_.contains(id))
        return;
    if (on)
        expired_.insert(id);
    else
        expired_.remove(id);
    emit expiredChanged();
}

// Reading attachments.

std::vector<Attachment> AttachmentsStore::attachments(const AttachmentOwner& owner) const {
    const WorkspaceIndexes& indexes = store_.indexes();
    const std::vector<const Attachment*>* rows = std::visit(
        [&indexes](const auto& which) -> const std::vector<const Attachment*>* {
            using Kind = std::decay_t<decltype(which)>;
            if constexpr (std::is_same_v<Kind, AttachmentOwner::Task>) {
                const auto found = indexes.attachmentsByTask.constFind(which.id);
                return found == indexes.attachmentsByTask.constEnd() ? nullptr : &*found;
            } else {
                const auto found = indexes.attachmentsByProject.constFind(which.id);
                return found == indexes.attachmentsByProject.constEnd() ? nullptr : &*found;
            }
        },
        owner.value);
    std::vector<Attachment> result;
    if (!rows)
        return result;
    result.reserve(rows->size());
    for (const Attachment* row : *rows)
        result.push_back(*row);
    return result;
}

bool AttachmentsStore::hasAttachments(const ID<TaskItem>& task) const {
    const auto found = store_.indexes().attachmentsByTask.constFind(task);
    return found != store_.indexes().attachmentsByTask.constEnd() && !found->empty();
}

const std::vector<Attachment>& AttachmentsStore::allAttachments() const {
    return store_.snapshot().attachments;
}

std::optional<Attachment> AttachmentsStore::attachment(const ID<Attachment>& id) const {
    for (const Attachment& row : allAttachments())
        if (row.id == id)
            return row;
    return std::nullopt;
}

// Failure reporting.

void AttachmentsStore::report(const std::exception_ptr& error, const char* operation, bool show) {
    qCCritical(lcAttachments, "attachment %s failed: %s", operation, qUtf8Printable(describe(error)));
    if (show)
        setLastError(messageFor(error));
}

void AttachmentsStore::reportFetchFailure(const std::exception_ptr& error, const ID<Attachment>& id,
                                          bool show) {
    if (isNotFound(error)) {
        markExpired(id, true);
        return;
    }
    report(error, "fetch", show);
}

// Attach, remove, keep, open.

QCoro::Task<> AttachmentsStore::attach(std::vector<AttachmentDraft> drafts, AttachmentOwner owner) {
    if (drafts.empty())
        co_return;
    // The banners live in the owner's strip, which shows only once the owner has attachments: an owner
    // left without any would show nobody why, so the failure is announced as well.
    const bool stripShown = !attachments(owner).empty();
    if (unavailableReason_) {
        // The folder the bytes would go to could not be made; never a stand-in elsewhere.
        setLastError(unavailableReason_);
        if (!stripShown)
            emit attachFailed(*unavailableReason_);
        co_return;
    }
    setIsAttaching(true);
    try {
        AttachmentAttachResult result = service_->attach(drafts, owner);
        QStringList refused;
        for (const AttachmentRejection& rejection : result.rejected)
            refused << AttachmentRejectionMessage::of(rejection);
        setRejections(std::move(result.rejected));
        if (!stripShown && result.attached.empty() && !refused.isEmpty())
            emit attachFailed(refused.join(QStringLiteral("  ")));
    } catch (...) {
        report(std::current_exception(), "attach", true);
        if (!stripShown && lastError_)
            emit attachFailed(*lastError_);
    }
    setIsAttaching(false);
}

void AttachmentsStore::noteUnreadable(const QStringList& filenames) {
    if (filenames.isEmpty())
        return;
    std::vector<AttachmentRejection> rejections = rejections_;
    for (const QString& name : filenames)
        rejections.emplace_back(AttachmentRejection::Unreadable{name});
    setRejections(std::move(rejections));
}

void AttachmentsStore::clearRejections() {
    setRejections({});
}

void AttachmentsStore::dismissError() {
    setLastError(std::nullopt);
}

QCoro::Task<> AttachmentsStore::remove(Attachment attachment) {
    const QPointer<AttachmentsStore> self(this);
    storeThumbnail(attachment.id, std::nullopt);
    markExpired(attachment.id, false);
    std::shared_ptr<AttachmentService> service = service_;
    std::exception_ptr failure;
    try {
        co_await service->remove(attachment.id, lifetime_.get_token());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self)
        self->report(failure, "remove", true);
}

QCoro::Task<> AttachmentsStore::setPinned(bool pinned, Attachment attachment) {
    if (pinned && attachment.expiredAt)
        co_return;
    const QPointer<AttachmentsStore> self(this);
    std::shared_ptr<AttachmentService> service = service_;
    std::exception_ptr failure;
    try {
        co_await service->setPinned(pinned, attachment, lifetime_.get_token());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self)
        self->reportFetchFailure(failure, attachment.id, true);
}

QCoro::Task<> AttachmentsStore::open(Attachment attachment) {
    if (attachment.expiredAt)
        co_return;
    const QPointer<AttachmentsStore> self(this);
    std::shared_ptr<AttachmentService> service = service_;
    std::optional<QUrl> url;
    std::exception_ptr failure;
    try {
        url = co_await service->fileURL(attachment, true, lifetime_.get_token());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        self->reportFetchFailure(failure, attachment.id, true);
        co_return;
    }
    if (!self->preview_->show(*url)) {
        qCWarning(lcAttachments, "attachment open failed: no viewer took the file");
        self->setLastError(
            uiText("attachment.open.noViewer", "No application on this computer can open “%1”.")
                .arg(attachment.filename));
    }
}

// Thumbnails.

QCoro::Task<> AttachmentsStore::loadThumbnail(Attachment attachment, double scale) {
    if (attachment.expiredAt)
        co_return;
    if (thumbnails_.contains(attachment.id) || rendering_.contains(attachment.id))
        co_return;
    const QPointer<AttachmentsStore> self(this);
    const ID<Attachment> id = attachment.id;
    setRendering(id, true);
    std::shared_ptr<AttachmentService> service = service_;
    if (const std::optional<QUrl> local = service->localFileURL(attachment)) {
        QCoro::Task<std::optional<QImage>> rendering =
            ThumbnailRenderer::renderThumbnail(local->toLocalFile(), thumbnailSide, scale);
        std::optional<QImage> image = co_await std::move(rendering);
        if (!self)
            co_return;
        self->storeThumbnail(id, std::move(image));
    } else {
        std::optional<QUrl> file;
        std::exception_ptr failure;
        try {
            file = co_await service->serverThumbnailURL(attachment, AttachmentThumbnailSize::medium,
                                                        lifetime_.get_token());
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        if (failure) {
            self->reportFetchFailure(failure, id, false);
        } else if (file) {
            // Read and decoded away from the main thread; a file that cannot be read is logged.
            auto body = [path = file->toLocalFile()]() -> std::optional<QImage> {
                const std::optional<QByteArray> bytes = loggedTry("thumbnail read", lcAttachments(), [&path] {
                    QFile reader(path);
                    if (!reader.open(QIODevice::ReadOnly))
                        throw std::runtime_error(reader.errorString().toStdString());
                    return reader.readAll();
                });
                QImage image;
                if (!bytes || !image.loadFromData(*bytes))
                    return std::nullopt;
                return image;
            };
            QCoro::Task<std::optional<QImage>> decoding =
                offMainThread(std::move(body), QThread::LowPriority);
            std::optional<QImage> image = co_await std::move(decoding);
            if (!self)
                co_return;
            self->storeThumbnail(id, std::move(image));
        }
    }
    self->setRendering(id, false);
}

std::optional<QImage> AttachmentsStore::thumbnail(const Attachment& attachment) const {
    const auto found = thumbnails_.constFind(attachment.id);
    if (found == thumbnails_.constEnd())
        return std::nullopt;
    return *found;
}

bool AttachmentsStore::isExpired(const Attachment& attachment) const {
    return attachment.expiredAt.has_value() || expired_.contains(attachment.id);
}

// Downloads.

QCoro::Task<AttachmentTransferResult> AttachmentsStore::materialize(std::vector<Attachment> attachments) {
    if (running_)
        co_return emptyResult();
    const AttachmentMaterializer materializer(service_);
    std::vector<Attachment> missing = materializer.missing(attachments);
    if (missing.empty())
        co_return emptyResult();
    setTransferFailures({});
    setTransfer(AttachmentTransferProgress{0, static_cast<qint64>(missing.size()), missing.front().filename});
    std::stop_source source;
    setRunning(source);
    const QPointer<AttachmentsStore> self(this);
    QCoro::Task<AttachmentTransferResult> run = runMaterialize(std::move(missing), source.get_token());
    AttachmentTransferResult result = co_await std::move(run);
    if (self) {
        self->setRunning(std::nullopt);
        self->setTransfer(std::nullopt);
        self->setTransferFailures(result.failed);
        self->dropThumbnails(result.succeeded);
    }
    co_return result;
}

QCoro::Task<AttachmentTransferResult> AttachmentsStore::runMaterialize(std::vector<Attachment> missing,
                                                                       std::stop_token stop) {
    AttachmentMaterializer materializer(service_);
    const QPointer<AttachmentsStore> self(this);
    AttachmentMaterializer::ProgressHandler progress = [self](const AttachmentTransferProgress& report) {
        if (self)
            self->setTransfer(report);
    };
    QCoro::Task<AttachmentTransferResult> run =
        materializer.materialize(std::move(missing), std::move(progress), std::move(stop));
    co_return co_await std::move(run);
}

QCoro::Task<AttachmentTransferResult> AttachmentsStore::downloadAll() {
    QCoro::Task<AttachmentTransferResult> run = materialize(allAttachments());
    co_return co_await std::move(run);
}

void AttachmentsStore::cancelTransfer() {
    if (running_)
        running_->request_stop();
}

bool AttachmentsStore::hasServerAttachments() const {
    const std::vector<Attachment>& all = allAttachments();
    return std::any_of(all.begin(), all.end(),
                       [](const Attachment& row) { return row.remoteId.has_value(); });
}

std::vector<Attachment> AttachmentsStore::missingAttachments() const {
    return AttachmentMaterializer(service_).missing(allAttachments());
}

// Cache.

QCoro::Task<std::optional<AttachmentCacheUsage>> AttachmentsStore::measure(qint64 budgetBytes,
                                                                           bool background) {
    std::shared_ptr<AttachmentCache> cache = cache_;
    auto body = [cache, budgetBytes] {
        return loggedTry("cache usage", lcAttachments(), [&] { return cache->usage(budgetBytes); });
    };
    QCoro::Task<std::optional<AttachmentCacheUsage>> measuring =
        offMainThread(std::move(body), background ? QThread::LowestPriority : QThread::LowPriority);
    co_return co_await std::move(measuring);
}

QCoro::Task<> AttachmentsStore::refreshUsage() {
    if (!cache_)
        co_return;
    const QPointer<AttachmentsStore> self(this);
    QCoro::Task<std::optional<AttachmentCacheUsage>> measuring = measure(settings_->budgetBytes(), false);
    std::optional<AttachmentCacheUsage> usage = co_await std::move(measuring);
    if (self)
        self->setUsage(std::move(usage));
}

QCoro::Task<> AttachmentsStore::runCachePass() {
    if (!cache_)
        co_return;
    const QPointer<AttachmentsStore> self(this);
    std::shared_ptr<AttachmentCache> cache = cache_;
    const qint64 budget = settings_->budgetBytes();
    auto body = [cache, budget] {
        return loggedTry("cache pass", lcAttachments(), [&] { return cache->pass(budget); });
    };
    QCoro::Task<std::optional<AttachmentCachePassResult>> passing =
        offMainThread(std::move(body), QThread::LowPriority);
    std::optional<AttachmentCachePassResult> result = co_await std::move(passing);
    if (!self || !result)
        co_return;
    self->setUsage(result->after);
    self->dropThumbnails(result->evicted);
}

QCoro::Task<> AttachmentsStore::clearCache() {
    if (!cache_)
        co_return;
    const QPointer<AttachmentsStore> self(this);
    std::shared_ptr<AttachmentCache> cache = cache_;
    auto body = [cache] { return loggedTry("cache clear", lcAttachments(), [&] { return cache->pass(0); }); };
    QCoro::Task<std::optional<AttachmentCachePassResult>> clearing =
        offMainThread(std::move(body), QThread::LowPriority);
    std::optional<AttachmentCachePassResult> result = co_await std::move(clearing);
    if (!self)
        co_return;
    if (result)
        self->dropThumbnails(result->evicted);
    QCoro::Task<> refreshing = self->refreshUsage();
    co_await std::move(refreshing);
}

bool AttachmentsStore::downloadsAllowed() const {
    return !(settings_->wifiOnly() && networkPath_ && networkPath_->isCostly());
}

QCoro::Task<> AttachmentsStore::prefetch(QDateTime now) {
    if (!settings_->prefetchEnabled() || !downloadsAllowed() || isPrefetching_ || running_ || !cache_)
        co_return;
    const QPointer<AttachmentsStore> self(this);
    setIsPrefetching(true);
    const qint64 budget = settings_->budgetBytes();
    QCoro::Task<std::optional<AttachmentCacheUsage>> measuring = measure(budget, true);
    const std::optional<AttachmentCacheUsage> usage = co_await std::move(measuring);
    if (!self)
        co_return;
    if (usage) {
        self->setUsage(usage);
        // Only the tasks and projects that own an attachment can make one a target.
        const WorkspaceSnapshot& snapshot = store_.snapshot();
        const WorkspaceIndexes& indexes = store_.indexes();
        std::vector<TaskItem> owners;
        for (const TaskItem& task : snapshot.tasks)
            if (indexes.attachmentsByTask.contains(task.id))
                owners.push_back(task);
        const std::vector<Attachment> targets = AttachmentPrefetch::targets(
            snapshot.attachments, owners, snapshot.projects, store_.today(), now, 1);
        std::shared_ptr<AttachmentService> service = service_;
        AttachmentMaterializer materializer(service);
        const std::vector<Attachment> chosen =
            AttachmentPrefetch::within(budget, usage->totalBytes, materializer.missing(targets));
        if (!chosen.empty()) {
            QCoro::Task<AttachmentTransferResult> run =
                materializer.materialize(chosen, {}, lifetime_.get_token());
            const AttachmentTransferResult result = co_await std::move(run);
            if (!self)
                co_return;
            self->dropThumbnails(result.succeeded);
            QCoro::Task<> refreshing = self->refreshUsage();
            co_await std::move(refreshing);
            if (!self)
                co_return;
        }
    }
    self->setIsPrefetching(false);
    ++self->prefetchPasses_;
    emit self->prefetchPassesChanged();
}

// Forwards.

QCoro::Task<> AttachmentsStore::drainPending() {
    std::shared_ptr<AttachmentService> service = service_;
    QCoro::Task<> draining = service->drainPending(lifetime_.get_token());
    co_await std::move(draining);
}

void AttachmentsStore::releaseHeldAttachments() const {
    if (unavailableReason_)
        return;
    service_->releaseHeldAttachments();
}

void AttachmentsStore::removeFilesOfGoneRows() const {
    if (unavailableReason_)
        return;
    service_->removeFilesOfGoneRows();
}

QSet<ID<Attachment>> AttachmentsStore::idsWithBytes() const {
    return service_->idsWithBytes();
}

// The views' faces.

std::vector<AttachmentDraft>
AttachmentsStore::draftsFromFiles(const QList<QUrl>& urls, QStringList* unreadable, QStringList* reasons) {
    std::vector<AttachmentDraft> drafts;
    const QMimeDatabase mimes;
    for (const QUrl& url : urls) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
        const QFileInfo info(path);
        const QString name = info.fileName().isEmpty() ? url.fileName() : info.fileName();
        if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
            if (unreadable)
                unreadable->append(name.isEmpty() ? url.toDisplayString() : name);
            if (reasons)
                reasons->append(unreadableReason(path, info));
            continue;
        }
        const QMimeType type = mimes.mimeTypeForFile(info);
        std::optional<QString> mime;
        if (type.isValid() && !type.isDefault())
            mime = type.name();
        drafts.push_back(AttachmentDraft{name, mime, AttachmentDraft::File{url}});
    }
    return drafts;
}

void AttachmentsStore::startAttachFiles(const QList<QUrl>& urls, const QString& ownerKind,
                                        const QString& ownerId) {
    std::optional<AttachmentOwner> owner;
    if (ownerKind == QLatin1String("task"))
        owner = AttachmentOwner::task(ID<TaskItem>(ownerId));
    else if (ownerKind == QLatin1String("project"))
        owner = AttachmentOwner::project(ID<Project>(ownerId));
    if (!owner)
        return;
    QStringList unreadable;
    QStringList reasons;
    std::vector<AttachmentDraft> drafts = draftsFromFiles(urls, &unreadable, &reasons);
    if (drafts.empty()) {
        noteUnreadable(unreadable);
        // Nothing reaches the owner: with no strip of its own to show the refusal, the system's reason
        // is announced.
        if (!unreadable.isEmpty() && attachments(*owner).empty()) {
            QStringList lines;
            for (qsizetype i = 0; i < unreadable.size(); ++i) {
                const QString reason = reasons.value(i);
                lines << AttachmentRejectionMessage::of(
                             AttachmentRejection(AttachmentRejection::Unreadable{unreadable[i]})) +
                             (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
            }
            emit attachFailed(lines.join(QStringLiteral("  ")));
        }
        return;
    }
    // The unreadable ones join the refusals once the attach has published its own.
    [](QPointer<AttachmentsStore> self, std::vector<AttachmentDraft> drafts, AttachmentOwner owner,
       QStringList unreadable) -> QCoro::Task<> {
        QCoro::Task<> attaching = self->attach(std::move(drafts), std::move(owner));
        co_await std::move(attaching);
        if (self)
            self->noteUnreadable(unreadable);
    }(QPointer<AttachmentsStore>(this), std::move(drafts), *owner, unreadable);
}

void AttachmentsStore::startRemove(const QString& id) {
    if (std::optional<Attachment> row = attachment(ID<Attachment>(id)))
        remove(*row);
}

void AttachmentsStore::startTogglePinned(const QString& id) {
    if (std::optional<Attachment> row = attachment(ID<Attachment>(id)))
        setPinned(!row->isPinned, *row);
}

void AttachmentsStore::startOpen(const QString& id) {
    if (std::optional<Attachment> row = attachment(ID<Attachment>(id)))
        open(*row);
}

void AttachmentsStore::startLoadThumbnail(const QString& id, double scale) {
    if (std::optional<Attachment> row = attachment(ID<Attachment>(id)))
        loadThumbnail(*row, scale);
}

void AttachmentsStore::startDownloadAll() {
    downloadAll();
}

bool AttachmentsStore::isExpiredId(const QString& id) const {
    const std::optional<Attachment> row = attachment(ID<Attachment>(id));
    return row ? isExpired(*row) : expired_.contains(ID<Attachment>(id));
}

bool AttachmentsStore::isPinnedId(const QString& id) const {
    const std::optional<Attachment> row = attachment(ID<Attachment>(id));
    return row && row->isPinned;
}

QString AttachmentsStore::thumbnailSource(const QString& id) const {
    if (!thumbnails_.contains(ID<Attachment>(id)))
        return {};
    return QStringLiteral("image://%1/%2/%3").arg(imageProviderName, id).arg(thumbnailRevision_);
}

QStringList AttachmentsStore::transferFailureLines() const {
    QStringList lines;
    for (const AttachmentTransferFailure& failure : transferFailures_)
        lines.append(QStringLiteral("%1: %2").arg(failure.filename, failure.reason));
    return lines;
}

} // namespace vorlenk

#include "moc_AttachmentsStore.cpp"
