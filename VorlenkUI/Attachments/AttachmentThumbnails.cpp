#include "VorlenkUI/Attachments/AttachmentThumbnails.h"

#include <QMutexLocker>

namespace vorlenk {

void AttachmentThumbnails::insert(const QString& id, const QImage& image) {
    const QMutexLocker locker(&lock_);
    images_.insert(id, image);
}

void AttachmentThumbnails::remove(const QString& id) {
    const QMutexLocker locker(&lock_);
    images_.remove(id);
}

std::optional<QImage> AttachmentThumbnails::image(const QString& id) const {
    const QMutexLocker locker(&lock_);
    const auto found = images_.constFind(id);
    if (found == images_.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace vorlenk
