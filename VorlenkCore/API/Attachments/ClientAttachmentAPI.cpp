#include "VorlenkCore/API/Attachments/ClientAttachmentAPI.h"

#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"
#include "VorlenkCore/Wire/Records/ProjectWire.h"
#include "VorlenkCore/Wire/Records/TaskWire.h"

#include <QFileInfo>
#include <QUuid>

namespace vorlenk {

ClientAttachmentAPI::ClientAttachmentAPI(std::shared_ptr<APIClient> client, qint64 maxDownloadBytes)
    : client_(std::move(client)), maxDownloadBytes_(maxDownloadBytes) {}

QCoro::Task<AttachmentWire> ClientAttachmentAPI::uploadAttachment(AttachmentOwner owner, QString filename,
                                                                  QString mimeType, QByteArray data,
                                                                  std::stop_token stop) {
    const std::shared_ptr<APIClient> client = client_;
    const QString boundary =
        QStringLiteral("vorlenk-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    MultipartBody body = MultipartBody::attachmentUpload(owner, filename, mimeType, data, boundary);
    co_return co_await client->sendMultipart<AttachmentWire>(Endpoint::uploadAttachment(), std::move(body),
                                                             stop);
}

QCoro::Task<std::optional<std::vector<AttachmentWire>>>
ClientAttachmentAPI::attachmentsOf(AttachmentOwner owner, std::stop_token stop) {
    const std::shared_ptr<APIClient> client = client_;
    if (const auto* task = std::get_if<AttachmentOwner::Task>(&owner.value)) {
        const TaskWire wire =
            co_await client->send<TaskWire>(Endpoint::fetchOne(EntityKind::tasks, task->id.rawValue), stop);
        co_return wire.attachments;
    }
    const auto& project = std::get<AttachmentOwner::Project>(owner.value);
    const ProjectWire wire = co_await client->send<ProjectWire>(
        Endpoint::fetchOne(EntityKind::projects, project.id.rawValue), stop);
    co_return wire.attachments;
}

QCoro::Task<> ClientAttachmentAPI::deleteAttachment(QString id, std::stop_token stop) {
    const std::shared_ptr<APIClient> client = client_;
    co_await client->sendIgnoringBody(Endpoint::deleteAttachment(id), stop);
}

QCoro::Task<> ClientAttachmentAPI::downloadAttachment(QString id, QString destination, std::stop_token stop) {
    const std::shared_ptr<APIClient> client = client_;
    const qint64 limit = maxDownloadBytes_;
    const APIClient::FileDownload download =
        co_await client->download(Endpoint::downloadAttachment(id), destination, limit, stop);
    if (!download.complete) {
        throw AttachmentRejection(
            AttachmentRejection::TooLarge{QFileInfo(destination).fileName(), download.size, limit});
    }
}

QCoro::Task<> ClientAttachmentAPI::downloadThumbnail(QString id, AttachmentThumbnailSize size,
                                                     QString destination, std::stop_token stop) {
    const std::shared_ptr<APIClient> client = client_;
    const qint64 limit = AttachmentLimits::maxThumbnailBytes;
    const APIClient::FileDownload download =
        co_await client->download(Endpoint::attachmentThumbnail(id, size), destination, limit, stop);
    if (!download.complete) {
        throw AttachmentRejection(
            AttachmentRejection::TooLarge{QFileInfo(destination).fileName(), download.size, limit});
    }
}

} // namespace vorlenk
