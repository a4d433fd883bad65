#pragma once

#include "VorlenkCore/API/Attachments/RemoteAttachmentAPI.h"
#include "VorlenkCore/Records/Attachments/AttachmentLimits.h"

#include <memory>

namespace vorlenk {

class APIClient;

// The attachment routes over the HTTP client, one request each. The upload is a multipart body with a
// fresh "vorlenk-<uuid>" boundary; headers, the bearer token and the mapping of statuses to errors are
// the client's. A download streams into its file and is refused once it passes `maxDownloadBytes`, the
// attachment limit unless told otherwise.
class ClientAttachmentAPI final : public RemoteAttachmentAPI {
public:
    explicit ClientAttachmentAPI(std::shared_ptr<APIClient> client,
                                 qint64 maxDownloadBytes = AttachmentLimits::maxUploadBytes);

    QCoro::Task<AttachmentWire> uploadAttachment(AttachmentOwner owner, QString filename, QString mimeType,
                                                 QByteArray data, std::stop_token stop) override;
    QCoro::Task<std::optional<std::vector<AttachmentWire>>> attachmentsOf(AttachmentOwner owner,
                                                                          std::stop_token stop) override;
    QCoro::Task<> deleteAttachment(QString id, std::stop_token stop) override;
    QCoro::Task<> downloadAttachment(QString id, QString destination, std::stop_token stop) override;
    QCoro::Task<> downloadThumbnail(QString id, AttachmentThumbnailSize size, QString destination,
                                    std::stop_token stop) override;

private:
    std::shared_ptr<APIClient> client_;
    qint64 maxDownloadBytes_;
};

} // namespace vorlenk
