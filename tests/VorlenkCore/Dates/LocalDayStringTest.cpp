/*
 * Checks that localDayString writes the day on which a moment falls in the calendar's zone,
 * whatever day it is in UTC.
 */
#include "VorlenkCore/Dates/LocalDayString.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

TEST(LocalDayStringTest, TheDayOfTheMomentInTheCalendarsZone) {
    struct Case {
        QDateTime moment;
        QTimeZone zone;
        const char* text;
    };
    const QDateTime lateEvening(QDate(2024, 3, 5), QTime(22, 30), QTimeZone::utc());
    // 22:30 UTC is already 00:30 on the 6th two hours east, but 14:30 on the 5th in Los Angeles.
    // Years are padded to four digits and longer ones kept whole, and an invalid moment gives
    // zeros in place of a failure.
    const std::vector<Case> cases = {
        {lateEvening, QTimeZone::utc(), "2024-03-05"},
        {lateEvening, QTimeZone(2 * 3600), "2024-03-06"},
        {lateEvening, QTimeZone("America/Los_Angeles"), "2024-03-05"},
        // The zone's own rules, daylight saving included: 23:30 UTC on 30 March is 01:30 on the 31st.
        {QDateTime(QDate(2024, 3, 30), QTime(23, 30), QTimeZone::utc()), QTimeZone("Europe/Berlin"),
         "2024-03-31"},
        {QDateTime(QDate(812, 1, 9), QTime(12, 0), QTimeZone::utc()), QTimeZone::utc(), "0812-01-09"},
        {QDateTime(QDate(12345, 6, 7), QTime(12, 0), QTimeZone::utc()), QTimeZone::utc(), "12345-06-07"},
        {QDateTime(), QTimeZone::utc(), "0000-00-00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(localDayString(c.moment, Calendar::gregorian(c.zone)), QString::fromLatin1(c.text))
            << c.moment.toString(Qt::ISODate).toStdString();
    }
}
