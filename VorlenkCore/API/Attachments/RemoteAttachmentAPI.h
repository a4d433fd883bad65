#pragma once

#include "VorlenkCore/Database/Attachments/AttachmentThumbnailSize.h"
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"
#include "VorlenkCore/Wire/Records/AttachmentWire.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>
#include <vector>

namespace vorlenk {

// The server's attachment routes as the attachment service sees them, so tests and a signed-out
// placeholder can stand in for the HTTP client. Identifiers are the server's (an attachment's
// remoteId). Every operation throws APIError, or CancellationError when its token stops it.
class RemoteAttachmentAPI {
public:
    virtual ~RemoteAttachmentAPI() = default;

    // Sends the bytes of a new attachment of the owner; the reply's id becomes the row's remoteId.
    virtual QCoro::Task<AttachmentWire> uploadAttachment(AttachmentOwner owner, QString filename,
                                                         QString mimeType, QByteArray data,
                                                         std::stop_token stop) = 0;
    // The attachments the server lists for the owner, read from the owner's own record; none when the
    // server sends the record without its list.
    virtual QCoro::Task<std::optional<std::vector<AttachmentWire>>> attachmentsOf(AttachmentOwner owner,
                                                                                  std::stop_token stop) = 0;
    // Any success answer is success; an attachment the server no longer has fails with HTTP 404.
    virtual QCoro::Task<> deleteAttachment(QString id, std::stop_token stop) = 0;
    // Writes the file's bytes as the server sends them to `destination`, which takes them only once all
    // have come: a reply cut short, refused or stopped leaves what was there before. HTTP 404 when the
    // server no longer has them; AttachmentRejection::TooLarge for a file past the attachment limit.
    virtual QCoro::Task<> downloadAttachment(QString id, QString destination, std::stop_token stop) = 0;
    // Writes the server's rendering of the attachment at that size to `destination` as it arrives, with
    // the same all-or-nothing replacement; AttachmentRejection::TooLarge for a rendering past
    // AttachmentLimits::maxThumbnailBytes.
    virtual QCoro::Task<> downloadThumbnail(QString id, AttachmentThumbnailSize size, QString destination,
                                            std::stop_token stop) = 0;
};

} // namespace vorlenk
