#include "VorlenkCore/API/Attachments/AttachmentMaterializer.h"

#include "Platform/Concurrency/CancellationError.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/API/Errors/CaughtError.h"

namespace vorlenk {

std::vector<Attachment> AttachmentMaterializer::missing(const std::vector<Attachment>& attachments) const {
    std::vector<Attachment> result;
    for (const Attachment& attachment : attachments) {
        if (attachment.remoteId && !attachment.expiredAt && !service_->store().storedFilePath(attachment)) {
            result.push_back(attachment);
        }
    }
    return result;
}

void AttachmentMaterializer::evictStubs(const std::vector<Attachment>& attachments) const {
    for (const Attachment& attachment : attachments) {
        // Pinned bytes stay, also when the pin came after the caller read its rows.
        if (attachment.expiredAt && attachment.remoteId && !attachment.isPinned &&
            !service_->isPinnedNow(attachment.id)) {
            service_->store().remove(attachment.id);
        }
    }
}

QCoro::Task<AttachmentTransferResult> AttachmentMaterializer::materialize(std::vector<Attachment> attachments,
                                                                          ProgressHandler progress,
                                                                          std::stop_token stop) {
    const std::shared_ptr<AttachmentService> service = service_;
    evictStubs(attachments);
    const std::vector<Attachment> targets = missing(attachments);
    AttachmentTransferResult result;
    if (targets.empty()) {
        co_return result;
    }
    const qint64 total = qint64(targets.size());
    auto report = [&](qint64 completed, const QString& filename) {
        if (progress) {
            progress(AttachmentTransferProgress{completed, total, filename});
        }
    };

    for (qint64 position = 0; position < total; ++position) {
        const Attachment& target = targets[size_t(position)];
        if (stop.stop_requested()) {
            result.wasCancelled = true;
            break;
        }
        report(position, target.filename);
        if (stop.stop_requested()) {
            result.wasCancelled = true;
            break;
        }
        const bool pinned = target.isPinned;
        if (service->store().storedFilePath(target)) {
            result.succeeded.push_back(target.id);
            continue;
        }
        std::exception_ptr failure;
        try {
            const std::shared_ptr<RemoteAttachmentAPI> api = service->api();
            const QString destination = service->store().originalDestination(target.id, target.filename);
            co_await api->downloadAttachment(*target.remoteId, destination, stop);
            service->store().setExcludedFromBackup(!pinned, target.id);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) {
            result.succeeded.push_back(target.id);
            continue;
        }
        try {
            std::rethrow_exception(failure);
        } catch (const CancellationError&) {
            result.wasCancelled = true;
        } catch (...) {
        }
        if (result.wasCancelled) {
            break;
        }
        result.failed.push_back({target.id, target.filename, caughtErrorText(failure), isNotFound(failure)});
    }

    report(qint64(result.succeeded.size() + result.failed.size()), QString());
    if (!result.failed.empty()) {
        qCInfo(lcAttachments, "materialise: %lld fetched, %lld failed", qlonglong(result.succeeded.size()),
               qlonglong(result.failed.size()));
    }
    co_return result;
}

} // namespace vorlenk
