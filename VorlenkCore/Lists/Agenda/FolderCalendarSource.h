#pragma once

#include "Platform/Calendar/CalendarFiles.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/Agenda/CalendarEventSource.h"

#include <QFileSystemWatcher>
#include <QString>
#include <QStringList>
#include <mutex>

namespace vorlenk {

// The calendar events of the iCalendar files in one folder: every ".ics" file there is a calendar (a
// person chooses a calendar by putting its file, or a link to it, in the folder). Reading local files
// needs no permission, so access is always granted. Files coming, going or being written signal a change.
// A folder that does not exist holds no calendars until it is made.
class FolderCalendarSource final : public CalendarEventSource {
    Q_OBJECT

public:
    FolderCalendarSource(QString folder, Calendar calendar, QObject* parent = nullptr);

    const QString& folder() const { return folder_; }
    // The calendar files, by name.
    QStringList paths() const;

    CalendarAccess access() const override { return CalendarAccess::granted; }
    CalendarAccess requestAccess() override { return CalendarAccess::granted; }
    std::vector<CalendarInfo> calendars() const override;
    std::vector<CalendarEvent> events(const CalendarWindow::Interval& interval,
                                      const QSet<QString>& hiddenCalendarIds) const override;

private:
    // Lists the folder again; watches it once it exists.
    void rescan();

    QString folder_;
    Calendar calendar_;
    mutable std::mutex mutex_;
    QStringList paths_;
    CalendarFiles files_;
    QFileSystemWatcher folderWatcher_;
};

} // namespace vorlenk
