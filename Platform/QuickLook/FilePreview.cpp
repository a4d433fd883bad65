/*
 * Stores the file under the lock but calls the opener with it released, so an opener may read the
 * item back without deadlock.
 */
#include "Platform/QuickLook/FilePreview.h"

#include <QMutexLocker>

namespace vorlenk {

bool PreviewSource::show(const QUrl& file) {
    {
        const QMutexLocker locker(&lock_);
        url_ = file;
    }
    return open_ && open_(file);
}

int PreviewSource::itemCount() const {
    const QMutexLocker locker(&lock_);
    return url_ ? 1 : 0;
}

std::optional<QUrl> PreviewSource::item(int) const {
    const QMutexLocker locker(&lock_);
    return url_;
}

} // namespace vorlenk
