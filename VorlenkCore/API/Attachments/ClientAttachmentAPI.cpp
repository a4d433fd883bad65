#include "VorlenkCore/API/Attachments/ClientAttachmentAPI.h"

#include "VorlenkCore/API/APIClient.h"

#include <QUuid>

namespace vorlenk {

ClientAttachmentAPI::ClientAttachmentAPI(std::shared_ptr<APIClient> client) : client_(std::move(client)) {}

QCoro::Task<AttachmentWire> ClientAttachmentAPI::uploadAttachment(AttachmentOwner owner, QString filename,
                                                                  QString mimeType, QByteArray data,
                                                                  std::stop_token stop) {
    const std::shared_ptr<APIClient> client = client_;
    const QString boundary = QStringLiteral("vorlenk-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    MultipartBody body = MultipartBody::attachmentUpload(owner, filename, mimeType, data, boundary);
    co_return co_await client->sendMultipart<AttachmentWire>(Endpoint::uploadAttachment(), std::move(body),
                                                             stop);
}

QCoro::Task<> ClientAttachmentAPI::deleteAttachment(QString id, std::stop_token stop) {
    const std::shared_ptr<APIClient> client = client_;
    co_await client->sendIgnoringBody(Endpoint::deleteAttachment(id), stop);
}

QCoro::Task<QByteArray> ClientAttachmentAPI::downloadAttachment(QString id, std::stop_token stop) {
    const std::shared_ptr<APIClient> client = client_;
    co_return co_await client->bytes(Endpoint::downloadAttachment(id), stop);
}

QCoro::Task<QByteArray> ClientAttachmentAPI::attachmentThumbnail(QString id, AttachmentThumbnailSize size,
                                                                 std::stop_token stop) {
    const std::shared_ptr<APIClient> client = client_;
    co_return co_await client->bytes(Endpoint::attachmentThumbnail(id, size), stop);
}

} // namespace vorlenk
