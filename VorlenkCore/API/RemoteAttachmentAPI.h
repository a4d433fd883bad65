#pragma once

#include "VorlenkCore/API/AttachmentThumbnailSize.h"
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"
#include "VorlenkCore/Wire/Records/AttachmentWire.h"

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

// The server's attachment routes as the attachment service sees them: upload, delete, download and
// server thumbnails. Every operation may throw the transport's errors unchanged.
class RemoteAttachmentAPI {
public:
    virtual ~RemoteAttachmentAPI() = default;
    virtual QCoro::Task<AttachmentWire> uploadAttachment(AttachmentOwner owner, QString filename,
                                                         QString mimeType, QByteArray data,
                                                         std::stop_token stop) = 0;
    virtual QCoro::Task<> deleteAttachment(QString id, std::stop_token stop) = 0;
    // The reply's bytes as they came, whatever their type or length.
    virtual QCoro::Task<QByteArray> downloadAttachment(QString id, std::stop_token stop) = 0;
    virtual QCoro::Task<QByteArray> attachmentThumbnail(QString id, AttachmentThumbnailSize size,
                                                        std::stop_token stop) = 0;
};

} // namespace vorlenk
