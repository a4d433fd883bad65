#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// The forms in which days and times are written for a person, and read back from what a person types:
// every place that shows a day or a time takes it from here, so a region writes each in one order with
// one clock (12 or 24 hours, as the region's own time format has it). Each form is ICU's pattern for
// its fields in the program's locale, through the shared formatters; words stay the locale's (English).
struct DateTexts {
    // Hour and minute on the region's clock: "3:46 PM", "15:46".
    static constexpr char16_t timeFields[] = u"jmm";
    // The day with its abbreviated month and year, and the time: "Jan 2, 2027, 3:46 PM".
    static constexpr char16_t dayAndTimeFields[] = u"yMMMdjmm";
    // The day as a screen reader says it: "Saturday, January 2, 2027".
    static constexpr char16_t spokenDayFields[] = u"yMMMMEEEEd";

    // The day in the locale's own form for `fields` ("MMMEd", "dMMM").
    static QString day(const DayDate& day, QStringView fields, const Calendar& calendar,
                       const QLocale& locale);
    // The instant in the calendar's time zone, in the locale's own form for `fields`.
    static QString instant(const QDateTime& instant, QStringView fields, const Calendar& calendar,
                           const QLocale& locale);
    static QString time(const QDateTime& instant, const Calendar& calendar, const QLocale& locale);
    static QString dayAndTime(const QDateTime& instant, const Calendar& calendar, const QLocale& locale);
    static QString spokenDay(const DayDate& day, const Calendar& calendar, const QLocale& locale);

    // A day and time typed in the form `dayAndTime` writes (blanks, commas and case loosely) or as
    // "yyyy-MM-dd HH:mm", in the calendar's time zone; none for text that names no such instant.
    static std::optional<QDateTime> readDayAndTime(QStringView text, const Calendar& calendar,
                                                   const QLocale& locale);
};

} // namespace vorlenk
