#pragma once

#include "VorlenkCore/Lists/Agenda/FolderCalendarSource.h"
#include "VorlenkCore/Settings/CalendarSettingsStore.h"
#include "VorlenkUI/Forecast/CalendarStore.h"
#include "VorlenkUI/Forecast/ForecastStore.h"
#include "VorlenkUI/LiveWorkspaceFixture.h"

#include <QDir>
#include <QFile>

namespace vorlenk::test {

// A window's Forecast and calendar stores over the live workspace, with the window's real navigation
// and calendar events read from real iCalendar files in a folder. Wednesday 5 June 2024, 10:00 UTC; the
// store hears of day changes.
class ForecastFixture : public LiveWorkspaceFixture<> {
public:
    ForecastFixture() : LiveWorkspaceFixture({.now = at(2024, 6, 5, 10), .followsDayChanges = true}) {}

    ForecastStore forecast{defaults};
    CalendarSettingsStore calendarSettings{defaults};
    QString calendarFolder = dir.file(QStringLiteral("calendars"));

    static constexpr DayDate today{2024, 6, 5};

    void SetUp() override {
        QDir().mkpath(calendarFolder);
        LiveWorkspaceFixture::SetUp();
    }

    void putDue(const char* id, const DayDate& due, std::optional<DayDate> start = std::nullopt) {
        TaskItem t = task(id);
        t.dueDate = due;
        t.startDate = start;
        put(t);
    }

    // One calendar file in the folder, its events given as VEVENT bodies.
    void writeCalendar(const QString& name, const QString& calendarName, const QStringList& events) {
        QString text =
            QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nX-WR-CALNAME:") +
            calendarName + QStringLiteral("\r\n");
        for (const QString& event : events)
            text += QStringLiteral("BEGIN:VEVENT\r\n") + event + QStringLiteral("END:VEVENT\r\n");
        text += QStringLiteral("END:VCALENDAR\r\n");
        QFile file(QDir(calendarFolder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    // A timed event in UTC ("20240605T150000Z").
    static QString timed(const QString& uid, const QString& title, const QString& start, const QString& end) {
        return QStringLiteral("UID:") + uid + QStringLiteral("\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:") +
               title + QStringLiteral("\r\nDTSTART:") + start + QStringLiteral("\r\nDTEND:") + end +
               QStringLiteral("\r\n");
    }
    static QString allDay(const QString& uid, const QString& title, const QString& day, const QString& next) {
        return QStringLiteral("UID:") + uid + QStringLiteral("\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:") +
               title + QStringLiteral("\r\nDTSTART;VALUE=DATE:") + day +
               QStringLiteral("\r\nDTEND;VALUE=DATE:") + next + QStringLiteral("\r\n");
    }
};

} // namespace vorlenk::test
