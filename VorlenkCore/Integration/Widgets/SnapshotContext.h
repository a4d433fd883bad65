#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QDateTime>
#include <QString>

namespace vorlenk {

// What every snapshot build judges "today", "overdue" and "due soon" against, so the widget file and any
// other snapshot made at one moment agree. Whoever makes it sets `today` to the day of `now`.
struct SnapshotContext {
    // The server environment: "prod", "qa" or "dev".
    QString environment;
    qint64 dueSoonDays = 1;
    DayDate today;
    Calendar calendar;
    QDateTime now;

    // today is the day of now in the calendar.
    static SnapshotContext at(const QString& environment, qint64 dueSoonDays, const QDateTime& now,
                              const Calendar& calendar) {
        return {environment, dueSoonDays, DayDate::fromInstant(now, calendar), calendar, now};
    }
};

} // namespace vorlenk
