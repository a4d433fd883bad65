/*
 * Keeps a sorted list of the ".ics" files in one folder and answers calendar queries from it.
 * Folder changes trigger a rescan, which stores the list and hands it to the file watcher, whose
 * change signal is forwarded. Queries read the files anew through a short-lived
 * CalendarFileSource.
 */
#include "VorlenkCore/Lists/Agenda/FolderCalendarSource.h"

#include "VorlenkCore/Lists/Agenda/CalendarFileSource.h"

#include <QDir>
#include <QFileInfo>

namespace vorlenk {

FolderCalendarSource::FolderCalendarSource(QString folder, Calendar calendar, QObject* parent)
    : CalendarEventSource(parent), folder_(std::move(folder)), calendar_(std::move(calendar)) {
    connect(&files_, &CalendarFiles::changed, this, &CalendarEventSource::changed);
    connect(&folderWatcher_, &QFileSystemWatcher::directoryChanged, this, [this] { rescan(); });
    rescan();
}

void FolderCalendarSource::rescan() {
    const QDir dir(folder_);
    QStringList found;
    if (dir.exists()) {
        // QFileSystemWatcher drops a folder that is removed, so each scan checks whether it has to
        // be added again.
        if (!folderWatcher_.directories().contains(folder_))
            folderWatcher_.addPath(folder_);
        for (const QString& name :
             dir.entryList({QStringLiteral("*.ics")}, QDir::Files | QDir::Readable, QDir::Name))
            found << dir.filePath(name);
    }
    {
        // The lock ends before setPaths, so a listener reacting to the change can call paths()
        // without deadlocking.
        std::lock_guard lock(mutex_);
        paths_ = found;
    }
    // Signals when the list changed; a file written in place signals through the watcher of the files.
    files_.setPaths(found);
}

QStringList FolderCalendarSource::paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

std::vector<CalendarInfo> FolderCalendarSource::calendars() const {
    return CalendarFileSource(paths(), calendar_).calendars();
}

std::vector<CalendarEvent> FolderCalendarSource::events(const CalendarWindow::Interval& interval,
                                                        const QSet<QString>& hiddenCalendarIds) const {
    return CalendarFileSource(paths(), calendar_).events(interval, hiddenCalendarIds);
}

} // namespace vorlenk

#include "moc_FolderCalendarSource.cpp"
