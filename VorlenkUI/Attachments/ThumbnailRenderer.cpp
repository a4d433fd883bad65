/*
 * Makes a thumbnail by decoding an image file at or near its final size and shrinking whatever is
 * still too large. renderThumbnail() runs render() on the thread pool and hands its result back.
 */
#include "VorlenkUI/Attachments/ThumbnailRenderer.h"

#include "VorlenkUI/Attachments/OffMainThread.h"

#include <QImageReader>
#include <cmath>

namespace vorlenk::ThumbnailRenderer {

// Infinite, NaN and below-1 scales count as 1; side 44 at scale 1.5 gives 66.
int pixelSide(int side, double scale) {
    const double effective = std::isfinite(scale) && scale >= 1.0 ? scale : 1.0;
    return std::max(1, static_cast<int>(std::lround(side * effective)));
}

std::optional<QImage> render(const QString& path, int side, double scale) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return std::nullopt;
    const int pixels = pixelSide(side, scale);
    const QSize full = reader.size();
    // Decoding at the final size keeps large photos from being read whole.
    if (full.isValid() && (full.width() > pixels || full.height() > pixels))
        reader.setScaledSize(full.scaled(pixels, pixels, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Needed when the reader could not tell the size beforehand, as the image was then decoded
    // whole. Smaller pictures are never enlarged.
    if (image.width() > pixels || image.height() > pixels)
        image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QCoro::Task<std::optional<QImage>> renderThumbnail(QString path, int side, double scale) {
    auto body = [path = std::move(path), side, scale] { return render(path, side, scale); };
    co_return co_await offMainThread(std::move(body), QThread::LowPriority);
}

} // namespace vorlenk::ThumbnailRenderer
