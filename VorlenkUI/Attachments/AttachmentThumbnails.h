#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <optional>

namespace vorlenk {

// The thumbnails the views may draw, by attachment id: a copy of the attachments store's map that the
// image provider reads from its own thread. The store writes it on the main thread; reads and writes
// are guarded, and images are shared, never deep-copied.
class AttachmentThumbnails {
public:
    void insert(const QString& id, const QImage& image);
    void remove(const QString& id);
    std::optional<QImage> image(const QString& id) const;

private:
    mutable QMutex lock_;
    QHash<QString, QImage> images_;
};

} // namespace vorlenk
