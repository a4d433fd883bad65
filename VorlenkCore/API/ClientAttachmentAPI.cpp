#include "VorlenkCore/API/ClientAttachmentAPI.h"

#include "VorlenkCore/API/APIClient.h"

#include <QUuid>

namespace vorlenk {

QString ClientAttachmentAPI::newBoundary() {
    return QStringLiteral("vorlenk-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QCoro::Task<AttachmentWire> ClientAttachmentAPI::uploadAttachment(AttachmentOwner owner, QString filename,
                                                                  QString mimeType, QByteArray data,
                                                                  std::stop_token stop) {
    MultipartBody body = MultipartBody::attachmentUpload(owner, filename, mimeType, data, newBoundary());
    co_return co_await client_->sendMultipart<AttachmentWire>(Endpoint::uploadAttachment(), std::move(body),
                                                              stop);
}

QCoro::Task<> ClientAttachmentAPI::deleteAttachment(QString id, std::stop_token stop) {
    co_await client_->sendIgnoringBody(Endpoint::deleteAttachment(id), stop);
}

QCoro::Task<QByteArray> ClientAttachmentAPI::downloadAttachment(QString id, std::stop_token stop) {
    co_return co_await client_->bytes(Endpoint::downloadAttachment(id), stop);
}

QCoro::Task<QByteArray> ClientAttachmentAPI::attachmentThumbnail(QString id, AttachmentThumbnailSize size,
                                                                 std::stop_token stop) {
    co_return co_await client_->bytes(Endpoint::attachmentThumbnail(id, size), stop);
}

} // namespace vorlenk
