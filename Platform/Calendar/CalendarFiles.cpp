/*
 * Keeps a file watcher in step with the chosen paths and turns its events into one signal.
 * setPaths() drops the old watches, and rewatch() adds whatever is not yet watched.
 */
#include "Platform/Calendar/CalendarFiles.h"

#include <QFileInfo>

namespace vorlenk {

CalendarFiles::CalendarFiles(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        // The watcher drops a file that was removed or renamed over, so it is added again before
        // listeners hear of the change.
        rewatch();
        emit changed();
    });
    // A file renamed over an old one is seen through its folder.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        // Other files in the folder also trigger this, so only a newly watched file counts.
        if (rewatch()) {
            emit changed();
        }
    });
}

void CalendarFiles::setPaths(const QStringList& paths) {
    if (paths == paths_) {
        return;
    }
    paths_ = paths;
    if (!watcher_.files().isEmpty()) {
        watcher_.removePaths(watcher_.files());
    }
    if (!watcher_.directories().isEmpty()) {
        watcher_.removePaths(watcher_.directories());
    }
    rewatch();
    emit changed();
}

bool CalendarFiles::rewatch() {
    bool added = false;
    for (const QString& path : paths_) {
        const QFileInfo info(path);
        const QString folder = info.absolutePath();
        if (!watcher_.directories().contains(folder) && QFileInfo(folder).isDir()) {
            watcher_.addPath(folder);
        }
        if (info.exists() && !watcher_.files().contains(path)) {
            // addPath() stands first so that `||` cannot skip it once `added` is true.
            added = watcher_.addPath(path) || added;
        }
    }
    return added;
}

} // namespace vorlenk

#include "moc_CalendarFiles.cpp"
