/*
 * Builds repeatable watch workspaces from nothing but index numbers, so two calls with the same
 * arguments give equal data. The workspace function fills a fixed header, then appends open and
 * logged tasks made by task, which in turn draws its ids from uuid and its instants from at. Field
 * values follow from remainders of the index, so a larger workspace covers more combinations of
 * flags and optional fields.
 */
#pragma once

#include "VorlenkCore/Watch/Workspace/WatchWorkspace.h"

#include <QString>
#include <QTimeZone>

namespace vorlenk::test {

// Generated watch workspaces whose tasks between them set every field, for the codec and builder
// tests and benchmarks.
struct WatchWorkspaceSamples {
    // Times are UTC, so results do not depend on the machine's time zone. Without an hour the
    // instant falls at noon.
    static QDateTime at(int year, int month, int day, int hour = 12, int minute = 0, int msec = 0) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).addMSecs(msec);
    }

    // The kind fills the first eight hex digits, so ids of different kinds cannot clash for the
    // same n. The multiplier spreads neighbouring n apart, and the remainder keeps the tail within
    // twelve digits: uuid(1, 1) is 00000001-4a1c-8e2f-b7d3-00009e3779b1.
    static QString uuid(int kind, int n) {
        return QStringLiteral("%1-4a1c-8e2f-b7d3-%2")
            .arg(kind, 8, 16, QLatin1Char('0'))
            .arg(quint64(n) * 2654435761ull % 0xFFFFFFFFFFFFull, 12, 16, QLatin1Char('0'));
    }

    // Task n of a workspace: every third has the optional fields, flags vary with n.
    static WatchTask task(int n, bool logged = false) {
        WatchTask t;
        // Open and logged tasks use separate kinds, so task 5 and logged task 5 can sit in one
        // workspace under different ids.
        t.id = ID<TaskItem>(uuid(logged ? 2 : 1, n));
        t.type = n % 97 == 0 ? TaskType::header : TaskType::task;
        t.title = QStringLiteral("Task %1 — café ☕").arg(n);
        // At most one of these six flags is set for a given n. A remainder of 6 leaves them all
        // false, which gives tasks with no place at all.
        t.isInInbox = n % 7 == 0;
        t.isInToday = n % 7 == 1;
        t.isAnytime = n % 7 == 2;
        t.isInSomedayMaybe = n % 7 == 3;
        t.isWaitingFor = n % 7 == 4;
        t.isDelegated = n % 7 == 5;
        t.isCompleted = logged;
        t.isLogged = logged;
        t.isFlagged = n % 5 == 0;
        t.completion = n % 4 == 0 ? 0.25 : 0;
        t.tagIds = n % 2 == 0 ? std::vector<ID<Tag>>{ID<Tag>(uuid(3, n % 11))} : std::vector<ID<Tag>>{};
        t.createdAt = at(2024, 1, 1, 8, 0, n % 1000);
        if (logged)
            t.completedAt = at(2025, 3, 30 - n % 7, 9, n % 60, 123);
        if (n % 3 == 0) {
            // The parent is of the open kind even for a logged task; task 9, for example, points
            // at open task 4.
            t.parentId = ID<TaskItem>(uuid(1, n / 2));
            t.projectId = ID<Project>(uuid(4, n % 13));
            t.areaId = ID<Area>(uuid(5, n % 3));
            t.order = LexoRank::fromRaw(QStringLiteral("0|h%1x").arg(n, 6, 10, QLatin1Char('0')));
            // Adding n % 28 to 1 gives days 1 to 28, which exist in both months used here.
            t.startDate = DayDate{2025, 3, 1 + n % 28};
            t.dueDate = DayDate{2025, 4, 1 + n % 28};
            t.templateId = ID<TaskItem>(uuid(6, n % 5));
            t.notesExcerpt = QStringLiteral("• milk\n• bread %1").arg(n);
            t.loggedAreaName = QStringLiteral("Home");
            t.loggedProjectName = QStringLiteral("Kitchen");
            t.loggedParentTitle = QStringLiteral("Shopping");
            t.attachmentCount = 2;
            t.reminderCount = 1;
            t.nextReminderAt = at(2025, 4, 2, 9, 30, 500);
        }
        return t;
    }

    static WatchWorkspace workspace(int open, int logged) {
        WatchWorkspace w;
        w.header.environment = QStringLiteral("prod");
        w.header.generatedAt = at(2025, 3, 30, 8, 0, 250);
        w.header.today = DayDate{2025, 3, 30};
        w.header.dueSoonDays = 2;
        w.header.loggedSince = DayDate{2025, 3, 24};
        w.header.counts.lists = {{QStringLiteral("inbox"), 3, 1}, {QStringLiteral("scheduled"), 2, 0}};
        w.header.counts.reviewDue = 4;
        for (int i = 0; i < open; ++i)
            w.tasks.push_back(task(i));
        for (int i = 0; i < logged; ++i)
            w.logged.push_back(task(i, true));
        // The counts must match the two lists filled above, so change them together with the
        // loops.
        w.header.taskCount = open;
        w.header.loggedCount = logged;
        return w;
    }
};

} // namespace vorlenk::test
