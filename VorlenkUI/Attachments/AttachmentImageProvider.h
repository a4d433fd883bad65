#pragma once

#include "VorlenkUI/Attachments/AttachmentThumbnails.h"

#include <QQuickImageProvider>
#include <memory>

namespace vorlenk {

// Serves attachment thumbnails to the views as "image://attachments/<id>/<revision>": the revision only
// makes a changed thumbnail a new address. An id without a thumbnail yields an empty image, so the tile
// keeps its placeholder. Reads the store's shared map, so it may run on any thread.
class AttachmentImageProvider : public QQuickImageProvider {
public:
    explicit AttachmentImageProvider(std::shared_ptr<const AttachmentThumbnails> thumbnails);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The attachment id of a provider address's path ("<id>/<revision>" or "<id>").
    static QString attachmentId(const QString& path);

private:
    std::shared_ptr<const AttachmentThumbnails> thumbnails_;
};

} // namespace vorlenk
