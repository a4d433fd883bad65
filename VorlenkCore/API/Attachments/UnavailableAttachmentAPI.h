#pragma once

#include "VorlenkCore/API/Attachments/RemoteAttachmentAPI.h"

namespace vorlenk {

// Stands in where there is no server to talk to: every call fails at once as unauthenticated, so
// transfers are recorded as failed and tried again once a real client is in place.
class UnavailableAttachmentAPI final : public RemoteAttachmentAPI {
public:
    QCoro::Task<AttachmentWire> uploadAttachment(AttachmentOwner owner, QString filename, QString mimeType,
                                                 QByteArray data, std::stop_token stop) override;
    QCoro::Task<std::optional<std::vector<AttachmentWire>>> attachmentsOf(AttachmentOwner owner,
                                                                          std::stop_token stop) override;
    QCoro::Task<> deleteAttachment(QString id, std::stop_token stop) override;
    QCoro::Task<> downloadAttachment(QString id, QString destination, std::stop_token stop) override;
    QCoro::Task<> downloadThumbnail(QString id, AttachmentThumbnailSize size, QString destination,
                                    std::stop_token stop) override;
};

} // namespace vorlenk
