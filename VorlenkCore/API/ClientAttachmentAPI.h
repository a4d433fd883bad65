#pragma once

#include "VorlenkCore/API/RemoteAttachmentAPI.h"

#include <memory>

namespace vorlenk {

class APIClient;

// The attachment routes over the HTTP client; every upload gets a boundary of its own.
class ClientAttachmentAPI final : public RemoteAttachmentAPI {
public:
    explicit ClientAttachmentAPI(std::shared_ptr<APIClient> client) : client_(std::move(client)) {}

    // "vorlenk-" and a fresh random UUID in upper case: 44 characters.
    static QString newBoundary();

    QCoro::Task<AttachmentWire> uploadAttachment(AttachmentOwner owner, QString filename, QString mimeType,
                                                 QByteArray data, std::stop_token stop) override;
    QCoro::Task<> deleteAttachment(QString id, std::stop_token stop) override;
    QCoro::Task<QByteArray> downloadAttachment(QString id, std::stop_token stop) override;
    QCoro::Task<QByteArray> attachmentThumbnail(QString id, AttachmentThumbnailSize size,
                                                std::stop_token stop) override;

private:
    std::shared_ptr<APIClient> client_;
};

} // namespace vorlenk
