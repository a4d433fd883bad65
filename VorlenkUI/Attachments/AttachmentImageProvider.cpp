#include "VorlenkUI/Attachments/AttachmentImageProvider.h"

namespace vorlenk {

AttachmentImageProvider::AttachmentImageProvider(std::shared_ptr<const AttachmentThumbnails> thumbnails)
    : QQuickImageProvider(QQuickImageProvider::Image), thumbnails_(std::move(thumbnails)) {}

QString AttachmentImageProvider::attachmentId(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.left(slash);
}

QImage AttachmentImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image = thumbnails_->image(attachmentId(id)).value_or(QImage());
    if (!image.isNull() && requestedSize.isValid() && requestedSize != image.size())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace vorlenk
