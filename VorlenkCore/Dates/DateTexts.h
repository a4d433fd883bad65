#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// The forms in which days and times are written for a person, and read back from what a person types,
// through the shared formatters; words stay the locale's (English). A time of day, a day with its time
// and a spoken day take ICU's pattern for their fields in the program's locale, so a region writes each
// in one order with one clock (12 or 24 hours, as the region's own time format has it). The views' own
// day titles are fixed patterns, written the same whatever the region.
struct DateTexts {
    // Upcoming's day headings, in "en_GB": "Saturday, Jan 2"; its month headings: "January".
    static constexpr char16_t headingDayPattern[] = u"EEEE, MMM d";
    static constexpr char16_t headingMonthPattern[] = u"MMMM";
    // The series strip, its skip and restore names and the move-repeat question: "Sat 2 Jan".
    static constexpr char16_t shortDayPattern[] = u"EEE d MMM";
    // A projected occurrence's spoken day and the Forecast's day strip: "Saturday 2 January".
    static constexpr char16_t longDayPattern[] = u"EEEE d MMMM";
    // The Forecast calendar's spoken day, "Saturday 2 January 2027", and its title, "January 2027".
    static constexpr char16_t fullDayPattern[] = u"EEEE d MMMM yyyy";
    static constexpr char16_t monthAndYearPattern[] = u"MMMM yyyy";
    // The Forecast's title: "2 Jan".
    static constexpr char16_t dayAndMonthPattern[] = u"d MMM";
    // The day before a calendar event's time in the agenda: "Sat 2".
    static constexpr char16_t weekdayAndDayPattern[] = u"EEE d";

    // Hour and minute on the region's clock: "3:46 PM", "15:46".
    static constexpr char16_t timeFields[] = u"jmm";
    // The day with its abbreviated month and year, and the time: "Jan 2, 2027, 3:46 PM".
    static constexpr char16_t dayAndTimeFields[] = u"yMMMdjmm";
    // The day and time in numbers, as the region writes them short: "1/2/2027, 3:46 PM", "02/01/2027, 15:46".
    static constexpr char16_t numericDayAndTimeFields[] = u"yMdjmm";
    // The day as a screen reader says it: "Saturday, January 2, 2027".
    static constexpr char16_t spokenDayFields[] = u"yMMMMEEEEd";

    // The day in a fixed `pattern`, used unchanged whatever the locale's own order.
    static QString fixedDay(const DayDate& day, QStringView pattern, const Calendar& calendar,
                            const QLocale& locale);
    // The day in the locale's own form for `fields` ("MMMEd", "dMMM").
    static QString day(const DayDate& day, QStringView fields, const Calendar& calendar,
                       const QLocale& locale);
    // The instant in the calendar's time zone, in the locale's own form for `fields`.
    static QString instant(const QDateTime& instant, QStringView fields, const Calendar& calendar,
                           const QLocale& locale);
    static QString time(const QDateTime& instant, const Calendar& calendar, const QLocale& locale);
    static QString dayAndTime(const QDateTime& instant, const Calendar& calendar, const QLocale& locale);
    static QString spokenDay(const DayDate& day, const Calendar& calendar, const QLocale& locale);

    // A day and time typed in the form `dayAndTime` writes (blanks, commas and case loosely), in the
    // region's numbers ("1/2/2027 3:46 PM", "02.01.2027 15:46": the region's order of day, month and
    // year, with dots, slashes or dashes between them) or as "yyyy-MM-dd HH:mm", in the calendar's time
    // zone; none for text that names no such instant.
    static std::optional<QDateTime> readDayAndTime(QStringView text, const Calendar& calendar,
                                                   const QLocale& locale);
};

} // namespace vorlenk
