#pragma once

#include "Platform/Clock/DayChangeNotifier.h"
#include "VorlenkCore/Lists/Agenda/FolderCalendarSource.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/ReadModel/WorkspaceFixture.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Settings/CalendarSettingsStore.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Forecast/CalendarStore.h"
#include "VorlenkUI/Forecast/ForecastStore.h"
#include "VorlenkUI/Navigation/NavigationStore.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk::test {

// A window's Forecast and calendar stores over a real workspace file, its live store, the real mutation
// handler, the window's real navigation and calendar events read from real iCalendar files in a folder.
// Wednesday 5 June 2024, 10:00 UTC, in Berlin. A suite writes its rows in seed(); the store starts after it.
class ForecastFixture : public ::testing::Test, public WorkspaceFixture {
public:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 5, 10));
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    DayChangeNotifier dayChanges{clock};
    WorkspaceStore store{database, calendar, clock, &dayChanges};
    MutationHandler handler{database, std::make_shared<NoSyncSignal>(), clock};
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    NavigationStore navigation{defaults};
    WorkspaceActions actions{store, navigation, handler, handler, calendar, clock};
    ForecastStore forecast{defaults};
    CalendarSettingsStore calendarSettings{defaults};
    QString calendarFolder = dir.file(QStringLiteral("calendars"));

    static constexpr DayDate today{2024, 6, 5};

    virtual void seed() {}

    void SetUp() override {
        QDir().mkpath(calendarFolder);
        seed();
        store.start();
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() >= 1; }));
    }

    // Runs a change that commits, then waits until the store has published it.
    void published(const std::function<void()>& change) {
        const qint64 before = store.snapshotVersion();
        change();
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > before; }));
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
